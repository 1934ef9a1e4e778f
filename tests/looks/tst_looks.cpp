#include "config/DDataManager.h"
#include "app/QtLinguist.h"
#include "config/themeColorInfo.h"
#include "captionRoom.h"
#include "customLightView.h"
#include "drawnInk.h"
#include "pageTour.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/devicePage/lightEdit/SVColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/SliderToolArea.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "widgets/CaptionElide.h"
#include "widgets/TextMoveWidget.h"
#include "ui/mainwidget/devicePage/customLight/DCustomLightListItem.h"
#include "ui/mainwidget/homePage/DHomeDeviceListItem.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// What a user sees of the window beyond its captions: pop-up lists in the
// theme's colours.
class TestLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void comboPopupsTakeTheTheme_data();
    void comboPopupsTakeTheTheme();
    void customLightRowsCanBeReached_data();
    void customLightRowsCanBeReached();
    void customLightListInAShortWindow();
    void upgradeBarShowsProgress_data();
    void upgradeBarShowsProgress();
    void arabicMirrorsTheWindow();
    void settingsDialogInEachDirection_data();
    void settingsDialogInEachDirection();
    void slidersFillFromTheirMinimum_data();
    void slidersFillFromTheirMinimum();
    void reportRatesStandUnderTheirStops_data();
    void reportRatesStandUnderTheirStops();
    void dpiCaptionsClearOfTheColourArea_data();
    void dpiCaptionsClearOfTheColourArea();
    void lightingTabsShowWholeNames_data();
    void lightingTabsShowWholeNames();
    void lightingTabsKeepTheirGap_data();
    void lightingTabsKeepTheirGap();
    void upgradeRowKeepsOffTheEdges_data();
    void upgradeRowKeepsOffTheEdges();
    void upgradeValuesBesideTheirCaptions_data();
    void upgradeValuesBesideTheirCaptions();
    void upgradeWarningStaysInItsStrip_data();
    void upgradeWarningStaysInItsStrip();
    void profileListTitleIsWhole_data();
    void profileListTitleIsWhole();
    void panelsMirrorRightToLeft_data();
    void panelsMirrorRightToLeft();

private:
    void useTheme(int theme);
    static void directions();
    // The window in the row's language (its "language" column) and the
    // first theme, handed to look; the language is English again after.
    void inRowLanguage(const std::function<void(PageTour &tour, bool rightToLeft)> &look);
    // Opens the page that shows the named slider and gives it.
    static QSlider *openSlider(PageTour &tour, const QString &slider);
    // Where the handle is drawn, found in the pixels: its centre, doubled.
    static int drawnHandleCentre(QWidget *window, QSlider *slider);
    // Where a label draws its one-line text, in the window's coordinates.
    static QRect textPlace(QLabel *label, QWidget *window);
    // The named captions of a narrow bar each shown whole (smaller, or on
    // two lines, where they must be), and every caption of the bar within
    // its room.
    static void expectWholeIn(QWidget *bar, const QStringList &names);
    QTemporaryDir m_home;
};

void TestLooks::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

void TestLooks::useTheme(int theme)
{
    PageTour::useTheme(theme);
}

void TestLooks::comboPopupsTakeTheTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("Black") << 0;
    QTest::newRow("Light") << 1;
    QTest::newRow("Blue") << 2;
    QTest::newRow("Pink") << 3;
}

