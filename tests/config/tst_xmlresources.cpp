/*
 * Checks the xmlInterface readers against the XML tables the program ships as Qt resources: the
 * model list, the supported-device list and the default custom-light layouts. Most tests copy a
 * resource into a file owned by a local xmlTestFiles and read that copy, or write a small document
 * of their own. tablesReadInPlace instead reads the resource path itself while a FileSizeLimit is
 * in force. The last test parses each model's JSON key layout with cJSON and checks that every
 * default lit key sits where that layout puts the key. One xmlInterface serves every test, and
 * each call gets its own output list.
 */
#include "config/xmlInterface.h"
#include "fileSizeLimit.h"
#include "xmlTestFiles.h"

#include <QtTest>

#include <tinyxml.h>
#include <cJSON.h>

#include <map>
#include <utility>

namespace {

// Formats an item as "keyCode codeName indexX indexY", so a key with code "26", name "W" and cell
// 2,2 gives "26 W 2 2"; names may hold blanks ("Num 7"), so only the whole string is compared.
QString cell(const customLightItemInfo &i)
{
    return QStringLiteral("%1 %2 %3 %4").arg(QString::fromUtf8(i.keyCode), QString::fromUtf8(i.codeName)).arg(i.indexX).arg(i.indexY);
}

// Keeps the reader's order, so comparisons against these lists check the order of items in the
// file as well as their content.
QStringList cells(const std::list<customLightItemInfo> &items)
{
    QStringList out;
    for (const auto &i : items)
        out << cell(i);
    return out;
}

// Layout 0 of every file except the 34-key one: three letter rows at indexX 2 to 4, in file order.
const QStringList letterRows = {
    "20 Q 2 1", "26 W 2 2", "8 E 2 3", "21 R 2 4", "23 T 2 5", "28 Y 2 6", "24 U 2 7", "12 I 2 8",
    "18 O 2 9", "19 P 2 10", "47 [{ 2 11", "48 ]} 2 12", "49 \\| 2 13",
    "4 A 3 1", "22 S 3 2", "7 D 3 3", "9 F 3 4", "10 G 3 5", "11 H 3 6", "13 J 3 7", "14 K 3 8",
    "15 L 3 9", "51 ; : 3 10", "52 ' \" 3 11",
    "29 Z 4 2", "27 X 4 3", "6 C 4 4", "25 V 4 5", "5 B 4 6", "17 N 4 7", "16 M 4 8", "54 ,< 4 9",
    "55 .> 4 10", "56 /? 4 11",
};
// Layout 1 starts with these four keys in every file but the 34-key one; the larger files add
// arrow keys after them, and the 61-key file adds none.
const QStringList wasd = {"26 W 2 2", "4 A 3 1", "22 S 3 2", "7 D 3 3"};

} // namespace

class TestXmlResources : public QObject
{
    Q_OBJECT
private slots:
    void modelList_data();
    void modelList();
    void supportList_data();
    void supportList();
    void rowsAreBoundedToTheirFields_data();
    void rowsAreBoundedToTheirFields();
    void readersAppendAndKeepOutputOnFailure();
    void tablesReadInPlace_data();
    void tablesReadInPlace();

    void customLightDefaults_data();
    void customLightDefaults();
    void customLightDefaultLayoutHeaders_data();
    void customLightDefaultLayoutHeaders();
    void sameLayoutsForBothTenkeylessSizes();
    void defaultsLightTheKeysOfEachModel_data();
    void defaultsLightTheKeysOfEachModel();

private:
    // Shared by all slots; results never carry over between tests because every call passes a
    // fresh list or one owned by the test.
    xmlInterface m_xml;
};

void TestXmlResources::modelList_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("hidType");
    QTest::addColumn<QString>("hidName");
    QTest::addColumn<int>("keyNum");
    QTest::addColumn<QString>("likeName");
    QTest::newRow("VR43RGB") << 0 << "keyboard" << "VR43RGB" << 104 << "VR43 RGB";
    QTest::newRow("PX52JDRGB") << 1 << "keyboard" << "PX52JDRGB" << 98 << "PX52 RGB";
    QTest::newRow("H318RGB") << 2 << "keyboard" << "H318RGB" << 61 << "H318 RGB";
    QTest::newRow("QL7730VRGB") << 3 << "keyboard" << "QL7730VRGB" << 84 << "QL7730 RGB";
    QTest::newRow("H661RGB") << 4 << "keyboard" << "H661RGB" << 104 << "H661 RGB";
    QTest::newRow("LV2TQ_MRGB") << 5 << "keyboard" << "LV2TQ_MRGB" << 84 << "LV2TQ RGB";
    QTest::newRow("MQ70") << 6 << "mouse" << "MQ70" << 6 << "MQ70 Mouse";
}

