#pragma once

#include <QString>
#include <cstddef>

// Copies text into a fixed-size NUL-terminated record field as UTF-8, cut
// to at most size - 1 bytes on a character boundary. A null or empty text
// gives an empty field.
void fixedTextCopy(char *dst, std::size_t size, const QString &text);
void fixedTextCopy(char *dst, std::size_t size, const char *text);

// Reads a record field back; stops at the first NUL or at the field's end,
// so a field filled without a terminator is still read safely.
QString fixedTextRead(const char *src, std::size_t size);

template <std::size_t N>
inline void fixedTextCopy(char (&dst)[N], const QString &text) { fixedTextCopy(dst, N, text); }
template <std::size_t N>
inline void fixedTextCopy(char (&dst)[N], const char *text) { fixedTextCopy(dst, N, text); }
template <std::size_t N>
inline QString fixedTextRead(const char (&src)[N]) { return fixedTextRead(src, N); }
