/*
 * Tests SliderToolArea's drawing and behaviour: tick marks painted below the slider for a given
 * maximum, and single emission of sigValueChanged. They also check that the low and high texts are
 * stored but not painted while the title is, and that the slider's style sheet and geometry are as
 * expected. initTestCase loads theme 0 into the DDataManager singleton before any test runs.
 * styleSheetFromTheme reads its expected colours from that theme.
 */
#include "config/DDataManager.h"
#include "ui/mainwidget/devicePage/lightEdit/SliderToolArea.h"

#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

class TestSliderToolArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ticks_data();
    void ticks();
    void pageStepEmitsOnce();
    void endTextsNeverDrawn();
    void titleDrawn();
    void styleSheetFromTheme();
    void sliderGeometry();
};

namespace {

// The columns of row 53 painted in the text colour (the tick marks run from
// y 50 to 55, below the slider).
QList<int> tickColumns(SliderToolArea &slider, const QColor &textColour)
{
    QImage image(slider.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    // Rendering onto a black image means only pixels the widget paints in the exact text colour
    // can match.
    slider.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, 53) == textColour)
            columns << x;
    }
    return columns;
}

} // namespace

void TestSliderToolArea::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Test mode makes QStandardPaths use test locations, so loading the theme does not touch the
    // user's own configuration.
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestSliderToolArea::ticks_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("columns");

    // The outer ticks sit at columns 10 and 154, so the 144 columns between them are split into
    // maximum steps. Maximum 4 gives 36 per step (10, 46, 82, 118, 154) and maximum 3 gives 48 per
    // step. A maximum of zero or below draws only the two end ticks.
    QTest::newRow("maximum 4") << 4 << QList<int>{10, 46, 82, 118, 154};
    QTest::newRow("maximum 2") << 2 << QList<int>{10, 82, 154};
    QTest::newRow("maximum 3, uneven") << 3 << QList<int>{10, 58, 106, 154};
    QTest::newRow("maximum 0: two ticks") << 0 << QList<int>{10, 154};
    QTest::newRow("negative: two ticks") << -2 << QList<int>{10, 154};
}

void TestSliderToolArea::ticks()
{
    QFETCH(int, maximum);
    QFETCH(QList<int>, columns);

    SliderToolArea slider;
    slider.setFixedSize(165, 55);
    // The three integers give the text colour that tickColumns looks for. The two strings are
    // comma-separated colour components for the slider's pages, and the last argument is a font
    // family.
    slider.applyTheme(200, 100, 50, "1,2,3", "4,5,6", "Sans");
    slider.setMaximum(maximum);
    QCOMPARE(slider.slider()->maximum(), maximum);
    QCOMPARE(tickColumns(slider, QColor(200, 100, 50)), columns);
}

void TestSliderToolArea::pageStepEmitsOnce()
{
    SliderToolArea slider;
    slider.setFixedSize(165, 55);
    slider.setMaximum(4);
    slider.setValue(1);
    QSignalSpy changed(&slider, &SliderToolArea::sigValueChanged);
    // The page step is 1 (see sliderGeometry), so one page step from 1 lands on 2 with exactly one
    // signal. Setting the value it already has emits nothing, and moving to 4 emits once more.
    slider.slider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    slider.setValue(2);
    QCOMPARE(changed.count(), 1);
    slider.setValue(4);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(slider.value(), 4);
}

void TestSliderToolArea::endTextsNeverDrawn()
{
    SliderToolArea withEnds;
    SliderToolArea without;
    for (SliderToolArea *s : {&withEnds, &without}) {
        s->setFixedSize(165, 55);
        s->setMaximum(4);
        s->applyTheme(255, 255, 255, "1,2,3", "4,5,6", "Sans");
    }
    withEnds.setTexts("Speed", "Slow", "Fast");
    without.setTexts("Speed", "", "");
    QCOMPARE(withEnds.lowText(), QString("Slow"));
    QCOMPARE(withEnds.highText(), QString("Fast"));
    // Identical grabs show that the low and high texts are kept, as the getters return them, but
    // never painted.
    QCOMPARE(withEnds.grab().toImage(), without.grab().toImage());
}

void TestSliderToolArea::titleDrawn()
{
    SliderToolArea titled;
    SliderToolArea plain;
    for (SliderToolArea *s : {&titled, &plain}) {
        s->setFixedSize(165, 55);
        s->applyTheme(255, 255, 255, "1,2,3", "4,5,6", "Sans");
    }
    titled.setTexts("Brightness", "Dark", "Bright");
    // Only the 20-pixel strip above the slider is compared, because the slider itself starts at y
    // 20.
    const QImage a = titled.grab(QRect(0, 0, 80, 20)).toImage();
    const QImage b = plain.grab(QRect(0, 0, 80, 20)).toImage();
    QVERIFY(a != b);
}

void TestSliderToolArea::styleSheetFromTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    QVERIFY(!theme.DeviceColorToolSliderTopColor.isEmpty());
    SliderToolArea slider;
    const QString expected =
        QString("QSlider::add-page:horizontal{background:rgb(%1);height:8px;border-radius:4px;}"
                "QSlider::sub-page:horizontal{background:rgb(%2);height:8px;border-radius:4px;}"
                "QSlider::groove:horizontal{background:transparent;height:8px;border-radius:4px;}"
                "QSlider::handle:horizontal{height:16px;width:20px;"
                "border-image:url(:/images/deviceLed/sliderDef.png);margin:-8 0px;}")
            .arg(theme.DeviceColorToolSliderTopColor, theme.DeviceColorToolSliderBottomColor);
    QCOMPARE(slider.slider()->styleSheet(), expected);

    slider.applyTheme(1, 2, 3, "10,20,30,40", "50,60,70", "Serif");
    // Four components yield an rgba() colour and three yield rgb(). The strings are inserted as
    // given.
    QVERIFY(slider.slider()->styleSheet().contains("add-page:horizontal{background:rgba(10,20,30,40);"));
    QVERIFY(slider.slider()->styleSheet().contains("sub-page:horizontal{background:rgb(50,60,70);"));
}

void TestSliderToolArea::sliderGeometry()
{
    SliderToolArea slider;
    slider.setFixedSize(165, 55);
    slider.show();
    // The slider spans the full width from y 20 to 49, leaving rows 50 to 54 for the tick marks
    // that tickColumns samples at row 53.
    QCOMPARE(slider.slider()->geometry(), QRect(0, 20, 165, 30));
    QCOMPARE(slider.slider()->minimum(), 0);
    QCOMPARE(slider.slider()->pageStep(), 1);
    QCOMPARE(slider.slider()->orientation(), Qt::Horizontal);
}

QTEST_MAIN(TestSliderToolArea)
#include "tst_slidertoolarea.moc"
