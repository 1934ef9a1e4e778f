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

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
