/*
 * Shows the mouse properties strip: a four-stop report-rate slider with a label under each stop, a
 * button that asks for the current profile to be reset, and a button that opens the desktop's
 * mouse settings. The slider's index 0 to 3 is the rate. Every value change, including one from
 * setReportRateIndex, emits sigCurIndexChanged_MouseRateNumIndex, and rateInterval turns an index
 * into an interval. The theme is reapplied on a layout direction change because the divider's side
 * depends on the direction.
 */
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/themeColorInfo.h"
#include "platform/SettingsToolLauncher.h"
#include "widgets/LayoutMirror.h"
#include "widgets/NamedFrame.h"
#include "widgets/SliderFill.h"
#include "widgets/SliderStopLabels.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Index order matches the slider's 0 to 3 and the intervals in rateInterval.
const char *const rateNames[DMousePerformanceView::rateCount] = {"125Hz", "250Hz", "500Hz", "1000Hz"};

} // namespace

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setFixedSize(700, 150);
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setMinimum(0);
    // A page step of 1 makes a groove click move one stop.
    m_slider->setPageStep(1);
    // The connections come after buildForm's setValue(0), so building emits no rate change.
    connect(m_slider, &QSlider::valueChanged, this, &DMousePerformanceView::onValueChanged);
    connect(m_slider, &QSlider::sliderPressed, this, &DMousePerformanceView::onSliderPressed);
    connect(m_slider, &QSlider::sliderReleased, this, &DMousePerformanceView::onSliderReleased);
    connect(m_restore, &QPushButton::clicked, this, &DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked);
    connect(m_properties, &QPushButton::clicked, this, &DMousePerformanceView::on_pushButton_MouseProperties_clicked);
    retranslate();
    applyTheme();
}

void DMousePerformanceView::buildForm()
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = newFrame(this, "frame");
    outer->addWidget(m_frame);
    auto *frameLayout = new QVBoxLayout(m_frame);
    m_title = new QLabel(m_frame);
    m_title->setObjectName("label_11");
    m_title->setMaximumHeight(40);
    frameLayout->addWidget(m_title);
    auto *frame6 = newFrame(m_frame, "frame_6");
    frame6->setMinimumHeight(88);
    frameLayout->addWidget(frame6);
    auto *row = new QHBoxLayout(frame6);
    row->setContentsMargins(0, 0, 0, 0);

    m_frame4 = newFrame(frame6, "frame_4");
    m_frame4->setMinimumWidth(240);
    row->addWidget(m_frame4);
    auto *rateColumn = new QVBoxLayout(m_frame4);
    m_frameRate = newFrame(m_frame4, "frame_RateReturn");
    rateColumn->addWidget(m_frameRate);
    auto *rateLayout = new QVBoxLayout(m_frameRate);
    m_slider = new QSlider(Qt::Horizontal, m_frameRate);
    m_slider->setObjectName("horizontalSlider_RateReturn");
    // The range 0 to 3 gives exactly one slider position per rate name.
    m_slider->setRange(0, rateCount - 1);
    m_slider->setValue(0);
    m_slider->setTickPosition(QSlider::TicksBelow);
    const char *labelNames[rateCount] = {"label_125Hz", "label_250Hz", "label_500Hz", "label_1000Hz"};
    QList<QLabel *> captions;
    for (int n = 0; n < rateCount; ++n) {
        m_rateLabels[n] = new QLabel(m_frameRate);
        m_rateLabels[n]->setObjectName(labelNames[n]);
        captions << m_rateLabels[n];
    }
    // Each rate stands under the handle's place at that rate.
    auto *stops = new SliderStopLabels(m_slider, captions, m_frameRate);
    stops->setObjectName("widget_RateStops");
    rateLayout->addWidget(stops);
    // A spare slider the form carries; it is never shown.
    auto *frame3 = newFrame(m_frame4, "frame_3");
    auto *spareLayout = new QHBoxLayout(frame3);
    auto *spare = new QSlider(Qt::Horizontal, frame3);
    spare->setObjectName("horizontalSlider_2");
    spare->setRange(0, rateCount - 1);
    spareLayout->addWidget(spare);
    rateColumn->addWidget(frame3);
    frame3->hide();

    m_frame5 = newFrame(frame6, "frame_5");
    row->addWidget(m_frame5);
    auto *buttons = new QVBoxLayout(m_frame5);
    m_restore = new QPushButton(m_frame5);
    m_restore->setObjectName("pushButton_MouseProfileRestore");
    m_restore->setMinimumHeight(30);
    buttons->addWidget(m_restore);
    buttons->addStretch();
    m_properties = new QPushButton(m_frame5);
    m_properties->setObjectName("pushButton_MouseProperties");
    m_properties->setMinimumSize(260, 30);
    buttons->addWidget(m_properties);
}

