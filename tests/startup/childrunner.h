#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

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
};
