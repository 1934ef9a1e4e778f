#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
{
}

void ColorWheelTool::setProfileFile(const char *profileFilePath, xmlInterface *xml, int profileIndex)
{
    // Kept whole: a cut path would name another file.
    m_profileFilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
    m_xml = xml;
    m_profileIndex = profileIndex;
}
