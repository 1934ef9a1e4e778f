#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <unistd.h>

// Runs a program in a private home: its own XDG data, config and runtime
// folders, so settings, logs, dumps, the autostart entry and the
// single-instance lock never touch the user's.
struct PrivateHome
{
    QTemporaryDir data;
    QTemporaryDir config;
    QTemporaryDir runtime;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data.path());
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LC_ALL", "C");
        return env;
    }
    // The same, but windows go to the X server the test runs under, where a
    // click on the close button can end the program as a user does.
    QProcessEnvironment desktopEnvironment() const
    {
        QProcessEnvironment env = environment();
        env.remove("QT_QPA_PLATFORM");
        return env;
    }
};

// Starts program as a user would: where the test runs as root, without
// root's ways past the permission bits of files (the program is then held
// to its files' owner bits, as a user is to those of his own).
inline void startAsUser(QProcess &process, const QString &program, const QStringList &arguments)
{
    if (::geteuid() == 0)
        process.start("setpriv", QStringList{"--bounding-set=-dac_override,-dac_read_search", "--", program} + arguments);
    else
        process.start(program, arguments);
}
