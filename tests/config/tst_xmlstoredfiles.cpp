// How the store meets files it must not trust and saves that cannot land:
// the nesting measure against what TinyXML really builds, the refusals
// before the parser, every way a save can fail, and the reuse of what was
// parsed.
#include "config/xmlFileCache.h"
#include "config/xmlInterface.h"
#include "config/xmlNestingDepth.h"
#include "config/xmlSaveBatch.h"
#include "config/xmlSaveWatch.h"
#include "platform/AtomicFileWriter.h"
#include "fileSizeLimit.h"
#include "xmlTestFiles.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <tinyxml.h>

#include <functional>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The parser's own table of UTF-8 sequence lengths.
struct ParserTables : TiXmlBase
{
    static int sequenceLength(unsigned char lead) { return utf8ByteTable[lead]; }
};

int elementDepth(const TiXmlNode *node)
{
    int deepest = 0;
    for (const TiXmlNode *child = node->FirstChild(); child; child = child->NextSibling())
        deepest = std::max(deepest, elementDepth(child));
    return node->ToElement() ? deepest + 1 : deepest;
}

// The nesting TinyXML itself builds from text, whether or not it ends in
// an error (what it linked before the error is what it recursed through).
int parsedDepth(const QByteArray &text)
{
    QByteArray padded = text;
    padded.append(QByteArray(16, '\0'));
    TiXmlDocument document;
    document.Parse(padded.constData(), nullptr, TIXML_DEFAULT_ENCODING);
    return elementDepth(&document);
}

QByteArray repeated(const QByteArray &unit, int n)
{
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += unit;
    return text;
}

const QByteArray kProfile = xmlDeclaration()
                            + "<Parameters profileIndex=\"1\">\n    <config index=\"1\" name=\"Profile1\" />\n"
                              "</Parameters>\n";

bool runsAsRoot()
{
    return ::geteuid() == 0;
}

// Runs fn where folder may be read but not written, and gives its result.
// Root passes every permission check: fn then runs in a child process of
// another user.
bool runWithoutWriteAccess(const QString &folder, const std::function<bool()> &fn)
{
    if (!runsAsRoot()) {
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        const bool ok = fn();
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        return ok;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && fn();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestXmlStoredFiles : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void nestingIsNeverUnderstated_data();
    void nestingIsNeverUnderstated();
    void deepFileIsRefusedBeforeTheParser();
    void lineEndsAndZeroAsTheLoaderReads_data();
    void lineEndsAndZeroAsTheLoaderReads();
    void parserStepsOverAsciiByteByByte();

    void refusedFiles_data();
    void refusedFiles();

    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void unclaimedFailuresAreHeard();
    void unsyncedFolderAfterTheRenameIsASave();
    void changeWithoutUsableFileIsTold_data();
    void changeWithoutUsableFileIsTold();

    void savedDocumentIsNotReadAgain();
};

void TestXmlStoredFiles::cleanup()
{
    AtomicFileWriter::setFailAfterBytes(-1);
    AtomicFileWriter::setFolderSyncError(0);
    xmlSaveWatch::setListener({});
}

void TestXmlStoredFiles::nestingIsNeverUnderstated_data()
{
    // Each unit opens one element and hides something that looks like a
    // close in a place where TinyXML does not take it as one.
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QByteArray>("tail");
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";
    const QByteArray ends = QByteArray("</a>").repeated(40);
    QTest::newRow("plain") << QByteArray() << QByteArray("<a>") << ends;
    QTest::newRow("empty elements beside") << QByteArray() << QByteArray("<a><b/><c x='1' />") << ends;
    QTest::newRow("text with />") << QByteArray() << QByteArray("<a>/>") << ends;
    QTest::newRow("comment with an end tag") << QByteArray() << QByteArray("<a><!--</a>-->") << ends;
    QTest::newRow("quoted value with end tags") << QByteArray() << QByteArray("<a b=\"/></a>\" c='</a>'>") << ends;
    QTest::newRow("CDATA with an end tag") << QByteArray() << QByteArray("<a><![CDATA[</a>]]>") << ends;
    QTest::newRow("declaration with a quoted >") << QByteArray() << QByteArray("<a><?xml version=\"></a>\" ?>") << ends;
    QTest::newRow("unknown markup runs to the first >") << QByteArray() << QByteArray("<a><!x </a>") << ends;
    QTest::newRow("multi-byte character over </") << utf8 << QByteArray("<a>x\xE0</") << ends;
    QTest::newRow("multi-byte character in a value") << utf8 << QByteArray("<a b=\"\xE0\"/>\">") << ends;
    QTest::newRow("CR LF inside a character") << utf8 << QByteArray("<a>x\xE0\r\n</") << ends;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") << QByteArray("<a>x\xF0</a") << ends;
    // The parser keeps an element it could not finish reading.
    QTest::newRow("cut short inside a tag") << QByteArray() << QByteArray("<a>")
                                           << QByteArray("<b c=\"x\0\">", 8) + ends;
}

void TestXmlStoredFiles::nestingIsNeverUnderstated()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, unit);
    QFETCH(QByteArray, tail);
    const int n = 40;
    const QByteArray text = xmlNestingDepth::normalised(prefix + repeated(unit, n) + tail);
    const int built = parsedDepth(text);
    // The case must really nest, or it shows nothing.
    QVERIFY2(built >= n, qPrintable(QString::number(built)));
    QVERIFY2(xmlNestingDepth::measure(text) >= built,
             qPrintable(QStringLiteral("measured %1, built %2").arg(xmlNestingDepth::measure(text)).arg(built)));
}

