#pragma once

#include "config/LogCollectClass.h"
#include "testFile.h"

#include <QSettings>
#include <QtTest>

// The real program as a user starts it, under the test's X server, with a
// home of its own and emulated devices (HIDEMU_DEVICES); every report is
// logged to reportLog(). A test ends it with quit(), as a user would; one
// still running when this goes (a test that failed half-way) is killed.
class E2eProgram
{
public:
    // program: the executable to start; the one of this build by default.
    explicit E2eProgram(const QString &devices, const QString &program = QString())
        : m_program(program.isEmpty() ? bin("braxolt") : program)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", m_home.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("HIDEMU_DEVICES", devices);
        env.insert("HIDEMU_LOG", reportLog());
        env.remove("QT_QPA_PLATFORM");
        // An instrumented build checks for leaks when the program ends by
        // itself, whatever the suite's own options say.
        QStringList asan = env.value("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
        asan << "detect_leaks=1";
        env.insert("ASAN_OPTIONS", asan.join(':'));
        process.setProcessEnvironment(env);
        // The debug stream tells what the program did.
        process.setProcessChannelMode(QProcess::SeparateChannels);
    }
    ~E2eProgram() { stop(); }

    // Gives the program a device script (HIDEMU_SCRIPT), empty at first; call
    // before starting it. Lines added with script() while it runs are played
    // at once when their time has passed ("0 0,1 unplug").
    void useScript()
    {
        QFile(scriptPath()).open(QIODevice::WriteOnly);
        setEnvironment("HIDEMU_SCRIPT", scriptPath());
    }
    // One more variable of the program's environment; call before starting it.
    void setEnvironment(const QString &name, const QString &value)
    {
        QProcessEnvironment env = process.processEnvironment();
        env.insert(name, value);
        process.setProcessEnvironment(env);
    }
    bool script(const QByteArray &lines)
    {
        QFile file(scriptPath());
        return file.open(QIODevice::Append) && file.write(lines) == lines.size();
    }
    QString scriptPath() const { return m_home.path() + "/devices.script"; }
    // The program's sanitizer reports go to its debug stream, where quit()
    // reads them, in place of the files of a sanitizer build's tests
    // (log_path): for a program that cannot write files, whose report file
    // would stay empty. A pipe knows no file-size limit. The sanitizers take
    // the last log_path they read, in any of their three variables; call
    // before starting it.
    void reportSanitizersToOutput()
    {
        QProcessEnvironment env = process.processEnvironment();
        for (const char *variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            const QString options = env.value(variable);
            env.insert(variable, options + (options.isEmpty() ? "" : ":") + "log_path=stderr");
        }
        process.setProcessEnvironment(env);
    }

