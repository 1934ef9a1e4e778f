/*
 * Checks keyLayoutReader, which turns a layout text into a keyLayoutInfo. The flow is text, then
 * parse, then keyRows and sideLights, then printedCharacter, then keyName. Small hand-built texts
 * from the helpers below pin the number bounds, the row caps, the handling of malformed input and
 * the caption forms. readFile, modelFileName and locate are checked for loading and paths. The
 * shipped resource layouts are checked against the picture size and key count that
 * shippedDeviceModels gives for each model, and a few of their known keys are checked by name.
 */
#include "deviceModelList.h"
#include "ui/mainwidget/devicePage/keyLayoutReader.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

// The layout reader on small layout texts and on the shipped layout files.
class tst_keylayoutreader : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void sideLights_data();
    void sideLights();
    void rowBounds_data();
    void rowBounds();
    void malformed_data();
    void malformed();
    void captions_data();
    void captions();
    void captionInFileCodePage();
    void readFileFailures();
    void locate();
    void shippedModels_data();
    void shippedModels();
    void shippedSoftLayout();
    void shippedKeyNames();
};

namespace {

// Wraps entries in a minimal document with sideLightHave 0 and one EveryKeyInfo_Row01 array, which
// parse stores in keyRows[0].
QByteArray row01(const QByteArray &entries)
{
    return "{\"Keyboard\": {\"sideLightHave\": 0}, \"EveryKeyInfo_Row01\": [" + entries + "]}";
}

// Entry i sits at PosX i*30 with Dec firstDec+i, so a kept entry can be identified by its position
// and code. For example, count 3 with firstDec 100 gives Dec 100, 101 and 102 at PosX 0, 30 and
// 60.
QByteArray keyEntries(int count, int firstDec)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ", ";
        out += "{\"PosX\": " + QByteArray::number(i * 30) + ", \"PosY\": 0, \"Width\": 28, \"Height\": 28, \"Dec\": "
            + QByteArray::number(firstDec + i) + ", \"qtDec\": -1, \"Character\": \"K" + QByteArray::number(i) + "\"}";
    }
    return out;
}

// LED i gets Index i+1, PosY i*10 and a Mark of "0x" followed by i+1 in decimal, so sideLights can
// rebuild the last kept LED from the count alone.
QByteArray ledEntries(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ", ";
        out += "{\"PosX\": -10, \"PosY\": " + QByteArray::number(i * 10) + ", \"Width\": 10, \"Height\": 42, \"Index\": "
            + QByteArray::number(i + 1) + ", \"validStatus\": 1, \"SidePosition\": 1, \"Mark\": \"0x"
            + QByteArray::number(i + 1) + "\"}";
    }
    return out;
}

// Returns an empty array when the resource can't be read; parse then fails, as the "empty text"
// row of malformed shows.
QByteArray resourceText(const QString &name)
{
    QByteArray text;
    if (!keyLayoutReader::readFile(QStringLiteral(":/images/configDir/") + name, &text))
        return QByteArray();
    return text;
}

} // namespace

