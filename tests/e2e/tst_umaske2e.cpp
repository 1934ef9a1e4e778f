#include "e2eProgram.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <sys/stat.h>
#include <unistd.h>

// The program started under umask 0277, which takes the write bits of
// every file and folder made, its owner's too: the folders it makes are
// still its own to write, so that a change is saved in the first start and
// in the next. As a user runs it: where the test runs as root, without
// root's ways past the permission bits (the program is then held to the
// owner bits of its files, as a user is to those of his own).
class TestUmaskEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void changesSavedInFirstStartAndNext();

private:
    static bool startUnderUmask(E2eProgram &program);
    // A click on one of the page's check boxes, and the profile saved with
    // it: feature (1 to 4) of its <Setting> set to "1".
    static QByteArray changeSaved(E2eProgram &program, const QPoint &box, int feature);
    // Waits until the device page shows the box: the band of the window
    // round it drawn with more than one colour (the home page has nothing
    // there), and drawn alike twice running.
    static bool waitForBoxShown(const QString &window, const QPoint &box);
    // Each folder below the program's home that is not 0700, the program's
    // folders as the umask leaves them with the owner's bits put back; and
    // the folders, one line each.
    static QString foldersNot0700(const E2eProgram &program, QStringList *folders);
    static QString profilePath(const E2eProgram &program);

    // Places in the main window (1280 x 715 at the form's sizes): the
    // device button, which shows the one keyboard's page, and two of its
    // Win Lock boxes.
    static constexpr QPoint kDeviceButton{422, 20};
    static constexpr QPoint kDisableAltF4{341, 616};
    static constexpr QPoint kDisableAltTab{544, 616};
};

bool TestUmaskEndToEnd::startUnderUmask(E2eProgram &program)
{
    QStringList arguments{"-c", "umask 0277 && exec \"$0\"", E2eProgram::bin("braxolt")};
    if (::geteuid() == 0)
        arguments = QStringList{"--bounding-set=-dac_override,-dac_read_search", "--", "sh"} + arguments;
    return program.launch(arguments) && !E2eProgram::mainWindow(program.process.processId()).isEmpty();
}

QString TestUmaskEndToEnd::profilePath(const E2eProgram &program)
{
    const QString model = program.userConfig() + "VR43RGB";
    const QStringList serials = QDir(model).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return serials.size() == 1 ? model + "/" + serials.first() + "/zandroProFile.xml" : QString();
}

QByteArray TestUmaskEndToEnd::changeSaved(E2eProgram &program, const QPoint &box, int feature)
{
    const QString window = E2eProgram::mainWindow(program.process.processId());
    if (window.isEmpty() || !E2eProgram::clickIn(window, kDeviceButton))
        return "no device button to click";
    if (!waitForBoxShown(window, box))
        return "the device page never showed the box";
    if (!E2eProgram::clickIn(window, box))
        return "no box to click";
    const QRegularExpression saved(QString("<Setting [^>]*feature%1=\"1\"").arg(feature));
    QByteArray profile;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        profile = readWholeFile(profilePath(program));
        if (saved.match(QString::fromUtf8(profile)).hasMatch())
            return QByteArray();
        QTest::qWait(100);
    }
    const int at = profile.indexOf("<Setting ");
    return "not saved: " + (at < 0 ? QByteArray("no <Setting> in the profile") : profile.mid(at, 80));
}

bool TestUmaskEndToEnd::waitForBoxShown(const QString &window, const QPoint &box)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    QImage last;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        const QImage band =
            screen->grabWindow(window.toULongLong(), box.x() - 100, box.y() - 15, 200, 30).toImage();
        bool drawn = false;
        for (int y = 0; y < band.height() && !drawn; ++y)
            for (int x = 0; x < band.width() && !drawn; ++x)
                drawn = band.pixel(x, y) != band.pixel(0, 0);
        if (drawn && band == last)
            return true;
        last = band;
        QTest::qWait(100);
    }
    return false;
}

QString TestUmaskEndToEnd::foldersNot0700(const E2eProgram &program, QStringList *folders)
{
    QStringList wrong;
    QDirIterator it(program.home(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        *folders << QDir(program.home()).relativeFilePath(path);
        struct stat st{};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 || (st.st_mode & 07777) != 0700)
            wrong << QString("%1 %2").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(folders->last());
    }
    folders->sort();
    return wrong.join(", ");
}

void TestUmaskEndToEnd::changesSavedInFirstStartAndNext()
{
    E2eProgram program("keyboard:VR43RGB", ::geteuid() == 0 ? "setpriv" : "sh");
    QVERIFY(program.isValid());
    QVERIFY(startUnderUmask(program));
    QTRY_VERIFY_WITH_TIMEOUT(!readWholeFile(profilePath(program)).isEmpty(), 20000);
    const QString serial = QFileInfo(QFileInfo(profilePath(program)).path()).fileName();
    QByteArray failure = changeSaved(program, kDisableAltF4, 2);
    QVERIFY(E2eProgram::screenshot("umask-first-start.png"));
    QVERIFY2(failure.isEmpty(), failure.constData());
    QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    // Every folder it made (the data and config homes too, which were not
    // there), however much the umask took.
    QStringList folders;
    QString wrong = foldersNot0700(program, &folders);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(folders, QStringList({"config", "config/autostart", "data", "data/braxolt", "data/braxolt/LogCollect",
                                   "data/braxolt/UserConfig", "data/braxolt/UserConfig/VR43RGB",
                                   "data/braxolt/UserConfig/VR43RGB/" + serial, "data/braxolt/dump"}));

    QVERIFY(startUnderUmask(program));
    failure = changeSaved(program, kDisableAltTab, 1);
    QVERIFY2(failure.isEmpty(), failure.constData());
    quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    // Both changes are there; the file keeps the mode the umask gave it.
    QVERIFY(QRegularExpression("<Setting feature1=\"1\" feature2=\"1\"")
                .match(QString::fromUtf8(readWholeFile(profilePath(program))))
                .hasMatch());
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(profilePath(program)).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0400));
    folders.clear();
    wrong = foldersNot0700(program, &folders);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The day's log, made by the first start, has the second's lines too.
    QCOMPARE(program.log().count("Start collect log:"), 2);
}

QTEST_MAIN(TestUmaskEndToEnd)
#include "tst_umaske2e.moc"
