/*
 * Connects loopback capture to the keyboard lights: packets queue into the collector, due blocks
 * go to the analyser, and each spectrum sets the band map's levels, which setColumnLevel writes
 * into the key grid. The capture runs only while Musical Rhythm is on, and spectra that arrive
 * after it is switched off are dropped.
 */
#include "lighting/music/lightMusicRhythm.h"

#include "lighting/lightEngineState.h"
#include "lighting/music/DSoundCardAudioCapture.h"
#include "lighting/music/SpectrumAnalyser.h"
#include "lighting/music/WindowFunction.h"

lightMusicRhythm::lightMusicRhythm(lightEngineState &state, std::function<void()> clearKeys, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_clearKeys(std::move(clearKeys))
    , m_capture(new DSoundCardAudioCapture)
    , m_analyser(new SpectrumAnalyser(this))
{
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    // The capture emits from its own thread, so the packet arrives queued in this object's thread.
    connect(m_capture, SIGNAL(sigSendCaptureAudioData(unsigned char *, int)), this,
            SLOT(onSendCaptureAudioData(unsigned char *, int)));
    connect(m_analyser, SIGNAL(spectrumChanged(FrequencySpectrum)), this, SLOT(onSpectrumChanged(FrequencySpectrum)));
}

lightMusicRhythm::~lightMusicRhythm()
{
    // Stops the capture thread before anything it hands packets to goes.
    delete m_capture;
}

bool lightMusicRhythm::isCapturing() const
{
    return m_capture->isRunning();
}

void lightMusicRhythm::initMusicalRhythm(int keyCount, int bandCount, double lowFrequency, double highFrequency)
{
    m_bands.init(m_state.modelName, keyCount, bandCount, lowFrequency, highFrequency);
}

void lightMusicRhythm::setMusicalRhythmStatus(bool on)
{
    // Set before the start, so it stays true even when the capture fails to start.
    m_captureOn = on;
    if (on) {
        if (!m_capture->isRunning()) {
            // Keys are cleared and any pending result cancelled before the first packet can
            // arrive.
            m_clearKeys();
            m_analyser->cancel();
            m_capture->start();
        }
    } else if (m_capture->isRunning()) {
        // Stopped first so no packet arrives after the keys are cleared.
        m_capture->stop();
        m_analyser->cancel();
        m_clearKeys();
    }
}

void lightMusicRhythm::onSendCaptureAudioData(unsigned char *pData, int dataSize)
{
    const QByteArray block = m_collector.append(pData, dataSize);
    // The collector has already copied the bytes, so the packet can be freed at once.
    delete[] pData;
    if (!block.isEmpty())
        m_analyser->calculate(block, MusicAudioCollector::blockFormat());
}

void lightMusicRhythm::onSpectrumChanged(const FrequencySpectrum &spectrum)
{
    // Drops a spectrum that arrives after Musical Rhythm was switched off.
    if (!m_captureOn)
        return;
    m_spectrum = spectrum;
    m_bands.setSpectrum(spectrum);
    applyBandLevels();
}

void lightMusicRhythm::applyBandLevels()
{
    m_bands.applyBandLevels([this](int level, int first, int width) { setColumnLevel(level, first, width); });
}

void lightMusicRhythm::setColumnLevel(int level, int firstColumn, int width)
{
    for (int p = 0; p < lightEngineState::rows; ++p) {
        // p counts rows from the bottom. Example: level 3 lights p = 0..3 at 255 and clears the
        // two top rows; only the key at p = 3 starts falling.
        const int row = lightEngineState::rows - 1 - p;
        for (int c = qMax(0, firstColumn); c < firstColumn + width && c < lightEngineState::columns; ++c) {
            keyLedData &d = m_state.key[row][c];
            if (p > level) {
                d.level = 0;
                d.phase = 0;
                d.extra = 0;
            } else {
                d.level = 255;
                // extra keeps the band level for stepKeyMusic, which shows a key at level 0 when
                // extra is 0.
                d.phase = p == level ? 2 : 0;
                d.extra = level;
            }
        }
    }
}