void TestXmlResources::modelList()
{
    QFETCH(int, row);
    QFETCH(QString, hidType);
    QFETCH(QString, hidName);
    QFETCH(int, keyNum);
    QFETCH(QString, likeName);
    xmlTestFiles files;
    std::list<hidListInfo> rows;
    m_xml.GetHidList(files.copyResource(":/images/configDir/hidList.xml", "hidList.xml"), &rows);
    // Fixing the count also keeps std::next below inside the list for every row index in the data
    // table.
    QCOMPARE(rows.size(), std::size_t(7)); // the trailing comment is no row
    const hidListInfo &info = *std::next(rows.begin(), row);
    QCOMPARE(QString::fromUtf8(info.hidType), hidType);
    QCOMPARE(QString::fromUtf8(info.hidName), hidName);
    QCOMPARE(info.keyNum, keyNum);
    QCOMPARE(QString::fromUtf8(info.likeName), likeName);
    // productName is left empty for every row, while addTime and both sizes are filled.
    QCOMPARE(QByteArray(info.productName), QByteArray());
    QVERIFY(QByteArray(info.addTime).startsWith("2021/"));
    QVERIFY(info.SizeWidth > 0 && info.SizeHeight > 0);
}

// type 0 marks the keyboards and 1 the one mouse; the nucName column differs between the two
// keyboard groups.
void TestXmlResources::supportList_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("Pid");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("nucName");
    QTest::newRow("VR43RGB") << 0 << "B23C" << 0 << "NUC121";
    QTest::newRow("PX52JDRGB") << 1 << "B23D" << 0 << "NUC121";
    QTest::newRow("H318RGB") << 2 << "B23E" << 0 << "NUC121";
    QTest::newRow("QL7730VRGB") << 3 << "B240" << 0 << "NUC121";
    QTest::newRow("H661RGB") << 4 << "B241" << 0 << "M252";
    QTest::newRow("LV2TQ_MRGB") << 5 << "B242" << 0 << "M252";
    QTest::newRow("MQ70") << 6 << "B250" << 1 << "SN";
}

void TestXmlResources::supportList()
{
    QFETCH(int, row);
    QFETCH(QString, Pid);
    QFETCH(int, type);
    QFETCH(QString, nucName);
    xmlTestFiles files;
    std::list<hidSupportInfo> rows;
    m_xml.GetHidSupportList(files.copyResource(":/images/configDir/hidListSupport.xml", "support.xml"), &rows);
    QCOMPARE(rows.size(), std::size_t(7));
    const hidSupportInfo &info = *std::next(rows.begin(), row);
    QCOMPARE(QByteArray(info.Vid), QByteArray("0416"));
    QCOMPARE(QString::fromUtf8(info.Pid), Pid);
    QCOMPARE(info.type, type);
    QCOMPARE(QString::fromUtf8(info.nucName), nucName);
    // The expected hidType is not in the table but follows type: 1 gives "mouse", anything else
    // "keyboard".
    QCOMPARE(QByteArray(info.hidType), QByteArray(type == 1 ? "mouse" : "keyboard"));
}

void TestXmlResources::rowsAreBoundedToTheirFields_data()
{
    QTest::addColumn<QByteArray>("attributes");
    // The column comments give each field's buffer size; a kept string is at most one byte
    // shorter, leaving room for the terminator.
    QTest::addColumn<QByteArray>("hidName");   // 128 bytes
    QTest::addColumn<QByteArray>("likeName");  // 128 bytes
    QTest::addColumn<QByteArray>("hidType");   // 64 bytes
    QTest::addColumn<int>("sizeWidth");
    const QByteArray euro = "\xe2\x82\xac"; // three bytes
    // Worked cut: 80 't' become 63, 200 'n' become 127, and 126 'l' plus the three-byte euro (129
    // bytes) become 126 'l', so a multibyte character that would be split at byte 127 is dropped
    // whole.
    QTest::newRow("long texts") << "hidType=\"" + QByteArray(80, 't') + "\" hidName=\"" + QByteArray(200, 'n')
                                       + "\" likeName=\"" + QByteArray(126, 'l') + euro + "\" SizeWidth=\"640\""
                                << QByteArray(127, 'n') << QByteArray(126, 'l') << QByteArray(63, 't') << 640;
    // Attributes with no blank between them must still be read, and "12px" yields its leading
    // number 12.
    QTest::newRow("no blank between attributes")
        << QByteArray("hidType=\"keyboard\"hidName=\"X1\"likeName=\"X 1\"SizeWidth=\"12px\"")
        << QByteArray("X1") << QByteArray("X 1") << QByteArray("keyboard") << 12;
    // Attributes that are absent leave empty strings, and a width with no leading digits gives 0.
    QTest::newRow("missing and non-numeric") << QByteArray("SizeWidth=\"wide\"") << QByteArray() << QByteArray()
                                             << QByteArray() << 0;
    // Entities are decoded before storing, and a single-quoted value may hold a double quote.
    QTest::newRow("escaped text") << QByteArray("likeName=\"A&amp;B &lt;1&gt;\" hidName='q\"q'")
                                  << QByteArray("q\"q") << QByteArray("A&B <1>") << QByteArray() << 0;
}

