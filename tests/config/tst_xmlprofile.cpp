/*
 * A Qt Test suite that drives xmlInterface against real profile files: a Parameters root holding
 * one config element per profile, each with three light zones, custom colours and layouts, key
 * items, DPI levels, function settings and bound macros. Each test makes a fresh file in its own
 * xmlTestFiles directory, mostly through newProfileFile, then calls writers on the shared m_xml.
 * It checks the result in one of three ways: by reading back through the interface, by comparing
 * raw file bytes, or through configSummary, which reparses the file with TinyXML on its own.
 * Data-driven tests pair each _data slot with QFETCH columns. The last test also watches
 * xmlFileSaver::fileWrites and the file's inode and mtime, to prove that a writer storing a value
 * already present leaves the file alone.
 */
#include "config/fixedText.h"
#include "config/xmlFileSaver.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "xmlTestFiles.h"

#include <QtTest>

#include <tinyxml.h>

#include <functional>
#include <map>
#include <sys/stat.h>

namespace {

// The exact bytes expected for a fresh keyboard profile (deviceType 0), indented as a child of the
// root. The mouse row derives its text from this one by adding linkStatus to light1 and light2
// only.
const char *const keyboardConfig =
    "    <config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
    "        <light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\" />\n"
    "        <light1 usingIndex=\"2\" />\n"
    "        <light2 usingIndex=\"2\" />\n"
    "        <customColor />\n"
    "        <customLight />\n"
    "        <ribbon />\n"
    "        <onboardBinding />\n"
    "        <macro />\n"
    "        <dpi />\n"
    "        <function>\n"
    "            <Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
    "        </function>\n"
    "        <bindMacro />\n"
    "    </config>\n";

// QVector::value returns 0 for indexes past the end, so short lists fill only the leading fields.
// For example, light({0, 2}) gives zone 0, ledType 2 and every other field 0.
colorInfoData light(const QVector<int> &v)
{
    colorInfoData c;
    // This order must match values(colorInfoData), so that values(light(v)) equals v padded with
    // zeros to 14 entries; several tests compare records on that basis.
    int *fields[] = {&c.ledKeyboardOrSide, &c.ledType, &c.ledBrightness, &c.ledSpeed, &c.ledModeR,
                     &c.ledModeG, &c.ledModeB, &c.ledBgR, &c.ledBgG, &c.ledBgB,
                     &c.ledDirection, &c.ledModeType, &c.ledOpenOrClose, &c.ledUpdate};
    // 14 is the length of fields; adding a field means changing this count, the array and values()
    // together.
    for (int i = 0; i < 14; ++i)
        *fields[i] = v.value(i);
    return c;
}

// Flattens a record into a vector, so QCOMPARE can check a whole record at once and print which
// entries differ.
QVector<int> values(const colorInfoData &c)
{
    return {c.ledKeyboardOrSide, c.ledType, c.ledBrightness, c.ledSpeed, c.ledModeR, c.ledModeG, c.ledModeB,
            c.ledBgR, c.ledBgG, c.ledBgB, c.ledDirection, c.ledModeType, c.ledOpenOrClose, c.ledUpdate};
}

// The order matches the aggregate order used with dpiConfigInfo{...} in these tests: selectStatus
// first, then index. So one vector both builds a level and checks it.
QVector<int> values(const dpiConfigInfo &d)
{
    return {d.selectStatus, d.index, d.isXY, d.dpiX, d.dpiY, d.dpiColorR, d.dpiColorG, d.dpiColorB};
}

// The order matches customColorInfo{...} as built in customColorsRoundTrip, so the colours table
// feeds both the writer and the check.
QVector<int> values(const customColorInfo &c)
{
    return {c.index, c.actionStatus, c.colorR, c.colorG, c.colorB, c.transparentNum};
}

// Every config as "index:name:keyCodes:light0 items", read with TinyXML.
QString configSummary(const QString &path)
{
    // Reads the file with TinyXML directly instead of through xmlInterface, so summaries show what
    // the file really holds. A missing, empty or rootless file gives "<unreadable>", which
    // copyConfig expects when no destination file exists.
    TiXmlDocument doc;
    if (!doc.LoadFile(QFile::encodeName(path).constData()) || !doc.RootElement())
        return QStringLiteral("<unreadable>");
    QStringList configs;
    // Walks every child element of the root, whatever its tag.
    for (const TiXmlElement *c = doc.RootElement()->FirstChildElement(); c; c = c->NextSiblingElement()) {
        QStringList keys;
        const TiXmlElement *macro = c->FirstChildElement("macro");
        // Joins the keyCode of each child of macro, in file order; a profile with no macro
        // children contributes an empty field.
        for (const TiXmlElement *e = macro ? macro->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
            keys << QString::fromUtf8(e->Attribute("keyCode"));
        int lights = 0;
        const TiXmlElement *light0 = c->FirstChildElement("light0");
        // Only items in light0 are counted, so zone 0 writes are the only light writes visible in
        // a summary.
        for (const TiXmlElement *e = light0 ? light0->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
            ++lights;
        // The first arg call fills %1 to %3 with strings and the second fills %4 with the count.
        // For example, index 2, name two, one key 5 and one light0 item give "2:two:5:1".
        configs << QStringLiteral("%1:%2:%3:%4")
                       .arg(QString::fromUtf8(c->Attribute("index")), QString::fromUtf8(c->Attribute("name")),
                            keys.join(','))
                       .arg(lights);
    }
    // Profiles are joined in file order, so the order of configs is part of every expected
    // summary.
    return configs.join(QStringLiteral("; "));
}

} // namespace

// Each private slot is one test; slots whose names end in _data supply rows to the slot of the
// same name.
class TestXmlProfile : public QObject
{
    Q_OBJECT
private slots:
    void newProfileIsWrittenExactly_data();
    void newProfileIsWrittenExactly();
    void newProfileDefaults();
    void missingFileAnswersDefaults();

    void keyItemRoundTrip_data();
    void keyItemRoundTrip();
    void keyItemTextsAreCutOnCharacters_data();
    void keyItemTextsAreCutOnCharacters();
    void keyItemsOfOneKey();
    void keyItemUseCount_data();
    void keyItemUseCount();

    void boundMacroRoundTrip();
    void lightItemRoundTrip_data();
    void lightItemRoundTrip();
    void lightItemLookup();
    void zoneAttributes();
    void customColorsRoundTrip();
    void customLightsRoundTrip();
    void customLedUsingFlagIndex_data();
    void customLedUsingFlagIndex();
    void dpiLevelsRoundTrip();
    void functionSettings();
    void defaultMouseProfile();

    void profilesAreFoundByIndexOnly_data();
    void profilesAreFoundByIndexOnly();
    void copyConfig_data();
    void copyConfig();
    void configInfo();

    void writerThatChangesNothingWritesNothing_data();
    void writerThatChangesNothingWritesNothing();

private:
    std::string newProfileFile(const xmlTestFiles &files, int deviceType = 0);
    // A single interface object serves every test; each test hands it a path inside a new
    // directory of its own.
    xmlInterface m_xml;
};

// Tests also read this file back by the literal name "zandroProFile.xml", so the two must stay the
// same.
std::string xmlTestProfilePath(const xmlTestFiles &files)
{
    return files.stdPath("zandroProFile.xml");
}

// Creates the file, then adds profile "1" named "Profile1" with no program or icon. AddConfigNode
// needs the root that CreateXmlFile writes, so the order of the two calls matters. Passing
// deviceType 1 gives the mouse layout with linkStatus on light1 and light2.
std::string TestXmlProfile::newProfileFile(const xmlTestFiles &files, int deviceType)
{
    const std::string path = xmlTestProfilePath(files);
    m_xml.CreateXmlFile(path);
    m_xml.AddConfigNode(path, "1", "Profile1", "", "", deviceType);
    return path;
}

void TestXmlProfile::newProfileIsWrittenExactly_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QByteArray>("config");
    QTest::newRow("keyboard") << 0 << QByteArray(keyboardConfig);
    // The mouse profile differs from the keyboard one only by linkStatus="0" on light1 and light2;
    // light0 is unchanged.
    QTest::newRow("mouse") << 1
                           << QByteArray(keyboardConfig)
                                  .replace("<light1 usingIndex=\"2\" />", "<light1 usingIndex=\"2\" linkStatus=\"0\" />")
                                  .replace("<light2 usingIndex=\"2\" />", "<light2 usingIndex=\"2\" linkStatus=\"0\" />");
}

void TestXmlProfile::newProfileIsWrittenExactly()
{
    QFETCH(int, deviceType);
    QFETCH(QByteArray, config);
    xmlTestFiles files;
    newProfileFile(files, deviceType);
    // Compares whole bytes: declaration, indentation, self-closing empty sections and trailing
    // newline. Any change in how the writer formats the file shows up here.
    QCOMPARE(files.read("zandroProFile.xml"),
             xmlDeclaration() + "<Parameters profileIndex=\"1\">\n" + config + "</Parameters>\n");
}

void TestXmlProfile::newProfileDefaults()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files, 1);
    // light0 has no linkStatus attribute, yet its link status reads as 0, the same as the zones
    // that store one.
    for (int zone = 0; zone < 3; ++zone) {
        QCOMPARE(m_xml.GetLightUsingIndex(path, "1", zone), 2);
        QCOMPARE(m_xml.GetLinkStatus(path, "1", zone), 0);
    }
    // The new dpi element has no usingIndex attribute, yet it reads as 1.
    QCOMPARE(m_xml.GetDpiUsingIndex(path, "1"), 1);
    QCOMPARE(m_xml.GetLightOpenStatus(path, "1"), 0);
    QCOMPARE(m_xml.GetSynchronizeStatus(path, "1"), 0);
    QCOMPARE(m_xml.GetCustomLedUsingFlagIndex(path, "1"), -1);
    // Gives 0, not -1: the profile exists but has no items. Compare missingFileAnswersDefaults,
    // where the profile is absent and the answer is -1.
    QCOMPARE(m_xml.GetKeyItemUseCount(path, "1", "1", "3"), 0);
    const int features[] = {0, 0, 0, 1};
    for (int n = 0; n < 4; ++n)
        QCOMPARE(m_xml.GetFunctionFeature(path, "1", n), features[n]);
    // Feature numbers outside 0 to 3 answer 0 instead of failing.
    QCOMPARE(m_xml.GetFunctionFeature(path, "1", 4), 0);
    QCOMPARE(m_xml.GetFunctionFeature(path, "1", -1), 0);
}

