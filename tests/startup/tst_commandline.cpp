/*
 * Tests the command-line answers, first in-process and then against the built program. answers()
 * calls CommandLineOptions::answer with an argument list and a QTextStream, and checks three
 * things: whether it answered, the exit code it set, and what it wrote.
 * answeredWithoutWindowOrLock starts one braxolt in a private home with a display and waits until
 * its log shows startup. It then starts a second braxolt with --help or --version and no display,
 * and checks four things: the second one answers, ends with 0, reaches neither the single-instance
 * message nor the log, and leaves the first running.
 */
#include "app/CommandLineOptions.h"
#include "config/LogCollectClass.h"
#include "braxoltInstallLayout.h"
#include "e2eProgram.h"
#include "startup/childrunner.h"

#include <QtTest>

// --help and --version answer at once and end the program; everything else
// is left to the application as it was.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void answeredWithoutWindowOrLock_data();
    void answeredWithoutWindowOrLock();

private:
    // The program binary is expected in the same folder as this test executable.
    static QString program() { return QCoreApplication::applicationDirPath() + "/braxolt"; }
};

void TestCommandLine::initTestCase()
{
    // Set before any test runs, so code that reads the application name sees braxolt whatever this
    // test binary is called.
    QCoreApplication::setApplicationName("braxolt");
}

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("says");
    // Only these pieces must appear in the help, so its wording may change around them.
    const QStringList help = {"Usage: ", "--help", "--version", "--AutoUp", "[reopen]"};
    const QStringList version = {QString("braxolt %1\n").arg(BRAXOLT_VERSION)};
    QTest::newRow("--help") << QStringList{"--help"} << true << help;
    QTest::newRow("-h") << QStringList{"-h"} << true << help;
    QTest::newRow("-help") << QStringList{"-help"} << true << help;
    QTest::newRow("-?") << QStringList{"-?"} << true << help;
    QTest::newRow("--version") << QStringList{"--version"} << true << version;
    QTest::newRow("-v") << QStringList{"-v"} << true << version;
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << true << help;
    QTest::newRow("after the auto-start argument") << QStringList{"--AutoUp", "--version"} << true << version;
    // Plain starts, the auto-start argument and reopen are left to the application: nothing is
    // written and the exit code is untouched.
    QTest::newRow("no arguments") << QStringList{} << false << QStringList{};
    QTest::newRow("--AutoUp") << QStringList{"--AutoUp"} << false << QStringList{};
    QTest::newRow("reopen") << QStringList{"reopen"} << false << QStringList{};
    // Qt's own options, whose letters hold an h or a v.
    QTest::newRow("-reverse") << QStringList{"-reverse"} << false << QStringList{};
    QTest::newRow("-stylesheet") << QStringList{"-stylesheet", "a.qss"} << false << QStringList{};
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << false << QStringList{};
    QTest::newRow("unknown option") << QStringList{"--no-such-thing"} << false << QStringList{};
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, answered);
    QFETCH(QStringList, says);
    QString text;
    QTextStream out(&text);
    // Sentinel value: answer must set 0 when it answers and leave -7 otherwise.
    int exitCode = -7;
    QCOMPARE(CommandLineOptions::answer(QStringList{"braxolt"} + arguments, out, &exitCode), answered);
    QCOMPARE(exitCode, answered ? 0 : -7);
    if (!answered)
        QVERIFY2(text.isEmpty(), qPrintable(text));
    for (const QString &part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
}

void TestCommandLine::answeredWithoutWindowOrLock_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("says");
    QTest::newRow("--version") << "--version" << QByteArray("braxolt " BRAXOLT_VERSION "\n");
    // The usage line names the program by the path it was started with.
    QTest::newRow("--help") << "--help" << QByteArray("Usage: " + QFile::encodeName(program()));
}

// The real program, while another instance holds the lock, with no display
// to open: it answers, ends with 0 and starts nothing (no log line).
void TestCommandLine::answeredWithoutWindowOrLock()
{
    QFETCH(QString, argument);
    QFETCH(QByteArray, says);
    PrivateHome home;
    QProcess running;
    running.setProcessEnvironment(home.desktopEnvironment());
    running.start(program(), QStringList());
    QVERIFY(running.waitForStarted());
    const QString logPath =
        home.data.path() + "/braxolt/LogCollect/" + LogCollectClass::fileNameFor(QDate::currentDate());
    auto startLines = [&logPath]() {
        QFile f(logPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count("Start collect log:") : 0;
    };
    // Waits until the first instance has logged its start, so the second one is asked while the
    // lock is held.
    QTRY_COMPARE_WITH_TIMEOUT(startLines(), 1, 20000);

    // Without any display variable, a second instance that tried to open a window would fail
    // instead of answering.
    QProcessEnvironment headless = home.environment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        headless.remove(name);
    QProcess asked;
    asked.setProcessEnvironment(headless);
    asked.start(program(), {argument});
    QVERIFY(asked.waitForFinished(20000));
    const QByteArray out = asked.readAllStandardOutput();
    const QByteArray err = asked.readAllStandardError();
    QCOMPARE(asked.exitStatus(), QProcess::NormalExit);
    QVERIFY2(asked.exitCode() == 0, err.constData());
    QVERIFY2(out.startsWith(says), out.constData());
    // The spelling matches the message the program prints, and it must not appear: the answer
    // comes before the single-instance check.
    QVERIFY2(!err.contains("EXE already runing"), err.constData());
    // Still one start line, so the answering instance never began logging.
    QCOMPARE(startLines(), 1);
    QCOMPARE(running.state(), QProcess::Running);
    // QVERIFY2 expects an empty result here and prints it otherwise.
    const QByteArray quit = E2eProgram::quit(running);
    QVERIFY2(quit.isEmpty(), quit.constData());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