void TestXmlStoredFiles::deepFileIsRefusedBeforeTheParser()
{
    // 100,000 levels overflow the stack in TinyXML's recursive parser.
    const int n = 100000;
    const QByteArray text = xmlDeclaration() + repeated("<a>", n) + repeated("</a>", n);
    QElapsedTimer clock;
    clock.start();
    xmlFileCache::Verdict verdict = xmlFileCache::Verdict::Usable;
    QVERIFY(!xmlFileCache::parse(text, &verdict));
    QCOMPARE(verdict, xmlFileCache::Verdict::TooDeep);
    QVERIFY(clock.elapsed() < 1000);

    // At the limit a file still loads.
    const int limit = xmlNestingDepth::maxDepth;
    QVERIFY(xmlFileCache::parse(repeated("<a>", limit) + repeated("</a>", limit), &verdict));
    QCOMPARE(verdict, xmlFileCache::Verdict::Usable);
}

void TestXmlStoredFiles::lineEndsAndZeroAsTheLoaderReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("nothing to change") << QByteArray("<a>\n</a>") << QByteArray("<a>\n</a>");
    QTest::newRow("CR LF") << QByteArray("<a>\r\n<b/>\r\n</a>") << QByteArray("<a>\n<b/>\n</a>");
    QTest::newRow("lone CR, CR at the end") << QByteArray("<a>\r<b/>\r") << QByteArray("<a>\n<b/>\n");
    QTest::newRow("CR CR LF") << QByteArray("x\r\r\ny") << QByteArray("x\n\ny");
    QTest::newRow("zero ends the text") << QByteArray("<a>\r\n\0</a>\r", 10) << QByteArray("<a>\n");
    QTest::newRow("zero first") << QByteArray("\0<a/>", 5) << QByteArray();
}

// What TinyXML's loader hands its parser: line ends made LF, the text up to
// the first zero byte.
void TestXmlStoredFiles::lineEndsAndZeroAsTheLoaderReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    QCOMPARE(xmlNestingDepth::normalised(bytes), text);
}

// The nesting walk steps over ASCII a byte at a time without the parser's
// table of sequence lengths: the table must say the same.
void TestXmlStoredFiles::parserStepsOverAsciiByteByByte()
{
    for (int c = 0; c < 0x80; ++c)
        QCOMPARE(ParserTables::sequenceLength(static_cast<unsigned char>(c)), 1);
}

void TestXmlStoredFiles::refusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("verdict");
    QTest::newRow("empty") << "empty" << int(xmlFileCache::Verdict::Malformed);
    QTest::newRow("truncated") << "truncated" << int(xmlFileCache::Verdict::Malformed);
    QTest::newRow("not XML") << "text" << int(xmlFileCache::Verdict::Malformed);
    QTest::newRow("nested too deep") << "deep" << int(xmlFileCache::Verdict::TooDeep);
    QTest::newRow("larger than the limit") << "large" << int(xmlFileCache::Verdict::TooLarge);
    QTest::newRow("a FIFO") << "fifo" << int(xmlFileCache::Verdict::NotAFile);
    QTest::newRow("a folder") << "folder" << int(xmlFileCache::Verdict::NotAFile);
    QTest::newRow("missing") << "missing" << int(xmlFileCache::Verdict::Missing);
}