void TestXmlProfile::missingFileAnswersDefaults()
{
    xmlTestFiles files;
    // Covers both a path that does not exist and a file with zero bytes; each must give the same
    // defaults.
    for (const std::string &path : {files.stdPath("none.xml"), files.write("empty.xml", "")}) {
        QCOMPARE(m_xml.GetProfileIndex(path), 1);
        // A missing profile reports using index 1, while a new profile reports 2.
        QCOMPARE(m_xml.GetLightUsingIndex(path, "1", 0), 1);
        QCOMPARE(m_xml.GetDpiUsingIndex(path, "1"), 1);
        QCOMPARE(m_xml.GetKeyItemUseCount(path, "1", "1", "3"), -1);
        QCOMPARE(m_xml.GetCustomLedUsingFlagIndex(path, "1"), -1);
        QVERIFY(!m_xml.KeyItemExists(path, "1", "4"));
        QVERIFY(!m_xml.LightItemExists(path, "1", 0, 2));
        QVERIFY(!m_xml.FindNode(path, "1"));
        // Filled with 9s so the test can see that a failed read leaves the caller's record
        // untouched.
        colorInfoData c = light({9, 9, 9});
        QVERIFY(!m_xml.GetLightItem(path, "1", 0, 2, &c));
        QCOMPARE(values(c), values(light({9, 9, 9})));
        // The out-list overload neither clears nor adds: "kept" is still the only entry
        // afterwards.
        std::list<std::string> codes{"kept"};
        m_xml.SelectAllKeyCodes(path, "1", &codes);
        QCOMPARE(codes.size(), std::size_t(1));
    }
    // Readers must not create files: none.xml is never made, and only the empty file the test
    // wrote remains.
    QCOMPARE(files.entries(), QStringList({"empty.xml"}));
}

void TestXmlProfile::keyItemRoundTrip_data()
{
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("keyChar");
    QTest::addColumn<QByteArray>("repeatNum");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    // One row per operateType from -1 to 9. The text and launch rows carry XML special characters,
    // quotes, non-ASCII UTF-8 and a newline, all of which must come back unchanged after escaping.
    QTest::newRow("none") << QByteArray("-1") << QByteArray("Esc") << QByteArray("1") << QByteArray("1") << QByteArray("");
    QTest::newRow("remap") << QByteArray("0") << QByteArray("A") << QByteArray("1") << QByteArray("1") << QByteArray("5");
    QTest::newRow("macro") << QByteArray("1") << QByteArray("B") << QByteArray("3") << QByteArray("2") << QByteArray("3");
    QTest::newRow("combination") << QByteArray("2") << QByteArray("C") << QByteArray("1") << QByteArray("1") << QByteArray("5,4");
    QTest::newRow("multimedia") << QByteArray("3") << QByteArray("F1") << QByteArray("1") << QByteArray("1") << QByteArray("233");
    QTest::newRow("mouse function") << QByteArray("4") << QByteArray("F2") << QByteArray("1") << QByteArray("1") << QByteArray("2");
    QTest::newRow("disable") << QByteArray("5") << QByteArray("Win") << QByteArray("1") << QByteArray("1") << QByteArray("0");
    QTest::newRow("text") << QByteArray("6") << QByteArray("' \"") << QByteArray("1") << QByteArray("1")
                          << QByteArray("a & b < c > d \"q\" 'p' \xe4\xbd\xa0\xe5\xa5\xbd\n2nd line");
    QTest::newRow("profile switch") << QByteArray("7") << QByteArray("\"|") << QByteArray("1") << QByteArray("1") << QByteArray("2");
    QTest::newRow("launch") << QByteArray("8") << QByteArray("F5") << QByteArray("1") << QByteArray("1")
                            << QByteArray("/opt/\xe7\xa8\x8b\xe5\xba\x8f/run & go.sh");
    QTest::newRow("shortcut") << QByteArray("9") << QByteArray("F6") << QByteArray("1") << QByteArray("1") << QByteArray("4");
}