void tst_keylayoutreader::numbers_data()
{
    QTest::addColumn<QByteArray>("entry");
    // Expected values are in the same order as the list that numbers builds from the parsed key.
    QTest::addColumn<QList<int>>("expected");   // PosX, PosY, Width, Height, Dec, qtDec

    QTest::newRow("leading zeros")
        << QByteArray("{\"PosX\": 007, \"PosY\": 010, \"Width\": 00, \"Height\": 028, \"Dec\": 00, \"qtDec\": 027, \"Character\": \"-\"}")
        << QList<int>{7, 10, 0, 28, 0, 27};
    QTest::newRow("placeholder")
        << QByteArray("{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, \"qtDec\": 00, \"Character\": \"-\"}")
        << QList<int>{-1, -1, 0, 0, 0, 0};
    QTest::newRow("wide placeholder")
        << QByteArray("{\"PosX\": -1, \"PosY\": -1, \"Width\": 29, \"Height\": 00, \"Dec\": 00, \"qtDec\": 00, \"Character\": \"-\"}")
        << QList<int>{-1, -1, 29, 0, 0, 0};
    QTest::newRow("negative coordinates")
        << QByteArray("{\"PosX\": -20, \"PosY\": -1, \"Width\": 10, \"Height\": 42, \"Dec\": -10, \"qtDec\": -1, \"Character\": \"Fn\"}")
        << QList<int>{-20, -1, 10, 42, -10, -1};
    // Fractions are truncated toward zero: 12.9 reads as 12 and 1.5 as 1.
    QTest::newRow("fractions are cut")
        << QByteArray("{\"PosX\": 12.9, \"PosY\": 1.5, \"Width\": 28.2, \"Height\": 28, \"Dec\": 41, \"qtDec\": 27, \"Character\": \"Esc\"}")
        << QList<int>{12, 1, 28, 28, 41, 27};
    // The expected values pin each bound: PosX is capped at 10000, PosY is floored at -1000, Width
    // is capped at 2000 and Height is floored at 0. Dec and qtDec are held to the 16-bit signed
    // range, -32768 to 32767.
    QTest::newRow("values beyond any view are bounded")
        << QByteArray("{\"PosX\": 1e12, \"PosY\": -1e12, \"Width\": 99999, \"Height\": -5, \"Dec\": 4e9, \"qtDec\": -4e9, \"Character\": \"x\"}")
        << QList<int>{10000, -1000, 2000, 0, 32767, -32768};
    QTest::newRow("missing members read as 0")
        << QByteArray("{\"Character\": \"x\"}") << QList<int>{0, 0, 0, 0, 0, 0};
    // A string, bool, null, array or object in a number member is not converted; it reads as 0.
    QTest::newRow("text numbers read as 0")
        << QByteArray("{\"PosX\": \"12\", \"PosY\": true, \"Width\": null, \"Height\": [28], \"Dec\": {}, \"qtDec\": \"27\"}")
        << QList<int>{0, 0, 0, 0, 0, 0};
    // An entry that is not an object still takes a slot in the row, as an all-zero key.
    QTest::newRow("entry that is not an object")
        << QByteArray("42") << QList<int>{0, 0, 0, 0, 0, 0};
}

void tst_keylayoutreader::numbers()
{
    QFETCH(QByteArray, entry);
    QFETCH(QList<int>, expected);
    keyLayoutInfo layout;
    QVERIFY(keyLayoutReader::parse(row01(entry), &layout));
    QCOMPARE(layout.keyRows[0].size(), 1);
    const keyInfoData key = layout.keyRows[0].first();
    QCOMPARE((QList<int>{key.PosX, key.PosY, key.Width, key.Height, key.Dec, key.qtDec}), expected);
}

// Row 00 holds side-light LEDs rather than keys, and it is read only when Keyboard.sideLightHave
// is exactly 1.
void tst_keylayoutreader::sideLights_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("sideLightHave");
    QTest::addColumn<int>("ledCount");

    QTest::newRow("45 LEDs read")
        << "{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row00\": [" + ledEntries(45) + "]}" << 1 << 45;
    QTest::newRow("row 00 ignored without a side light")
        << "{\"Keyboard\": {\"sideLightHave\": 0}, \"EveryKeyInfo_Row00\": [" + ledEntries(45) + "]}" << 0 << 0;
    // The switch value is still stored as given (2), but no LEDs are read.
    QTest::newRow("switch other than 1 is no side light")
        << "{\"Keyboard\": {\"sideLightHave\": 2}, \"EveryKeyInfo_Row00\": [" + ledEntries(3) + "]}" << 2 << 0;
    QTest::newRow("no Keyboard object")
        << "{\"EveryKeyInfo_Row00\": [" + ledEntries(3) + "]}" << 0 << 0;
    // Of 60 LEDs only the first 49 are kept, so the last one has Index 49.
    QTest::newRow("cut to what the engine addresses")
        << "{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row00\": [" + ledEntries(60) + "]}" << 1 << 49;
    // A row 00 that is not an array yields no LEDs, yet the text as a whole is still accepted.
    QTest::newRow("row 00 not an array")
        << QByteArray("{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row00\": {\"PosX\": 1}}") << 1 << 0;
}

