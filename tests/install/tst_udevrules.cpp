#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/bootloaderIds.h"
#include "testFile.h"

#include <QtTest>

#include <list>

// The udev rules are made from the device lists at build time: every vendor
// and product id the program drives, and no other, gets a rule; an id that
// is not plainly four hex digits never reaches the rules file.
class TestUdevRules : public QObject
{
    Q_OBJECT
private slots:
    void everyListedIdIsGranted();
    void generator_data();
    void generator();

private:
    static QString ruleFor(const QString &vendor, const QString &product)
    {
        return QString("KERNEL==\"hidraw*\", SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"%1\", "
                       "ATTRS{idProduct}==\"%2\", TAG+=\"uaccess\"")
            .arg(vendor.toLower(), product.toLower());
    }
    static QStringList rulesOf(const QByteArray &text)
    {
        QStringList rules;
        for (const QByteArray &line : text.split('\n')) {
            if (!line.isEmpty() && !line.startsWith('#'))
                rules << QString::fromUtf8(line);
        }
        return rules;
    }
};

void TestUdevRules::everyListedIdIsGranted()
{
    // The list as the program reads it from its resources.
    QTemporaryDir folder;
    const QString list = DDataManager::copyResourceToTemp("hidListSupport.xml", folder);
    QVERIFY(!list.isEmpty());
    std::list<hidSupportInfo> rows;
    xmlInterface().GetHidSupportList(QFile::encodeName(list).toStdString(), &rows);
    QVERIFY(!rows.empty());

    QStringList expected;
    for (const hidSupportInfo &row : rows)
        expected << ruleFor(fixedTextRead(row.Vid), fixedTextRead(row.Pid));
    for (const bootloaderIds::Pair &ids : bootloaderIds::table)
        expected << ruleFor(ids.vendor, ids.product);
    expected.removeDuplicates();

    const QStringList rules = rulesOf(readWholeFile(BRAXOLT_TEST_UDEV_RULES));
    for (const QString &rule : expected)
        QVERIFY2(rules.contains(rule), qPrintable("no rule: " + rule));
    for (const QString &rule : rules)
        QVERIFY2(expected.contains(rule), qPrintable("rule for no listed device: " + rule));
}

void TestUdevRules::generator_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("rules");
    const QByteArray shipped = "<item hidType=\"keyboard\" Vid=\"0416\" Pid=\"B23C\" type=\"0\" nucName=\"NUC121\" />\n";
    QTest::newRow("a model added to the list")
        << shipped + "<item hidType=\"mouse\" Vid=\"1D6B\" Pid=\"0104\" type=\"1\" nucName=\"SN\" />\n" << true
        << QStringList{ruleFor("0416", "b23c"), ruleFor("1d6b", "0104"), ruleFor("0416", "3f00"),
                       ruleFor("0416", "3f02"), ruleFor("0c45", "6565"), ruleFor("0c45", "4560")};
    QTest::newRow("the same ids twice") << shipped + shipped << true
                                        << QStringList{ruleFor("0416", "b23c"), ruleFor("0416", "3f00"),
                                                       ruleFor("0416", "3f02"), ruleFor("0c45", "6565"),
                                                       ruleFor("0c45", "4560")};
    QTest::newRow("rule text in an id")
        << shipped + "<item Vid=\"0416&quot;, RUN+=&quot;/bin/sh\" Pid=\"B23D\" type=\"0\" />\n" << false
        << QStringList{};
    QTest::newRow("three digits") << QByteArray("<item Vid=\"416\" Pid=\"B23D\" type=\"0\" />\n") << false
                                  << QStringList{};
    QTest::newRow("not hexadecimal") << QByteArray("<item Vid=\"0416\" Pid=\"B2XD\" type=\"0\" />\n") << false
                                     << QStringList{};
    QTest::newRow("no product id") << QByteArray("<item Vid=\"0416\" type=\"0\" />\n") << false << QStringList{};
    QTest::newRow("no device") << QByteArray() << false << QStringList{};
}

void TestUdevRules::generator()
{
    QFETCH(QByteArray, items);
    QFETCH(bool, written);
    QFETCH(QStringList, rules);
    QTemporaryDir dir;
    const QString list = dir.filePath("list.xml");
    const QString out = dir.filePath("60-test.rules");
    QVERIFY(writeWholeFile(list, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<hidList name=\"supportHidList\">\n"
                                     + items + "</hidList>\n"));
    // A failed run leaves the rules that were there.
    const QByteArray before = "# earlier rules\n";
    QVERIFY(writeWholeFile(out, before));
    QProcess gen;
    gen.start(BRAXOLT_TEST_UDEV_RULES_GEN, {list, out});
    QVERIFY(gen.waitForFinished(20000));
    const QByteArray errors = gen.readAllStandardError();
    QCOMPARE(gen.exitCode() == 0, written);
    const QByteArray text = readWholeFile(out);
    if (!written) {
        QVERIFY2(!errors.isEmpty(), "a refused list is reported");
        QCOMPARE(text, before);
        return;
    }
    QCOMPARE(rulesOf(text), rules);
}

QTEST_GUILESS_MAIN(TestUdevRules)
#include "tst_udevrules.moc"
