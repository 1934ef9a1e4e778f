#pragma once

#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the test's own, with one null sink "testsink" and a
// private runtime folder, so nothing of the machine's audio is touched. The
// environment of the test process is pointed at it (the server, and every
// client started after it, find it there). Stopped by its pid.
class PulseTestServer
{
public:
    PulseTestServer();
    ~PulseTestServer();

    // False with a reason in error() when the server cannot run here.
    bool start();
    void stop();
    bool isRunning() const { return m_pid > 0; }
    QString error() const { return m_error; }
    qint64 pid() const { return m_pid; }
    // Runs pactl against this server; true when it exits with 0.
    bool pactl(const QStringList &arguments);
    // A WAV file of 16-bit stereo at 44100 Hz: `hz` on the left channel at
    // `scale` of full scale, silence on the right.
    QString writeToneFile(double hz, double scale, double seconds);

private:
    QTemporaryDir m_dir;
    qint64 m_pid = 0;
    QString m_error;
};