void tst_keylayoutreader::sideLights()
{
    QFETCH(QByteArray, text);
    QFETCH(int, sideLightHave);
    QFETCH(int, ledCount);
    keyLayoutInfo layout;
    QVERIFY(keyLayoutReader::parse(text, &layout));
    QCOMPARE(layout.sideLightHave, sideLightHave);
    QCOMPARE(layout.sideLights.size(), ledCount);
    // Traced through ledEntries, a count of 45 gives a last LED with Index 45, PosY 440 and Mark
    // "0x45".
    if (ledCount > 0) {
        const sideLightInfoData last = layout.sideLights.last();
        QCOMPARE(last.Index, ledCount);
        QCOMPARE(last.PosX, -10);
        QCOMPARE(last.PosY, (ledCount - 1) * 10);
        QCOMPARE(last.Width, 10);
        QCOMPARE(last.Height, 42);
        QCOMPARE(last.validStatus, 1);
        QCOMPARE(last.SidePosition, 1);
        QCOMPARE(QString::fromUtf8(last.Mark), QStringLiteral("0x%1").arg(ledCount));
    }
}

void tst_keylayoutreader::rowBounds_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("kept");

    // A key row holds at most 22 entries; anything past that is dropped.
    QTest::newRow("22 entries") << 22 << 22;
    QTest::newRow("23 entries are cut to 22") << 23 << 22;
    QTest::newRow("300 entries are cut to 22") << 300 << 22;
    QTest::newRow("short row") << 5 << 5;
}

void tst_keylayoutreader::rowBounds()
{
    QFETCH(int, entries);
    QFETCH(int, kept);
    keyLayoutInfo layout;
    // With firstDec 100, the last kept Dec is 100+kept-1. For 300 entries that is Dec 121 at PosX
    // 630.
    QVERIFY(keyLayoutReader::parse(row01(keyEntries(entries, 100)), &layout));
    QCOMPARE(layout.keyRows[0].size(), kept);
    // The entries kept are the first ones, in file order.
    QCOMPARE(layout.keyRows[0].last().Dec, 100 + kept - 1);
    QCOMPARE(layout.keyRows[0].last().PosX, (kept - 1) * 30);
}

void tst_keylayoutreader::malformed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    // Sizes of keyRows[0] through keyRows[6], taken from EveryKeyInfo_Row01 through Row07.
    QTest::addColumn<QList<int>>("rowSizes");   // rows 01 to 07

    // Whether the text is refused or accepted, the rows come back empty and sideLightHave comes
    // back 0.
    QTest::newRow("empty text") << QByteArray() << false << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("not JSON") << QByteArray("KeyInfo") << false << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("cut off") << QByteArray("{\"EveryKeyInfo_Row01\": [{\"PosX\": 1,") << false << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("top level array") << QByteArray("[1, 2]") << false << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("empty object") << QByteArray("{}") << true << QList<int>{0, 0, 0, 0, 0, 0, 0};
    // Only the exact names Row01 to Row07 are read, so Row08 and Row1 are ignored. Row03 lands at
    // index 2 and Row07 at index 6.
    QTest::newRow("rows found by name")
        << "{\"EveryKeyInfo_Row03\": [" + keyEntries(2, 1) + "], \"EveryKeyInfo_Row07\": [" + keyEntries(9, 1)
            + "], \"EveryKeyInfo_Row08\": [" + keyEntries(4, 1) + "], \"EveryKeyInfo_Row1\": [" + keyEntries(4, 1) + "]}"
        << true << QList<int>{0, 0, 2, 0, 0, 0, 9};
    QTest::newRow("row that is not an array")
        << QByteArray("{\"EveryKeyInfo_Row01\": \"Esc\", \"EveryKeyInfo_Row02\": 5}") << true << QList<int>{0, 0, 0, 0, 0, 0, 0};
    // A Keyboard member that is not an object doesn't make the text fail; sideLightHave reads 0
    // and the rows are still read.
    QTest::newRow("Keyboard of the wrong type")
        << "{\"Keyboard\": [1], \"EveryKeyInfo_Row01\": [" + keyEntries(1, 1) + "]}" << true << QList<int>{1, 0, 0, 0, 0, 0, 0};
}

