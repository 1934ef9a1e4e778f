#include "config/DDataManager.h"
#include "app/QtLinguist.h"
#include "config/themeColorInfo.h"
#include "pageTour.h"

#include <QAbstractItemView>
#include <QComboBox>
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

void TestLooks::arabicMirrorsTheWindow()
{
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
    {
        PageTour tour;
        QVERIFY(tour.start());
        QCOMPARE(tour.window->layoutDirection(), Qt::RightToLeft);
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