void TestLooks::comboPopupsTakeTheTheme()
{
    QFETCH(int, theme);
    useTheme(theme);
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();
    PageTour tour;
    QVERIFY(tour.start());
    QStringList checked;
    QStringList faults;
    tour.walk([&](const QString &stop, QWidget *shown) {
        for (QComboBox *combo : shown->findChildren<QComboBox *>()) {
            if (!combo->isVisible() || checked.contains(combo->objectName()))
                continue;
            checked << combo->objectName();
            const bool settings = combo->objectName().startsWith("comboBox_Language")
                                  || combo->objectName().startsWith("comboBox_Theme");
            const QColor background =
                themeColorInfo::colourOf(settings ? t.SettingsControlDefaultColor : t.DeviceControlDefaultColor);
            const QColor text = themeColorInfo::colourOf(t.TextDefaultColor);
            const QColor accent = themeColorInfo::colourOf(t.AllThemeColor);
            // An empty list opens no pop-up; one row shows its colours.
            const bool empty = combo->count() == 0;
            if (empty)
                combo->addItem(QStringLiteral("-"));
            combo->showPopup();
            QAbstractItemView *view = combo->view();
            QTRY_VERIFY(view->isVisible());
            const QPalette p = view->palette();
            const QImage rows = view->viewport()->grab().toImage();
            const QColor corner = rows.pixelColor(rows.width() - 3, rows.height() - 3);
            combo->hidePopup();
            if (empty)
                combo->removeItem(0);
            const auto expect = [&](const char *what, const QColor &seen, const QColor &wanted) {
                if (seen.rgb() != wanted.rgb())
                    faults << QString("%1 %2: %3 is %4, not %5")
                                  .arg(stop, combo->objectName(), what, seen.name(), wanted.name());
            };
            expect("list background", p.color(QPalette::Base), background);
            expect("list text", p.color(QPalette::Text), text);
            expect("selected row", p.color(QPalette::Highlight), accent);
            if (combo->currentIndex() != combo->count() - 1 || empty)
                expect("drawn list background", corner, background);
        }
    });
    for (const char *name : {"comboBox_Language", "comboBox_Theme", "comboBox_Macro", "comboBox_Profile",
                             "comboBox_OnboardProfile"})
        QVERIFY2(checked.contains(name), name);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestLooks::customLightRowsCanBeReached_data()
{
    comboPopupsTakeTheTheme_data();
}

// The custom lighting list sits under the eighteen lighting modes and shows
// some of a new profile's five layouts: three at least, in a place of its
// own; its scroll bar must stand out from the list, scrolling must bring
// every row into view, and a scrolled row is drawn only inside the list.
void TestLooks::customLightRowsCanBeReached()
{
    QFETCH(int, theme);
    useTheme(theme);
    PageTour tour;
    QVERIFY(tour.start());
    QVERIFY(tour.click(QStringLiteral("pushButton_Device")));
    QVERIFY(tour.selectDevice(0));
    QVERIFY(tour.click(QStringLiteral("pushButton_Led")));
    tour.click(QStringLiteral("pushButton_KeyboardLed"));
    QVERIFY(tour.click(QStringLiteral("toolButton_CustomLed")));
    QWidget *list = tour.find(QStringLiteral("frame_CustomLight"));
    auto *area = list->findChild<QScrollArea *>(QStringLiteral("scrollArea_3"));
    QVERIFY(area && area->isVisible());
    QWidget *window = tour.window.get();
    const QStringList faults = CustomLightView::faults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The effects above the list look the same whichever of its rows it
    // shows.
    QRect effects = CustomLightView::shown(list->parentWidget());
    effects.setBottom(CustomLightView::placeIn(list, window).top() - 1);
    QVERIFY(!effects.isEmpty());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    PageTour::settle();
    const QImage atTop = window->grab(effects).toImage();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    PageTour::settle();
    QCOMPARE(window->grab(effects).toImage(), atTop);
    QList<DCustomLightListItem *> rows;
    for (DCustomLightListItem *row : area->widget()->findChildren<DCustomLightListItem *>())
        if (!row->isHidden())
            rows << row;
    QCOMPARE(rows.size(), 5);
    std::sort(rows.begin(), rows.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });

    QScrollBar *bar = area->verticalScrollBar();
    const QRect viewport = area->viewport()->rect();
    const bool allShown = rows.last()->geometry().bottom() <= viewport.bottom();
    if (!allShown) {
        QVERIFY(bar->isVisible());
        QVERIFY(bar->width() >= 5);
        // The handle against the groove beside it, as drawn.
        bar->setValue(bar->minimum());
        PageTour::settle();
        const QRect handle = PageTour::handleOf(bar);
        const QImage drawn = area->window()->grab(QRect(bar->mapTo(area->window(), QPoint()), bar->size())).toImage();
        const QColor onHandle = drawn.pixelColor(handle.center());
        const QColor beside = drawn.pixelColor(handle.center().x(), qMin(drawn.height() - 2, handle.bottom() + 4));
        const int contrast = qAbs(onHandle.red() - beside.red()) + qAbs(onHandle.green() - beside.green())
                             + qAbs(onHandle.blue() - beside.blue());
        QVERIFY2(contrast >= 90, qPrintable(QString("handle %1 beside %2").arg(onHandle.name(), beside.name())));
    }
    for (DCustomLightListItem *row : qAsConst(rows)) {
        area->ensureWidgetVisible(row, 0, 0);
        PageTour::settle();
        const QRect shown(row->mapTo(area->viewport(), QPoint()), row->size());
        QVERIFY2(viewport.contains(shown), qPrintable(row->objectName()));
    }
    // The wheel over the list brings its last row into view.
    bar->setValue(bar->minimum());
    PageTour::settle();
    for (int turn = 0; turn < 10; ++turn) {
        const QPoint at = viewport.center();
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
    }
    PageTour::settle();
    const QRect last(rows.last()->mapTo(area->viewport(), QPoint()), rows.last()->size());
    QVERIFY(viewport.contains(last));
}

