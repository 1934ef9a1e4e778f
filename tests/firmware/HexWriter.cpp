/*
 * Builds Intel HEX text from chunks of bytes added at addresses: add only records each chunk, and
 * text lays them out in address records of at most 16 bytes between an opening 04 record and
 * closing 05 and 01 records. A chosen Fault alters exactly one spot of an otherwise correct text,
 * so a reader's error for each fault can be tested on its own.
 */
#include "HexWriter.h"

void HexWriter::add(int address, const QByteArray &bytes)
{
    m_chunks.append({address, bytes});
}

QByteArray HexWriter::record(int address, int type, const QByteArray &data, int checksumDelta)
{
    QByteArray body;
    body.append(static_cast<char>(data.size()));
    body.append(static_cast<char>(address >> 8 & 0xFF));
    body.append(static_cast<char>(address & 0xFF));
    body.append(static_cast<char>(type));
    body.append(data);
    int sum = 0;
    for (char c : body)
        sum += static_cast<unsigned char>(c);
    // The checksum makes all bytes of the record sum to zero modulo 256; for the end record, body
    // 00 00 00 01 sums to 1, giving FF and ":00000001FF\r\n". A nonzero checksumDelta shifts it by
    // that much.
    body.append(static_cast<char>((-sum + checksumDelta) & 0xFF));
    return ':' + body.toHex().toUpper() + "\r\n";
}

QByteArray HexWriter::text(Fault fault, int imageSize) const
{
    QByteArray out = record(0, 0x04, QByteArray(2, '\0'));
    if (fault == UpperAddress)
        out += record(0, 0x04, QByteArray::fromHex("0001"));
    bool first = true;
    for (const Chunk &c : m_chunks) {
        for (int at = 0; at < c.bytes.size(); at += 16) {
            QByteArray line = record(c.address + at, 0x00, c.bytes.mid(at, 16), fault == BadChecksum && first ? 1 : 0);
            if (fault == CountPastLine && first)
                line.replace(1, 2, "FF");
            if (fault == Truncated && first) {
                // Half the first data record is kept and nothing after it, so neither the
                // following records nor the end record appear.
                out += line.left(line.size() / 2);
                return out;
            }
            out += line;
            first = false;
        }
    }
    if (fault == OutOfRange)
        out += record(imageSize - 4, 0x00, QByteArray(8, '\x11'));
    out += record(0, 0x05, QByteArray::fromHex("00000100"));
    if (fault != NoEndRecord)
        out += record(0, 0x01, QByteArray());
    if (fault == Lowercase)
        out = out.toLower();
    return out;
}
