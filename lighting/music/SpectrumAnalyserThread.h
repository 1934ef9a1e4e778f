#pragma once

#include "lighting/music/FrequencySpectrum.h"
#include "lighting/music/WindowFunction.h"

#include <QByteArray>
#include <QObject>

#include <vector>

class FFTRealWrapper;

// Computes the spectrum of one block of 16-bit PCM: a window over the first
// channel of 4096 frames, the FFT, and a clipped logarithm of each magnitude.
class SpectrumAnalyserThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int NumSamples = 4096;

    explicit SpectrumAnalyserThread(QObject *parent = nullptr);
    ~SpectrumAnalyserThread() override;

    // Weight of sample i for a window type; unknown types weigh 0.
    static float windowWeight(int type, int i);

public slots:
    void setWindowFunction(WindowFunction type);
    // Emits nothing when the buffer is too short for 4096 frames of
    // bytesPerSample bytes.
    void calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample);

signals:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    void calculateWindow();

    FFTRealWrapper *m_fft;
    const int m_numSamples = NumSamples;
    WindowFunction m_windowFunction = HannWindow;
    std::vector<float> m_window;
    std::vector<float> m_input;
    std::vector<float> m_output;
    FrequencySpectrum m_spectrum;
};
