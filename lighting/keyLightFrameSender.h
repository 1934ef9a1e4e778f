#pragma once

#include <QByteArray>
#include <QString>

class MainHidInterFace;
class lightEngineState;

// Cuts one frame of the keyboard engine (132 key colours, then the side
// colours) into colour-stream reports of 18 LEDs for the transport's light
// queue, and builds the light-synchronize report.
class keyLightFrameSender
{
public:
    static constexpr int ledsPerPacket = 18;

    explicit keyLightFrameSender(const lightEngineState &state);

    void sendKeyColorFrame(MainHidInterFace *hid);
    // zone 0 keys, 1 side light; bytes: R, G, B per LED, at most 18 LEDs.
    void writeColorPacket(MainHidInterFace *hid, int zone, int packetIndex, const QByteArray &bytes);

    // Side LEDs a frame carries for a model (the two long side lights, else 33).
    static int sideLedCount(const QString &modelName);
    static QByteArray synchronizeReport(bool on);

private:
    void writeColorPacket(MainHidInterFace *hid, int zone, int packetIndex, const unsigned char *bytes, int size);

    const lightEngineState &m_state;
    bool m_frameBusy = false;
    bool m_packetBusy = false;
};
