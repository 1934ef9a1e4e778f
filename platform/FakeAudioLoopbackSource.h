#pragma once

#include "platform/AudioLoopbackSource.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <thread>

// A loopback source for tests: plays given packets on a thread of its own,
// one after the other, as a capture would deliver them.
class FakeAudioLoopbackSource : public AudioLoopbackSource
{
public:
    explicit FakeAudioLoopbackSource(bool canStart = true) : m_canStart(canStart) {}
    ~FakeAudioLoopbackSource() override;

    bool start(PacketHandler handler) override;
    void stop() override;

    // Delivers the packets (in order, from the source's thread) while started.
    void play(const QList<QByteArray> &packets);
    // True once every packet of the last play() was handed out.
    bool played() const { return m_played; }
    bool isStarted() const { return m_started; }
    int startCount() const { return m_startCount; }

private:
    void join();

    bool m_canStart;
    PacketHandler m_handler;
    std::thread m_thread;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_played{false};
    int m_startCount = 0;
};
