/*
 * Turns a model's Intel HEX file into a zero-filled 64 KiB image and checks it before use. load
 * resets all state, picks the chip's family from the table, finds the file through pathOf and
 * folder, hands the text to readIntelHex bounded by the family's image size, then reads the
 * comma-separated information text at the family's offset. Any failure goes through fail, so
 * isValid stays false and reason tells why.
 */
#include "ui/firmware/firmwareImage.h"

#include "ui/mainwidget/devicePage/keyboardPage.h"

#include <QFile>

namespace {

// Empty means the built-in resource folder; setFolder sets it for the whole program.
QString g_folder;

struct familyRow
{
    const char *chip;
    firmwareFamily family;
};

// Each row gives imageSize, then infoOffset; a chip not listed gets a zero size and counts as
// unknown.
const familyRow kFamilies[] = {
    {"M252", {0x10000, 0xFE1C}},
    {"NUC", {0x8000, 0x7E1C}},
    {"NUC121", {0x8000, 0x7E1C}},
    {"SN", {0x7800, 0x76C0}},
    {"MQ70", {0x7800, 0x76C0}},
};

} // namespace

firmwareFamily firmwareImage::familyOf(const QString &chip)
{
    for (const familyRow &row : kFamilies) {
        if (chip == QLatin1String(row.chip))
            return row.family;
    }
    return {};
}

int firmwareImage::hexCharToValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool firmwareImage::readIntelHex(const QByteArray &text, int imageSize, QByteArray *image, QString *reason)
{
    auto failWith = [reason](int line, const char *why) {
        if (reason)
            *reason = QStringLiteral("line %1: %2").arg(line).arg(QLatin1String(why));
        return false;
    };
    // Zeroed before the checks, so even a rejected text leaves a zeroed buffer of bufferSize
    // bytes.
    image->fill('\0', bufferSize);
    if (imageSize <= 0 || imageSize > bufferSize)
        return failWith(0, "no image size for this chip");
    if (text.size() > maxFileSize)
        return failWith(0, "file too large");

    int lineNo = 0;
    int pos = 0;
    while (pos < text.size()) {
        int end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        QByteArray line = text.mid(pos, end - pos);
        // Skips the '\n'; a last line without one ends the loop because pos then passes
        // text.size().
        pos = end + 1;
        ++lineNo;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // A record is ':' plus pairs of hex digits, so its length is odd; 11 is ':' and the ten
        // digits of a record with no data.
        if (line.at(0) != ':' || line.size() % 2 == 0 || line.size() < 11)
            return failWith(lineNo, "not a record");
        QByteArray bytes;
        bytes.reserve(line.size() / 2);
        for (int i = 1; i + 1 < line.size(); i += 2) {
            const int hi = hexCharToValue(line.at(i));
            const int lo = hexCharToValue(line.at(i + 1));
            if (hi < 0 || lo < 0)
                return failWith(lineNo, "not a hexadecimal digit");
            bytes.append(static_cast<char>(hi << 4 | lo));
        }
        const auto at = [&bytes](int i) { return static_cast<unsigned char>(bytes.at(i)); };
        const int count = at(0);
        // Count, two address bytes, type and checksum make five, so a count of 2 needs 7 bytes.
        if (bytes.size() != count + 5)
            return failWith(lineNo, "count does not match the record");
        unsigned sum = 0;
        for (int i = 0; i < bytes.size(); ++i)
            sum += at(i);
        // All bytes, the checksum included, add up to 0 mod 256: ":00000001FF" sums 0x01 + 0xFF =
        // 0x100.
        if ((sum & 0xFF) != 0)
            return failWith(lineNo, "checksum");
        const int address = at(1) << 8 | at(2);
        switch (at(3)) {
        case 0x00:
            // With imageSize 0x7800, 16 bytes at 0x77F0 end exactly at the limit and pass; 17
            // bytes would not.
            if (address + count > imageSize)
                return failWith(lineNo, "address out of range");
            for (int i = 0; i < count; ++i)
                (*image)[address + i] = bytes.at(4 + i);
            break;
        case 0x01:
            // Lines after the end record are not read.
            return true;
        case 0x04:
            if (count != 2)
                return failWith(lineNo, "bad upper address record");
            // Only upper address 0000 is taken, so every address stays within the 16 bits the
            // buffer covers.
            if (at(4) != 0 || at(5) != 0)
                return failWith(lineNo, "upper address beyond the image");
            break;
        case 0x05:
            if (count != 4)
                return failWith(lineNo, "bad start address record");
            break;
        default:
            return failWith(lineNo, "record type");
        }
    }
    return failWith(lineNo, "no end record");
}

QString firmwareImage::folder()
{
    return g_folder.isEmpty() ? QStringLiteral(":/images/UpdateHex") : g_folder;
}

void firmwareImage::setFolder(const QString &folder)
{
    g_folder = folder;
}

QString firmwareImage::pathOf(const QString &model)
{
    if (!keyboardPage::isValidModelCode(model))
        return QString();
    return folder() + QLatin1Char('/') + model + QStringLiteral(".hex");
}

bool firmwareImage::fail(const QString &reason)
{
    m_valid = false;
    m_reason = reason;
    return false;
}

bool firmwareImage::load(const QString &model, const QString &chip)
{
    m_valid = false;
    m_reason.clear();
    m_infoText.clear();
    m_fields.clear();
    // Cleared before any check, so a failed load keeps no bytes, text or fields from an earlier
    // one.
    m_bytes.fill('\0', bufferSize);
    m_family = familyOf(chip);
    if (!m_family.isKnown())
        return fail(QStringLiteral("unknown chip family"));
    const QString path = pathOf(model);
    if (path.isEmpty())
        return fail(QStringLiteral("model code names no file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("no image"));
    if (file.size() > maxFileSize)
        return fail(QStringLiteral("file too large"));
    const QByteArray text = file.read(maxFileSize + 1);
    QString why;
    if (!readIntelHex(text, m_family.imageSize, &m_bytes, &why))
        return fail(why);

    // The information text must end inside its field and carry all six fields.
    const QByteArray field = m_bytes.mid(m_family.infoOffset, infoTextMax + 1);
    // A nul at 0 (empty text) or -1 (no terminator in the 51 bytes taken) fails, so the text holds
    // at most 50 characters.
    const int nul = field.indexOf('\0');
    if (nul <= 0 || nul > infoTextMax)
        return fail(QStringLiteral("information text without terminator"));
    m_infoText = QString::fromLatin1(field.left(nul));
    if (m_infoText.count(QLatin1Char(',')) < 5)
        return fail(QStringLiteral("information text without six fields"));
    // Extra commas are allowed: "a,b,c,d,e,f,g" keeps a to f and drops g.
    for (int i = 0; i < 6; ++i)
        m_fields << m_infoText.section(QLatin1Char(','), i, i);
    m_valid = true;
    return true;
}