void TestXmlStoredFiles::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, verdict);
    xmlTestFiles files;
    const QString file = files.path("p.xml");
    const QByteArray name = QFile::encodeName(file);
    if (kind == "empty")
        files.write("p.xml", QByteArray());
    else if (kind == "truncated")
        files.write("p.xml", kProfile.left(kProfile.size() / 2));
    else if (kind == "text")
        files.write("p.xml", "profileIndex=1\n");
    else if (kind == "deep")
        files.write("p.xml", repeated("<a>", 10000));
    else if (kind == "large")
        files.write("p.xml", kProfile + QByteArray(int(xmlFileCache::maxFileBytes), ' '));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(file));

    // Readers give their defaults at once (a FIFO with no writer must not
    // block), writers store nothing and say so.
    QElapsedTimer clock;
    clock.start();
    xmlFileCache::Verdict seen = xmlFileCache::Verdict::Usable;
    QVERIFY(!xmlFileCache::load(file, &seen));
    QCOMPARE(int(seen), verdict);
    xmlInterface store;
    QCOMPARE(store.GetProfileIndex(name.toStdString()), 1);
    QVERIFY(!store.SetProfileIndex(name.toStdString(), 3));
    QVERIFY(clock.elapsed() < 2000);
    if (kind == "missing")
        QVERIFY(!QFile::exists(file));
}

void TestXmlStoredFiles::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("the write itself fails") << "write";
    QTest::newRow("a file-size limit, as a full disk") << "limit";
    QTest::newRow("a folder the user may not write") << "read-only";
}

void TestXmlStoredFiles::failedSaveKeepsOldFile()
{
    QFETCH(QString, way);
    xmlTestFiles files;
    const std::string path = files.write("p.xml", kProfile);
    xmlInterface store;
    QCOMPARE(store.GetProfileIndex(path), 1);

    if (way != "read-only" || !runsAsRoot())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XML save failed .*p\\.xml"));
    // A name long enough that the new file cannot fit where the old one did.
    const std::string longName(400, 'x');
    auto change = [&] {
        xmlSaveWatch watch;
        const bool stored = store.SetConfigInfo(path, "1", longName.c_str(), "", "");
        return !stored && watch.failed();
    };
    bool failedAsSaid = false;
    if (way == "write") {
        AtomicFileWriter::setFailAfterBytes(kProfile.size());
        failedAsSaid = change();
    } else if (way == "limit") {
        FileSizeLimit limit(rlim_t(kProfile.size()));
        failedAsSaid = change();
    } else {
        failedAsSaid = runWithoutWriteAccess(QFileInfo(files.path("p.xml")).path(), change);
    }
    QVERIFY(failedAsSaid);
    QCOMPARE(files.read("p.xml"), kProfile);
    QCOMPARE(files.entries(), QStringList({"p.xml"}));
    // The store reads back what the disk holds, not the edit that missed it.
    profileConfigInfo config{};
    store.GetConfigInfo(path, "1", &config);
    QCOMPARE(QString::fromUtf8(config.name), QStringLiteral("Profile1"));
}

void TestXmlStoredFiles::unclaimedFailuresAreHeard()
{
    xmlTestFiles files;
    const std::string path = files.write("p.xml", kProfile);
    QStringList heard;
    xmlSaveWatch::setListener([&](const QString &file) { heard << QFileInfo(file).fileName(); });
    xmlSaveWatch::claimAll();
    xmlInterface store;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XML save failed"));
    AtomicFileWriter::setFailAfterBytes(0);
    {
        // A batch's save happens when it ends; its failure still counts.
        xmlSaveWatch watch;
        {
            xmlSaveBatch batch(path);
            QVERIFY(store.SetProfileIndex(path, 2));
        }
        QVERIFY(watch.failed());
    }
    QCOMPARE(heard, QStringList({"p.xml"}));
    QVERIFY(xmlSaveWatch::hasUnclaimed());
    xmlSaveWatch::claimAll();
    QVERIFY(!xmlSaveWatch::hasUnclaimed());
    QCOMPARE(store.GetProfileIndex(path), 1);
}