void TestXmlResources::rowsAreBoundedToTheirFields()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QByteArray, hidName);
    QFETCH(QByteArray, likeName);
    QFETCH(QByteArray, hidType);
    QFETCH(int, sizeWidth);
    xmlTestFiles files;
    const std::string path = files.write("list.xml", xmlDeclaration() + "<hidList hidTotalNumber=\"1\" name=\"HidList\">\n"
                                                     "    <item " + attributes + " />\n</hidList>\n");
    std::list<hidListInfo> rows;
    m_xml.GetHidList(path, &rows);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(QByteArray(rows.front().hidName), hidName);
    QCOMPARE(QByteArray(rows.front().likeName), likeName);
    QCOMPARE(QByteArray(rows.front().hidType), hidType);
    QCOMPARE(rows.front().SizeWidth, sizeWidth);
    // No row here carries keyNum, so it must stay 0.
    QCOMPARE(rows.front().keyNum, 0);

    // This document has no declaration. Vid keeps 15 of 20 bytes, type "1x" reads as 1, and
    // nucName keeps 127 of 130 bytes.
    files.write("support.xml", "<hidList><item Vid=\"" + QByteArray(20, 'f') + "\" Pid=\"B23C\" type=\"1x\" nucName=\""
                                   + QByteArray(130, 'c') + "\" /></hidList>");
    std::list<hidSupportInfo> support;
    m_xml.GetHidSupportList(files.stdPath("support.xml"), &support);
    QCOMPARE(support.size(), std::size_t(1));
    QCOMPARE(QByteArray(support.front().Vid), QByteArray(15, 'f'));
    QCOMPARE(QByteArray(support.front().Pid), QByteArray("B23C"));
    QCOMPARE(support.front().type, 1);
    QCOMPARE(QByteArray(support.front().nucName), QByteArray(127, 'c'));
}

// Readers add to the list they are given: two reads of the seven-row file give 14. A missing file
// or a document that fails to parse adds nothing and clears nothing.
void TestXmlResources::readersAppendAndKeepOutputOnFailure()
{
    xmlTestFiles files;
    const std::string path = files.copyResource(":/images/configDir/hidList.xml", "hidList.xml");
    std::list<hidListInfo> rows;
    m_xml.GetHidList(path, &rows);
    m_xml.GetHidList(path, &rows);
    QCOMPARE(rows.size(), std::size_t(14));
    m_xml.GetHidList(files.stdPath("missing.xml"), &rows);
    // The item element is never closed, so the document is not well formed.
    files.write("broken.xml", "<hidList><item hidName=\"x\"></hidList>");
    m_xml.GetHidList(files.stdPath("broken.xml"), &rows);
    QCOMPARE(rows.size(), std::size_t(14));
}

void TestXmlResources::tablesReadInPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("models") << "hidList.xml";
    QTest::newRow("supported devices") << "hidListSupport.xml";
    QTest::newRow("custom lights") << "customLightDefaultConfig.xml";
    QTest::newRow("custom lights, 34 keys") << "customLightDefaultConfig_34.xml";
}