// Each interval is 1000 divided by the rate: 125 Hz gives 8, 1000 Hz gives 1. Out-of-range indexes
// give 0.
int DMousePerformanceView::rateInterval(int rateIndex)
{
    static const int intervals[rateCount] = {8, 4, 2, 1};
    return rateIndex >= 0 && rateIndex < rateCount ? intervals[rateIndex] : 0;
}

// A changed value emits the rate signal through onValueChanged; QSlider clamps values outside 0 to
// 3.
void DMousePerformanceView::setReportRateIndex(int index)
{
    m_slider->setValue(index);
}

int DMousePerformanceView::getReportRateIndex() const
{
    return m_slider->value();
}

void DMousePerformanceView::retranslate()
{
    setWindowTitle(tr("DMousePerformanceView"));
    m_title->setText(tr("Mouse Properties:"));
    for (int n = 0; n < rateCount; ++n)
        m_rateLabels[n]->setText(tr(rateNames[n]));
    m_restore->setText(tr("Reset current profile"));
    m_properties->setText(tr("Windows mouse Properties"));
}

void DMousePerformanceView::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    const QString font = QString("font-family:'%1';font-size:10pt;font-weight:bold;").arg(theme.TextFont);
    setStyleSheet(styleSheetColours::normalise(QString("QLabel{color:rgb(%1);%2}").arg(theme.TextDefaultColor, font)));
    m_frame->setStyleSheet(styleSheetColours::normalise(QString("#frame{border-radius:8px;border:0px solid rgb(%1);background-color:rgb(%2);}")
                               .arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor)));
    // The divider border goes on the edge LayoutMirror::side picks for Qt::RightEdge, which is why
    // a direction change reapplies the theme.
    m_frame4->setStyleSheet(styleSheetColours::normalise(QString("#frame_4{border:none;border-%2:1px solid rgb(%1);}")
                                .arg(theme.DeviceControlDefaultColor, LayoutMirror::side(m_frame4, Qt::RightEdge))));
    m_frameRate->setStyleSheet(styleSheetColours::normalise(
        QString("QSlider::groove:horizontal{background:transparent;height:8px;}"
                "QSlider::handle:horizontal{width:20px;height:16px;margin:-8 0px;"
                "border-image:url(:/images/deviceLed/sliderDef.png);}")));
    const QString page = QStringLiteral("background:rgb(%1);height:8px;border-radius:4px;");
    // The slider fill takes the bottom and top colours from the theme on the same 8 px rounded
    // bar.
    SliderFill::apply(m_slider, page.arg(theme.DeviceColorToolSliderBottomColor),
                      page.arg(theme.DeviceColorToolSliderTopColor));
    m_frame5->setStyleSheet(styleSheetColours::normalise(
        QString("QPushButton{border-radius:8px;border:1px solid rgb(%1);background-color:rgb(%2);color:rgb(%3);%4}"
                "QPushButton:hover{background-color:rgba(%5, 130);border:1px solid rgb(%6);}"
                "QPushButton:pressed{color:rgb(%6);background-color:rgb(%5);border:1px solid rgb(%6);}")
            .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.TextDefaultColor, font,
                 theme.DeviceControlHoverColor, theme.TextCheckedColor)));
}

void DMousePerformanceView::changeEvent(QEvent *event)
{
    // The theme is reapplied before the base handler runs, so the border side follows the new
    // direction.
    if (event->type() == QEvent::LayoutDirectionChange)
        applyTheme();
    QWidget::changeEvent(event);
}

void DMousePerformanceView::onValueChanged(int valueNum)
{
    // The signal fires for drags, clicks and programmatic changes alike.
    emit sigCurIndexChanged_MouseRateNumIndex(valueNum);
    qDebug().noquote() << "-----------------------ui->horizontalSlider_RateReturn->value[Change]:" << valueNum;
}

void DMousePerformanceView::onSliderPressed()
{
    qDebug().noquote() << "-----------------------ui->horizontalSlider_RateReturn->value[Press]:" << m_slider->value();
}

void DMousePerformanceView::onSliderReleased()
{
    qDebug().noquote() << "-----------------------ui->horizontalSlider_RateReturn->value[Release]:"
                       << m_slider->value();
}

void DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked()
{
    // The page only signals here; the reset is done by whoever listens.
    emit sigResetoreMouseCurrentProfile();
}

// The desktop's own mouse settings, started detached: the click returns at
// once whether or not a settings program was found.
void DMousePerformanceView::on_pushButton_MouseProperties_clicked()
{
    // sigSettingsToolNotFound is emitted only when the launcher reports failure.
    if (!SettingsToolLauncher::instance()->open(SettingsToolLauncher::MouseSettings))
        emit sigSettingsToolNotFound();
}
