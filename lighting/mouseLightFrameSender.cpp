/*
 * Turns the engine's shown colours into colour-stream reports 0x48 for the HID transport.
 * sendFrame packs the 18 LEDs' RGB into one packet (zone 0, index 0) through writeColorPacket.
 * Separate busy flags make a call that arrives while the same call runs return at once, dropped
 * rather than queued.
 */
#include "lighting/mouseLightFrameSender.h"

#include "device/MainHidInterFace.h"
#include "device/hidReport.h"
#include "lighting/mouseLightEngineState.h"

#include <QDebug>

mouseLightFrameSender::mouseLightFrameSender(const mouseLightEngineState &state)
    : m_state(state)
{
}

void mouseLightFrameSender::sendFrame(MainHidInterFace *hid)
{
    if (m_frameBusy)
        return;
    m_frameBusy = true;
    QList<int> bytes;
    bytes.reserve(frameBytes);
    for (int i = 0; i < mouseLightEngineState::leds; ++i) {
        // A zone colour never set is sent as black.
        const QColor c = m_state.frameColor(i);
        // Example: an unset scroll colour gives the bytes 0, 0, 0.
        const bool valid = c.isValid();
        bytes << (valid ? c.red() : 0) << (valid ? c.green() : 0) << (valid ? c.blue() : 0);
    }
    writeColorPacket(hid, 0, 0, bytes);
    m_frameBusy = false;
}

void mouseLightFrameSender::writeColorPacket(MainHidInterFace *hid, int zone, int packetIndex, const QList<int> &bytes)
{
    if (m_packetBusy)
        return;
    m_packetBusy = true;
    hidReport report(0x48);
    report[2] = static_cast<unsigned char>(zone);
    report[4] = static_cast<unsigned char>(packetIndex);
    // Example: a frame's 54 bytes fit whole, so byte 5 is 54.
    const int length = qMin(bytes.size(), hidReport::payloadSize);
    report[5] = static_cast<unsigned char>(length);
    for (int i = 0; i < length; ++i)
        report[hidReport::payloadOffset + i] = static_cast<unsigned char>(bytes.at(i));
    // With no device the report is built but not sent; a failed write is only logged.
    if (hid && hid->sendLightData(report.data(), hidReport::size) < 0)
        qDebug() << "USB serial port [Write mouse Color] Failed ...";
    m_packetBusy = false;
}