// A table is read where the program keeps it, with no copy on disk (none
// could be written here), and gives the rows a copy gives.
void TestXmlResources::tablesReadInPlace()
{
    QFETCH(QString, file);
    // Runs every reader on the same path whatever table it holds, so the readers that do not match
    // a file add no rows, and the joined output compares all of them at once.
    auto read = [this](const std::string &path) {
        QStringList out;
        std::list<hidListInfo> models;
        m_xml.GetHidList(path, &models);
        std::list<hidSupportInfo> supported;
        m_xml.GetHidSupportList(path, &supported);
        for (const auto &row : models)
            out << QString::fromUtf8(row.hidName) + " " + QString::fromUtf8(row.likeName) + " " + QString::number(row.keyNum);
        for (const auto &row : supported)
            out << QString::fromUtf8(row.Vid) + ":" + QString::fromUtf8(row.Pid) + " " + QString::number(row.type);
        // Only layouts 0 and 1 hold items in the default files (see customLightDefaults).
        for (const char *led : {"0", "1"}) {
            std::list<customLightItemInfo> keys;
            m_xml.GetDefaultCustomLightItems(path, led, &keys);
            out << cells(keys);
        }
        return out;
    };
    xmlTestFiles files;
    const QStringList fromCopy = read(files.copyResource(":/images/configDir/" + file, file));
    QStringList inPlace;
    {
        // The block confines the limit to the in-place read; the copy above was read before it
        // existed.
        FileSizeLimit limit(0);
        // The reader is handed the ":/" resource path itself, converted to a std::string.
        inPlace = read(QFile::encodeName(":/images/configDir/" + file).toStdString());
    }
    // Without this, two empty results would compare equal and pass.
    QVERIFY(!fromCopy.isEmpty());
    QCOMPARE(inPlace, fromCopy);
}

void TestXmlResources::customLightDefaults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("layout0");
    QTest::addColumn<QStringList>("layout1");
    QTest::newRow("any size") << "customLightDefaultConfig.xml" << letterRows
                              << wasd + QStringList{"82 Up 4 16", "80 Left 5 15", "81 Down 5 16", "79 Right 5 17"};
    QTest::newRow("84 keys") << "customLightDefaultConfig_84.xml" << letterRows
                             << wasd + QStringList{"82 Up 4 14", "80 Left 5 13", "81 Down 5 14", "79 Right 5 15"};
    QTest::newRow("98 keys") << "customLightDefaultConfig_98.xml" << letterRows
                             << wasd + QStringList{"82 Up 4 14", "80 Left 5 13", "81 Down 5 14", "79 Right 5 15"};
    QTest::newRow("61 keys") << "customLightDefaultConfig_61.xml" << letterRows << wasd;
    // The 34-key file has numpad keys in layout 0, and its arrows sit at columns 0 to 2.
    QTest::newRow("34 keys") << "customLightDefaultConfig_34.xml"
                             << QStringList{"95 Num 7 2 3", "96 Num 8 2 4", "97 Num 9 2 5", "92 Num 4 3 3",
                                            "93 Num 5 3 4", "94 Num 6 3 5", "89 Num 1 4 3", "90 Num 2 4 4",
                                            "91 Num 3 4 5", "98 Num 0 5 3", "99 Num .Del 5 5"}
                             << QStringList{"82 Up 4 1", "80 Left 5 0", "81 Down 5 1", "79 Right 5 2"};
}

void TestXmlResources::customLightDefaults()
{
    QFETCH(QString, file);
    QFETCH(QStringList, layout0);
    QFETCH(QStringList, layout1);
    xmlTestFiles files;
    const std::string path = files.copyResource(":/images/configDir/" + file, file);

    // Pairs each layout index with its expected keys and colour: layout 0 is blue, layout 1 red.
    const struct {
        const char *index;
        QStringList keys;
        QVector<int> colour;
    } layouts[] = {{"0", layout0, {0, 0, 255}}, {"1", layout1, {255, 0, 0}}};
    for (const auto &layout : layouts) {
        std::list<customLightItemInfo> items;
        m_xml.GetDefaultCustomLightItems(path, layout.index, &items);
        QCOMPARE(cells(items), layout.keys);
        for (const auto &item : items) {
            QCOMPARE(QVector<int>({item.colorR, item.colorG, item.colorB}), layout.colour);
            // Every item of both layouts carries 128 here.
            QCOMPARE(item.transparentNum, 128);
        }
    }
    // Indices 2 to 4 exist as headers in each file (see the next test) yet must yield no items;
    // "5" and the empty index match none.
    for (const char *index : {"2", "3", "4", "5", ""}) {
        std::list<customLightItemInfo> items;
        m_xml.GetDefaultCustomLightItems(path, index, &items);
        // The index is the failure message, so a failing case names itself.
        QVERIFY2(items.empty(), index);
    }
}

