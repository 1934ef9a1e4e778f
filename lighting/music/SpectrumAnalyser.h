#pragma once

#include "lighting/music/FrequencySpectrum.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

class SpectrumAnalyserThread;

// Turns a block of audio into a FrequencySpectrum. The computation runs in
// the caller's thread: spectrumChanged is emitted before calculate returns.
// While one calculation is under way further blocks are ignored.
class SpectrumAnalyser : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 0, Busy = 1, Cancelled = 2 };

    explicit SpectrumAnalyser(QObject *parent = nullptr);

    void calculate(const QByteArray &buffer, const QAudioFormat &format);
    void cancel();
    bool isIdle() const { return m_state == Idle; }
    State state() const { return m_state; }

signals:
    void spectrumChanged(const FrequencySpectrum &spectrum);

public slots:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    SpectrumAnalyserThread *m_thread;
    State m_state = Idle;
};
