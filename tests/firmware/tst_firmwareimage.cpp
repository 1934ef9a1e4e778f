#include "HexWriter.h"
#include "ui/firmware/firmwareImage.h"
#include "ui/firmware/firmwareUpgradePacket.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Reading and checking the built-in Intel HEX images, and the block
// reports that carry an image to the bootloader.
class TestFirmwareImage : public QObject
{
    Q_OBJECT
private slots:
    void validImageLandsAtItsAddresses();
    void lowercaseDigitsReadAsDigits();
    void faultyText_data();
    void faultyText();
    void families_data();
    void families();
    void shippedImages_data();
    void shippedImages();
    void damagedImagesAreInvalid_data();
    void damagedImagesAreInvalid();
    void blockStream_data();
    void blockStream();
};

namespace {

QByteArray sample()
{
    QByteArray b;
    for (int i = 0; i < 40; ++i)
        b.append(static_cast<char>(i * 7 + 3));
    return b;
}

HexWriter sampleWriter()
{
    HexWriter w;
    w.add(0x0000, sample());
    w.add(0x1230, QByteArray::fromHex("DEADBEEF12"));
    return w;
}

} // namespace

void TestFirmwareImage::validImageLandsAtItsAddresses()
{
    QByteArray image;
    QString reason;
    QVERIFY2(firmwareImage::readIntelHex(sampleWriter().text(), 0x10000, &image, &reason), qPrintable(reason));
    // The result has the full buffer size even though the data covers only a few bytes; every byte
    // no record touched stays zero.
    QCOMPARE(image.size(), firmwareImage::bufferSize);
    QByteArray expected(firmwareImage::bufferSize, '\0');
    expected.replace(0, 40, sample());
    expected.replace(0x1230, 5, QByteArray::fromHex("DEADBEEF12"));
    QCOMPARE(image, expected);
}

void TestFirmwareImage::lowercaseDigitsReadAsDigits()
{
    QByteArray upper, lower;
    QString reason;
    QVERIFY(firmwareImage::readIntelHex(sampleWriter().text(), 0x10000, &upper, &reason));
    QVERIFY2(firmwareImage::readIntelHex(sampleWriter().text(HexWriter::Lowercase), 0x10000, &lower, &reason),
             qPrintable(reason));
    QCOMPARE(lower, upper);
    // The lower-case digits "de" at 0x1230 must read as the value 0xDE, not as something else.
    QCOMPARE(static_cast<unsigned char>(lower.at(0x1230)), 0xDEu);
}

void TestFirmwareImage::faultyText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<QString>("reason");
    const HexWriter w = sampleWriter();
    QTest::newRow("checksum") << w.text(HexWriter::BadChecksum) << 0x10000 << "line 2: checksum";
    QTest::newRow("no end record") << w.text(HexWriter::NoEndRecord) << 0x10000 << "no end record";
    QTest::newRow("past 64 KiB") << w.text(HexWriter::OutOfRange) << 0x10000 << "address out of range";
    QTest::newRow("past 32 KiB") << w.text(HexWriter::OutOfRange, 0x8000) << 0x8000 << "address out of range";
    // The fifth line, the record at 0x1230, lies past an image size of 0x1000 while all earlier
    // records fit.
    QTest::newRow("data past 30 KiB") << w.text() << 0x1000 << "line 5: address out of range";
    QTest::newRow("upper address") << w.text(HexWriter::UpperAddress) << 0x10000 << "upper address";
    QTest::newRow("truncated") << w.text(HexWriter::Truncated) << 0x10000 << "line 2:";
    QTest::newRow("count past the line") << w.text(HexWriter::CountPastLine) << 0x10000 << "count";
    QTest::newRow("record type 02") << (HexWriter::record(0, 2, QByteArray(2, '\0')) + HexWriter::record(0, 1, {}))
                                    << 0x10000 << "record type";
    QTest::newRow("empty") << QByteArray() << 0x10000 << "no end record";
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10) << 0x10000 << "not a record";
    QTest::newRow("not hex") << QByteArray(":10000000ZZ\r\n") << 0x10000 << "not a hexadecimal digit";
    // Ten MiB of colons must be refused for size alone, before any record is parsed.
    QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, ':') << 0x10000 << "too large";
    // An image size of zero, as familyOf returns for an unknown chip, is refused before the text
    // is read.
    QTest::newRow("no family") << w.text() << 0 << "no image size";
}

