#include "config/xmlInterface.h"
#include "config/xmlSaveLeftovers.h"

#include <QtTest>

// A save killed between writing its temporary file and renaming it leaves
// "<file>.XXXXXX" behind; the first load of the file clears those that are
// older than the file.
class tst_xmlleftovers : public QObject
{
    Q_OBJECT

private slots:
    void staleLeftoversGoOnLoad_data();
    void staleLeftoversGoOnLoad();
    void leftoverNames_data();
    void leftoverNames();
};

namespace {

void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &when)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Written out first, so closing does not touch the time again.
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

void tst_xmlleftovers::staleLeftoversGoOnLoad_data()
{
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<int>("ageSeconds"); // against the profile; positive is older
    QTest::addColumn<bool>("removed");
    QTest::newRow("older leftover") << "zandroProFile.xml.Ab3xQz" << 60 << true;
    QTest::newRow("newer leftover") << "zandroProFile.xml.Ab3xQz" << -60 << false;
    QTest::newRow("same age") << "zandroProFile.xml.Ab3xQz" << 0 << false;
    QTest::newRow("older, not a save's name") << "zandroProFile.xml.bak" << 60 << false;
    QTest::newRow("older, seven characters") << "zandroProFile.xml.Ab3xQz7" << 60 << false;
    QTest::newRow("older, another file's") << "zandroMacro.xml.Ab3xQz" << 60 << false;
}

void tst_xmlleftovers::staleLeftoversGoOnLoad()
{
    QFETCH(QString, sibling);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zandroProFile.xml"));
    const QDateTime now = QDateTime::currentDateTime();
    writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"2\" />\n", now);
    const QString leftover = dir.filePath(sibling);
    writeFile(leftover, "<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\" />\n", now.addSecs(-ageSeconds));

    xmlInterface store;
    QCOMPARE(store.GetProfileIndex(path.toStdString()), 2);
    QCOMPARE(QFileInfo::exists(leftover), !removed);
    QVERIFY(QFileInfo::exists(path));
}

void tst_xmlleftovers::leftoverNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");
    QTest::newRow("six alphanumerics") << "a.xml.q1W2e3" << true;
    QTest::newRow("five") << "a.xml.q1W2e" << false;
    QTest::newRow("dot inside") << "a.xml.q1W.e3" << false;
    QTest::newRow("no dot") << "a.xmlXq1W2e3" << false;
    QTest::newRow("the file itself") << "a.xml" << false;
}

void tst_xmlleftovers::leftoverNames()
{
    QFETCH(QString, name);
    QFETCH(bool, leftover);
    QCOMPARE(xmlSaveLeftovers::isLeftoverName(QStringLiteral("a.xml"), name), leftover);
}

QTEST_GUILESS_MAIN(tst_xmlleftovers)
#include "tst_xmlleftovers.moc"
