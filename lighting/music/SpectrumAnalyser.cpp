/*
 * Guards one SpectrumAnalyserThread with a three-state flag. calculate marks Busy and calls the
 * thread object, whose completion signal comes back to calculationComplete; that emits the
 * spectrum only while still Busy, then returns to Idle.
 */
#include "lighting/music/SpectrumAnalyser.h"

#include "lighting/music/SpectrumAnalyserThread.h"

#include <QMetaObject>

SpectrumAnalyser::SpectrumAnalyser(QObject *parent)
    : QObject(parent)
    , m_thread(new SpectrumAnalyserThread(this))
{
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    // Without this connection no spectrum could ever be emitted, so a failure stops the program.
    const bool connected = connect(m_thread, SIGNAL(calculationComplete(FrequencySpectrum)),
                                   this, SLOT(calculationComplete(FrequencySpectrum)));
    if (!connected)
        qFatal("CHECKED_CONNECT failed");
}

void SpectrumAnalyser::calculate(const QByteArray &buffer, const QAudioFormat &format)
{
    if (m_state != Idle)
        return;
    // Bytes per frame: 16-bit stereo gives 16 * 2 / 8 = 4, the stride between first-channel
    // samples.
    const int bytesPerSample = format.sampleSize() * format.channelCount() / 8;
    m_state = Busy;
    QMetaObject::invokeMethod(m_thread, "calculateSpectrum", Qt::AutoConnection,
                              Q_ARG(QByteArray, buffer), Q_ARG(int, format.sampleRate()),
                              Q_ARG(int, bytesPerSample));
    // A block too short to analyse completes nothing; the thread object lives
    // in this thread, so a calculation still busy here ended without a result.
    if (m_state == Busy && m_thread->thread() == thread())
        m_state = Idle;
}

void SpectrumAnalyser::calculationComplete(const FrequencySpectrum &spectrum)
{
    if (m_state == Busy)
        emit spectrumChanged(spectrum);
    m_state = Idle;
}

void SpectrumAnalyser::cancel()
{
    if (m_state == Busy)
        m_state = Cancelled;
}
