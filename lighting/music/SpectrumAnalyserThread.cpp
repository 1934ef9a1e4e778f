/*
 * Computes a spectrum from the first channel of 4096 PCM frames. The window table is built at
 * construction and whenever the window type changes; calculateSpectrum then weights the samples,
 * runs the FFT into m_output and turns bins 2..2048 into frequency and amplitude in the one reused
 * m_spectrum.
 */
#include "lighting/music/SpectrumAnalyserThread.h"

#include "platform/FFTRealWrapper.h"

#include <QtEndian>

#include <cmath>

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject *parent)
    : QObject(parent)
    , m_fft(new FFTRealWrapper)
    , m_window(NumSamples, 0.0f)
    , m_input(NumSamples, 0.0f)
    , m_output(NumSamples, 0.0f)
    , m_spectrum(NumSamples)
{
    // The window table must be filled before the first calculation; the default type is Hann.
    calculateWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread()
{
    delete m_fft;
}

float SpectrumAnalyserThread::windowWeight(int type, int i)
{
    switch (type) {
    case NoWindow:
        return 1.0f;
    case HannWindow:
        // Hann weights are 0 at i = 0 and i = 4095 and close to 1 in the middle.
        return static_cast<float>(0.5 * (1.0 - std::cos(2.0 * M_PI * i / (NumSamples - 1))));
    default:
        return 0.0f;
    }
}

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type)
{
    m_windowFunction = type;
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow()
{
    for (int i = 0; i < m_numSamples; ++i)
        m_window[static_cast<size_t>(i)] = windowWeight(m_windowFunction, i);
}

void SpectrumAnalyserThread::calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample)
{
    // Each sample reads two bytes at i * bytesPerSample.
    if (bytesPerSample <= 0
        || buffer.size() < qMax(m_numSamples * bytesPerSample, (m_numSamples - 1) * bytesPerSample + 2))
        return;

    // With the 4-byte frames of blockFormat the check above asks for 16384 bytes, exactly one
    // collector block.
    const auto *data = reinterpret_cast<const uchar *>(buffer.constData());
    for (int i = 0; i < m_numSamples; ++i) {
        const qint16 sample = qFromLittleEndian<qint16>(data + i * bytesPerSample);
        // Scales a signed 16-bit value to the range -1.0 up to just under 1.0.
        const double real = sample / 32768.0;
        m_input[static_cast<size_t>(i)] = static_cast<float>(real * m_window[static_cast<size_t>(i)]);
    }

    m_fft->calculateFFT(m_output.data(), m_input.data());

    const int half = m_numSamples / 2;
    // Bins 0, 1 and those above 2048 are never written and keep frequency 0 and amplitude 0.
    for (int i = 2; i <= half; ++i) {
        FrequencySpectrum::Element &e = m_spectrum[i];
        // Example at 44100 Hz: bin 2 is about 21.5 Hz and bin 2048 is 22050 Hz.
        e.frequency = static_cast<double>(i * inputFrequency) / m_numSamples;
        const double real = m_output[static_cast<size_t>(i)];
        const double imag = (i > 0 && i < half) ? m_output[static_cast<size_t>(half + i)] : 0.0;
        const double magnitude = std::sqrt(real * real + imag * imag);
        // The amplitude reaches 1.0 at a magnitude of about 786 (e to the power 1 / 0.15);
        // magnitudes below 1 give a negative value, which ends at 0.
        double amplitude = 0.15 * std::log(magnitude);
        e.clipped = amplitude > 1.0;
        // ln 0 is -inf and a NaN compares false both ways: both end at 0.
        if (!(amplitude > 0.0))
            amplitude = 0.0;
        e.amplitude = qMin(amplitude, 1.0);
    }
    emit calculationComplete(m_spectrum);
}
