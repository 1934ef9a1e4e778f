/*
 * Describes the capture's audio format and cuts the packet stream into fixed blocks, passing on
 * one block for every ten appends that find the buffer over a block.
 */
#include "lighting/music/MusicAudioCollector.h"

QAudioFormat MusicAudioCollector::blockFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

QByteArray MusicAudioCollector::append(const unsigned char *data, int size)
{
    if (data && size > 0)
        m_buffer.append(reinterpret_cast<const char *>(data), size);
    QByteArray block;
    // Strictly more than BlockBytes, so a buffer of exactly 16384 bytes waits for the next packet.
    // After a yield the next nine overflowing appends only let the buffer grow; the tenth takes
    // its oldest 16384 bytes and drops the rest.
    if (m_buffer.size() > BlockBytes) {
        if (m_counter == 0) {
            block = m_buffer.left(BlockBytes);
            m_buffer.clear();
        }
        m_counter = (m_counter + 1) % ThinningRound;
    }
    return block;
}
