#pragma once

#include <string>

// Conversions between attribute text and the values the store hands out.
class xmlAttributeValue
{
public:
    // The signed decimal number at the start of text (after blanks), as the
    // files have always been read: "07" is 7, "12ab" is 12, "ab" is 0. Values
    // past the int range saturate instead of wrapping.
    static int toInt(const char *text);

    // text as valid UTF-8: unchanged when it already is, otherwise every
    // invalid sequence is replaced, so a file never holds bytes that a
    // reader would reject. A null text is empty.
    static std::string toUtf8(const char *text);
    static std::string toUtf8(const char *text, std::size_t maxBytes);
};