// A window shorter than the column's rows and the list together: the
// column scrolls, choosing Custom brings the list into view, and the list
// still lies over nothing and shows three rows.
void TestLooks::customLightListInAShortWindow()
{
    useTheme(0);
    PageTour tour;
    QVERIFY(tour.start());
    QVERIFY(tour.click(QStringLiteral("pushButton_Device")));
    QVERIFY(tour.selectDevice(0));
    QVERIFY(tour.click(QStringLiteral("pushButton_Led")));
    tour.window->resize(tour.window->width(), 600);
    PageTour::settle();
    QCOMPARE(tour.window->height(), 600);
    auto *column = tour.find<QScrollArea>(QStringLiteral("scrollArea_LightModes"));
    QVERIFY(column && column->isVisible());
    QVERIFY(tour.click(QStringLiteral("toolButton_CustomLed")));
    QVERIFY(column->verticalScrollBar()->maximum() > 0);
    const QStringList faults = CustomLightView::faults(tour.window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The effects above stay within reach.
    column->verticalScrollBar()->setValue(0);
    PageTour::settle();
    QVERIFY(tour.click(QStringLiteral("toolButton_Static")));
}

void TestLooks::upgradeBarShowsProgress_data()
{
    comboPopupsTakeTheTheme_data();
}

// The part of the upgrade bar already done stands out from the part to come.
void TestLooks::upgradeBarShowsProgress()
{
    QFETCH(int, theme);
    useTheme(theme);
    PageTour tour;
    QVERIFY(tour.start());
    DUpdateFirmwareDia *dialog = tour.openUpgrade();
    QVERIFY(dialog);
    auto *row = dialog->findChild<UpdateFirmwareInfoItem *>();
    QVERIFY(row);
    row->setProgress(50);
    PageTour::settle();
    auto *bar = row->findChild<QWidget *>(QStringLiteral("progressBar"));
    QVERIFY(bar && bar->isVisible());
    const QImage drawn = bar->grab().toImage();
    const int y = drawn.height() / 2;
    const QColor done = drawn.pixelColor(drawn.width() / 4, y);
    const QColor toCome = drawn.pixelColor(drawn.width() * 3 / 4, y);
    const int contrast = qAbs(done.red() - toCome.red()) + qAbs(done.green() - toCome.green())
                         + qAbs(done.blue() - toCome.blue());
    QVERIFY2(contrast >= 150, qPrintable(QString("done %1, to come %2").arg(done.name(), toCome.name())));
    dialog->close();
    PageTour::settle();
}

void TestLooks::arabicMirrorsTheWindow()
{
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
    {
        PageTour tour;
        QVERIFY(tour.start());
        QCOMPARE(tour.window->layoutDirection(), Qt::RightToLeft);
        // The home page's device cards fill their rows from the right.
        tour.click(QStringLiteral("pushButton_Home"));
        QList<DHomeDeviceListItem *> cards;
        for (DHomeDeviceListItem *card : tour.window->findChildren<DHomeDeviceListItem *>())
            if (card->isVisible())
                cards << card;
        QVERIFY(cards.size() >= 2);
        std::sort(cards.begin(), cards.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
        QVERIFY(cards.at(0)->y() == cards.at(1)->y());
        QVERIFY(cards.at(0)->mapTo(tour.window.get(), QPoint()).x()
                > cards.at(1)->mapTo(tour.window.get(), QPoint()).x());
        // The device list runs from the right: the first entry lies right of the second.
        tour.click(QStringLiteral("pushButton_Device"));
        const QList<DDeviceListItem *> items = tour.deviceItems();
        QVERIFY(items.size() >= 2);
        QVERIFY(items.at(0)->mapTo(tour.window.get(), QPoint()).x() > items.at(1)->mapTo(tour.window.get(), QPoint()).x());
    }
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestLooks::settingsDialogInEachDirection_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("turnedWhileOpen"); // the language is loaded with the dialog open
    QTest::addColumn<int>("theme");
    for (int theme : {0, 1}) {
        const char *name = theme == 0 ? "Black" : "Light";
        QTest::addRow("left to right, %s", name) << int(QtLinguist::English) << false << theme;
        QTest::addRow("right to left, %s", name) << int(QtLinguist::Arabic) << false << theme;
        QTest::addRow("turned right to left while open, %s", name) << int(QtLinguist::Arabic) << true << theme;
    }
}

// The settings dialog: the line between its page list and the page stands on
// the list's edge facing the page, and the upgrade check's caption keeps off
// its button's rounded corners, in either direction.
void TestLooks::settingsDialogInEachDirection()
{
    QFETCH(int, language);
    QFETCH(bool, turnedWhileOpen);
    QFETCH(int, theme);
    useTheme(theme);
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();
    QtLinguist linguist;
    if (!turnedWhileOpen)
        QVERIFY(linguist.loadLanguage(language));
    {
        PageTour tour;
        QVERIFY(tour.start());
        QVERIFY(tour.click(QStringLiteral("pushButton_Setting")));
        auto *settings = tour.window->findChild<DSettingsDia *>();
        QVERIFY(settings && settings->isVisible());
        if (turnedWhileOpen) {
            QVERIFY(linguist.loadLanguage(language));
            PageTour::settle();
        }
        const bool rtl = language == QtLinguist::Arabic;
        QCOMPARE(settings->isRightToLeft(), rtl);

        auto *list = settings->findChild<QWidget *>(QStringLiteral("frame_3"));
        auto *page = settings->findChild<QWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(list && page);
        QCOMPARE(list->x() < page->x(), !rtl);
        const QImage shot = settings->grab().toImage();
        const QRect placed(list->mapTo(settings, QPoint()), list->size());
        // Low in the list, below its buttons: only its background and its line.
        const int y = placed.bottom() - 10;
        const int facing = rtl ? placed.left() + 1 : placed.right() - 1;
        const int away = rtl ? placed.right() - 1 : placed.left() + 1;
        const QColor line = themeColorInfo::colourOf(t.SettingsBorderColor);
        QCOMPARE(shot.pixelColor(facing, y), line);
        QVERIFY2(shot.pixelColor(away, y) != line, qPrintable(shot.pixelColor(away, y).name()));
        // Unbroken beside the selected entry too: its background stops short of the line.
        auto *selected = settings->findChild<QPushButton *>(QStringLiteral("pushButton_General"));
        QVERIFY(selected && selected->isChecked());
        const int besideSelected = selected->mapTo(settings, selected->rect().center()).y();
        for (int x : {facing, rtl ? placed.left() : placed.right()})
            QVERIFY2(shot.pixelColor(x, besideSelected) == line,
                     qPrintable(QString("at %1 beside the selected entry: %2, the line %3")
                                    .arg(x).arg(shot.pixelColor(x, besideSelected).name(), line.name())));

        auto *upgrade = settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"));
        QVERIFY(upgrade && upgrade->isVisible());
        const QImage button = upgrade->grab().toImage();
        // Inside the border above the caption: the button's own colour.
        const QColor fill = button.pixelColor(button.width() / 2, 3);
        const auto ink = [&fill](const QColor &c) {
            return qAbs(c.red() - fill.red()) + qAbs(c.green() - fill.green()) + qAbs(c.blue() - fill.blue()) > 60;
        };
        const int textHeight = QFontMetrics(upgrade->font()).height();
        int first = button.width();
        int last = -1;
        for (int row = (button.height() - textHeight) / 2; row < (button.height() + textHeight) / 2; ++row) {
            // The border's own column at each end is no caption.
            for (int x = 1; x < button.width() - 1; ++x) {
                if (ink(button.pixelColor(x, row))) {
                    first = qMin(first, x);
                    last = qMax(last, x);
                }
            }
        }
        const int radius = 8;
        QVERIFY2(last >= 0, "the caption is drawn");
        QVERIFY2(first >= radius && last < button.width() - radius,
                 qPrintable(QString("\"%1\" drawn from %2 to %3 on a button %4 wide with corners of %5")
                                .arg(upgrade->text())
                                .arg(first)
                                .arg(last)
                                .arg(button.width())
                                .arg(radius)));
        settings->close();
        PageTour::settle();
    }
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
}

void TestLooks::inRowLanguage(const std::function<void(PageTour &, bool)> &look)
{
    QFETCH(int, language);
    useTheme(0);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(language));
    {
        PageTour tour;
        QVERIFY(tour.start());
        look(tour, language == QtLinguist::Arabic);
    }
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
}

void TestLooks::directions()
{
    QTest::addColumn<int>("language");
    QTest::newRow("left to right") << int(QtLinguist::English);
    QTest::newRow("right to left") << int(QtLinguist::Arabic);
}

QSlider *TestLooks::openSlider(PageTour &tour, const QString &slider)
{
    if (!tour.click(QStringLiteral("pushButton_Device")))
        return nullptr;
    if (slider == "brightness" || slider == "speed") {
        tour.selectDevice(0);
        tour.click(QStringLiteral("pushButton_Led"));
        tour.click(QStringLiteral("pushButton_KeyboardLed"));
        auto *frame = tour.find(slider == "brightness" ? QStringLiteral("frame_SliderBrightness")
                                                        : QStringLiteral("frame_SliderSpeed"));
        auto *area = frame ? frame->findChild<SliderToolArea *>() : nullptr;
        return area ? area->slider() : nullptr;
    }
    tour.selectDevice(1);
    tour.click(QStringLiteral("pushButton_Custom"));
    if (slider == "DPI") {
        tour.click(QStringLiteral("pushButton_MouseDpiConfig"));
        return tour.find<QSlider>(QStringLiteral("horizontalSlider_X"));
    }
    tour.click(QStringLiteral("pushButton_MousePerformance"));
    return tour.find<QSlider>(QStringLiteral("horizontalSlider_RateReturn"));
}

void TestLooks::slidersFillFromTheirMinimum_data()
{
    QTest::addColumn<QString>("slider");
    for (const char *slider : {"brightness", "speed", "DPI", "report rate"})
        QTest::newRow(slider) << QString(slider);
}

// The groove from the slider's minimum to the handle (the part chosen)
// has one colour and the rest another, and right to left, where the
// minimum is on the right, the chosen part is still the one drawn in the
// chosen colour.
void TestLooks::slidersFillFromTheirMinimum()
{
    QFETCH(QString, slider);
    useTheme(0);
    QtLinguist linguist;
    QColor chosen[2];
    QColor rest[2];
    for (int turn = 0; turn < 2; ++turn) {
        QVERIFY(linguist.loadLanguage(turn == 0 ? QtLinguist::English : QtLinguist::Arabic));
        PageTour tour;
        QVERIFY(tour.start());
        QSlider *s = openSlider(tour, slider);
        QVERIFY(s && s->isVisible());
        QCOMPARE(s->isRightToLeft(), turn == 1);
        s->setValue((s->minimum() + s->maximum() + 1) / 2);
        PageTour::settle();
        QWidget *window = tour.window.get();
        const QImage drawn = window->grab(QRect(s->mapTo(window, QPoint()), s->size())).toImage();
        // The groove runs through the slider's middle.
        const int y = s->height() / 2;
        const QColor leftEnd = drawn.pixelColor(s->width() * 8 / 100, y);
        const QColor rightEnd = drawn.pixelColor(s->width() * 92 / 100, y);

        chosen[turn] = turn == 0 ? leftEnd : rightEnd;
        rest[turn] = turn == 0 ? rightEnd : leftEnd;
    }
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    QVERIFY2(chosen[0] != rest[0], qPrintable(chosen[0].name()));
    QVERIFY2(chosen[1] == chosen[0] && rest[1] == rest[0],
             qPrintable(QString("left to right: chosen %1, rest %2; right to left: chosen %3, rest %4")
                            .arg(chosen[0].name(), rest[0].name(), chosen[1].name(), rest[1].name())));
}

int TestLooks::drawnHandleCentre(QWidget *window, QSlider *slider)
{
    const QImage drawn = window->grab(QRect(slider->mapTo(window, QPoint()), slider->size())).toImage();
    // Above and below the groove a row shows the handle alone on the
    // background: the one run of other colours in it.
    QList<int> centres;
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb background = mostCommonColour(drawn, QRect(0, y, drawn.width(), 1));
        int first = -1;
        int last = -1;
        int runs = 0;
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) == background)
                continue;
            if (last != x - 1)
                ++runs;
            if (first < 0)
                first = x;
            last = x;
        }
        if (runs == 1 && last - first >= 2 && last - first < 30)
            centres << first + last + 1;
    }
    if (centres.isEmpty())
        return -1;
    std::sort(centres.begin(), centres.end());
    return centres.at(centres.size() / 2);
}