void TestXmlStoredFiles::unsyncedFolderAfterTheRenameIsASave()
{
    // Once the new file is in place every reader gets it: a folder that
    // then fails to sync is logged, and the change is neither told as lost
    // nor read back from the disk.
    xmlTestFiles files;
    const std::string path = files.write("p.xml", kProfile);
    xmlInterface store;
    QCOMPARE(store.GetProfileIndex(path), 1);
    xmlSaveWatch::claimAll();
    AtomicFileWriter::setFolderSyncError(EIO);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Saved .*p\\.xml, but its folder could not be synced: "));
    xmlSaveWatch watch;
    QVERIFY(store.SetProfileIndex(path, 3));
    QVERIFY(!watch.failed());
    QVERIFY(!xmlSaveWatch::hasUnclaimed());
    const quint64 reads = xmlFileCache::fileReads();
    QCOMPARE(store.GetProfileIndex(path), 3);
    QCOMPARE(xmlFileCache::fileReads(), reads);
    QVERIFY(files.read("p.xml").contains("profileIndex=\"3\""));
    QCOMPARE(files.entries(), QStringList({"p.xml"}));
}

void TestXmlStoredFiles::changeWithoutUsableFileIsTold_data()
{
    QTest::addColumn<QString>("file"); // what is at the path; "none": nothing
    QTest::newRow("no file (its folder could not be made)") << "none";
    QTest::newRow("not XML") << "text";
    QTest::newRow("empty") << "empty";
    QTest::newRow("a folder in its place") << "folder";
}

void TestXmlStoredFiles::changeWithoutUsableFileIsTold()
{
    QFETCH(QString, file);
    xmlTestFiles files;
    const QString path = files.path("p.xml");
    if (file == "text")
        files.write("p.xml", "not a profile");
    else if (file == "empty")
        files.write("p.xml", "");
    else if (file == "folder")
        QVERIFY(QDir().mkpath(path));
    const QStringList entries = files.entries();
    const QByteArray bytes = files.read("p.xml");
    QStringList heard;
    xmlSaveWatch::setListener([&](const QString &failed) { heard << QFileInfo(failed).fileName(); });
    xmlInterface store;
    // Every change, not only the first, is a failure of its own.
    for (int n = 1; n <= 3; ++n) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XML save failed .*p\\.xml"));
        xmlSaveWatch watch;
        QVERIFY(!store.SetLightOpenStatus(QFile::encodeName(path).toStdString(), "1", n % 2));
        QVERIFY(watch.failed());
        QCOMPARE(heard.size(), n);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XML save failed .*p\\.xml"));
    QVERIFY(!store.CopyConfigToFileAsNew(QFile::encodeName(path).toStdString(),
                                         files.write("source.xml", kProfile), "1"));
    QCOMPARE(heard.last(), QStringLiteral("p.xml"));
    // Nothing is made or changed where the file should be.
    QStringList expected = entries;
    expected << "source.xml";
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(files.entries(), expected);
    QCOMPARE(files.read("p.xml"), bytes);
    xmlSaveWatch::claimAll();
}

void TestXmlStoredFiles::savedDocumentIsNotReadAgain()
{
    xmlTestFiles files;
    const std::string path = files.write("p.xml", kProfile);
    xmlInterface store;
    // The file was written by hand an instant ago: until the first save of
    // the store's own, a second change in the same instant could go unseen,
    // so the bytes are still looked at.
    QVERIFY(store.SetProfileIndex(path, 2));
    const quint64 reads = xmlFileCache::fileReads();
    for (int i = 3; i < 12; ++i) {
        QVERIFY(store.SetProfileIndex(path, i));
        QCOMPARE(store.GetProfileIndex(path), i);
    }
    QCOMPARE(xmlFileCache::fileReads(), reads);
    QVERIFY(files.read("p.xml").contains("profileIndex=\"11\""));
}

QTEST_GUILESS_MAIN(TestXmlStoredFiles)
#include "tst_xmlstoredfiles.moc"
