#include "config/xmlNestingDepth.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// TinyXML's own table of UTF-8 sequence lengths by lead byte, so that the
// walk steps over characters exactly as its parser does.
struct TinyXmlTables : TiXmlBase
{
    static int sequenceLength(unsigned char lead) { return utf8ByteTable[lead]; }
};

// The same character classes as TinyXML's parser, with the same C library
// calls (so the same locale).
bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '\n' || c == '\r';
}

bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 127 || std::isalpha(u) || c == '_';
}

bool isNameChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 127 || std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == ':';
}

class Walk
{
public:
    // How the first declaration of a document without a byte order mark
    // sets the encoding: as its encoding value says, or, where that value
    // holds an entity (which TinyXML decodes and this does not), as given.
    enum class Declaration { AsWritten, Utf8, Legacy };

    Walk(const QByteArray &text, Declaration declaration)
        : m_p(text.constData()), m_end(text.constData() + text.size()), m_declaration(declaration)
    {
    }

    // The first declaration's encoding held an entity: walked AsWritten,
    // the result is not to be trusted.
    bool undecided() const { return m_undecided; }

    int run()
    {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) {
            m_utf8 = true;
            m_encodingKnown = true;
        }
        while (true) {
            skipSpace();
            if (m_p >= m_end)
                return m_deepest;
            if (m_depth == 0) {
                // Document level: one node after another, each starting
                // with '<' (an end tag here is an unknown node).
                if (*m_p != '<')
                    return m_deepest;
                const bool declaration = atNoCase("<?xml");
                if (!node())
                    return m_deepest;
                if (declaration && !m_encodingKnown) {
                    m_encodingKnown = true;
                    m_utf8 = declaresUtf8();
                }
                continue;
            }
            // Inside an element: text, an end tag or a child node.
            if (*m_p != '<') {
                if (!skipText("<"))
                    return m_deepest;
            } else if (at("</")) {
                // TinyXML wants the element's own name, blanks and '>'; any
                // other end tag stops its parse altogether.
                const void *close = std::memchr(m_p, '>', static_cast<size_t>(m_end - m_p));
                if (!close)
                    return m_deepest;
                m_p = static_cast<const char *>(close) + 1;
                --m_depth;
            } else if (!node()) {
                return m_deepest;
            }
        }
    }

