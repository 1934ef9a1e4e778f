/*
 * play() runs the packets through the handler on one worker thread. stop() clears m_started so the
 * thread quits before its next packet, then joins it before dropping the handler.
 */
#include "platform/FakeAudioLoopbackSource.h"

FakeAudioLoopbackSource::~FakeAudioLoopbackSource()
{
    stop();
}

bool FakeAudioLoopbackSource::start(PacketHandler handler)
{
    if (!m_canStart)
        return false;
    m_handler = std::move(handler);
    m_started = true;
    ++m_startCount;
    return true;
}

void FakeAudioLoopbackSource::stop()
{
    m_started = false;
    join();
    m_handler = nullptr;
}

void FakeAudioLoopbackSource::play(const QList<QByteArray> &packets)
{
    // The previous play's thread is joined first: assigning to a joinable std::thread calls
    // std::terminate.
    join();
    m_played = false;
    m_thread = std::thread([this, packets] {
        for (const QByteArray &packet : packets) {
            if (!m_started)
                return;
            m_handler(packet.constData(), packet.size());
        }
        m_played = true;
    });
}

void FakeAudioLoopbackSource::join()
{
    if (m_thread.joinable())
        m_thread.join();
}