void TestXmlProfile::keyItemRoundTrip()
{
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, keyChar);
    QFETCH(QByteArray, repeatNum);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    // A first item "41" is present, so the read must pick the right key. It also fixes the
    // expected listing order: "41" before "30".
    m_xml.AddKeyItem(path, "1", "41", "Esc", "0", "1", "1", "41");
    m_xml.AddKeyItem(path, "1", "30", keyChar.constData(), operateType.constData(), repeatNum.constData(),
                     mode.constData(), value.constData());

    customKeyInfo key;
    // Preset to "-1", so a GetKeyItem that filled nothing would fail the keyCode check.
    fixedTextCopy(key.keyCode, "-1");
    m_xml.GetKeyItem(path, "1", "30", &key);
    QCOMPARE(QByteArray(key.keyCode), QByteArray("30"));
    QCOMPARE(QByteArray(key.keyChar), keyChar);
    QCOMPARE(QByteArray(key.operateType), operateType);
    QCOMPARE(QByteArray(key.repeatNum), repeatNum);
    QCOMPARE(QByteArray(key.mode), mode);
    QCOMPARE(QByteArray(key.Value), value);
    QVERIFY(m_xml.KeyItemExists(path, "1", "30"));
    QCOMPARE(m_xml.SelectAllKeyCodes(path, "1"), std::list<std::string>({"41", "30"}));

    // The last argument does not change which item goes: only key "30" is removed and "41" stays.
    m_xml.DeleteKeyItem(path, "1", "30", "ignored");
    QVERIFY(!m_xml.KeyItemExists(path, "1", "30"));
    QVERIFY(m_xml.KeyItemExists(path, "1", "41"));
}

void TestXmlProfile::keyItemTextsAreCutOnCharacters_data()
{
    QTest::addColumn<QByteArray>("keyChar");
    QTest::addColumn<QByteArray>("stored");
    const QByteArray han = "\xe4\xb8\xad"; // three bytes
    // keyChar keeps at most 63 bytes, and a cut never splits a UTF-8 sequence. With 62 'k' plus a
    // three-byte character, the character would end at byte 65, so only the 62 'k' stay. With 60
    // 'k' plus two such characters, the first ends at byte 63 and is kept, and the second is
    // dropped.
    QTest::newRow("fits") << QByteArray(63, 'k') << QByteArray(63, 'k');
    QTest::newRow("one byte too long") << QByteArray(64, 'k') << QByteArray(63, 'k');
    QTest::newRow("character across the end") << QByteArray(62, 'k') + han << QByteArray(62, 'k');
    QTest::newRow("character just fits") << QByteArray(60, 'k') + han + han << QByteArray(60, 'k') + han;
}

void TestXmlProfile::keyItemTextsAreCutOnCharacters()
{
    QFETCH(QByteArray, keyChar);
    QFETCH(QByteArray, stored);
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    const QByteArray longValue = QByteArray(6000, 'v');
    m_xml.AddKeyItem(path, "1", "4", keyChar.constData(), "6", "1", "1", longValue.constData());
    customKeyInfo key;
    m_xml.GetKeyItem(path, "1", "4", &key);
    QCOMPARE(QByteArray(key.keyChar), stored);
    // The record's Value holds at most 5119 bytes of the 6000 given.
    QCOMPARE(QByteArray(key.Value), QByteArray(5119, 'v'));
    // The file keeps the whole text; only the record is bounded.
    QVERIFY(files.read("zandroProFile.xml").contains("Value=\"" + longValue + "\""));
}

void TestXmlProfile::keyItemsOfOneKey()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    customKeyInfo untouched;
    fixedTextCopy(untouched.keyCode, "-1");
    // Reading a key the profile lacks leaves the record as it was, so keyCode is still "-1".
    m_xml.GetKeyItem(path, "1", "4", &untouched);
    QCOMPARE(QByteArray(untouched.keyCode), QByteArray("-1"));

    m_xml.AddKeyItem(path, "1", "4", "A", "0", "1", "1", "first");
    // A second item with the same key code is added alongside the first rather than replacing it,
    // as both "4" entries in the listing show.
    m_xml.AddKeyItem(path, "1", "4", "A", "0", "1", "1", "second");
    customKeyInfo key;
    m_xml.GetKeyItem(path, "1", "4", &key);
    QCOMPARE(QByteArray(key.Value), QByteArray("first"));
    QCOMPARE(m_xml.SelectAllKeyCodes(path, "1"), std::list<std::string>({"4", "4"}));
    // Deletion removes only the first matching item, so a later read finds "second".
    m_xml.DeleteKeyItem(path, "1", "4");
    m_xml.GetKeyItem(path, "1", "4", &key);
    QCOMPARE(QByteArray(key.Value), QByteArray("second"));
    QCOMPARE(m_xml.SelectAllKeyCodes(path, "1"), std::list<std::string>({"4"}));
}

void TestXmlProfile::keyItemUseCount_data()
{
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("count");
    // Counts items whose operateType and Value both equal the query. Keys 4 and 6 are macros with
    // value "4"; their differing repeat and mode do not matter, so the count is 2. Key 5 has the
    // same value but is a remap, and "41" does not match "4" because values are compared as whole
    // strings.
    QTest::newRow("macro used twice") << QByteArray("1") << QByteArray("4") << 2;
    QTest::newRow("remap with the same value not counted") << QByteArray("0") << QByteArray("4") << 1;
    QTest::newRow("value compared whole") << QByteArray("1") << QByteArray("41") << 0;
    QTest::newRow("unused macro") << QByteArray("1") << QByteArray("9") << 0;
}

void TestXmlProfile::keyItemUseCount()
{
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, value);
    QFETCH(int, count);
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    m_xml.AddKeyItem(path, "1", "4", "A", "1", "1", "1", "4");
    m_xml.AddKeyItem(path, "1", "5", "B", "0", "1", "1", "4");
    m_xml.AddKeyItem(path, "1", "6", "C", "1", "2", "3", "4");
    QCOMPARE(m_xml.GetKeyItemUseCount(path, "1", operateType.constData(), value.constData()), count);
    // An unknown profile gives -1, which keeps it apart from a profile with zero uses.
    QCOMPARE(m_xml.GetKeyItemUseCount(path, "9", operateType.constData(), value.constData()), -1);
}