QRect TestLooks::textPlace(QLabel *label, QWidget *window)
{
    const QFontMetrics fm(label->font());
    const QSize text(qMin(label->contentsRect().width(), fm.horizontalAdvance(label->text())), fm.height());
    const QRect inLabel = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect());
    return QRect(label->mapTo(window, inLabel.topLeft()), inLabel.size());
}

void TestLooks::expectWholeIn(QWidget *bar, const QStringList &names)
{
    QVERIFY(bar && bar->isVisible());
    for (const QString &name : names) {
        QWidget *captioned = bar->findChild<QWidget *>(name);
        QVERIFY2(captioned && captioned->isVisible(), qPrintable(name));
        auto *label = qobject_cast<QLabel *>(captioned);
        auto *button = qobject_cast<QAbstractButton *>(captioned);
        const QString text = label ? label->text() : button ? button->text() : QString();
        auto *elide = captioned->findChild<CaptionElide *>();
        const QString shown = elide ? elide->shownCaption() : text;
        // Drawn smaller, a caption leaves out the spaces at its ends.
        const QString onOneLine = QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' '));
        QVERIFY2(onOneLine == text || onOneLine == text.trimmed(),
                 qPrintable(QString("%1 shows \"%2\" for \"%3\"").arg(name, shown, text)));
        if (elide)
            QVERIFY(elide->shownScale() >= CaptionElide::kSmallest);
    }
    const QList<CaptionClip> clips = CaptionRoom::check(bar);
    QVERIFY2(clips.isEmpty(), qPrintable(clips.value(0).path + ": " + clips.value(0).why));
}

