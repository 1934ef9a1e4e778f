#include "config/fixedText.h"

#include <QByteArray>
#include <cstring>

namespace {

// Largest length <= limit that does not split a UTF-8 sequence.
std::size_t utf8Cut(const char *s, std::size_t len, std::size_t limit)
{
    if (len <= limit)
        return len;
    std::size_t cut = limit;
    // Step back over continuation bytes (10xxxxxx) to the lead byte, which
    // then starts a character that would not fit.
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

} // namespace

void fixedTextCopy(char *dst, std::size_t size, const char *text)
{
    if (!dst || size == 0)
        return;
    std::memset(dst, 0, size);
    if (!text)
        return;
    const std::size_t len = utf8Cut(text, std::strlen(text), size - 1);
    std::memcpy(dst, text, len);
}

void fixedTextCopy(char *dst, std::size_t size, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    fixedTextCopy(dst, size, utf8.constData());
}

QString fixedTextRead(const char *src, std::size_t size)
{
    if (!src)
        return QString();
    std::size_t len = 0;
    while (len < size && src[len] != '\0')
        ++len;
    return QString::fromUtf8(src, static_cast<int>(len));
}