void TestXmlProfile::boundMacroRoundTrip()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    const std::list<macroItemInfo> three = {macroEvent("m1", "down", "25", "4", "A & <b>"),
                                            macroEvent("m1", "up", "30", "4", "A & <b>"),
                                            macroEvent("m2", "down", "0", "513", "\xc3\xa9\"", "mouse")};
    // The fourth argument is the index and the fifth the name. The index-13 macro is named "3", so
    // a lookup that matched on name would find the wrong one.
    m_xml.AddBindMacro(path, "1", {macroEvent("x", "down")}, "13", "3");
    m_xml.AddBindMacro(path, "1", three, "3", "Macro3");

    // The copy named "3" stands first; only the copy whose index is 3 answers.
    std::list<macroItemInfo> out;
    m_xml.SelectBindMacroItems(path, "1", "3", "Macro3", &out);
    QCOMPARE(out.size(), three.size());
    QVERIFY(std::equal(out.begin(), out.end(), three.begin(), sameEvent));

    m_xml.DeleteBindMacro(path, "1", "3", "Macro3");
    // Cleared so that the emptiness check below reflects only the next lookup.
    out.clear();
    // An empty name still finds by index: after deletion nothing answers index 3, and the index-13
    // macro keeps its one event.
    m_xml.SelectBindMacroItems(path, "1", "3", "", &out);
    QVERIFY(out.empty());
    m_xml.SelectBindMacroItems(path, "1", "13", "", &out);
    QCOMPARE(out.size(), std::size_t(1));
}