void TestLooks::reportRatesStandUnderTheirStops_data()
{
    directions();
}

// Each report rate stands centred under the handle's place at that rate.
void TestLooks::reportRatesStandUnderTheirStops()
{
    inRowLanguage([&](PageTour &tour, bool) {
        QSlider *slider = openSlider(tour, QStringLiteral("report rate"));
        QVERIFY(slider && slider->isVisible());
        QWidget *window = tour.window.get();
        const char *names[] = {"label_125Hz", "label_250Hz", "label_500Hz", "label_1000Hz"};
        QCOMPARE(slider->maximum() - slider->minimum() + 1, 4);
        for (int rate = 0; rate < 4; ++rate) {
            slider->setValue(rate);
            PageTour::settle();
            const int handle = drawnHandleCentre(window, slider) + 2 * slider->mapTo(window, QPoint()).x();
            QVERIFY2(handle >= 0, names[rate]);
            auto *label = tour.find<QLabel>(QLatin1String(names[rate]));
            QVERIFY(label && label->isVisible());
            const QRect text = textPlace(label, window);
            const int caption = 2 * text.x() + text.width();
            QVERIFY2(qAbs(caption - handle) <= 2 * 3,
                     qPrintable(QString("%1 centred at %2, the handle at %3")
                                    .arg(label->text()).arg(caption / 2.0).arg(handle / 2.0)));
            // Whole, inside the view.
            const QRect view(slider->parentWidget()->mapTo(window, QPoint()), slider->parentWidget()->size());
            QVERIFY2(view.contains(text), qPrintable(label->text()));
        }
    });
}

