/*
 * Reads attribute text as a saturating decimal int, and passes text through Qt's UTF-8 codec,
 * giving back its bytes unchanged when valid and a re-encoded copy otherwise.
 */
#include "config/xmlAttributeValue.h"

#include <QString>
#include <QTextCodec>

#include <climits>
#include <cstring>

int xmlAttributeValue::toInt(const char *text)
{
    if (!text)
        return 0;
    const char *p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    long long value = 0;
    // The negative limit is the size of INT_MIN, held in long long so it fits; "-2147483648" gives
    // exactly INT_MIN.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Stopping at the limit keeps value from growing, so "99999999999" gives INT_MAX.
        if (value > limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

std::string xmlAttributeValue::toUtf8(const char *text)
{
    return text ? toUtf8(text, std::strlen(text)) : std::string();
}

std::string xmlAttributeValue::toUtf8(const char *text, std::size_t maxBytes)
{
    if (!text)
        return std::string();
    // Stops at a zero byte or at maxBytes, so an unterminated fixed buffer is read no further.
    const std::size_t len = strnlen(text, maxBytes);
    static QTextCodec *const codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString decoded = codec->toUnicode(text, static_cast<int>(len), &state);
    // remainingChars counts a sequence cut off at the end, so the bytes are kept only when nothing
    // is invalid or cut off.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return std::string(text, len);
    const QByteArray repaired = decoded.toUtf8();
    return std::string(repaired.constData(), static_cast<std::size_t>(repaired.size()));
}
