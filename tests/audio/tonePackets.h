#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <cmath>

// A tone on the left channel of stereo s16le at 44100 Hz, as a loopback
// capture delivers it: `packets` packets of `packetBytes` bytes each.
inline QList<QByteArray> tonePackets(double hz, int amplitude, int packets, int packetBytes)
{
    QByteArray audio(packets * packetBytes, '\0');
    for (int f = 0; f < audio.size() / 4; ++f)
        qToLittleEndian<qint16>(qint16(std::lround(amplitude * std::sin(2 * M_PI * hz * f / 44100))),
                                reinterpret_cast<uchar *>(audio.data()) + 4 * f);
    QList<QByteArray> out;
    for (int i = 0; i < audio.size(); i += packetBytes)
        out << audio.mid(i, packetBytes);
    return out;
}
