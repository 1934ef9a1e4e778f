/*
 * Checks the build-time generator of the udev rules and of the metadata's modaliases, both on the
 * files the build produced and by running the generator on small lists in a temporary folder.
 * listedIds reads the same device list and bootloader table the program uses, and ruleFor and
 * modaliasFor turn each "vendor:product" into the exact line expected, so whole lines are
 * compared. rulesOf and modaliasesOf pull those lines back out of a file, and each maps a list
 * through one of the two forms while dropping repeats, which matches an id listed twice being
 * written once. Whenever the list or the template is refused, the generator is expected to fail
 * with a message and leave both outputs as they were.
 */
#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/bootloaderIds.h"
#include "testFile.h"

#include <QtTest>

#include <iterator>
#include <list>

// The udev rules and the AppStream metadata's device ids are made from the
// device lists at build time: every vendor and product id the program
// drives, and no other, gets a rule and a modalias; an id that is not plainly
// four hex digits never reaches either file.
class TestUdevRules : public QObject
{
    Q_OBJECT
private slots:
    void everyListedIdIsGranted();
    void everyListedIdIsProvided();
    void generator_data();
    void generator();
    void metainfoTemplate_data();
    void metainfoTemplate();

private:
    // "vendor:product" of every supported device and bootloader, as the
    // program reads the list from its resources.
    static QStringList listedIds()
    {
        // resourceTablePath gives the list's path as the program resolves it; encodeName turns it
        // into the bytes the local file system expects.
        const QString list = DDataManager::resourceTablePath(QStringLiteral("hidListSupport.xml"));
        std::list<hidSupportInfo> rows;
        // The parser's result is not checked here: an unreadable list leaves fewer rows and is
        // caught by the size check in everyListedIdIsGranted.
        xmlInterface().GetHidSupportList(QFile::encodeName(list).toStdString(), &rows);
        QStringList ids;
        // fixedTextRead turns the fixed-size text fields into QString; their case is kept here and
        // set later by ruleFor or modaliasFor.
        for (const hidSupportInfo &row : rows)
            ids << fixedTextRead(row.Vid) + ":" + fixedTextRead(row.Pid);
        for (const bootloaderIds::Pair &pair : bootloaderIds::table)
            ids << QString(pair.vendor) + ":" + pair.product;
        return ids;
    }
    static QString ruleFor(const QString &id)
    {
        // udev matches idVendor and idProduct as the lower-case hex the kernel shows in sysfs,
        // hence toLower; for example "0416:B23C" gives idVendor "0416" and idProduct "b23c".
        return QString("KERNEL==\"hidraw*\", SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"%1\", "
                       "ATTRS{idProduct}==\"%2\", TAG+=\"uaccess\"")
            .arg(id.section(':', 0, 0).toLower(), id.section(':', 1, 1).toLower());
    }
    // As the kernel writes a USB device's modalias: upper-case ids.
    static QString modaliasFor(const QString &id)
    {
        // For example "0416:b23c" becomes <modalias>usb:v0416pB23Cd*</modalias>, where d* matches
        // any device release.
        return QString("<modalias>usb:v%1p%2d*</modalias>")
            .arg(id.section(':', 0, 0).toUpper(), id.section(':', 1, 1).toUpper());
    }
    static QStringList rulesOf(const QByteArray &text)
    {
        QStringList rules;
        for (const QByteArray &line : text.split('\n')) {
            // Every line that is neither blank nor a # comment counts as a rule, so a stray line
            // in the built file fails the reverse check in everyListedIdIsGranted.
            if (!line.isEmpty() && !line.startsWith('#'))
                rules << QString::fromUtf8(line);
        }
        return rules;
    }
    static QStringList modaliasesOf(const QByteArray &text)
    {
        QStringList modaliases;
        for (const QByteArray &line : text.split('\n')) {
            // Any line that mentions modalias is taken, trimmed of the template's indentation, and
            // kept in file order.
            if (line.contains("modalias"))
                modaliases << QString::fromUtf8(line.trimmed());
        }
        return modaliases;
    }
    static QStringList each(const QStringList &ids, QString (*form)(const QString &))
    {
        QStringList out;
        for (const QString &id : ids)
            out << form(id);
        // removeDuplicates keeps each first occurrence in place, so the order of the ids survives
        // for the order-sensitive comparisons.
        out.removeDuplicates();
        return out;
    }
    // One row written as the shipped device list writes it, reused as a valid item in the
    // generator cases.
    static const QByteArray shippedItem;
};

