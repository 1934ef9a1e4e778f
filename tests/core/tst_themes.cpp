/*
 * Checks how DDataManager loads a theme by index into a themeColorInfo record, which file each
 * index reads, and how a theme file's values are parsed. loadThemeConfig picks the file with
 * themeFilePath and reads it with readThemeFile. filterAlpha keeps the alpha part of a four-part
 * colour only while the background image is on. Indices outside the shipped themes fall back to
 * black, and only the Other theme, index 4, is read from beside the program when user
 * configuration is on.
 */
#include "config/DDataManager.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestThemes : public QObject
{
    Q_OBJECT
private slots:
    void shippedValues_data();
    void shippedValues();
    void otherThemeLocation();
    void missingFileGivesEmptyRecord();
    void commaValueIsNotAColour();
    void alphaRule_data();
    void alphaRule();
};

void TestThemes::shippedValues_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("bgImage");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("black bg off drops alpha") << 0 << false << "MainWidgetBgColor" << "30,30,30";
    QTest::newRow("black bg on keeps alpha") << 0 << true << "MainWidgetBgColor" << "30,30,30,128";
    // That key in the shipped black file has a blank before the equals sign, and its value is
    // still read.
    QTest::newRow("black blank before equals") << 0 << true << "DeviceMouseBgColor" << "30,30,30,1";
    QTest::newRow("black trailing blank") << 0 << false << "DeviceLeftAreaItemTextDefaultColor" << "185,185,185";
    QTest::newRow("black first key") << 0 << false << "TextDefaultColor" << "240,240,240";
    QTest::newRow("light bg on") << 1 << true << "HomeBgColor" << "240,240,240,1";
    QTest::newRow("light bg off") << 1 << false << "HomeBgColor" << "240,240,240";
    QTest::newRow("blue") << 2 << false << "TextCheckedColor" << "130,205,255";
    QTest::newRow("blue upgrade") << 2 << true << "UpgradeBgColor" << "22,50,110";
    QTest::newRow("pink") << 3 << false << "MainWidgetBorderColor" << "70,10,70";
    QTest::newRow("pink last colour") << 3 << true << "UpgradeProgressBarBottomColor" << "255,110,255";
    QTest::newRow("other from resources") << 4 << false << "AllThemeColor" << "0,100,220";
    // 255,49,53 is black's AllThemeColor, which index 9 also gets.
    QTest::newRow("index 9 falls back to black") << 9 << false << "AllThemeColor" << "255,49,53";
    QTest::newRow("negative index falls back to black") << -1 << true << "MacroBorderColor" << "50,50,50,128";
    QTest::newRow("font family") << 2 << false << "TextFont" << "Microsoft YaHei";
}

void TestThemes::shippedValues()
{
    QFETCH(int, index);
    QFETCH(bool, bgImage);
    QFETCH(QString, key);
    QFETCH(QString, value);

    QTemporaryDir home;
    // Keeps the DDataManager built here away from the user's real data folder.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    DDataManager dm;
    // Set before loading, since the alpha rule is applied while the file is read.
    dm.setBgImageUsing(bgImage);
    dm.loadThemeConfig(index);
    QCOMPARE(dm.getThemeColor().value(key), value);
}

void TestThemes::otherThemeLocation()
{
    QCOMPARE(DDataManager::themeFilePath(4, false, "/opt/app"), QString(":/images/StyleQss/OtherThemeConfig.ini"));
    // With user configuration on, index 4 is read from configDir under the given program folder
    // instead of the resource.
    QCOMPARE(DDataManager::themeFilePath(4, true, "/opt/app"), QString("/opt/app/configDir/OtherThemeConfig.ini"));
    // Only the Other theme moves with the user-configuration switch.
    QCOMPARE(DDataManager::themeFilePath(1, true, "/opt/app"), QString(":/images/StyleQss/LightThemeConfig.ini"));
    // Index 5 is not a shipped theme, so it takes the black file's path.
    QCOMPARE(DDataManager::themeFilePath(5, true, "/opt/app"), QString(":/images/StyleQss/BlackThemeConfig.ini"));
}

void TestThemes::missingFileGivesEmptyRecord()
{
    // The Other theme with the user-configuration switch on and no file beside the program.
    const themeColorInfo t = DDataManager::readThemeFile(
        DDataManager::themeFilePath(4, true, "/nonexistent-app-dir"), true);
    // The message of QVERIFY2 names the key whose field was not empty.
    for (int i = 0; i < themeColorInfo::fieldCount; ++i)
        QVERIFY2(t.field(i)->isEmpty(), qPrintable(themeColorInfo::keys().at(i)));
}

void TestThemes::commaValueIsNotAColour()
{
    QTemporaryDir dir;
    QFile f(dir.path() + "/t.ini");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // CRLF line ends like the shipped files; the value written with commas gives no colour, while
    // the dotted one is read as comma-separated parts.
    f.write("[ThemeColor]\r\nTextDefaultColor=1,2,3\r\nTextHoverColor=4.5.6\r\nTextFont=Sans\r\n");
    f.close();
    const themeColorInfo t = DDataManager::readThemeFile(f.fileName(), false);
    QCOMPARE(t.TextDefaultColor, QString());
    QCOMPARE(t.TextHoverColor, QString("4,5,6"));
    QCOMPARE(t.TextFont, QString("Sans"));
    // A key the file does not hold stays empty.
    QCOMPARE(t.AllBgColor, QString());
}

void TestThemes::alphaRule_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("out");
    QTest::newRow("rgba dropped") << "30,30,30,128" << false << "30,30,30";
    QTest::newRow("rgba kept") << "30,30,30,128" << true << "30,30,30,128";
    QTest::newRow("rgb unchanged") << "1,2,3" << false << "1,2,3";
    // Only a value of exactly four parts loses its last part; five parts pass through unchanged.
    QTest::newRow("five parts unchanged") << "1,2,3,4,5" << false << "1,2,3,4,5";
    QTest::newRow("empty") << "" << false << "";
}

void TestThemes::alphaRule()
{
    QFETCH(QString, in);
    QFETCH(bool, keep);
    QFETCH(QString, out);
    QCOMPARE(DDataManager::filterAlpha(in, keep), out);
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
