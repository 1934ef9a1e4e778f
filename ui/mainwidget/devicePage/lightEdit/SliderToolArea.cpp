/*
 * Shows a horizontal slider whose two sides are coloured from the theme, and paints a title and a
 * row of tick marks under it, one at each step. The constructor reads the theme once and passes it
 * through applyTheme, which can be called again later to re-colour the slider. setMaximum sets the
 * step count that paintEvent divides the width by. The slider's valueChanged is re-emitted as
 * sigValueChanged.
 */
#include "ui/mainwidget/devicePage/lightEdit/SliderToolArea.h"

#include "config/DDataManager.h"
#include "widgets/SliderFill.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>

namespace {

// One rule serves both sides of the handle; only the colour put in for %1 differs.
const char *const pageRule = "background:rgb(%1);height:8px;border-radius:4px;";
// The groove is transparent so only the two side rules show, and the negative vertical margin lets
// the 16-pixel handle overhang the 8-pixel groove.
const char *const sliderSheet =
    "QSlider::groove:horizontal{background:transparent;height:8px;border-radius:4px;}"
    "QSlider::handle:horizontal{height:16px;width:20px;"
    "border-image:url(:/images/deviceLed/sliderDef.png);margin:-8 0px;}";

} // namespace

SliderToolArea::SliderToolArea(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal, this))
{
    m_slider->setMinimum(0);
    // A click on the groove moves the handle by a single step.
    m_slider->setPageStep(1);
    connect(m_slider, &QSlider::valueChanged, this, &SliderToolArea::sigValueChanged);

    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    const QColor text = themeColorInfo::colourOf(theme.DeviceColorToolSliderTextColor);
    applyTheme(text.red(), text.green(), text.blue(), theme.DeviceColorToolSliderTopColor,
               theme.DeviceColorToolSliderBottomColor, theme.TextFont);
}

void SliderToolArea::setMaximum(int max)
{
    // paintEvent divides by the step count, so a maximum of 0 or less counts as one step there;
    // the slider itself still gets the raw maximum.
    m_stepCount = max > 0 ? max : 1;
    m_slider->setMaximum(max);
    update();
}

void SliderToolArea::setValue(int value)
{
    m_slider->setValue(value);
}

int SliderToolArea::value() const
{
    return m_slider->value();
}

void SliderToolArea::setTexts(const QString &title, const QString &lowText, const QString &highText)
{
    m_title = title;
    m_lowText = lowText;
    m_highText = highText;
    update();
}

void SliderToolArea::applyTheme(int r, int g, int b, const QString &addPageColor, const QString &subPageColor,
                                const QString &fontFamily)
{
    // The sub-page colour comes first and the add-page colour second, the reverse of this method's
    // own parameters.
    SliderFill::apply(m_slider, QString(pageRule).arg(subPageColor), QString(pageRule).arg(addPageColor),
                      QLatin1String(sliderSheet));
    m_textR = r;
    m_textG = g;
    m_textB = b;
    m_fontFamily = fontFamily;
    update();
}

void SliderToolArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The slider sits 20 pixels down and 30 high, which leaves room for the title above it and for
    // the ticks drawn from y 50.
    m_slider->setGeometry(0, 20, contentsRect().width(), 30);
}

void SliderToolArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(QColor(m_textR, m_textG, m_textB, 255));
    int x = 10;
    // Integer division can leave the last tick short of the right edge: width 221 with 4 steps
    // gives step 200/4 = 50, so ticks fall at x 10, 60, 110, 160 and 210.
    const int step = (width() - 21) / m_stepCount;
    // The loop runs one more time than the step count, so each end of the range gets a tick.
    for (int i = 0; i <= m_stepCount; ++i) {
        painter.drawLine(x, 50, x, 55);
        x += step;
    }
    QFont font(m_fontFamily);
    font.setPointSize(11);
    painter.setFont(font);
    // The title at the start of the line: the right end right to left.
    const QRect title = QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, 80, 25));
    painter.drawText(title, int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)), m_title);
    painter.end();
    QWidget::paintEvent(event);
}