void TestXmlResources::customLightDefaultLayoutHeaders_data()
{
    QTest::addColumn<QString>("file");
    for (const char *f : {"customLightDefaultConfig.xml", "customLightDefaultConfig_34.xml",
                          "customLightDefaultConfig_61.xml", "customLightDefaultConfig_84.xml",
                          "customLightDefaultConfig_98.xml"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

// Reads the file with TinyXML directly, bypassing xmlInterface, to check the five customLed
// headers under the customLight root. Only 0 and 1 are marked Using, with flag indices 0 and 1.
// The rest are UnUsing with -1.
void TestXmlResources::customLightDefaultLayoutHeaders()
{
    QFETCH(QString, file);
    xmlTestFiles files;
    files.copyResource(":/images/configDir/" + file, file);
    TiXmlDocument doc;
    QVERIFY(doc.LoadFile(QFile::encodeName(files.path(file)).constData()));
    QCOMPARE(QByteArray(doc.RootElement()->Value()), QByteArray("customLight"));
    QStringList headers;
    for (const TiXmlElement *e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
        headers << QStringLiteral("%1|%2|%3|%4|%5").arg(e->Value(), e->Attribute("index"), e->Attribute("name"),
                                                        e->Attribute("isUsing"), e->Attribute("usingFlagIndex"));
    QCOMPARE(headers, QStringList({"customLed|0|Custom 0|Using|0", "customLed|1|Custom 1|Using|1",
                                   "customLed|2|Custom 2|UnUsing|-1", "customLed|3|Custom 3|UnUsing|-1",
                                   "customLed|4|Custom 4|UnUsing|-1"}));
}

// Compares the two resources byte for byte, which is why customLightDefaults_data gives both files
// the same expectations.
void TestXmlResources::sameLayoutsForBothTenkeylessSizes()
{
    QFile a(":/images/configDir/customLightDefaultConfig_84.xml");
    QFile b(":/images/configDir/customLightDefaultConfig_98.xml");
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
}

// Each keyboard model is paired with the defaults file it must match; the mouse has no row.
void TestXmlResources::defaultsLightTheKeysOfEachModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("defaults");
    QTest::newRow("VR43RGB") << "VR43RGB" << "customLightDefaultConfig.xml";
    QTest::newRow("H661RGB") << "H661RGB" << "customLightDefaultConfig.xml";
    QTest::newRow("PX52JDRGB") << "PX52JDRGB" << "customLightDefaultConfig_98.xml";
    QTest::newRow("QL7730VRGB") << "QL7730VRGB" << "customLightDefaultConfig_84.xml";
    QTest::newRow("LV2TQ_MRGB") << "LV2TQ_MRGB" << "customLightDefaultConfig_84.xml";
    QTest::newRow("H318RGB") << "H318RGB" << "customLightDefaultConfig_61.xml";
}

// Every lit key of the default layouts sits in the cell where the model's
// key layout puts that key, so the defaults paint the keys they name.
void TestXmlResources::defaultsLightTheKeysOfEachModel()
{
    QFETCH(QString, model);
    QFETCH(QString, defaults);
    QFile layoutFile(":/images/configDir/KeyInfo_" + model + ".config");
    QVERIFY(layoutFile.open(QIODevice::ReadOnly));
    const QByteArray json = layoutFile.readAll();
    cJSON *root = cJSON_Parse(json.constData());
    QVERIFY(root);
    std::map<std::pair<int, int>, int> usageAt;
    // JSON rows EveryKeyInfo_Row01 to Row06 become indexX 0 to 5 and the array position becomes
    // indexY, so the key "A" at cell 3 1 is checked against item 1 of EveryKeyInfo_Row04.
    for (int row = 1; row <= 6; ++row) {
        const cJSON *keys = cJSON_GetObjectItem(root, QByteArray("EveryKeyInfo_Row0" + QByteArray::number(row)).constData());
        for (int column = 0; column < cJSON_GetArraySize(keys); ++column) {
            const cJSON *dec = cJSON_GetObjectItem(cJSON_GetArrayItem(keys, column), "Dec");
            // A key entry with no "Dec" counts as 0.
            usageAt[{row - 1, column}] = dec ? dec->valueint : 0;
        }
    }
    // The tree can be freed here because the map holds only copied ints.
    cJSON_Delete(root);

    xmlTestFiles files;
    const std::string path = files.copyResource(":/images/configDir/" + defaults, defaults);
    for (const char *layout : {"0", "1"}) {
        std::list<customLightItemInfo> items;
        m_xml.GetDefaultCustomLightItems(path, layout, &items);
        QVERIFY(!items.empty());
        for (const auto &item : items) {
            // A cell the layout lacks is inserted as 0 by operator[], so a key placed off the
            // layout fails unless its code also reads as 0.
            const int usage = usageAt[std::make_pair(item.indexX, item.indexY)];
            // keyCode is text, so it is converted with toInt before comparing; the failure message
            // is the item's cell string.
            QVERIFY2(usage == QByteArray(item.keyCode).toInt(), qPrintable(cell(item)));
        }
    }
}

// The test class is declared in this .cpp, so its moc output is included below.
QTEST_GUILESS_MAIN(TestXmlResources)
#include "tst_xmlresources.moc"