void tst_keylayoutreader::malformed()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(QList<int>, rowSizes);
    keyLayoutInfo layout;
    // Preset to a nonzero value so the check below shows that parse resets it, even on failure.
    layout.sideLightHave = 7;   // left over from an earlier read
    QCOMPARE(keyLayoutReader::parse(text, &layout), accepted);
    QCOMPARE(layout.sideLightHave, 0);
    QList<int> sizes;
    for (const auto &row : layout.keyRows)
        sizes << row.size();
    QCOMPARE(sizes, rowSizes);
}

void tst_keylayoutreader::captions_data()
{
    // printed is the JSON form that printedCharacter returns, and name is what keyName derives
    // from Dec and that form.
    QTest::addColumn<QByteArray>("value");     // the JSON value of Character
    QTest::addColumn<int>("dec");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << QByteArray("\"Esc\"") << 41 << QStringLiteral("\"Esc\"") << QStringLiteral("Esc");
    // The name comes from the printed form: the outer quotes are dropped and the escaped quote
    // leaves only its backslash, so Dec 49 with "| is named \|.
    QTest::newRow("backslash key") << QByteArray("\"\\\"|\"") << 49 << QStringLiteral("\"\\\"|\"") << QStringLiteral("\\|");
    QTest::newRow("lone quote elsewhere") << QByteArray("\"\\\"\"") << 100 << QStringLiteral("\"\\\"\"") << QStringLiteral("\\");
    // Dec 52 gets the fixed name ' " whatever its caption, as the next row also shows.
    QTest::newRow("quote key is named by usage") << QByteArray("\"\\\"\"") << 52 << QStringLiteral("\"\\\"\"") << QStringLiteral("' \"");
    QTest::newRow("quote key whatever its value") << QByteArray("\"Q\"") << 52 << QStringLiteral("\"Q\"") << QStringLiteral("' \"");
    // An escaped backslash stays doubled in the name, because the name is built from the printed
    // text and not from the decoded one.
    QTest::newRow("backslash in text") << QByteArray("\"a\\\\b\"") << 5 << QStringLiteral("\"a\\\\b\"") << QStringLiteral("a\\\\b");
    QTest::newRow("number caption") << QByteArray("7") << 36 << QStringLiteral("7") << QStringLiteral("7");
    // A missing caption, like an object caption in the next row, prints as "" and gives an empty
    // name.
    QTest::newRow("missing caption") << QByteArray() << 4 << QStringLiteral("\"\"") << QString();
    QTest::newRow("object caption") << QByteArray("{\"a\": 1}") << 4 << QStringLiteral("\"\"") << QString();
    // A 100-character caption is cut to 63 printed characters: the opening quote plus 62 x, with
    // no closing quote. The name is the 62 x.
    QTest::newRow("long caption is cut") << QByteArray("\"" + QByteArray(100, 'x') + "\"") << 4
                                         << QString(QLatin1Char('"') + QString(62, QLatin1Char('x')))
                                         << QString(62, QLatin1Char('x'));
}