void TestXmlProfile::lightItemRoundTrip_data()
{
    QTest::addColumn<QVector<int>>("record");
    // Each record holds the 14 fields in light() order: zone first, then the effect id ledType.
    // The last row shows that negative and oversized values are stored and returned unchanged,
    // without clamping.
    QTest::newRow("keys") << QVector<int>{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("side light") << QVector<int>{1, 4, 1, 5, 10, 20, 30, 40, 50, 60, 7, 0, 1, 1};
    QTest::newRow("logo, out-of-range values kept") << QVector<int>{2, 11, -4, 99, 256, -1, 1000, 1, 2, 3, 8, 2, 3, -7};
}

void TestXmlProfile::lightItemRoundTrip()
{
    QFETCH(QVector<int>, record);
    xmlTestFiles files;
    const std::string path = newProfileFile(files, 1);
    const int zone = record[0];
    const int ledType = record[1];
    // An item with the next effect id goes into the same zone first, so the lookup must match
    // ledType and not just take the zone's first item.
    m_xml.AddLightItem(path, "1", light({zone, ledType + 1}));
    m_xml.AddLightItem(path, "1", light(record));

    colorInfoData out;
    QVERIFY(m_xml.GetLightItem(path, "1", zone, ledType, &out));
    QCOMPARE(values(out), record);
    // The item is reported only for its own zone; the same effect id in other zones does not
    // exist.
    for (int other = 0; other < 3; ++other)
        QCOMPARE(m_xml.LightItemExists(path, "1", other, ledType), other == zone);

    // An update may move the item to another effect id.
    QVector<int> changed = record;
    changed[1] = 30;
    changed[4] = 1;
    // The item is found by its old zone and effect id. Afterwards the old id is gone, and id 30
    // holds the whole changed record.
    m_xml.UpdateLightItem(path, "1", zone, ledType, light(changed));
    QVERIFY(!m_xml.LightItemExists(path, "1", zone, ledType));
    QVERIFY(m_xml.GetLightItem(path, "1", zone, 30, &out));
    QCOMPARE(values(out), changed);

    m_xml.SetLightItemOpenStatus(path, "1", zone, 30, 1);
    QCOMPARE(m_xml.GetLightItemOpenStatus(path, "1", zone, 30), 1);
    // Open status is stored per item, and an effect id with no item reads as 0.
    QCOMPARE(m_xml.GetLightItemOpenStatus(path, "1", zone, 31), 0);
}

void TestXmlProfile::lightItemLookup()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    const QByteArray before = files.read("zandroProFile.xml");
    // Zone 5 has no light element, and no item with effect 2 exists yet, so neither call may
    // change a byte of the file.
    m_xml.AddLightItem(path, "1", light({5, 2}));
    m_xml.UpdateLightItem(path, "1", 0, 2, light({0, 2, 9}));
    QCOMPARE(files.read("zandroProFile.xml"), before);

    // A hand-written item in light1 with ledType "07" is found by effect 7, so ledType is compared
    // as a number and not as text.
    files.write("zandroProFile.xml", QByteArray(before).replace("<light1 usingIndex=\"2\" />",
                                                                "<light1 usingIndex=\"2\">"
                                                                "<item ledKeyboardOrSide=\"1\" ledType=\"07\" ledSpeed=\"4\" />"
                                                                "</light1>"));
    // Every field is set to -1 so the checks can tell filled fields from untouched ones.
    colorInfoData out = light({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    // Zone 3 has no element; the read fails and leaves the record as it was.
    QVERIFY(!m_xml.GetLightItem(path, "1", 3, 7, &out));
    QCOMPARE(values(out)[0], -1);
    QVERIFY(m_xml.GetLightItem(path, "1", 1, 7, &out));
    // Fields without an attribute keep what the caller had.
    QCOMPARE(values(out), QVector<int>({1, 7, -1, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

void TestXmlProfile::zoneAttributes()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files, 1);
    m_xml.SetLightUsingIndex(path, "1", 0, 5);
    m_xml.SetLightUsingIndex(path, "1", 2, 7);
    // Zone 3 does not exist, so the write is ignored and the zone reads back the default 1.
    m_xml.SetLightUsingIndex(path, "1", 3, 9);
    m_xml.SetLightOpenStatus(path, "1", 1);
    m_xml.SetSynchronizeStatus(path, "1", 1);
    m_xml.SetLinkStatus(path, "1", 2, 1);
    QCOMPARE(m_xml.GetLightUsingIndex(path, "1", 0), 5);
    QCOMPARE(m_xml.GetLightUsingIndex(path, "1", 1), 2);
    QCOMPARE(m_xml.GetLightUsingIndex(path, "1", 2), 7);
    QCOMPARE(m_xml.GetLightUsingIndex(path, "1", 3), 1);
    QCOMPARE(m_xml.GetLightOpenStatus(path, "1"), 1);
    QCOMPARE(m_xml.GetSynchronizeStatus(path, "1"), 1);
    QCOMPARE(m_xml.GetLinkStatus(path, "1", 1), 0);
    QCOMPARE(m_xml.GetLinkStatus(path, "1", 2), 1);
    // Open and synchronize status live on light0 only, and link status lives on light1 and light2.
    QVERIFY(files.read("zandroProFile.xml")
                .contains("<light0 usingIndex=\"5\" ledOpenOrClose=\"1\" SynchronizeStatus=\"1\" />\n"
                          "        <light1 usingIndex=\"2\" linkStatus=\"0\" />\n"
                          "        <light2 usingIndex=\"7\" linkStatus=\"1\" />\n"));
}

void TestXmlProfile::customColorsRoundTrip()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    // Indexes are 0, 1, 1: two colours share index 1.
    const QVector<QVector<int>> colours = {{0, 1, 255, 128, 0, 128}, {1, 0, 1, 2, 3, 255}, {1, 1, 9, 8, 7, 0}};
    for (const auto &c : colours)
        m_xml.AddCustomColor(path, "1", customColorInfo{c[0], c[1], c[2], c[3], c[4], c[5]});
    QVERIFY(files.read("zandroProFile.xml")
                .contains("<item index=\"0\" actionStatus=\"1\" colorR=\"255\" colorG=\"128\" colorB=\"0\" transparentNum=\"128\" />"));

    // Only the first colour with index 1 is removed; the later one with the same index survives as
    // the last entry.
    m_xml.DeleteCustomColor(path, "1", "1");
    std::list<customColorInfo> out;
    m_xml.GetCustomColors(path, "1", &out);
    QCOMPARE(out.size(), std::size_t(2));
    QCOMPARE(values(out.front()), colours[0]);
    QCOMPARE(values(out.back()), colours[2]);
}

void TestXmlProfile::customLightsRoundTrip()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    m_xml.AddCustomLed(path, "1", "0", "Custom 0", "Using", 0);
    // The name mixes &, <, quotes and UTF-8 and must come back unchanged, as must "UnUsing" and
    // flag -1.
    m_xml.AddCustomLed(path, "1", "1", "A&B <\xe7\x81\xaf> \"1\"", "UnUsing", -1);
    const customLightItemInfo items[] = {
        {"52", "' \"", 3, 12, 0, 0, 255, 128},
        {"-10", "Fn", 5, 11, 255, 0, 0, 128},
        {"4", "\xd0\x96 & <", 3, 2, 1, 2, 3, 4},
    };
    for (const auto &item : items)
        m_xml.AddCustomLightItems(path, "1", "1", item);
    // Layout "7" does not exist; adding to it creates no layout, which is why only two layouts are
    // listed.
    m_xml.AddCustomLightItems(path, "1", "7", items[0]);

    std::list<customLedInfo> leds;
    m_xml.GetCustomLeds(path, "1", &leds);
    QCOMPARE(leds.size(), std::size_t(2));
    QCOMPARE(QByteArray(leds.back().index), QByteArray("1"));
    QCOMPARE(QByteArray(leds.back().name), QByteArray("A&B <\xe7\x81\xaf> \"1\""));
    QCOMPARE(QByteArray(leds.back().isUsing), QByteArray("UnUsing"));
    QCOMPARE(leds.back().usingFlagIndex, -1);

    std::list<customLightItemInfo> out;
    m_xml.GetCustomLightItems(path, "1", "1", &out);
    QCOMPARE(out.size(), std::size_t(3));
    int i = 0;
    for (const auto &got : out) {
        const auto &want = items[i++];
        QCOMPARE(QByteArray(got.keyCode), QByteArray(want.keyCode));
        QCOMPARE(QByteArray(got.codeName), QByteArray(want.codeName));
        QCOMPARE(QVector<int>({got.indexX, got.indexY, got.colorR, got.colorG, got.colorB, got.transparentNum}),
                 QVector<int>({want.indexX, want.indexY, want.colorR, want.colorG, want.colorB, want.transparentNum}));
    }

    // After clearing, layout 1 is written self-closing with its new name, isUsing and
    // usingFlagIndex.
    m_xml.RenameCustomLed(path, "1", "1", "Renamed");
    m_xml.SetCustomLedUsing(path, "1", "1", "Using", 1);
    m_xml.ClearCustomLightItems(path, "1", "1");
    out.clear();
    m_xml.GetCustomLightItems(path, "1", "1", &out);
    QVERIFY(out.empty());
    QVERIFY(files.read("zandroProFile.xml")
                .contains("<customLed index=\"1\" name=\"Renamed\" isUsing=\"Using\" usingFlagIndex=\"1\" />"));
    // Layout 0 never got items, so reading it also gives an empty list.
    m_xml.GetCustomLightItems(path, "1", "0", &out);
    QVERIFY(out.empty());
}

void TestXmlProfile::customLedUsingFlagIndex_data()
{
    QTest::addColumn<QVector<int>>("flags"); // usingFlagIndex of layouts with index 0, 3, 5
    QTest::addColumn<int>("expected");
    // The answer is the index of the first layout, in file order, whose usingFlagIndex is 0 or 1.
    // For {-1, 1, 0}, layout 3 comes before layout 5 and wins. For {2, -1, 1}, flag 2 does not
    // count, so the answer is 5 even though layout 0 is marked "Using".
    QTest::newRow("second in slot 1") << QVector<int>{-1, 1, 0} << 3;
    QTest::newRow("first in slot 0") << QVector<int>{0, 1, -1} << 0;
    QTest::newRow("none in use") << QVector<int>{-1, -1, -1} << -1;
    QTest::newRow("other slot numbers ignored") << QVector<int>{2, -1, 1} << 5;
}

void TestXmlProfile::customLedUsingFlagIndex()
{
    QFETCH(QVector<int>, flags);
    QFETCH(int, expected);
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    const char *indexes[] = {"0", "3", "5"};
    for (int i = 0; i < 3; ++i)
        m_xml.AddCustomLed(path, "1", indexes[i], "L", flags[i] < 0 ? "UnUsing" : "Using", flags[i]);
    QCOMPARE(m_xml.GetCustomLedUsingFlagIndex(path, "1"), expected);
}

void TestXmlProfile::dpiLevelsRoundTrip()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files, 1);
    // Each level is selectStatus, index, isXY, dpiX, dpiY and then RGB; the third level uses index
    // 6, not 3.
    const QVector<QVector<int>> levels = {{1, 1, 0, 800, 800, 255, 0, 0}, {1, 2, 1, 1500, 1200, 255, 255, 0},
                                          {0, 6, 0, 600, 600, 128, 0, 255}};
    for (const auto &l : levels)
        m_xml.AddDpiItem(path, "1", dpiConfigInfo{l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]});
    // The using index is stored as an attribute of the dpi element, which makes the element open
    // with items inside it.
    m_xml.SetDpiUsingIndex(path, "1", 3);
    QVERIFY(files.read("zandroProFile.xml")
                .contains("<dpi usingIndex=\"3\">\n"
                          "            <item index=\"1\" selectStatus=\"1\" isXY=\"0\" dpiX=\"800\" dpiY=\"800\" "
                          "dpiColorR=\"255\" dpiColorG=\"0\" dpiColorB=\"0\" />\n"));
    QCOMPARE(m_xml.GetDpiUsingIndex(path, "1"), 3);
    m_xml.UpdateDpiUsingIndex(path, "1", 2);
    QCOMPARE(m_xml.GetDpiUsingIndex(path, "1"), 2);

    // Finds the level whose index is 2 and replaces every field in place, so it stays in the
    // middle of the list.
    m_xml.UpdateDpiItem(path, "1", 2, dpiConfigInfo{0, 2, 0, 5000, 5000, 1, 2, 3});
    std::list<dpiConfigInfo> out;
    m_xml.GetDpiItems(path, "1", &out);
    QCOMPARE(out.size(), std::size_t(3));
    auto it = out.begin();
    QCOMPARE(values(*it++), levels[0]);
    QCOMPARE(values(*it++), QVector<int>({0, 2, 0, 5000, 5000, 1, 2, 3}));
    QCOMPARE(values(*it++), levels[2]);
}

