#pragma once

#include <QByteArray>
#include <QList>

// Writes Intel HEX text for tests, correct or with one chosen fault.
class HexWriter
{
public:
    enum Fault {
        None,
        BadChecksum,      // the first data record's checksum is off by one
        NoEndRecord,      // the end record is left out
        OutOfRange,       // one more data record just past the image size
        UpperAddress,     // an upper-address record 0001 before the data
        Truncated,        // the text stops in the middle of a data record
        CountPastLine,    // a data record's count claims more than it holds
        Lowercase,        // every digit in lower case (not a fault)
    };

    // Places `bytes` at `address`.
    void add(int address, const QByteArray &bytes);
    // The text: 04 0000, data records of 16 bytes, 05, 01; CR LF line ends.
    QByteArray text(Fault fault = None, int imageSize = 0x10000) const;

    static QByteArray record(int address, int type, const QByteArray &data, int checksumDelta = 0);

private:
    struct Chunk
    {
        int address;
        QByteArray bytes;
    };
    QList<Chunk> m_chunks;
};