void TestFirmwareImage::faultyText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, imageSize);
    QFETCH(QString, reason);
    QByteArray image;
    QString why;
    QVERIFY(!firmwareImage::readIntelHex(text, imageSize, &image, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
}

void TestFirmwareImage::families_data()
{
    QTest::addColumn<QString>("chip");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("offset");
    QTest::newRow("M252") << "M252" << 0x10000 << 0xFE1C;
    QTest::newRow("NUC") << "NUC" << 0x8000 << 0x7E1C;
    QTest::newRow("NUC121") << "NUC121" << 0x8000 << 0x7E1C;
    QTest::newRow("SN") << "SN" << 0x7800 << 0x76C0;
    QTest::newRow("MQ70") << "MQ70" << 0x7800 << 0x76C0;
    // Chip names match case-sensitively: "m252" gets the same zero size and offset as an empty
    // name.
    QTest::newRow("lowercase m252") << "m252" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TestFirmwareImage::families()
{
    QFETCH(QString, chip);
    QFETCH(int, size);
    QFETCH(int, offset);
    const firmwareFamily f = firmwareImage::familyOf(chip);
    QCOMPARE(f.imageSize, size);
    QCOMPARE(f.infoOffset, offset);
}

void TestFirmwareImage::shippedImages_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("info");
    QTest::newRow("H661RGB") << "H661RGB" << "M252,01,KB,BX,H661RGB,V1.00.03";
    QTest::newRow("LV2TQ_MRGB") << "LV2TQ_MRGB" << "M252,01,KB,BX,LV2TQ_MRGB,V1.00.01";
}

void TestFirmwareImage::shippedImages()
{
    QFETCH(QString, model);
    QFETCH(QString, info);
    // Clears any folder an earlier test set, so the load below uses the shipped images.
    firmwareImage::setFolder(QString());
    firmwareImage image;
    QVERIFY2(image.load(model, "M252"), qPrintable(image.reason()));
    QCOMPARE(image.infoText(), info);
    QCOMPARE(image.field(4), model);
    QCOMPARE(image.imageSize(), 0x10000);
    // The info text sits at the family's offset 0xFE1C and ends in a zero byte.
    QCOMPARE(image.bytes().mid(0xFE1C, info.size() + 1), info.toLatin1() + QByteArray(1, '\0'));
    // Some KiB of program at the start.
    QVERIFY(image.bytes().left(4096).count('\0') < 100);

    // The text as shipped: upper case, CR LF, the four record kinds.
    QFile file(":/images/UpdateHex/" + model + ".hex");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QCOMPARE(text.count("\r\n"), text.count('\n'));
    QCOMPARE(text, text.toUpper());
    // The address record is the one HexWriter writes: body 02 00 00 04 00 00 sums to 6, so its
    // checksum is FA.
    QVERIFY(text.startsWith(":020000040000FA\r\n"));
    QVERIFY(text.contains("\r\n:04000005"));
    QVERIFY(text.endsWith(":00000001FF\r\n"));
    // Another family has its text elsewhere: nothing there, not offered.
    QVERIFY(!image.load(model, "NUC121"));
}

void TestFirmwareImage::damagedImagesAreInvalid_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    HexWriter good;
    good.add(0, sample());
    // Twenty-six bytes hold the 25 characters of the six fields and their terminating zero.
    good.add(0xFE1C, QByteArray("M252,01,KB,BX,T1,V1.00.09", 26));
    HexWriter noCommas;
    noCommas.add(0xFE1C, QByteArray("M252 01 KB BX T1 V1.00.09", 26));
    HexWriter noTerminator;
    // Sixty letters fill the field with no zero byte after them.
    noTerminator.add(0xFE1C, QByteArray(60, 'A'));
    QTest::newRow("good") << "T1" << good.text() << "";
    QTest::newRow("checksum") << "T1" << good.text(HexWriter::BadChecksum) << "checksum";
    QTest::newRow("no end record") << "T1" << good.text(HexWriter::NoEndRecord) << "no end record";
    QTest::newRow("out of range") << "T1" << good.text(HexWriter::OutOfRange) << "address out of range";
    QTest::newRow("text without commas") << "T1" << noCommas.text() << "six fields";
    QTest::newRow("text without terminator") << "T1" << noTerminator.text() << "terminator";
    QTest::newRow("no text") << "T1" << sampleWriter().text() << "terminator";
    QTest::newRow("climbing model") << "../x" << good.text() << "names no file";
    QTest::newRow("empty model") << "" << good.text() << "names no file";
    // Every row writes its text as T1.hex, so the model T2 finds no file.
    QTest::newRow("missing image") << "T2" << good.text() << "no image";
}

