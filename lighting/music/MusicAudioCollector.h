#pragma once

#include <QAudioFormat>
#include <QByteArray>

// Gathers captured audio into blocks for the spectrum. Only one block in ten
// is analysed: the analysis runs on the GUI thread, and the lights cannot
// follow faster anyway.
class MusicAudioCollector
{
public:
    // 4096 frames of 16-bit stereo.
    static constexpr int BlockBytes = 16384;
    static constexpr int ThinningRound = 10;

    // What every block holds, as the capture delivers it: 44100 Hz, two
    // channels of signed 16-bit little-endian PCM.
    static QAudioFormat blockFormat();

    // Appends a packet of any size; returns the oldest block when an analysis
    // is due (the buffer then starts afresh), else an empty array.
    QByteArray append(const unsigned char *data, int size);

    int bufferedBytes() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    int m_counter = 0;
};
