#pragma once

#include "app/LogCollectClass.h"

#include <QtTest>

// The real program as a user starts it, under the test's X server, with a
// home of its own and emulated devices (HIDEMU_DEVICES); every report is
// logged to reportLog(). Killed when it goes.
class E2eProgram
{
public:
    explicit E2eProgram(const QString &devices)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", m_home.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("HIDEMU_DEVICES", devices);
        env.insert("HIDEMU_LOG", reportLog());
        env.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(env);
        // The debug stream tells what the program did.
        process.setProcessChannelMode(QProcess::SeparateChannels);
    }
    ~E2eProgram() { stop(); }

    // Starts it and waits until the main window is built; false on failure.
    bool start()
    {
        process.start(bin("braxolt"), QStringList());
        if (!process.waitForStarted())
            return false;
        const QString logPath =
            m_home.path() + "/data/braxolt/LogCollect/" + LogCollectClass::fileNameFor(QDate::currentDate());
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            QFile f(logPath);
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains("--------------------END DMainWidget INIT:"))
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    void stop()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QString home() const { return m_home.path(); }
    QString reportLog() const { return m_home.path() + "/reports.log"; }
    QString userConfig() const { return m_home.path() + "/data/braxolt/UserConfig/"; }

    static QString bin(const QString &name) { return QCoreApplication::applicationDirPath() + "/" + name; }
    // A picture of the screen in the test's working folder.
    static bool screenshot(const QString &name)
    {
        return QProcess::execute(bin("screenshot"), {QDir::currentPath() + "/" + name}) == 0;
    }
    // A click at a place of the screen (the main window sits at 0, 0).
    static bool click(const QPoint &at)
    {
        return QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                             "click", "1"}) == 0;
    }

    QProcess process;

private:
    QTemporaryDir m_home;
};