void tst_keylayoutreader::captions()
{
    QFETCH(QByteArray, value);
    QFETCH(int, dec);
    QFETCH(QString, printed);
    QFETCH(QString, name);
    // When value is null the Character member is left out entirely, so the "missing caption" row
    // exercises an absent member.
    QByteArray entry = "{\"Dec\": " + QByteArray::number(dec);
    if (!value.isNull())
        entry += ", \"Character\": " + value;
    entry += "}";
    keyLayoutInfo layout;
    QVERIFY(keyLayoutReader::parse(row01(entry), &layout));
    // value(0) yields a default key instead of asserting if the row came back empty.
    const keyInfoData key = layout.keyRows[0].value(0);
    QCOMPARE(keyLayoutReader::printedCharacter(key), printed);
    QCOMPARE(keyLayoutReader::keyName(key.Dec, keyLayoutReader::printedCharacter(key)), name);
}

void tst_keylayoutreader::captionInFileCodePage()
{
    // The files carry their non-Latin names in GBK.
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    // The test can't proceed unless the Qt build provides a GBK codec.
    QVERIFY(gbk);
    // The expected name is the Unicode text that the GBK bytes below were encoded from, so keyName
    // must decode the caption bytes as GBK.
    const QString hanzi = QString::fromUtf8("\xe6\xb1\x89\xe5\xad\x97");
    const QByteArray text = row01("{\"Dec\": 145, \"Character\": \"" + gbk->fromUnicode(hanzi) + "\"}");
    keyLayoutInfo layout;
    QVERIFY(keyLayoutReader::parse(text, &layout));
    QCOMPARE(keyLayoutReader::keyName(145, keyLayoutReader::printedCharacter(layout.keyRows[0].value(0))), hanzi);
}

void tst_keylayoutreader::readFileFailures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray text = "left over";

    // Each failing readFile emits this exact debug line, and ignoreMessage makes the test fail if
    // the line is not emitted.
    QTest::ignoreMessage(QtDebugMsg, "------------------------ loadKeyboardInfo => fp == NULL -------------------------");
    QVERIFY(!keyLayoutReader::readFile(dir.filePath(QStringLiteral("KeyInfo_NONE.config")), &text));
    // A failed read also clears the output, which held "left over" before the call.
    QVERIFY(text.isEmpty());

    QTest::ignoreMessage(QtDebugMsg, "------------------------ loadKeyboardInfo => fp == NULL -------------------------");
    QVERIFY(!keyLayoutReader::readFile(QString(), &text));

    QFile big(dir.filePath(QStringLiteral("big.config")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // A file one byte over maxFileSize is refused.
    big.write(QByteArray(int(keyLayoutReader::maxFileSize) + 1, ' '));
    big.close();
    QTest::ignoreMessage(QtDebugMsg, "------------------------ loadKeyboardInfo => fp == NULL -------------------------");
    QVERIFY(!keyLayoutReader::readFile(big.fileName(), &text));
    QVERIFY(text.isEmpty());

    QFile fine(dir.filePath(QStringLiteral("fine.config")));
    QVERIFY(fine.open(QIODevice::WriteOnly));
    // A successful read returns the bytes unchanged, CRLF included.
    fine.write("{}\r\n");
    fine.close();
    QVERIFY(keyLayoutReader::readFile(fine.fileName(), &text));
    QCOMPARE(text, QByteArray("{}\r\n"));
}

void tst_keylayoutreader::locate()
{
    QCOMPARE(keyLayoutReader::modelFileName(QStringLiteral("VR43RGB")), QStringLiteral("KeyInfo_VR43RGB.config"));
    // With the flag set, the name is resolved under the given directory's configDir; without it,
    // under the resource prefix.
    QCOMPARE(keyLayoutReader::locate(QStringLiteral("KeyInfo_VR43RGB.config"), true, QStringLiteral("/opt/app")),
             QStringLiteral("/opt/app/configDir/KeyInfo_VR43RGB.config"));
    QCOMPARE(keyLayoutReader::locate(QStringLiteral("KeyInfo_VR43RGB.config"), false, QStringLiteral("/opt/app")),
             QStringLiteral(":/images/configDir/KeyInfo_VR43RGB.config"));
}

void tst_keylayoutreader::shippedModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("leds");
    // keys is the model's keyNum and also the count of non-placeholder keys; validLeds counts the
    // LEDs whose validStatus is 1.
    QTest::addColumn<int>("validLeds");

    QTest::newRow("VR43RGB") << QStringLiteral("VR43RGB") << 104 << 49 << 45;
    QTest::newRow("PX52JDRGB") << QStringLiteral("PX52JDRGB") << 98 << 45 << 41;
    QTest::newRow("H318RGB") << QStringLiteral("H318RGB") << 61 << 0 << 0;
    QTest::newRow("QL7730VRGB") << QStringLiteral("QL7730VRGB") << 84 << 0 << 0;
    QTest::newRow("H661RGB") << QStringLiteral("H661RGB") << 104 << 0 << 0;
    QTest::newRow("LV2TQ_MRGB") << QStringLiteral("LV2TQ_MRGB") << 84 << 0 << 0;
}