    // Starts it and waits until the main window is built; false on failure.
    bool start(const QStringList &arguments = {})
    {
        if (!launch(arguments))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            if (log().contains("--------------------END DMainWidget INIT:"))
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    // Starts it without waiting for any window.
    bool launch(const QStringList &arguments = {})
    {
        process.start(m_program, arguments);
        const bool started = process.waitForStarted();
        m_pid = process.processId();
        return started;
    }
    void stop()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Ends the program as its user does, by its main window's close button
    // (without a system tray, as on the test's X server, close quits), and
    // waits for it to end by itself: empty when it did so with exit code 0
    // and no sanitizer report, otherwise what went wrong. Only such an end
    // runs an instrumented build's leak check: a killed program leaks
    // unseen.
    QByteArray quit(int ms = kQuitMs) { return quit(process, ms); }
    // The same for a program a test started by itself, under the X server
    // of the test's environment.
    static QByteArray quit(QProcess &program, int ms = kQuitMs)
    {
        const qint64 pid = program.processId();
        const QString main = mainWindow(pid);
        if (main.isEmpty() || !clickIn(main, kCloseButton)) {
            // One that ended before says how.
            const QByteArray ended = hasEnded(program, 0) ? endedCleanly(program, pid, 0) : QByteArray();
            return ended.isEmpty() ? "no main window to close" : "no main window to close: " + ended;
        }
        return endedCleanly(program, pid, ms);
    }
    // Waits for a program to end by itself (ms): empty when it exited with
    // status 0 and its sanitizers reported nothing, leaks included;
    // otherwise the report, or the exit and the end of its debug output.
    // Leaves the output unread. pid: the program's, taken while it ran.
    static QByteArray endedCleanly(QProcess &program, qint64 pid, int ms = kQuitMs)
    {
        const bool ended = hasEnded(program, ms);
        const QProcess::ProcessChannel channel = program.readChannel();
        program.setReadChannel(QProcess::StandardError);
        const QByteArray debug = program.peek(program.bytesAvailable());
        program.setReadChannel(channel);
        // A program given no environment of its own has the test's.
        const QProcessEnvironment environment = program.processEnvironment().isEmpty()
            ? QProcessEnvironment::systemEnvironment()
            : program.processEnvironment();
        const QByteArray report = sanitizerReport(environment, pid, debug);
        if (!report.isEmpty())
            return report;
        if (!ended)
            return "still running after " + QByteArray::number(ms) + " ms";
        if (program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0)
            return QByteArray();
        return (program.exitStatus() == QProcess::NormalExit ? "exit code " + QByteArray::number(program.exitCode())
                                                             : QByteArray("crashed"))
            + ", debug output ending:\n" + debug.right(3000);
    }
    // Whether a program has ended, waiting for it up to ms; one whose end a
    // test's event loop took in already has too.
    static bool hasEnded(QProcess &program, int ms)
    {
        return program.state() == QProcess::NotRunning || program.waitForFinished(ms);
    }
    // Closes the message box the program shows, as its user does (Return
    // on it), and waits for the program to end: empty when it did, else
    // what went wrong.
    static QByteArray answerBox(QProcess &program)
    {
        const QString box = window({"--all", "--pid", QString::number(program.processId()), "--name", "^BRAXOLT$"});
        if (box.isEmpty())
            return "no box shown";
        // A key pressed before the box takes keys is lost: again until it goes.
        for (int tries = 0; tries < 20 && program.state() == QProcess::Running; ++tries) {
            run("xdotool", {"windowfocus", "--sync", box, "key", "Return"});
            program.waitForFinished(1000);
        }
        return hasEnded(program, 20000) ? QByteArray() : "still running with its box answered";
    }
    // The program's main window, waiting for it to show; empty if none.
    static QString mainWindow(qint64 pid)
    {
        return window({"--all", "--pid", QString::number(pid), "--name", "^BRAXOLT$"});
    }
    // A user setting as the settings dialog leaves it, for a program not yet
    // started.
    void setUserSetting(const QString &key, const QVariant &value)
    {
        QSettings settings(userConfig() + "ZandroConfig.ini", QSettings::IniFormat);
        settings.setValue(key, value);
    }
    // The first sanitizer report of the program, from the start of its line:
    // in its output (given), or in the file the sanitizers wrote for it when
    // its environment sends their reports to files (log_path, as the tests of
    // a sanitizer build do). Empty when there is none (always, for a build
    // without sanitizers).
    QByteArray sanitizerReport(const QByteArray &output) const
    {
        return sanitizerReport(process.processEnvironment(), m_pid, output);
    }
    // The same for any process started with this environment.
    static QByteArray sanitizerReport(const QProcessEnvironment &environment, qint64 pid, const QByteArray &output)
    {
        const QByteArray inOutput = sanitizerReportIn(output);
        if (!inOutput.isEmpty())
            return inOutput;
        const QString path = sanitizerLogPath(environment);
        if (path.isEmpty() || pid <= 0)
            return QByteArray();
        // <log_path>.<pid>, or <log_path>.<program>.<pid> with log_exe_name.
        const QFileInfo prefix(path);
        const QString suffix = "." + QString::number(pid);
        for (const QFileInfo &file : prefix.dir().entryInfoList({prefix.fileName() + ".*"}, QDir::Files)) {
            if (file.fileName().endsWith(suffix)) {
                const QByteArray report = sanitizerReportIn(readWholeFile(file.filePath()));
                return report.isEmpty() ? "in " + QFile::encodeName(file.filePath()) : report;
            }
        }
        return QByteArray();
    }
    // The first sanitizer report in a text, from the start of its line.
    static QByteArray sanitizerReportIn(const QByteArray &output)
    {
        int first = -1;
        for (const char *start : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                                  "WARNING: ThreadSanitizer"}) {
            const int at = output.indexOf(start);
            if (at >= 0 && (first < 0 || at < first))
                first = at;
        }
        return first < 0 ? QByteArray() : output.mid(output.lastIndexOf('\n', first) + 1, 8000);
    }
    // The log_path the sanitizers of a program with this environment write
    // to; they read their variables in this order, a later one winning.
    // Options are separated by ':' or blanks, a value may be quoted.
    static QString sanitizerLogPath(const QProcessEnvironment &env)
    {
        QString path;
        for (const char *variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            const QString options = env.value(variable);
            int at = 0;
            while (at < options.size()) {
                if (QStringLiteral(" ,:\n\t\r").contains(options.at(at))) {
                    ++at;
                    continue;
                }
                const int equals = options.indexOf('=', at);
                if (equals < 0)
                    break;
                const QString name = options.mid(at, equals - at);
                at = equals + 1;
                QString value;
                if (at < options.size() && (options.at(at) == '\'' || options.at(at) == '"')) {
                    const int close = options.indexOf(options.at(at), at + 1);
                    if (close < 0)
                        break;
                    value = options.mid(at + 1, close - at - 1);
                    at = close + 1;
                } else {
                    const int start = at;
                    while (at < options.size() && !QStringLiteral(" ,:\n\t\r").contains(options.at(at)))
                        ++at;
                    value = options.mid(start, at - start);
                }
                if (name == "log_path")
                    path = value;
            }
        }
        // stdout and stderr are outputs, not files.
        return path == "stdout" || path == "stderr" ? QString() : path;
    }