void TestXmlProfile::functionSettings()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    m_xml.SetFunctionSetting(path, "1", "1", "0", "1", "0");
    // A second call overwrites all four attributes. feature4 is stored whole in the file even
    // though the record holds less of it.
    m_xml.SetFunctionSetting(path, "1", "0", "1", "1", "12345678");
    QVERIFY(files.read("zandroProFile.xml")
                .contains("        <function>\n"
                          "            <Setting feature1=\"0\" feature2=\"1\" feature3=\"1\" feature4=\"12345678\" />\n"
                          "        </function>\n"));
    functionSettingInfo info;
    // Preset so the check sees that feature1 was overwritten.
    fixedTextCopy(info.feature1, "x");
    m_xml.GetFunctionSetting(path, "1", &info);
    QCOMPARE(QByteArray(info.feature1), QByteArray("0"));
    QCOMPARE(QByteArray(info.feature2), QByteArray("1"));
    QCOMPARE(QByteArray(info.feature3), QByteArray("1"));
    // The record's feature4 keeps only seven characters of "12345678".
    QCOMPARE(QByteArray(info.feature4), QByteArray("1234567"));

    // Feature number 0 maps to the feature1 attribute; number 4 has no attribute and the write is
    // ignored.
    m_xml.SetFunctionFeature(path, "1", 0, 2);
    m_xml.SetFunctionFeature(path, "1", 4, 9);
    QCOMPARE(m_xml.GetFunctionFeature(path, "1", 0), 2);
    // Feature 3 is parsed from the full attribute in the file, not from the cut record text, so it
    // reads 12345678.
    QCOMPARE(m_xml.GetFunctionFeature(path, "1", 3), 12345678);
}

