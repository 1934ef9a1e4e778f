#pragma once

#include <QMetaType>
#include <QObject>

#include <memory>

class AudioLoopbackSource;

// Captures what the computer plays (see AudioLoopbackSource for the format)
// and hands every packet to its receiver as a heap copy made with new[]; the
// receiver frees it with delete[].
class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    explicit DSoundCardAudioCapture(QObject *parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0 when the capture runs, -1 when it cannot (nothing is left running).
    int start();
    // Always 0; no packet is emitted after it returns.
    int stop();
    bool isRunning() const { return m_running; }

signals:
    void sigSendCaptureAudioData(unsigned char *pData, int dataSize);

private:
    std::unique_ptr<AudioLoopbackSource> m_source;
    bool m_running = false;
};

Q_DECLARE_METATYPE(unsigned char *)