void tst_keylayoutreader::shippedModels()
{
    QFETCH(QString, model);
    QFETCH(int, keys);
    QFETCH(int, leds);
    QFETCH(int, validLeds);

    // Keys and LEDs are placed on the model's picture, whose size the
    // device model list gives.
    const QMap<QString, hidListInfo> models = shippedDeviceModels();
    QVERIFY(models.contains(model));
    // Every key and LED position is checked against this picture size from the device model list.
    const QSize picture(models.value(model).SizeWidth, models.value(model).SizeHeight);
    QVERIFY(!picture.isEmpty());
    QCOMPARE(models.value(model).keyNum, keys);

    const QByteArray text = resourceText(keyLayoutReader::modelFileName(model));
    // The shipped files use CRLF line ends, so parse must accept them.
    QVERIFY(text.contains("\r\n"));
    keyLayoutInfo layout;
    QVERIFY(keyLayoutReader::parse(text, &layout));
    // sideLightHave is 1 exactly for the models that have LEDs.
    QCOMPARE(layout.sideLightHave, leds > 0 ? 1 : 0);
    QCOMPARE(layout.sideLights.size(), leds);

    int valid = 0;
    for (int i = 0; i < layout.sideLights.size(); ++i) {
        const sideLightInfoData &led = layout.sideLights.at(i);
        QCOMPARE(led.Index, i + 1);
        valid += led.validStatus == 1;
        // The LEDs lie in the 10 px margin round the picture.
        const QRect place(led.PosX, led.PosY, led.Width, led.Height);
        // For example, an LED at PosX -10 with Width 10 covers x -10 to -1, which lies inside the
        // margin and outside the picture.
        QVERIFY(QRect(-10, -10, picture.width() + 20, picture.height() + 20).contains(place));
        QVERIFY(!QRect(QPoint(0, 0), picture).intersects(place));
    }
    QCOMPARE(valid, validLeds);

    QSet<int> usages;
    int count = 0;
    // Each of the first matrixRows rows is padded to the full matrixColumns, with placeholder
    // entries filling the gaps.
    for (int row = 0; row < keyLayoutReader::matrixRows; ++row) {
        QCOMPARE(layout.keyRows[row].size(), keyLayoutReader::matrixColumns);
        QList<QRect> placed;
        for (const keyInfoData &key : layout.keyRows[row]) {
            // A placeholder has Dec 0, zero size and the caption "-", and it is left out of every
            // count below.
            if (key.Dec == 0) {
                QCOMPARE(key.Width, 0);
                QCOMPARE(key.Height, 0);
                QCOMPARE(keyLayoutReader::printedCharacter(key), QStringLiteral("\"-\""));
                continue;
            }
            ++count;
            // Every caption is a JSON text, so its printed form is quoted.
            const QString printed = keyLayoutReader::printedCharacter(key);
            QVERIFY2(printed.size() > 2 && printed.startsWith(QLatin1Char('"')) && printed.endsWith(QLatin1Char('"')),
                     qPrintable(printed));
            // Each Dec appears at most once in the whole layout, not just within one row.
            QVERIFY2(!usages.contains(key.Dec), qPrintable(QString::number(key.Dec)));
            usages.insert(key.Dec);
            const QRect place(key.PosX, key.PosY, key.Width, key.Height);
            QVERIFY(QRect(QPoint(0, 0), picture).contains(place));
            // Overlap is checked only between keys of the same row.
            for (const QRect &other : placed)
                QVERIFY(!other.intersects(place));
            placed << place;
        }
    }
    QCOMPARE(count, keys);
    // keyRows[6], from Row07, holds 9 entries in every shipped model, and codes 41 and 40 are
    // always present.
    QCOMPARE(layout.keyRows[6].size(), 9);
    QVERIFY(usages.contains(41));
    QVERIFY(usages.contains(40));
}