void TestXmlProfile::defaultMouseProfile()
{
    // The writes the device page makes for a new mouse profile.
    xmlTestFiles files;
    const std::string path = newProfileFile(files, 1);
    // Each zone gets one item with effect 2, using the zone number as ledKeyboardOrSide.
    for (int zone = 0; zone < 3; ++zone)
        m_xml.AddLightItem(path, "1", light({zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    // Each entry is a DPI value, used for both X and Y, followed by its RGB colour; level i gets
    // index i + 1.
    const int levels[][4] = {{800, 255, 0, 0},   {1500, 255, 255, 0}, {2200, 0, 255, 0},
                             {2900, 0, 255, 255}, {3600, 0, 0, 255},   {600, 128, 0, 255}};
    for (int i = 0; i < 6; ++i) {
        const int *l = levels[i];
        m_xml.AddDpiItem(path, "1", dpiConfigInfo{1, i + 1, 0, l[0], l[0], l[1], l[2], l[3]});
    }
    m_xml.SetDpiUsingIndex(path, "1", 3);
    m_xml.SetFunctionFeature(path, "1", 0, 2);

    QByteArray expected;
    expected += "    <config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">\n";
    const char *zones[] = {"light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\"",
                           "light1 usingIndex=\"2\" linkStatus=\"0\"", "light2 usingIndex=\"2\" linkStatus=\"0\""};
    for (int zone = 0; zone < 3; ++zone) {
        // The first six characters of the opening text are the element name, which is reused for
        // the closing tag.
        const QByteArray tag = QByteArray(zones[zone]).left(6);
        expected += "        <" + QByteArray(zones[zone]) + ">\n"
                    "            <item ledKeyboardOrSide=\"" + QByteArray::number(zone) + "\" ledType=\"2\" "
                    "ledBrightness=\"3\" ledSpeed=\"3\" ledModeR=\"255\" ledModeG=\"0\" ledModeB=\"0\" ledBgR=\"0\" "
                    "ledBgG=\"0\" ledBgB=\"0\" ledDirection=\"0\" ledModeType=\"1\" ledOpenOrClose=\"0\" ledUpdate=\"0\" />\n"
                    "        </" + tag + ">\n";
    }
    // Sections with no content stay self-closing; only dpi opens, because it now holds items and a
    // usingIndex.
    expected += "        <customColor />\n        <customLight />\n        <ribbon />\n        <onboardBinding />\n"
                "        <macro />\n        <dpi usingIndex=\"3\">\n";
    for (int i = 0; i < 6; ++i) {
        const int *l = levels[i];
        expected += QStringLiteral("            <item index=\"%1\" selectStatus=\"1\" isXY=\"0\" dpiX=\"%2\" dpiY=\"%2\" "
                                   "dpiColorR=\"%3\" dpiColorG=\"%4\" dpiColorB=\"%5\" />\n")
                        .arg(i + 1).arg(l[0]).arg(l[1]).arg(l[2]).arg(l[3]).toUtf8();
    }
    expected += "        </dpi>\n        <function>\n"
                "            <Setting feature1=\"2\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
                "        </function>\n        <bindMacro />\n    </config>\n";
    QCOMPARE(files.read("zandroProFile.xml"),
             xmlDeclaration() + "<Parameters profileIndex=\"1\">\n" + expected + "</Parameters>\n");
}

void TestXmlProfile::profilesAreFoundByIndexOnly_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");
    // Profile 1 is named "2", so any operation on profile "2" that matched by name would hit
    // profile 1, and the "1:2:4:1" prefix would change.
    const QString start = QStringLiteral("1:2:4:1; 2:two:5:1");
    // A reset profile comes back empty: no key items and no light0 items.
    QTest::newRow("reset") << "reset" << "1:2:4:1; 2:Profile2::0";
    QTest::newRow("delete") << "delete" << "1:2:4:1";
    QTest::newRow("rename") << "rename" << "1:2:4:1; 2:renamed:5:1";
    QTest::newRow("SetConfigInfo") << "SetConfigInfo" << "1:2:4:1; 2:info:5:1";
    // The new key is added after the existing one, giving "5,30".
    QTest::newRow("key assignment") << "key" << "1:2:4:1; 2:two:5,30:1";
    QTest::newRow("light item") << "light" << "1:2:4:1; 2:two:5:2";
    // Readers must leave the file exactly as it was.
    QTest::newRow("readers") << "readers" << start;
}

void TestXmlProfile::profilesAreFoundByIndexOnly()
{
    QFETCH(QString, operation);
    QFETCH(QString, expected);
    xmlTestFiles files;
    const std::string path = xmlTestProfilePath(files);
    m_xml.CreateXmlFile(path);
    m_xml.AddConfigNode(path, "1", "2", "", "", 0);
    m_xml.AddConfigNode(path, "2", "two", "app", "ico", 0);
    m_xml.AddKeyItem(path, "1", "4", "A", "0", "1", "1", "4");
    m_xml.AddKeyItem(path, "2", "5", "B", "0", "1", "1", "5");
    m_xml.AddLightItem(path, "1", light({0, 2, 1}));
    m_xml.AddLightItem(path, "2", light({0, 2, 2}));
    // Confirms the starting state, so a failure below points at the operation itself.
    QCOMPARE(configSummary(files.path("zandroProFile.xml")), QStringLiteral("1:2:4:1; 2:two:5:1"));

    if (operation == "reset") {
        m_xml.DeleteNode(path, "2");
        m_xml.AddConfigNode(path, "2", "Profile2", "", "", 0);
    } else if (operation == "delete") {
        m_xml.DeleteNode(path, "2");
    } else if (operation == "rename") {
        m_xml.RenameNode(path, "2", "renamed");
    } else if (operation == "SetConfigInfo") {
        m_xml.SetConfigInfo(path, "2", "info", "", "");
    } else if (operation == "key") {
        m_xml.AddKeyItem(path, "2", "30", "1", "0", "1", "1", "31");
    } else if (operation == "light") {
        m_xml.AddLightItem(path, "2", light({0, 5}));
    } else if (operation == "readers") {
        profileConfigInfo info;
        m_xml.GetConfigInfo(path, "2", &info);
        QCOMPARE(QByteArray(info.name), QByteArray("two"));
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray("app"));
        colorInfoData c;
        QVERIFY(m_xml.GetLightItem(path, "2", 0, 2, &c));
        // Brightness 2 is profile 2's item; profile 1's item has brightness 1.
        QCOMPARE(c.ledBrightness, 2);
        QVERIFY(!m_xml.KeyItemExists(path, "2", "4"));
        QCOMPARE(m_xml.SelectAllKeyCodes(path, "2"), std::list<std::string>({"5"}));
    }
    QCOMPARE(configSummary(files.path("zandroProFile.xml")), expected);
}

void TestXmlProfile::copyConfig_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("destinationNodes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected"); // destination summary afterwards
    const QByteArray one27 = "<config index=\"1\" name=\"a\" /><config index=\"2\" name=\"b\" /><config index=\"7\" name=\"c\" />";
    // A new copy takes one more than the highest index present: after 1, 2 and 7 it gets 8, not 4.
    // In an empty root it gets 0.
    QTest::newRow("as new after 1, 2, 7") << "asNew" << one27 << true << "1:a::0; 2:b::0; 7:c::0; 8:src:4:1";
    QTest::newRow("as new into an empty root") << "asNew" << QByteArray() << true << "0:src:4:1";
    // "keep" keeps source index 3, "increment" gives 4 and "withIndex" uses the given 12. A
    // missing source profile or a missing destination file answers false and changes nothing.
    QTest::newRow("keep index") << "keep" << QByteArray() << true << "3:src:4:1";
    QTest::newRow("increment index") << "increment" << QByteArray() << true << "4:src:4:1";
    QTest::newRow("given index") << "withIndex" << one27 << true << "1:a::0; 2:b::0; 7:c::0; 12:src:4:1";
    QTest::newRow("no such source profile") << "missingSource" << one27 << false << "1:a::0; 2:b::0; 7:c::0";
    QTest::newRow("no destination file") << "missingDestination" << QByteArray() << false << "<unreadable>";
}

void TestXmlProfile::copyConfig()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, destinationNodes);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    xmlTestFiles files;
    const std::string source = files.stdPath("source.xml");
    m_xml.CreateXmlFile(source);
    // Profile 2 is named "3", so copying by index "3" must not pick it up.
    m_xml.AddConfigNode(source, "2", "3", "", "", 0); // named like the copied index
    m_xml.AddConfigNode(source, "3", "src", "", "", 0);
    m_xml.AddKeyItem(source, "3", "4", "A", "0", "1", "1", "4");
    m_xml.AddLightItem(source, "3", light({0, 2}));
    const QByteArray sourceBefore = files.read("source.xml");

    std::string destination = files.stdPath("destination.xml");
    if (operation != "missingDestination")
        files.write("destination.xml", xmlDeclaration() + "<Parameters profileIndex=\"1\">" + destinationNodes + "</Parameters>\n");

    bool answer = true;
    // CopyConfigToFileAsNew and CopyConfigToFileWithIndex take the destination first, while
    // CopyConfigToFile takes the source first.
    if (operation == "asNew")
        answer = m_xml.CopyConfigToFileAsNew(destination, source, "3");
    else if (operation == "keep")
        answer = m_xml.CopyConfigToFile(source, destination, "3", false);
    else if (operation == "increment")
        answer = m_xml.CopyConfigToFile(source, destination, "3", "3", true);
    else if (operation == "withIndex")
        m_xml.CopyConfigToFileWithIndex(destination, 12, source, "3");
    else if (operation == "missingSource")
        answer = m_xml.CopyConfigToFileAsNew(destination, source, "9");
    else if (operation == "missingDestination")
        answer = m_xml.CopyConfigToFile(source, destination, "3", false);

    QCOMPARE(answer, result);
    QCOMPARE(configSummary(files.path("destination.xml")), expected);
    // No copy may change the source file.
    QCOMPARE(files.read("source.xml"), sourceBefore);
}

void TestXmlProfile::writerThatChangesNothingWritesNothing_data()
{
    QTest::addColumn<QString>("writer");
    // The expected rise in xmlFileSaver::fileWrites: 0 when the stored value is already present,
    // and 1 otherwise.
    QTest::addColumn<int>("writes");
    // The profile holds what each writer would store.
    QTest::newRow("profile index") << "profile index" << 0;
    QTest::newRow("name and program") << "config info" << 0;
    QTest::newRow("light item") << "light item" << 0;
    QTest::newRow("effect in use") << "using index" << 0;
    QTest::newRow("lights on") << "open status" << 0;
    QTest::newRow("light synchronize") << "synchronize" << 0;
    QTest::newRow("function settings") << "function setting" << 0;
    QTest::newRow("one function feature") << "function feature" << 0;
    QTest::newRow("DPI level in use") << "dpi using index" << 0;
    QTest::newRow("DPI level") << "dpi item" << 0;
    QTest::newRow("custom layout's items") << "custom light items" << 0;
    QTest::newRow("a batch of such writers") << "batch" << 0;
    // The same writers with a value the profile does not hold.
    QTest::newRow("light item changed") << "light item changed" << 1;
    QTest::newRow("effect in use changed") << "using index changed" << 1;
    QTest::newRow("a batch with one change") << "batch changed" << 1;
}

