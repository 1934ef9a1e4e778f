#include "config/DDataManager.h"
#include "app/QtLinguist.h"
#include "config/themeColorInfo.h"
#include "customLightView.h"
#include "pageTour.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/devicePage/customLight/DCustomLightListItem.h"
#include "ui/mainwidget/homePage/DHomeDeviceListItem.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QSettings>
#include <QTemporaryDir>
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

private:
    void useTheme(int theme);
    QTemporaryDir m_home;
};

void TestLooks::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

void TestLooks::useTheme(int theme)
{
    DDataManager *dm = DDataManager::getInstance();
    QSettings(DDataManager::settingsFilePath(dm->getUserConfigDir()), QSettings::IniFormat)
        .setValue("Theme/selectThemeIndex", theme);
    dm->loadThemeConfig(theme);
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
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = Qt::Vertical;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.pageStep = bar->pageStep();
        opt.singleStep = bar->singleStep();
        const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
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
    DFirmwareUpgrade *firmware = tour.window->firmwareUpgrade();
    QVERIFY(firmware && firmware->firmwareUpgradeCheck(1));
    PageTour::settle();
    DUpdateFirmwareDia *dialog = firmware->dialog();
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

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
