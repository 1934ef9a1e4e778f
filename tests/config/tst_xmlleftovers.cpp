#include "config/xmlFileCache.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveLeftovers.h"

#include <QtTest>

#include <sys/stat.h>

// A save writes the hidden temporary ".<file>.tmp-XXXXXX" beside a store
// file and renames it over the file; a save killed in between leaves it
// behind, and the first load of the file clears those older than the file.
// Every other name beside the file is the user's: it is never removed,
// renamed or written, whatever it looks like.
class tst_xmlleftovers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onlyTheSavesOwnTemporaryGoes_data();
    void onlyTheSavesOwnTemporaryGoes();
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

// What tells a file from a copy or a rewrite of it: inode, size, time.
QString identity(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2 %3.%4")
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec);
}

} // namespace

void tst_xmlleftovers::init()
{
    // Each case's folder is new; the load must not be served from memory.
    xmlFileCache::clear();
}

void tst_xmlleftovers::onlyTheSavesOwnTemporaryGoes_data()
{
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<int>("ageSeconds"); // against the profile; positive is older
    QTest::addColumn<bool>("removed");
    // The save's own temporary, left by a save that was killed.
    QTest::newRow("interrupted save's temporary") << ".zandroProFile.xml.tmp-Ab3xQz" << 86400 << true;
    QTest::newRow("temporary of a save still going on") << ".zandroProFile.xml.tmp-Ab3xQz" << -60 << false;
    QTest::newRow("temporary as old as the file") << ".zandroProFile.xml.tmp-Ab3xQz" << 0 << false;
    QTest::newRow("temporary of another file") << ".zandroMacro.xml.tmp-Ab3xQz" << 86400 << false;
    QTest::newRow("temporary shape, seven characters") << ".zandroProFile.xml.tmp-Ab3xQz7" << 86400 << false;
    QTest::newRow("temporary shape, not a letter") << ".zandroProFile.xml.tmp-Ab3x-z" << 86400 << false;
    // The user's own files, a day old as a copy kept for safety would be.
    QTest::newRow(".backup") << "zandroProFile.xml.backup" << 86400 << false;
    QTest::newRow(".orig01") << "zandroProFile.xml.orig01" << 86400 << false;
    QTest::newRow(".BACKUP") << "zandroProFile.xml.BACKUP" << 86400 << false;
    QTest::newRow(".bak123") << "zandroProFile.xml.bak123" << 86400 << false;
    QTest::newRow(".bak") << "zandroProFile.xml.bak" << 86400 << false;
    QTest::newRow("the old temporary shape") << "zandroProFile.xml.Ab3xQz" << 86400 << false;
    QTest::newRow("hidden copy") << ".zandroProFile.xml" << 86400 << false;
    QTest::newRow("another file's copy") << "zandroMacro.xml.before" << 86400 << false;
}

void tst_xmlleftovers::onlyTheSavesOwnTemporaryGoes()
{
    QFETCH(QString, sibling);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zandroProFile.xml"));
    const QDateTime now = QDateTime::currentDateTime();
    writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"2\" />\n", now);
    const QString other = dir.filePath(sibling);
    const QByteArray otherBytes = "<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\" />\n";
    writeFile(other, otherBytes, now.addSecs(-ageSeconds));
    const QString otherBefore = identity(other);

    xmlInterface store;
    QCOMPARE(store.GetProfileIndex(path.toStdString()), 2);
    QCOMPARE(QFileInfo::exists(other), !removed);
    QVERIFY(QFileInfo::exists(path));

    // A save replaces the file and leaves nothing else behind; the file
    // beside it is still the one it was, byte for byte.
    QVERIFY(store.SetProfileIndex(path.toStdString(), 3));
    QCOMPARE(store.GetProfileIndex(path.toStdString()), 3);
    QStringList expected{QStringLiteral("zandroProFile.xml")};
    if (!removed) {
        expected << sibling;
        QFile f(other);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), otherBytes);
        QCOMPARE(identity(other), otherBefore);
    }
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name),
             expected);
}

void tst_xmlleftovers::leftoverNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");
    QTest::newRow("the save's temporary") << ".a.xml.tmp-q1W2e3" << true;
    QTest::newRow("five") << ".a.xml.tmp-q1W2e" << false;
    QTest::newRow("seven") << ".a.xml.tmp-q1W2e3r" << false;
    QTest::newRow("dot inside") << ".a.xml.tmp-q1W.e3" << false;
    QTest::newRow("not hidden") << "a.xml.tmp-q1W2e3" << false;
    QTest::newRow("other mark") << ".a.xml.TMP-q1W2e3" << false;
    QTest::newRow("the old shape") << "a.xml.q1W2e3" << false;
    QTest::newRow("a user's copy") << "a.xml.orig01" << false;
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