const QByteArray TestUdevRules::shippedItem =
    "<item hidType=\"keyboard\" Vid=\"0416\" Pid=\"B23C\" type=\"0\" nucName=\"NUC121\" />\n";

void TestUdevRules::everyListedIdIsGranted()
{
    const QStringList expected = each(listedIds(), ruleFor);
    // More rules than bootloaders shows that the device list itself was read, not only the
    // built-in table.
    QVERIFY(expected.size() > int(std::size(bootloaderIds::table)));
    // The check runs both ways: every expected rule must be present, and every rule present must
    // be expected.
    const QStringList rules = rulesOf(readWholeFile(BRAXOLT_TEST_UDEV_RULES));
    for (const QString &rule : expected)
        QVERIFY2(rules.contains(rule), qPrintable("no rule: " + rule));
    for (const QString &rule : rules)
        QVERIFY2(expected.contains(rule), qPrintable("rule for no listed device: " + rule));
}

// A software centre offers the program when one of its devices is plugged
// in: the metadata built for the install names each id once, and no other.
void TestUdevRules::everyListedIdIsProvided()
{
    const QStringList expected = each(listedIds(), modaliasFor);
    const QByteArray metainfo = readWholeFile(BRAXOLT_TEST_METAINFO);
    QVERIFY(metainfo.contains("<provides>"));
    // Comparing lists requires the same modaliases in the same order, each once.
    QCOMPARE(modaliasesOf(metainfo), expected);
}

void TestUdevRules::generator_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<bool>("written");
    // "vendor:product" of each rule and modalias, in the order written.
    QTest::addColumn<QStringList>("ids");
    // In every written case, these bootloader ids follow the list's own ids in this order.
    const QStringList bootloaders{"0416:3f00", "0416:3f02", "0c45:6565", "0c45:4560"};
    // The new item's upper-case ids appear lower-case here because ruleFor lowers them anyway and
    // modaliasFor raises them again.
    QTest::newRow("a model added to the list")
        << shippedItem + "<item hidType=\"mouse\" Vid=\"1D6B\" Pid=\"0104\" type=\"1\" nucName=\"SN\" />\n" << true
        << QStringList{"0416:b23c", "1d6b:0104"} + bootloaders;
    // A repeated item yields one rule and one modalias.
    QTest::newRow("the same ids twice") << shippedItem + shippedItem << true << QStringList{"0416:b23c"} + bootloaders;
    // Lower-case ids in the list are accepted as they stand.
    QTest::newRow("lower-case ids") << QByteArray("<item Vid=\"0c45\" Pid=\"7a0b\" type=\"0\" />\n") << true
                                    << QStringList{"0c45:7a0b"} + bootloaders;
    // An id holding quotes and rule text is refused, and the whole list with it, even though the
    // other item is valid.
    QTest::newRow("rule text in an id")
        << shippedItem + "<item Vid=\"0416&quot;, RUN+=&quot;/bin/sh\" Pid=\"B23D\" type=\"0\" />\n" << false
        << QStringList{};
    // Three digits, a letter that is not hex, a missing Pid and an empty list all make the run
    // fail.
    QTest::newRow("three digits") << QByteArray("<item Vid=\"416\" Pid=\"B23D\" type=\"0\" />\n") << false
                                  << QStringList{};
    QTest::newRow("not hexadecimal") << QByteArray("<item Vid=\"0416\" Pid=\"B2XD\" type=\"0\" />\n") << false
                                     << QStringList{};
    QTest::newRow("no product id") << QByteArray("<item Vid=\"0416\" type=\"0\" />\n") << false << QStringList{};
    // An empty list writes nothing, not even rules for the bootloaders alone.
    QTest::newRow("no device") << QByteArray() << false << QStringList{};
}