    bool isValid() const { return m_home.isValid(); }
    QString home() const { return m_home.path(); }
    QString reportLog() const { return m_home.path() + "/reports.log"; }
    QString userConfig() const { return m_home.path() + "/data/braxolt/UserConfig/"; }
    // The program's own log file of today.
    QByteArray log() const
    {
        return readWholeFile(m_home.path() + "/data/braxolt/LogCollect/"
                             + LogCollectClass::fileNameFor(QDate::currentDate()));
    }
    QByteArray reports() const { return readWholeFile(reportLog()); }

    static QString bin(const QString &name) { return QCoreApplication::applicationDirPath() + "/" + name; }
    // A picture of the screen in the test's working folder.
    static bool screenshot(const QString &name) { return run(bin("screenshot"), {QDir::currentPath() + "/" + name}); }
    // A click at a place of the screen (the main window sits at 0, 0).
    static bool click(const QPoint &at)
    {
        return QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                             "click", "1"}) == 0;
    }
    // A click at a place of one window, wherever it sits.
    static bool clickIn(const QString &window, const QPoint &at)
    {
        return run("xdotool", {"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                               "click", "1"});
    }
    // The first visible window that `xdotool search` finds with these
    // criteria, waiting for it; empty if none.
    static QString window(const QStringList &criteria)
    {
        QByteArray found;
        if (!run("xdotool", QStringList({"search", "--sync", "--onlyvisible"}) + criteria, &found))
            return QString();
        return QString::fromLatin1(found.trimmed().split('\n').first());
    }
    QString window() const { return window({"--pid", QString::number(process.processId())}); }
    // Runs a tool to its end; false when it fails or takes over 20 s.
    static bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
    {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return false;
        if (out)
            *out = p.readAllStandardOutput();
        return true;
    }

    QProcess process;
    // The main window's close button, at the window's form size.
    static constexpr QPoint kCloseButton{1259, 21};
    // Time for a program to end once told to quit: the leak check of an
    // instrumented build takes a while.
    static constexpr int kQuitMs = 90000;

private:
    QString m_program;
    QTemporaryDir m_home;
    qint64 m_pid = 0;
};
