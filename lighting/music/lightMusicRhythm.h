#pragma once

#include "lighting/music/FrequencySpectrum.h"
#include "lighting/music/MusicAudioCollector.h"
#include "lighting/music/MusicBandMap.h"

#include <QObject>

#include <functional>

class DSoundCardAudioCapture;
class SpectrumAnalyser;
class lightEngineState;

// The keyboard engine's music chain: the loopback capture feeds audio
// packets, every tenth full block is analysed, and the spectrum's band levels
// set the key columns that the Musical Rhythm frames then let fall.
class lightMusicRhythm : public QObject
{
    Q_OBJECT
public:
    // clearKeys blanks the shown key colours (the engine's own clear).
    lightMusicRhythm(lightEngineState &state, std::function<void()> clearKeys, QObject *parent = nullptr);
    ~lightMusicRhythm() override;

    void initMusicalRhythm(int keyCount, int bandCount, double lowFrequency, double highFrequency);
    // Starts the capture for Musical Rhythm and stops it for any other
    // effect. A capture that cannot start leaves the keys unlit, unreported.
    void setMusicalRhythmStatus(bool on);
    bool musicalRhythmStatus() const { return m_captureOn; }
    bool isCapturing() const;

    int bandIndex(double frequency) const { return m_bands.bandIndex(frequency); }
    void applyBandLevels();
    // Lights `width` columns from `firstColumn` up to `level` rows from the
    // bottom; the top lit key starts to fall. Columns outside the matrix are
    // left alone.
    void setColumnLevel(int level, int firstColumn, int width);

    const MusicBandMap &bands() const { return m_bands; }
    const FrequencySpectrum &spectrum() const { return m_spectrum; }
    int bufferedBytes() const { return m_collector.bufferedBytes(); }

public slots:
    // Takes ownership of pData (allocated with new[]).
    void onSendCaptureAudioData(unsigned char *pData, int dataSize);
    void onSpectrumChanged(const FrequencySpectrum &spectrum);

private:
    lightEngineState &m_state;
    std::function<void()> m_clearKeys;
    DSoundCardAudioCapture *m_capture;
    SpectrumAnalyser *m_analyser;
    MusicAudioCollector m_collector;
    MusicBandMap m_bands;
    FrequencySpectrum m_spectrum;
    bool m_captureOn = false;
};