// The soft layout has no placeholders and fits within 700 by 150. It has a fixed size for each
// matrix row, an empty Row07 and no LEDs.
void tst_keylayoutreader::shippedSoftLayout()
{
    keyLayoutInfo layout;
    QVERIFY(keyLayoutReader::parse(resourceText(QStringLiteral("softKeyInfoNormalUS.config")), &layout));
    QList<int> sizes;
    for (int row = 0; row < keyLayoutReader::matrixRows; ++row) {
        sizes << layout.keyRows[row].size();
        for (const keyInfoData &key : layout.keyRows[row]) {
            QVERIFY(key.Dec != 0);
            QVERIFY(QRect(0, 0, 700, 150).contains(QRect(key.PosX, key.PosY, key.Width, key.Height)));
        }
    }
    QCOMPARE(sizes, (QList<int>{16, 21, 21, 16, 17, 12}));
    QCOMPARE(layout.keyRows[6].size(), 0);
    QCOMPARE(layout.sideLights.size(), 0);
}

void tst_keylayoutreader::shippedKeyNames()
{
    keyLayoutInfo layout;
    QVERIFY(keyLayoutReader::parse(resourceText(QStringLiteral("KeyInfo_H905RGB.config")), &layout));
    // Keyed by Dec, so a later key with the same code would replace an earlier one; the size check
    // below counts distinct codes.
    QMap<int, QPair<int, QString>> names;   // usage -> virtual key, name
    for (const auto &row : layout.keyRows) {
        for (const keyInfoData &key : row) {
            if (key.Dec != 0)
                names.insert(key.Dec, qMakePair(key.qtDec, keyLayoutReader::keyName(key.Dec, keyLayoutReader::printedCharacter(key))));
        }
    }
    QCOMPARE(names.value(41), qMakePair(27, QStringLiteral("Esc")));
    QCOMPARE(names.value(58), qMakePair(112, QStringLiteral("F1")));
    QCOMPARE(names.value(4), qMakePair(65, QStringLiteral("A")));
    QCOMPARE(names.value(49), qMakePair(220, QStringLiteral("\\|")));
    QCOMPARE(names.value(52), qMakePair(222, QStringLiteral("' \"")));
    QCOMPARE(names.value(231), qMakePair(92, QStringLiteral("Win")));
    QCOMPARE(names.value(-10), qMakePair(-1, QStringLiteral("Fn")));
    QCOMPARE(names.value(145), qMakePair(25, QString::fromUtf8("\xe6\xb1\x89\xe5\xad\x97")));
    // 114 distinct non-zero codes in all.
    QCOMPARE(names.size(), 105 + 9);
    // The two Enter keys are told apart by their pseudo codes; no key keeps
    // the virtual-key code they share.
    QCOMPARE(names.value(40), qMakePair(999, QStringLiteral("Enter")));
    QCOMPARE(names.value(88), qMakePair(998, QStringLiteral("Num Enter")));
    for (const auto &entry : names)
        QVERIFY(entry.first != 13);
}

// Uses a core application without a GUI, since only parsing and file access are exercised.
QTEST_GUILESS_MAIN(tst_keylayoutreader)
#include "tst_keylayoutreader.moc"