private:
    // Called for nearly every byte of the text, with tags of a few bytes: a
    // plain loop, which the first byte mostly ends.
    bool at(const char *tag) const
    {
        for (const char *q = m_p; *tag; ++tag, ++q) {
            if (q >= m_end || *q != *tag)
                return false;
        }
        return true;
    }

    bool atNoCase(const char *tag) const
    {
        const char *q = m_p;
        for (; *tag; ++tag, ++q) {
            if (q >= m_end || std::tolower(static_cast<unsigned char>(*q)) != std::tolower(static_cast<unsigned char>(*tag)))
                return false;
        }
        return true;
    }

    int charLength() const
    {
        return m_utf8 ? TinyXmlTables::sequenceLength(static_cast<unsigned char>(*m_p)) : 1;
    }

    void skipSpace()
    {
        while (m_p < m_end) {
            if (m_utf8 && (at("\xEF\xBB\xBF") || at("\xEF\xBF\xBE") || at("\xEF\xBF\xBF")))
                m_p += 3;
            else if (isSpace(*m_p))
                ++m_p;
            else
                return;
        }
    }

    // Text up to endTag, a character at a time (a multi-byte character can
    // step over markup). Stops at endTag; false when the text ends first.
    bool skipText(const char *endTag)
    {
        while (m_p < m_end && !at(endTag)) {
            // Plain ASCII is one byte in every encoding: the common case
            // needs no character class or sequence table.
            if (static_cast<unsigned char>(*m_p) < 0x80)
                ++m_p;
            else
                m_p += isSpace(*m_p) ? 1 : charLength();
        }
        return m_p < m_end;
    }

    // Plain bytes up to and past tag; false when the text ends first.
    bool skipBytesPast(const char *tag)
    {
        while (m_p < m_end && !at(tag))
            ++m_p;
        if (m_p >= m_end)
            return false;
        m_p += std::strlen(tag);
        return true;
    }

    bool name()
    {
        if (m_p >= m_end || !isNameStart(*m_p))
            return false;
        while (m_p < m_end && isNameChar(*m_p))
            ++m_p;
        return m_p < m_end;
    }

    // The value of the attribute that was read from start to here, as
    // written (quotes taken off, entities left as they are).
    QByteArray valueOf(const char *start) const
    {
        QByteArray text = QByteArray(start, int(m_p - start));
        text = text.mid(text.indexOf('=') + 1).trimmed();
        if (!text.isEmpty() && (text.at(0) == '"' || text.at(0) == '\'')) {
            const int close = text.indexOf(text.at(0), 1);
            return text.mid(1, close < 0 ? -1 : close - 1);
        }
        return text;
    }

    bool attribute()
    {
        skipSpace();
        if (!name())
            return false;
        skipSpace();
        if (m_p >= m_end || *m_p != '=')
            return false;
        ++m_p;
        skipSpace();
        if (m_p >= m_end)
            return false;
        if (*m_p == '\'' || *m_p == '"') {
            const char quote[2] = {*m_p, '\0'};
            ++m_p;
            while (m_p < m_end && !at(quote))
                m_p += charLength();
            ++m_p;
            return m_p < m_end;
        }
        while (m_p < m_end && !isSpace(*m_p) && *m_p != '/' && *m_p != '>') {
            if (*m_p == '\'' || *m_p == '"')
                return false;
            ++m_p;
        }
        return true;
    }

    bool declaresUtf8()
    {
        if (m_declaration != Declaration::AsWritten)
            return m_declaration == Declaration::Utf8;
        m_undecided = m_encoding.contains('&');
        const QByteArray e = m_encoding.toUpper();
        return e.isEmpty() || e.startsWith("UTF-8") || e.startsWith("UTF8");
    }

    bool declaration()
    {
        m_encoding.clear();
        m_p += 5;
        while (m_p < m_end) {
            if (*m_p == '>') {
                ++m_p;
                return true;
            }
            skipSpace();
            if (m_p >= m_end)
                return false;
            if (atNoCase("version") || atNoCase("encoding") || atNoCase("standalone")) {
                const bool encoding = atNoCase("encoding");
                const char *start = m_p;
                if (!attribute())
                    return false;
                if (encoding)
                    m_encoding = valueOf(start);
            } else {
                while (m_p < m_end && *m_p != '>' && !isSpace(*m_p))
                    ++m_p;
            }
        }
        return false;
    }

    bool startTag()
    {
        // The parser makes and keeps the element before it reads its tag:
        // even one cut short is one level more.
        m_deepest = std::max(m_deepest, m_depth + 1);
        ++m_p;
        if (!name())
            return false;
        while (true) {
            skipSpace();
            if (m_p >= m_end)
                return false;
            if (*m_p == '/') {
                ++m_p;
                if (m_p >= m_end || *m_p != '>')
                    return false;
                ++m_p;
                return true;
            }
            if (*m_p == '>') {
                ++m_p;
                ++m_depth;
                return true;
            }
            if (!attribute())
                return false;
        }
    }

    // One node at '<' that is not an end tag, told apart as TinyXML does.
    // False where TinyXML's parse would stop.
    bool node()
    {
        if (atNoCase("<?xml"))
            return declaration();
        if (at("<!--")) {
            m_p += 4;
            if (!skipBytesPast("-->"))
                m_p = m_end;
            return true;
        }
        if (at("<![CDATA[")) {
            m_p += 9;
            return skipBytesPast("]]>");
        }
        if (m_end - m_p > 1 && isNameStart(m_p[1]))
            return startTag();
        // Anything else (a document type, a processing instruction, stray
        // markup) runs to the first '>'.
        ++m_p;
        if (!skipBytesPast(">"))
            m_p = m_end;
        return true;
    }

    const char *m_p;
    const char *m_end;
    const Declaration m_declaration;
    QByteArray m_encoding;
    bool m_undecided = false;
    bool m_utf8 = false;
    bool m_encodingKnown = false;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace

QByteArray xmlNestingDepth::normalised(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    if (const void *zero = std::memchr(p, '\0', static_cast<size_t>(end - p)))
        end = static_cast<const char *>(zero);
    QByteArray text(int(end - p), Qt::Uninitialized);
    char *out = text.data();
    while (p < end) {
        // Runs without a carriage return are copied whole.
        const void *cr = std::memchr(p, '\r', static_cast<size_t>(end - p));
        const char *stop = cr ? static_cast<const char *>(cr) : end;
        std::memcpy(out, p, static_cast<size_t>(stop - p));
        out += stop - p;
        p = stop;
        if (p < end) {
            *out++ = '\n';
            ++p;
            if (p < end && *p == '\n')
                ++p;
        }
    }
    text.truncate(int(out - text.constData()));
    return text;
}

int xmlNestingDepth::measure(const QByteArray &text)
{
    Walk walk(text, Walk::Declaration::AsWritten);
    const int depth = walk.run();
    if (!walk.undecided())
        return depth;
    return std::max(Walk(text, Walk::Declaration::Utf8).run(), Walk(text, Walk::Declaration::Legacy).run());
}