void TestLooks::dpiCaptionsClearOfTheColourArea_data()
{
    directions();
}

// The R, G and B captions of the DPI colour editor stand beside the colour
// area, not under it, and inside the view.
void TestLooks::dpiCaptionsClearOfTheColourArea()
{
    inRowLanguage([&](PageTour &tour, bool) {
        QVERIFY(openSlider(tour, QStringLiteral("DPI")));
        QWidget *window = tour.window.get();
        auto *view = window->findChild<DmouseConfigView *>();
        QVERIFY(view && view->isVisible());
        auto *area = view->findChild<SVColorArea *>();
        QVERIFY(area && area->isVisible());
        const QRect wheel(area->mapTo(window, QPoint()), area->size());
        const QRect shown(view->mapTo(window, QPoint()), view->size());
        for (const char *name : {"label_4", "label_5", "label_6"}) {
            auto *label = view->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label && label->isVisible());
            const QRect text = textPlace(label, window);
            QVERIFY2(!text.intersects(wheel) && shown.contains(text),
                     qPrintable(QString("\"%1\" at %2..%3, the colour area at %4..%5")
                                    .arg(label->text()).arg(text.left()).arg(text.right())
                                    .arg(wheel.left()).arg(wheel.right())));
        }
    });
}

void TestLooks::lightingTabsShowWholeNames_data()
{
    QTest::addColumn<int>("language");
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        QTest::newRow(languages.key(i)) << languages.value(i);
}

// The keyboard's two lighting tabs share a narrow column; in languages
// whose names for them begin alike, a cut would leave two tabs that look
// the same. Each shows its whole name, smaller where it must be.
void TestLooks::lightingTabsShowWholeNames()
{
    inRowLanguage([&](PageTour &tour, bool) {
        QVERIFY(tour.click(QStringLiteral("pushButton_Device")));
        QVERIFY(tour.selectDevice(0));
        QVERIFY(tour.click(QStringLiteral("pushButton_Led")));
        expectWholeIn(tour.page()->findChild<QWidget *>(QStringLiteral("frame_19")),
                      {"pushButton_KeyboardLed", "pushButton_SideLed"});
    });
}

void TestLooks::lightingTabsKeepTheirGap_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("Dark") << 0;
    QTest::newRow("Light") << 1;
}

namespace {

// How a tab's name stands in the drawn pixels: its first and last inked
// column, and the widest blank run between them (the room between its
// words, or between letters that do not join).
struct DrawnName
{
    int first = -1;
    int last = -1;
    int widestBlank = 0;
};

DrawnName drawnName(const QImage &drawn, const QRect &area)
{
    const QColor ground(mostCommonColour(drawn, area));
    DrawnName name;
    int blank = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool inked = false;
        for (int y = area.top(); y <= area.bottom() && !inked; ++y) {
            const QColor c = drawn.pixelColor(x, y);
            inked = qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) + qAbs(c.blue() - ground.blue()) > 60;
        }
        if (!inked) {
            ++blank;
            continue;
        }
        if (name.first < 0)
            name.first = x;
        else
            name.widestBlank = qMax(name.widestBlank, blank);
        name.last = x;
        blank = 0;
    }
    return name;
}

} // namespace

// The two lighting tabs read as two names, not one phrase: the room between
// their drawn names is wider than any room inside either name, and the same
// right to left as left to right (to a pixel or two of the letters' own
// sides). Found in the drawn pixels: in Arabic the two names, drawn smaller
// to fit, stood 1 px apart, narrower than the space between their words.
void TestLooks::lightingTabsKeepTheirGap()
{
    QFETCH(int, theme);
    useTheme(theme);
    QtLinguist linguist;
    int gap[2] = {-1, -1};
    int inside[2] = {-1, -1};
    QString seen[2];
    for (int turn = 0; turn < 2; ++turn) {
        QVERIFY(linguist.loadLanguage(turn == 0 ? QtLinguist::English : QtLinguist::Arabic));
        PageTour tour;
        QVERIFY(tour.start());
        QVERIFY(tour.click(QStringLiteral("pushButton_Device")));
        QVERIFY(tour.selectDevice(0));
        QVERIFY(tour.click(QStringLiteral("pushButton_Led")));
        auto *keyboard = tour.find<QPushButton>(QStringLiteral("pushButton_KeyboardLed"));
        auto *side = tour.find<QPushButton>(QStringLiteral("pushButton_SideLed"));
        QVERIFY(keyboard && keyboard->isVisible() && side && side->isVisible());
        QCOMPARE(keyboard->isRightToLeft(), turn == 1);
        const QImage drawn = keyboard->parentWidget()->grab().toImage();
        const DrawnName first = drawnName(drawn, keyboard->geometry() & drawn.rect());
        const DrawnName second = drawnName(drawn, side->geometry() & drawn.rect());
        QVERIFY2(first.first >= 0 && second.first >= 0, qPrintable(keyboard->text() + " / " + side->text()));
        // The keyboard's tab comes first in reading order.
        gap[turn] = turn == 0 ? second.first - first.last - 1 : first.first - second.last - 1;
        inside[turn] = qMax(first.widestBlank, second.widestBlank);
        seen[turn] = QString("\"%1\" drawn at %2..%3, \"%4\" at %5..%6: %7 px apart, %8 px inside a name")
                         .arg(keyboard->text()).arg(first.first).arg(first.last)
                         .arg(side->text()).arg(second.first).arg(second.last).arg(gap[turn]).arg(inside[turn]);
    }
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    const QString both = QString("left to right %1; right to left %2").arg(seen[0], seen[1]);
    QVERIFY2(gap[0] > inside[0] && gap[1] > inside[1], qPrintable(both));
    QVERIFY2(qAbs(gap[1] - gap[0]) <= 2, qPrintable(both));
}