void TestFirmwareImage::damagedImagesAreInvalid()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile file(dir.path() + "/T1.hex");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    firmwareImage::setFolder(dir.path());
    firmwareImage image;
    const bool valid = image.load(model, "M252");
    // The folder is set back before the checks, because a failing QCOMPARE returns at once and
    // would leave the temporary folder in place for later tests.
    firmwareImage::setFolder(QString());
    QCOMPARE(valid, reason.isEmpty());
    // For the good row the expected reason is empty, which any reason contains.
    QVERIFY2(image.reason().contains(reason), qPrintable(image.reason()));
    if (valid)
        QCOMPARE(image.field(5), QString("V1.00.09"));
}

void TestFirmwareImage::blockStream_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("lastLength");
    // A block carries 48 image bytes: 65536 is 1365 full blocks and 16 bytes, 32768 is 682 blocks
    // and 32 bytes, and 30720 is exactly 640 full blocks.
    QTest::newRow("64 KiB") << 65536 << 1366 << 16;
    QTest::newRow("32 KiB") << 32768 << 683 << 32;
    QTest::newRow("30 KiB") << 30720 << 640 << 48;
}

void TestFirmwareImage::blockStream()
{
    QFETCH(int, size);
    QFETCH(int, blocks);
    QFETCH(int, lastLength);
    QByteArray image(firmwareImage::bufferSize, '\0');
    // Only every fifth byte is set; the zero bytes between become 0xFF once inverted, so they
    // differ from the zero padding after the last block's data.
    for (int i = 0; i < size; i += 5)
        image[i] = static_cast<char>(i * 13 + 1);
    image[0] = 0x12;
    int fill = 0;
    // The filler yields 0x100 plus a running count modulo 200; only the low byte may reach the
    // report.
    const auto filler = [&fill] { return 0x100 + (fill++ % 200); };

    QCOMPARE(firmwareUpgradePacket::blockCount(size), blocks);
    for (int b = 0; b < blocks; ++b) {
        const hidReport r = firmwareUpgradePacket::block(image, size, b, filler);
        const bool last = b == blocks - 1;
        const int length = last ? lastLength : 48;
        QCOMPARE(r[0], 0x01);
        QCOMPARE(r[1], 0x0C);
        QCOMPARE(r[2], 0x00);
        QCOMPARE(r[3] << 8 | r[4], b);
        // The length byte is the data length plus 2: 50 for a full block, 18 for the 64 KiB
        // image's last block.
        QCOMPARE(int(r[5]), last ? lastLength + 2 : 50);
        for (int i = 0; i < 48; ++i) {
            // Data is sent bit-inverted; positions past the block's length must stay zero.
            const unsigned char expected = i < length ? static_cast<unsigned char>(~image.at(b * 48 + i)) : 0;
            QCOMPARE(r[6 + i], expected);
        }
        if (last) {
            QCOMPARE(int(r[54]), 0);
            QCOMPARE(int(r[55]), 0);
        } else {
            // Two filler bytes from the source, in order, low byte only.
            QCOMPARE(int(r[54]), (fill - 2) % 200);
            QCOMPARE(int(r[55]), (fill - 1) % 200);
        }
        for (int i = 56; i < 64; ++i)
            QCOMPARE(int(r[i]), 0);
    }
    // Two filler bytes are taken for each block but the last, so 1366 blocks consume 2730.
    QCOMPARE(fill, 2 * (blocks - 1));
    // image[0] is 0x12, which inverted is 0xED.
    QCOMPARE(firmwareUpgradePacket::block(image, size, 0, filler)[6], 0xED);
    const hidReport end = firmwareUpgradePacket::endReport();
    // The end report carries block number FFFF and nothing else in its 64 bytes.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(end.data()), 64),
             QByteArray::fromHex("010C00FFFF") + QByteArray(59, '\0'));
}

QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
