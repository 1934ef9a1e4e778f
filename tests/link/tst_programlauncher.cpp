#include "platform/FileSizeSignal.h"
#include "platform/ProgramLauncher.h"
#include "platform/RecordingProgramLauncher.h"
#include "platform/SettingsToolLauncher.h"
#include "signalMask.h"
#include "testFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

class tst_programlauncher : public QObject
{
    Q_OBJECT

private slots:
    void startsAnExecutableWithoutAShell_data();
    void startsAnExecutableWithoutAShell();
    void missingPathStartsNothing_data();
    void missingPathStartsNothing();
    void testDoubleTakesOver();
    void startedProgramsStopAtTheFileSizeLimit_data();
    void startedProgramsStopAtTheFileSizeLimit();
};

void tst_programlauncher::startsAnExecutableWithoutAShell_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("tool");
    QTest::newRow("blanks") << QStringLiteral("my tool");
    QTest::newRow("shell characters") << QStringLiteral("a;touch injected;b $(x) `y` & |");
}

void tst_programlauncher::startsAnExecutableWithoutAShell()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString program = dir.filePath(name);
    const QString marker = dir.filePath(QStringLiteral("ran"));
    {
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$#\" > \"" + QFile::encodeName(marker) + "\"\n");
    }
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(ProgramLauncher().launch(program));
    // Started with no arguments at all.
    auto contents = [&marker] {
        QFile ran(marker);
        return ran.open(QIODevice::ReadOnly) ? ran.readAll() : QByteArray();
    };
    QTRY_COMPARE(contents(), QByteArray("0\n"));
    // The name was never split or interpreted.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("injected"))));
    QVERIFY(!QFile::exists(QStringLiteral("injected")));
}

void tst_programlauncher::missingPathStartsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/dir/tool");
}

void tst_programlauncher::missingPathStartsNothing()
{
    QFETCH(QString, path);
    QVERIFY(!ProgramLauncher().launch(path));
}

void tst_programlauncher::testDoubleTakesOver()
{
    RecordingProgramLauncher recorder;
    ProgramLauncher *desktop = ProgramLauncher::instance();
    ProgramLauncher::setInstance(&recorder);
    QCOMPARE(ProgramLauncher::instance(), &recorder);
    ProgramLauncher::instance()->launch(QStringLiteral("/x/y z"));
    QCOMPARE(recorder.launched(), QStringList{QStringLiteral("/x/y z")});
    ProgramLauncher::setInstance(nullptr);
    QCOMPARE(ProgramLauncher::instance(), desktop);
}

void tst_programlauncher::startedProgramsStopAtTheFileSizeLimit_data()
{
    QTest::addColumn<QString>("starter");
    QTest::newRow("program on a key") << QStringLiteral("key");
    QTest::newRow("desktop settings tool") << QStringLiteral("settings");
}

// The program catches SIGXFSZ so that its own writes past a file-size limit
// fail instead of ending it; what it starts must not inherit that, but be
// stopped at the limit by the default action: the signal is not among the
// ones the started program ignores.
void tst_programlauncher::startedProgramsStopAtTheFileSizeLimit()
{
    QFETCH(QString, starter);
    // As the program sets itself up at start.
    QVERIFY(FileSizeSignal::catchQuietly());

    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("status"));
    const QString program = dir.filePath(starter == QLatin1String("key") ? QStringLiteral("tool")
                                                                          : QStringLiteral("xfce4-mouse-settings"));
    // It copies its own status, then marks the copy whole. Shell builtins
    // only: it runs whatever PATH says.
    const QByteArray quoted = "\"" + QFile::encodeName(report) + "\"";
    QVERIFY(writeWholeFile(program, "#!/bin/sh\nwhile IFS= read -r line; do echo \"$line\"; done < /proc/$$/status > "
                                        + quoted + "\necho end >> " + quoted + "\n"));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (starter == QLatin1String("key")) {
        QVERIFY(ProgramLauncher().launch(program));
    } else {
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()));
        const bool opened = SettingsToolLauncher().open(SettingsToolLauncher::MouseSettings);
        qputenv("PATH", oldPath);
        QVERIFY(opened);
    }
    QTRY_VERIFY(readWholeFile(report).endsWith("end\n"));
    quint64 ignored = 0;
    QVERIFY(SignalMask::read(readWholeFile(report), "SigIgn", &ignored));
    QVERIFY2(!SignalMask::has(ignored, SIGXFSZ), "the started program ignores SIGXFSZ");

    // Here a write past the limit still fails, and the process goes on.
    const QString file = dir.filePath(QStringLiteral("limited"));
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const ssize_t written = ::write(fd, "x", 1);
    const int error = errno;
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::close(fd);
    QCOMPARE(written, ssize_t(-1));
    QCOMPARE(error, EFBIG);
}

QTEST_MAIN(tst_programlauncher)
#include "tst_programlauncher.moc"
