#include "lighting/music/DSoundCardAudioCapture.h"

#include "platform/AudioLoopbackSource.h"

#include <cstring>

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<unsigned char *>("unsigned char*");
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    stop();
}

int DSoundCardAudioCapture::start()
{
    if (m_running)
        return 0;
    m_source = AudioLoopbackSource::create();
    // Runs on the source's thread: the copy lets the source reuse its buffer
    // at once, and the queued signal carries it to the receiver's thread.
    const bool ok = m_source->start([this](const char *data, int size) {
        if (size <= 0)
            return;
        auto *copy = new unsigned char[size];
        std::memcpy(copy, data, static_cast<size_t>(size));
        emit sigSendCaptureAudioData(copy, size);
    });
    if (!ok) {
        m_source.reset();
        return -1;
    }
    m_running = true;
    return 0;
}

int DSoundCardAudioCapture::stop()
{
    m_running = false;
    if (m_source) {
        m_source->stop();
        m_source.reset();
    }
    return 0;
}
