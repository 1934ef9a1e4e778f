#pragma once

#include <QList>

class MainHidInterFace;
class mouseLightEngineState;

// Puts one frame of the mouse engine (the 18 LEDs, R, G, B each) into a
// single colour-stream report 0x48 for the transport's light queue.
class mouseLightFrameSender
{
public:
    static constexpr int frameBytes = 54;

    explicit mouseLightFrameSender(const mouseLightEngineState &state);

    void sendFrame(MainHidInterFace *hid);
    // Zone, packet index and length go out as their low bytes; at most 58
    // colour bytes fit a report, more are cut.
    void writeColorPacket(MainHidInterFace *hid, int zone, int packetIndex, const QList<int> &bytes);

private:
    const mouseLightEngineState &m_state;
    bool m_frameBusy = false;
    bool m_packetBusy = false;
};
