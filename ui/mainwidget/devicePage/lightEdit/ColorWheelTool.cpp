#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"

#include "ui/mainwidget/devicePage/lightEdit/SVColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/SliderToolArea.h"
#include "ui_ColorWheelTool.h"

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
    , m_form(new Ui::ColorWheelTool)
{
    m_form->setupUi(this);

    m_wheel = new SVColorArea(m_form->frame_Color);
    m_form->horizontalLayout_9->addWidget(m_wheel);

    m_brightnessSlider = new SliderToolArea(m_form->frame_SliderBrightness);
    m_brightnessSlider->setFixedSize(165, 55);
    m_brightnessSlider->setMaximum(4);
    m_brightnessSlider->setValue(3);
    m_form->horizontalLayout_5->addWidget(m_brightnessSlider);
    m_speedSlider = new SliderToolArea(m_form->frame_SliderSpeed);
    m_speedSlider->setFixedSize(165, 55);
    m_speedSlider->setMaximum(4);
    m_speedSlider->setValue(3);
    m_form->horizontalLayout_4->addWidget(m_speedSlider);

    m_form->widget_BasicColor->setMode(1);
    m_form->frame_colorBuildUp->hide();
}

ColorWheelTool::~ColorWheelTool()
{
    delete m_form;
}

void ColorWheelTool::setProfileFile(const char *profileFilePath, xmlInterface *xml, int profileIndex)
{
    // Kept whole: a cut path would name another file.
    m_profileFilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
    m_xml = xml;
    m_profileIndex = profileIndex;
}
