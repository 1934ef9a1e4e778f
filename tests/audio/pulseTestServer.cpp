#include "pulseTestServer.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cmath>
#include <csignal>

PulseTestServer::PulseTestServer()
{
    const QByteArray root = m_dir.path().toLocal8Bit();
    qputenv("XDG_RUNTIME_DIR", root);
    qputenv("PULSE_RUNTIME_PATH", root + "/pulse");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("HOME", root);
    qunsetenv("PULSE_SERVER");
}

PulseTestServer::~PulseTestServer()
{
    stop();
}

bool PulseTestServer::start()
{
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start("pulseaudio", {"--daemonize=yes", "-n", "--exit-idle-time=-1",
                                "--load=module-null-sink sink_name=testsink",
                                "--load=module-native-protocol-unix"});
    if (!server.waitForStarted(5000)) {
        m_error = "pulseaudio cannot be started: " + server.errorString();
        return false;
    }
    if (!server.waitForFinished(20000) || server.exitCode() != 0) {
        m_error = "pulseaudio did not come up: " + QString::fromLocal8Bit(server.readAll());
        server.kill();
        return false;
    }
    QFile pidFile(m_dir.path() + "/pulse/pid");
    if (!pidFile.open(QIODevice::ReadOnly)) {
        m_error = "pulseaudio wrote no pid file";
        return false;
    }
    m_pid = pidFile.readAll().trimmed().toLongLong();
    if (m_pid <= 0) {
        m_error = "pulseaudio wrote no pid";
        return false;
    }
    return true;
}

void PulseTestServer::stop()
{
    if (m_pid <= 0)
        return;
    const pid_t pid = static_cast<pid_t>(m_pid);
    m_pid = 0;
    ::kill(pid, SIGTERM);
    QElapsedTimer t;
    t.start();
    while (::kill(pid, 0) == 0 && t.elapsed() < 5000)
        QThread::msleep(10);
    if (::kill(pid, 0) == 0)
        ::kill(pid, SIGKILL);
}

bool PulseTestServer::pactl(const QStringList &arguments)
{
    return QProcess::execute("pactl", arguments) == 0;
}

QString PulseTestServer::writeToneFile(double hz, double scale, double seconds)
{
    const int rate = 44100;
    const quint32 frames = static_cast<quint32>(seconds * rate);
    const quint32 dataBytes = frames * 4;
    const QString path = m_dir.path() + "/tone.wav";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(2) << quint32(rate) << quint32(rate * 4) << quint16(4) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (quint32 i = 0; i < frames; ++i)
        out << qint16(std::lround(scale * 32767.0 * std::sin(2.0 * M_PI * hz * i / rate))) << qint16(0);
    return path;
}
