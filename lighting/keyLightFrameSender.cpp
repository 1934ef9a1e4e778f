/*
 * Turns the engine state's key and side colours into colour-stream reports. sendKeyColorFrame
 * packs the key matrix row by row into 18-LED chunks and sends them as zone 0 packets numbered
 * from 0. It then packs the model's side LEDs the same way as zone 1 packets, numbered again from
 * 0. writeColorPacket puts the zone, the packet index and the byte length into a 0x0F report for
 * the transport's light queue. The busy flags make a nested call, made while a frame or packet is
 * being built, return without sending anything.
 */
#include "lighting/keyLightFrameSender.h"

#include "device/MainHidInterFace.h"
#include "device/hidReport.h"
#include "lighting/lightEngineState.h"

#include <QDebug>

#include <cstring>

namespace {

// R, G and B of a colour at out[at]; the next free place. A colour never set
// gives black.
int putRgb(unsigned char *out, int at, const QColor &c)
{
    const QRgb rgb = c.rgb();
    out[at] = static_cast<unsigned char>(qRed(rgb));
    out[at + 1] = static_cast<unsigned char>(qGreen(rgb));
    out[at + 2] = static_cast<unsigned char>(qBlue(rgb));
    return at + 3;
}

} // namespace

keyLightFrameSender::keyLightFrameSender(const lightEngineState &state)
    : m_state(state)
{
}

int keyLightFrameSender::sideLedCount(const QString &modelName)
{
    // These two model names carry the longer side lights; any other name, the empty one included,
    // gets 33.
    if (modelName == QLatin1String("VR43RGB"))
        return 49;
    if (modelName == QLatin1String("PX52JDRGB"))
        return 45;
    return 33;
}

QByteArray keyLightFrameSender::synchronizeReport(bool on)
{
    // Byte 5 is 1 and byte 6 carries the on or off state.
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
    // Built in place, a packet's colours at a time: the frame goes out 33
    // times a second while streaming, on the GUI thread.
    unsigned char bytes[3 * ledsPerPacket];
    int filled = 0;
    // Every matrix position is sent, with or without a key, row by row.
    constexpr int positions = lightEngineState::rows * lightEngineState::columns;
    int packet = 0;
    for (int n = 1; n <= positions; ++n) {
        const int p = n - 1;
        filled = putRgb(bytes, filled, m_state.keyColor[p / lightEngineState::columns][p % lightEngineState::columns]);
        // A packet goes out every 18 positions and at the last one. With 132 positions, packets 0
        // to 6 carry 18 LEDs each and packet 7 carries the last 6.
        if (n % ledsPerPacket == 0 || n == positions) {
            writeColorPacket(hid, 0, packet++, bytes, filled);
            filled = 0;
        }
    }
    // The side count decides the packets: 33 LEDs give one packet of 18 and one of 15, and 49 LEDs
    // give 18, 18 and 13.
    const int sideCount = sideLedCount(m_state.modelName);
    packet = 0;
    for (int n = 1; n <= sideCount; ++n) {
        filled = putRgb(bytes, filled, m_state.sideColor[n - 1]);
        if (n % ledsPerPacket == 0 || n == sideCount) {
            writeColorPacket(hid, 1, packet++, bytes, filled);
            filled = 0;
        }
    }
    m_frameBusy = false;
}

void keyLightFrameSender::writeColorPacket(MainHidInterFace *hid, int zone, int packetIndex, const QByteArray &bytes)
{
    writeColorPacket(hid, zone, packetIndex, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

void keyLightFrameSender::writeColorPacket(MainHidInterFace *hid, int zone, int packetIndex, const unsigned char *bytes,
                                           int size)
{
    if (m_packetBusy)
        return;
    m_packetBusy = true;
    hidReport report(0x0F);
    report[2] = static_cast<unsigned char>(zone);
    report[4] = static_cast<unsigned char>(packetIndex);
    // The length is capped at the payload size, so the copy never runs past the report; byte 5 is
    // that byte count, for example 54 for 18 LEDs.
    const int length = qMin(size, hidReport::payloadSize);
    report[5] = static_cast<unsigned char>(length);
    std::memcpy(report.data() + hidReport::payloadOffset, bytes, static_cast<size_t>(length));
    // Without a transport the packet is skipped silently; a failed send is only logged.
    if (hid && hid->sendLightData(report.data(), hidReport::size) < 0)
        qDebug() << "USB serial port [Write keyboard Color] Failed ...";
    m_packetBusy = false;
}