void TestLooks::upgradeRowKeepsOffTheEdges_data()
{
    directions();
}

// The upgrade dialog's captions keep a margin from its edges, as its
// title does, whichever side they stand on.
void TestLooks::upgradeRowKeepsOffTheEdges()
{
    inRowLanguage([&](PageTour &tour, bool) {
        DUpdateFirmwareDia *dialog = tour.openUpgrade();
        QVERIFY(dialog);
        auto *row = dialog->findChild<UpdateFirmwareInfoItem *>();
        QVERIFY(row && row->isVisible());
        const int margin = 8;
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QRect text = textPlace(label, dialog);
            QVERIFY2(text.left() >= margin && text.right() < dialog->width() - margin,
                     qPrintable(QString("\"%1\" from %2 to %3 in a dialog %4 wide")
                                    .arg(label->text()).arg(text.left()).arg(text.right()).arg(dialog->width())));
        }
        dialog->close();
        PageTour::settle();
    });
}

void TestLooks::upgradeValuesBesideTheirCaptions_data()
{
    directions();
}

// Each value of an upgrade row stands beside its own caption: right of it
// left to right, left of it right to left, whichever way the value itself
// reads (a version reads left to right in every language). Found in the
// drawn pixels: right to left the versions stood 95 px from their own
// captions and 7 px from the next ones.
void TestLooks::upgradeValuesBesideTheirCaptions()
{
    inRowLanguage([&](PageTour &tour, bool rtl) {
        DUpdateFirmwareDia *dialog = tour.openUpgrade();
        QVERIFY(dialog);
        auto *row = dialog->findChild<UpdateFirmwareInfoItem *>();
        QVERIFY(row && row->isVisible());
        QCOMPARE(row->isRightToLeft(), rtl);
        const QImage drawn = dialog->grab().toImage();
        // The layout sets a caption 2 px from its value; the letters' own
        // sides add a few.
        const int beside = 8;
        const char *const pairs[][2] = {{"label", "label_HidLikeName"}, {"label_2", "label_OldVer"}, {"label_5", "label_NewVer"}};
        for (const auto &pair : pairs) {
            auto *caption = row->findChild<QLabel *>(QLatin1String(pair[0]));
            auto *value = row->findChild<QLabel *>(QLatin1String(pair[1]));
            QVERIFY(caption && caption->isVisible() && value && value->isVisible());
            const QPair<int, int> captionInk = inkColumns(drawn, QRect(caption->mapTo(dialog, QPoint()), caption->size()));
            const QPair<int, int> valueInk = inkColumns(drawn, QRect(value->mapTo(dialog, QPoint()), value->size()));
            QVERIFY2(captionInk.first >= 0 && valueInk.first >= 0, pair[1]);
            const int gap = rtl ? captionInk.first - valueInk.second - 1 : valueInk.first - captionInk.second - 1;
            QVERIFY2(gap >= 0 && gap <= beside,
                     qPrintable(QString("\"%1\" drawn at %2..%3, its caption \"%4\" at %5..%6: %7 px apart")
                                    .arg(value->text()).arg(valueInk.first).arg(valueInk.second)
                                    .arg(caption->text()).arg(captionInk.first).arg(captionInk.second).arg(gap)));
        }
        dialog->close();
        PageTour::settle();
    });
}

void TestLooks::upgradeWarningStaysInItsStrip_data()
{
    directions();
}

// The warning under the upgrade rows swings to and fro inside its strip,
// every letter of it in view all the way, measured in the font it is
// drawn in. It was measured in the strip's plainer font and ran past the
// strip's right edge: in Arabic its first word was cut at each turn.
void TestLooks::upgradeWarningStaysInItsStrip()
{
    inRowLanguage([&](PageTour &tour, bool) {
        DUpdateFirmwareDia *dialog = tour.openUpgrade();
        QVERIFY(dialog);
        auto *strip = dialog->findChild<TextMoveWidget *>(QStringLiteral("widget_Tip"));
        QVERIFY(strip && strip->isVisible());
        // The test takes the steps itself.
        strip->findChild<QTimer *>()->stop();
        auto *text = strip->findChild<QLabel *>();
        QVERIFY(text && text->text() == strip->getText());
        const int width = text->fontMetrics().horizontalAdvance(text->text());
        QVERIFY2(width <= strip->width(),
                 qPrintable(QString("the warning is %1 px wide, its strip %2").arg(width).arg(strip->width())));
        int leftmost = strip->width();
        int rightmost = 0;
        // Across and back, twice over.
        for (int step = 0; step < 2 * strip->width(); ++step) {
            strip->updatePos();
            leftmost = qMin(leftmost, text->x());
            rightmost = qMax(rightmost, text->x() + width);
        }
        // Inside, and from end to end within a step.
        QVERIFY2(leftmost >= 0 && rightmost <= strip->width() && leftmost <= strip->getStep()
                     && rightmost >= strip->width() - strip->getStep(),
                 qPrintable(QString("drawn from %1 to %2 over a sweep of a strip %3 wide")
                                .arg(leftmost).arg(rightmost).arg(strip->width())));
        dialog->close();
        PageTour::settle();
    });
}

