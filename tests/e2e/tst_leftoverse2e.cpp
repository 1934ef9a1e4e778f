#include "e2eProgram.h"
#include "platform/AtomicFileWriter.h"
#include "testFile.h"

#include <QDirIterator>

#include <cstring>
#include <unistd.h>

// A save killed before its rename leaves its hidden temporary beside the
// file, and the next start of the program removes it: for a file that
// existed and for one whose first save it was, in the program's folder, in
// the folder of a device that is plugged in and of one that is not (whose
// page is never opened), and beside the autostart entry.
class TestLeftoversEndToEnd : public QObject
{
    Q_OBJECT
public:
    // The writer process: this test program started with --held-save. It
    // saves through the program's one atomic writer and waits just before
    // the rename, its temporary written, closed and locked, until killed.
    static int runHeldSave(const char *path);

private slots:
    void initTestCase();
    void deadWritersTemporaryGoneAfterOneStart_data();
    void deadWritersTemporaryGoneAfterOneStart();

private:
    QTemporaryDir m_template;
    // Under the template's data folder: the folder of the device plugged
    // in at every start, and of one that is not.
    QString m_deviceFolder;
    QString m_unpluggedFolder;
};

int TestLeftoversEndToEnd::runHeldSave(const char *path)
{
    AtomicFileWriter::setBeforeRenameHook([](const QString &temporary) {
        std::printf("%s\n", QFile::encodeName(temporary).constData());
        std::fflush(stdout);
        for (;;)
            ::pause();
    });
    return AtomicFileWriter::write(QFile::decodeName(path), "<?xml version=\"1.0\" ?>\n<Parameters />\n") ? 0 : 1;
}

namespace {

// A temporary of path left by a writer that was killed inside its save.
QString deadWritersTemporary(const QString &path)
{
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QCoreApplication::applicationFilePath(), {"--held-save", path});
    while (!writer.canReadLine()) {
        if (!writer.waitForReadyRead(20000))
            return QString();
    }
    const QString temporary = QFile::decodeName(writer.readLine().trimmed());
    writer.kill();
    writer.waitForFinished();
    return temporary;
}

} // namespace

void TestLeftoversEndToEnd::initTestCase()
{
    // One start makes the folders and files a user has after a first run.
    E2eProgram first("keyboard:VR43RGB");
    QVERIFY(first.start());
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(first.userConfig() + "VR43RGB").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                             20000);
    const QString serial = QDir(first.userConfig() + "VR43RGB").entryList(QDir::Dirs | QDir::NoDotAndDotDot).first();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(first.userConfig() + "VR43RGB/" + serial + "/zandroProFile.xml").isFile(), 20000);
    const QByteArray quit = first.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    QVERIFY(copyFolder(first.home() + "/data", m_template.filePath("data")));
    m_deviceFolder = "data/braxolt/UserConfig/VR43RGB/" + serial;
    m_unpluggedFolder = "data/braxolt/UserConfig/VR43RGB/Z9y8X7w6V5u4T3s2R1q0P9o8N7m6L5k4";
    QVERIFY(copyFolder(m_template.filePath(m_deviceFolder), m_template.filePath(m_unpluggedFolder)));
}

void TestLeftoversEndToEnd::deadWritersTemporaryGoneAfterOneStart_data()
{
    QTest::addColumn<QString>("file"); // under the program's home
    QTest::addColumn<bool>("exists");  // else its first save was cut
    const QString device = m_deviceFolder;
    for (bool exists : {true, false}) {
        const char *which = exists ? "existing file" : "first save";
        QTest::addRow("profile, %s", which) << device + "/zandroProFile.xml" << exists;
        QTest::addRow("on-board file, %s", which) << device + "/OnboardFN1ProFile.xml" << exists;
        QTest::addRow("macro file, %s", which) << "data/braxolt/UserConfig/zandroMacro.xml" << exists;
        QTest::addRow("profile of a device not plugged in, %s", which) << m_unpluggedFolder + "/zandroProFile.xml"
                                                                      << exists;
        QTest::addRow("autostart entry, %s", which) << "config/autostart/braxolt.desktop" << exists;
    }
}

void TestLeftoversEndToEnd::deadWritersTemporaryGoneAfterOneStart()
{
    QFETCH(QString, file);
    QFETCH(bool, exists);
    E2eProgram program("keyboard:VR43RGB");
    QVERIFY(copyFolder(m_template.filePath("data"), program.home() + "/data"));
    const QString path = program.home() + "/" + file;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // An on-board file is there once the user has used on-board mode, the
    // entry once the user chose to start with the system.
    if (exists && !QFileInfo::exists(path))
        QVERIFY(writeWholeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" />\n"));
    if (!exists)
        QFile::remove(path);
    const QByteArray before = readWholeFile(path);
    const QString temporary = deadWritersTemporary(path);
    QVERIFY(!temporary.isEmpty());
    QCOMPARE(QFileInfo(temporary).path(), QFileInfo(path).path());
    QCOMPARE(QFileInfo::exists(path), exists);

    QVERIFY(program.start());
    QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(temporary), qPrintable(temporary), 20000);
    // Nothing else beside it went; a file that was there is as it was.
    if (exists)
        QCOMPARE(readWholeFile(path), before);
    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--held-save") == 0)
        return TestLeftoversEndToEnd::runHeldSave(argv[2]);
    QApplication app(argc, argv);
    TestLeftoversEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leftoverse2e.moc"