void TestXmlProfile::writerThatChangesNothingWritesNothing()
{
    QFETCH(QString, writer);
    QFETCH(int, writes);
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    const colorInfoData wave = light({0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    const dpiConfigInfo level{1, 1, 0, 800, 800, 255, 0, 0};
    customLightItemInfo key{};
    fixedTextCopy(key.keyCode, "4");
    fixedTextCopy(key.codeName, "A");
    key.colorR = 255;
    key.transparentNum = 128;
    // Setup stores exactly what the no-op writers will write. SetLightUsingIndex(0, 2), open and
    // synchronize status 0, the function setting "0", "0", "0", "1" and feature 3 = 1 all match
    // what a new profile already holds.
    QVERIFY(m_xml.AddLightItem(path, "1", wave));
    QVERIFY(m_xml.AddDpiItem(path, "1", level));
    QVERIFY(m_xml.SetDpiUsingIndex(path, "1", 1));
    QVERIFY(m_xml.AddCustomLed(path, "1", "1", "Layout", "1", 0));
    QVERIFY(m_xml.ReplaceCustomLightItems(path, "1", "1", {key}));
    const QByteArray before = files.read("zandroProFile.xml");
    // The inode and modification time are saved, so the test can tell an untouched file from one
    // replaced with equal content.
    struct stat old{};
    QCOMPARE(::stat(path.c_str(), &old), 0);

    const std::map<QString, std::function<bool()>> writers = {
        {"profile index", [&] { return m_xml.SetProfileIndex(path, 1); }},
        {"config info", [&] { return m_xml.SetConfigInfo(path, "1", "Profile1", "", ""); }},
        {"light item", [&] { return m_xml.UpdateLightItem(path, "1", 0, 2, wave); }},
        {"using index", [&] { return m_xml.SetLightUsingIndex(path, "1", 0, 2); }},
        {"open status", [&] { return m_xml.SetLightOpenStatus(path, "1", 0); }},
        {"synchronize", [&] { return m_xml.SetSynchronizeStatus(path, "1", 0); }},
        {"function setting", [&] { return m_xml.SetFunctionSetting(path, "1", "0", "0", "0", "1"); }},
        {"function feature", [&] { return m_xml.SetFunctionFeature(path, "1", 3, 1); }},
        {"dpi using index", [&] { return m_xml.SetDpiUsingIndex(path, "1", 1); }},
        {"dpi item", [&] { return m_xml.UpdateDpiItem(path, "1", 1, level); }},
        {"custom light items", [&] { return m_xml.ReplaceCustomLightItems(path, "1", "1", {key}); }},
        {"batch",
         [&] {
             // The batch ends when the lambda returns, before the counter is read again, so
             // whatever it writes is counted.
             xmlSaveBatch batch(path);
             return m_xml.UpdateLightItem(path, "1", 0, 2, wave) && m_xml.SetLightUsingIndex(path, "1", 0, 2);
         }},
        {"light item changed", [&] { return m_xml.UpdateLightItem(path, "1", 0, 2, light({0, 2, 1})); }},
        {"using index changed", [&] { return m_xml.SetLightUsingIndex(path, "1", 0, 5); }},
        {"batch changed",
         [&] {
             xmlSaveBatch batch(path);
             // Only the second call changes anything, yet the batch as a whole counts as one
             // write.
             return m_xml.UpdateLightItem(path, "1", 0, 2, wave) && m_xml.SetLightUsingIndex(path, "1", 0, 5);
         }},
    };
    const quint64 writesBefore = xmlFileSaver::fileWrites();
    // at() throws for an unknown key, so each row's writer name must match a map key exactly.
    // Every writer must also report success when it changes nothing.
    QVERIFY(writers.at(writer)());
    QCOMPARE(int(xmlFileSaver::fileWrites() - writesBefore), writes);
    struct stat now{};
    QCOMPARE(::stat(path.c_str(), &now), 0);
    if (writes == 0) {
        // The very same file: not replaced by a copy of itself.
        QCOMPARE(files.read("zandroProFile.xml"), before);
        QCOMPARE(now.st_ino, old.st_ino);
        QCOMPARE(now.st_mtim.tv_nsec, old.st_mtim.tv_nsec);
        QCOMPARE(now.st_mtim.tv_sec, old.st_mtim.tv_sec);
    } else {
        QVERIFY(files.read("zandroProFile.xml") != before);
        // A real save leaves a file with a new inode.
        QVERIFY(now.st_ino != old.st_ino);
    }
    // No temporary or backup files may be left in the directory.
    QCOMPARE(files.entries(), QStringList({"zandroProFile.xml"}));
}

void TestXmlProfile::configInfo()
{
    xmlTestFiles files;
    const std::string path = newProfileFile(files);
    // The name, with UTF-8, & and <, and a program path with quotes must all round-trip through
    // escaping.
    m_xml.SetConfigInfo(path, "1", "Game \xe6\xb8\xb8\xe6\x88\x8f & <fun>", "/usr/bin/game \"x\"", "game.png");
    profileConfigInfo info;
    m_xml.GetConfigInfo(path, "1", &info);
    QCOMPARE(QByteArray(info.index), QByteArray("1"));
    QCOMPARE(QByteArray(info.name), QByteArray("Game \xe6\xb8\xb8\xe6\x88\x8f & <fun>"));
    QCOMPARE(QByteArray(info.proFileAppName), QByteArray("/usr/bin/game \"x\""));
    QCOMPARE(QByteArray(info.proFileAppIco), QByteArray("game.png"));

    // The root has no profileIndex, and the config has no program or icon attributes.
    files.write("bare.xml", "<Parameters><config index=\"5\" name=\"only\" /></Parameters>");
    profileConfigInfo partial;
    fixedTextCopy(partial.proFileAppName, "kept");
    m_xml.GetConfigInfo(files.stdPath("bare.xml"), "5", &partial);
    QCOMPARE(QByteArray(partial.name), QByteArray("only"));
    // Attributes the profile lacks leave the caller's text in place.
    QCOMPARE(QByteArray(partial.proFileAppName), QByteArray("kept"));
}

// Runs the tests without a GUI application object. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestXmlProfile)
#include "tst_xmlprofile.moc"
