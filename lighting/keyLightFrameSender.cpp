#include "lighting/keyLightFrameSender.h"

#include "device/MainHidInterFace.h"
#include "device/hidReport.h"
#include "lighting/lightEngineState.h"

#include <QDebug>

namespace {

void appendRgb(QByteArray &bytes, const QColor &c)
{
    bytes.append(static_cast<char>(c.red()));
    bytes.append(static_cast<char>(c.green()));
    bytes.append(static_cast<char>(c.blue()));
}

} // namespace

keyLightFrameSender::keyLightFrameSender(const lightEngineState &state)
    : m_state(state)
{
}

int keyLightFrameSender::sideLedCount(const QString &modelName)
{
    if (modelName == QLatin1String("VR43RGB"))
        return 49;
    if (modelName == QLatin1String("PX52JDRGB"))
        return 45;
    return 33;
}

QByteArray keyLightFrameSender::synchronizeReport(bool on)
{
    hidReport report(0x17);
    report[5] = 1;
    report[6] = on ? 1 : 0;
    return QByteArray(reinterpret_cast<const char *>(report.data()), hidReport::size);
}

void keyLightFrameSender::sendKeyColorFrame(MainHidInterFace *hid)
{
    if (m_frameBusy)
        return;
    m_frameBusy = true;
    QByteArray bytes;
    bytes.reserve(3 * ledsPerPacket);
    // Every matrix position is sent, with or without a key, row by row.
    int packet = 0;
    for (int n = 1; n <= lightEngineState::rows * lightEngineState::columns; ++n) {
        const int p = n - 1;
        appendRgb(bytes, m_state.keyColor[p / lightEngineState::columns][p % lightEngineState::columns]);
        if (n % ledsPerPacket == 0 || n == lightEngineState::rows * lightEngineState::columns) {
            writeColorPacket(hid, 0, packet++, bytes);
            bytes.clear();
        }
    }
    const int sideCount = sideLedCount(m_state.modelName);
    packet = 0;
    for (int n = 1; n <= sideCount; ++n) {
        appendRgb(bytes, m_state.sideColor[n - 1]);
        if (n % ledsPerPacket == 0 || n == sideCount) {
            writeColorPacket(hid, 1, packet++, bytes);
            bytes.clear();
        }
    }
    m_frameBusy = false;
}

void keyLightFrameSender::writeColorPacket(MainHidInterFace *hid, int zone, int packetIndex, const QByteArray &bytes)
{
    if (m_packetBusy)
        return;
    m_packetBusy = true;
    hidReport report(0x0F);
    report[2] = static_cast<unsigned char>(zone);
    report[4] = static_cast<unsigned char>(packetIndex);
    const int length = qMin(bytes.size(), hidReport::payloadSize);
    report[5] = static_cast<unsigned char>(length);
    for (int i = 0; i < length; ++i)
        report[hidReport::payloadOffset + i] = static_cast<unsigned char>(bytes[i]);
    if (hid && hid->sendLightData(report.data(), hidReport::size) < 0)
        qDebug() << "USB serial port [Write keyboard Color] Failed ...";
    m_packetBusy = false;
}