void TestLooks::profileListTitleIsWhole_data()
{
    lightingTabsShowWholeNames_data();
}

// The profile list's title stands whole in its narrow bar beside the
// list's buttons in every language, smaller where it must be. In Arabic
// it was cut to its first word and a half.
void TestLooks::profileListTitleIsWhole()
{
    inRowLanguage([&](PageTour &tour, bool) {
        QVERIFY(tour.click(QStringLiteral("pushButton_Device")));
        QVERIFY(tour.selectDevice(0));
        auto *profile = tour.find<QLabel>(QStringLiteral("label_currentProfileName"));
        QVERIFY(profile && profile->isVisible());
        QTest::mouseClick(profile, Qt::LeftButton, {}, QPoint(5, 5));
        PageTour::settle();
        expectWholeIn(tour.page()->findChild<QWidget *>(QStringLiteral("frame_27")), {"label_MacroGroup"});
    });
}

void TestLooks::panelsMirrorRightToLeft_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("keyboard performance") << "DPerformancePage";
    QTest::newRow("mouse performance") << "DMousePerformanceView";
    QTest::newRow("DPI levels and colour") << "DmouseConfigView";
}

// Right to left a panel is the mirror image of itself left to right: every
// part of it, a check box set against its group's edge or a button against
// the other, stands as far from its parent's right edge as it stood from
// the left one.
void TestLooks::panelsMirrorRightToLeft()
{
    QFETCH(QString, panel);
    useTheme(0);
    QtLinguist linguist;
    QHash<QString, QPair<QRect, int>> placed[2];
    for (int turn = 0; turn < 2; ++turn) {
        QVERIFY(linguist.loadLanguage(turn == 0 ? QtLinguist::English : QtLinguist::Arabic));
        PageTour tour;
        QVERIFY(tour.start());
        QVERIFY(tour.click(QStringLiteral("pushButton_Device")));
        if (panel == "DPerformancePage") {
            QVERIFY(tour.selectDevice(0));
            QVERIFY(tour.click(QStringLiteral("pushButton_Custom")));
            tour.click(QStringLiteral("pushButton_Performance"));
        } else {
            QVERIFY(tour.selectDevice(1));
            QVERIFY(tour.click(QStringLiteral("pushButton_Custom")));
            tour.click(panel == "DmouseConfigView" ? QStringLiteral("pushButton_MouseDpiConfig")
                                                   : QStringLiteral("pushButton_MousePerformance"));
        }
        QWidget *root = nullptr;
        for (QWidget *w : tour.window->findChildren<QWidget *>()) {
            if (w->isVisible() && QLatin1String(w->metaObject()->className()) == panel)
                root = w;
        }
        QVERIFY2(root, qPrintable(panel));
        // Texts differ between the languages; the frames, boxes and
        // buttons that hold them do not.
        for (QWidget *w : root->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->isWindow() || qobject_cast<QLabel *>(w))
                continue;
            QStringList path;
            for (QWidget *p = w; p != root; p = p->parentWidget()) {
                const QObjectList siblings = p->parentWidget()->children();
                path.prepend(QString("%1:%2#%3").arg(p->metaObject()->className(), p->objectName())
                                 .arg(siblings.indexOf(p)));
            }
            placed[turn].insert(path.join('/'), {w->geometry(), w->parentWidget()->width()});
        }
    }
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    QStringList faults;
    for (auto it = placed[0].cbegin(); it != placed[0].cend(); ++it) {
        if (!placed[1].contains(it.key()))
            continue;
        const QRect ltr = it.value().first;
        const QRect rtl = placed[1].value(it.key()).first;
        const int width = it.value().second;
        if (placed[1].value(it.key()).second != width || rtl.width() != ltr.width())
            continue; // sized by its text
        const QRect mirrored(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height());
        // The style keeps a frame's room for a one-pixel divider on its
        // written side whichever way the frame runs: a pixel either way.
        if (rtl.y() != mirrored.y() || qAbs(rtl.x() - mirrored.x()) > 1)
            faults << QString("%1: left to right at x %2, right to left at x %3, mirrored would be %4")
                          .arg(it.key()).arg(ltr.x()).arg(rtl.x()).arg(mirrored.x());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