// Both files from one list: written together, or neither touched.
void TestUdevRules::generator()
{
    QFETCH(QByteArray, items);
    QFETCH(bool, written);
    QFETCH(QStringList, ids);
    QTemporaryDir dir;
    const QString list = dir.filePath("list.xml");
    const QString out = dir.filePath("60-test.rules");
    const QString metainfoIn = dir.filePath("test.metainfo.xml.in");
    const QString metainfo = dir.filePath("test.metainfo.xml");
    // The case's items are wrapped in a complete list document.
    QVERIFY(writeWholeFile(list, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<hidList name=\"supportHidList\">\n"
                                     + items + "</hidList>\n"));
    // The marker stands on a line of its own; a written run replaces that line with the
    // modaliases, each indented by four spaces.
    QVERIFY(writeWholeFile(metainfoIn, "<component>\n  <provides>\n    <binary>x</binary>\n    <!-- modaliases -->\n"
                                       "  </provides>\n</component>\n"));
    // A failed run leaves the files that were there.
    const QByteArray before = "# earlier rules\n";
    const QByteArray metainfoBefore = "<component/>\n";
    QVERIFY(writeWholeFile(out, before));
    QVERIFY(writeWholeFile(metainfo, metainfoBefore));
    QProcess gen;
    // Arguments in order: the list, the rules file, the template and the metadata to write.
    gen.start(BRAXOLT_TEST_UDEV_RULES_GEN, {list, out, metainfoIn, metainfo});
    // A run longer than twenty seconds fails the test instead of hanging it.
    QVERIFY(gen.waitForFinished(20000));
    const QByteArray errors = gen.readAllStandardError();
    // The exit code is 0 exactly when the case expects the files to be written.
    QCOMPARE(gen.exitCode() == 0, written);
    const QByteArray text = readWholeFile(out);
    if (!written) {
        QVERIFY2(!errors.isEmpty(), "a refused list is reported");
        QCOMPARE(text, before);
        QCOMPARE(readWholeFile(metainfo), metainfoBefore);
        return;
    }
    // Rules are compared in order, so the generator must keep the list's order followed by the
    // bootloaders.
    QCOMPARE(rulesOf(text), each(ids, ruleFor));
    QStringList provided;
    // The expected metadata is the template with its marker line replaced by these indented lines.
    for (const QString &modalias : each(ids, modaliasFor))
        provided << "    " + modalias;
    QCOMPARE(readWholeFile(metainfo), "<component>\n  <provides>\n    <binary>x</binary>\n"
                                          + provided.join('\n').toUtf8() + "\n  </provides>\n</component>\n");
}

// The metadata's template must hold the marker once: without it the ids
// would be lost, twice would write them twice.
void TestUdevRules::metainfoTemplate_data()
{
    QTest::addColumn<QByteArray>("metainfo");
    QTest::newRow("no marker") << QByteArray("<component>\n  <provides/>\n</component>\n");
    QTest::newRow("marker twice") << QByteArray("<provides>\n<!-- modaliases -->\n<!-- modaliases -->\n</provides>\n");
    // A marker that shares its line with other text is refused too, so only a whole marker line
    // counts.
    QTest::newRow("marker inside a line") << QByteArray("<provides><!-- modaliases --></provides>\n");
}

void TestUdevRules::metainfoTemplate()
{
    QFETCH(QByteArray, metainfo);
    QTemporaryDir dir;
    // The list is valid, so the template alone makes the run fail.
    QVERIFY(writeWholeFile(dir.filePath("list.xml"), "<hidList name=\"supportHidList\">\n" + shippedItem + "</hidList>\n"));
    QVERIFY(writeWholeFile(dir.filePath("in.xml"), metainfo));
    QProcess gen;
    gen.start(BRAXOLT_TEST_UDEV_RULES_GEN,
              {dir.filePath("list.xml"), dir.filePath("out.rules"), dir.filePath("in.xml"), dir.filePath("out.xml")});
    QVERIFY(gen.waitForFinished(20000));
    QVERIFY(gen.exitCode() != 0);
    QVERIFY(!gen.readAllStandardError().isEmpty());
    // Neither output file is created when the template is refused.
    QVERIFY(!QFile::exists(dir.filePath("out.rules")));
    QVERIFY(!QFile::exists(dir.filePath("out.xml")));
}

QTEST_GUILESS_MAIN(TestUdevRules)
#include "tst_udevrules.moc"
