#include "config/iniSettingsReader.h"

#include <QDataStream>
#include <QHash>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTextCodec>
#include <QVariant>
#include <QVector>

#include <algorithm>

namespace {

// Where a line of the file lies: [start, end), and its first '=' outside
// quotes (-1 when none).
struct IniLine
{
    int start = 0;
    int end = 0;
    int equals = -1;
};

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// What a line may start after: blanks and empty lines (a form feed or
// vertical tab starts a line's text).
bool isLeadingBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isInlineBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The file cut into lines as Qt cuts it. A line ends at a line end outside
// quotes or at a ';' outside quotes (what follows is a comment, up to the
// line end); a backslash takes the character after it (a line end too, so
// the line goes on) out of this.
class LineCutter
{
public:
    LineCutter(const QByteArray &text, int from, int to) : m_text(text), m_pos(from), m_end(to) {}

    bool next(IniLine &line)
    {
        const int size = m_end;
        skipBlanks();
        line = IniLine();
        line.start = m_pos;
        bool quoted = false;
        while (m_pos < size) {
            const char c = m_text.at(m_pos);
            if (isLineEnd(c) && !quoted)
                break;
            if (c == ';' && m_pos == line.start) {
                // A comment line, whatever it ends in.
                while (m_pos < size && !isLineEnd(m_text.at(m_pos)))
                    ++m_pos;
                skipBlanks();
                line.start = m_pos;
                continue;
            }
            if (c == ';' && !quoted)
                break;
            ++m_pos;
            if (c == '=' && !quoted && line.equals < 0) {
                line.equals = m_pos - 1;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == '\\' && m_pos < size) {
                const char taken = m_text.at(m_pos++);
                // CRLF and LFCR both count as one line end.
                if (m_pos < size && isLineEnd(taken) && isLineEnd(m_text.at(m_pos)) && m_text.at(m_pos) != taken)
                    ++m_pos;
            }
        }
        line.end = m_pos;
        return line.end > line.start;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_end && isLeadingBlank(m_text.at(m_pos)))
            ++m_pos;
    }

    const QByteArray &m_text;
    int m_pos;
    const int m_end;
};

// A group or key name: '\' stands for '/', %XX and %UXXXX for the
// character of that code, every other byte for its Latin-1 character.
QString nameOf(const QByteArray &text, int from, int to)
{
    QString out;
    int i = from;
    while (i < to) {
        const char c = text.at(i);
        if (c == '\\') {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < to) {
            const int digitsAt = text.at(i + 1) == 'U' ? i + 2 : i + 1;
            const int digits = digitsAt == i + 2 ? 4 : 2;
            bool ok = false;
            const int code = digitsAt + digits <= to ? text.mid(digitsAt, digits).toInt(&ok, 16) : 0;
            if (ok) {
                out += QChar(ushort(code));
                i = digitsAt + digits;
                continue;
            }
        }
        out += QLatin1Char(c);
        ++i;
    }
    return out;
}

// "[name]": the group its keys belong to, as the prefix of their keys.
QString groupPrefix(const QByteArray &name)
{
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
    return nameOf(name, 0, name.size()) + QLatin1Char('/');
}

// "a b c" of "@Name(a b c)", parted at each blank. A ')' before the end
// closes an argument without starting the next, as Qt takes it: "@Size(1)2)"
// is 1 by 12.
QStringList notationArguments(const QString &text, int open)
{
    QStringList out;
    QString current;
    for (int i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(')')) {
            out << current;
        } else if (c == QLatin1Char(' ')) {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    return out;
}

QVariant streamedValue(const QString &text, int from, QDataStream::Version version)
{
    QByteArray bytes = text.mid(from).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant result;
    stream >> result;
    return result;
}

// The items of a list: texts, unless one starts with a single '@', when
// every item is taken as a typed value.
QVariant listValue(const QStringList &items)
{
    QStringList texts = items;
    for (QString &text : texts) {
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        if (text.startsWith(QLatin1String("@@"))) {
            text.remove(0, 1);
            continue;
        }
        QVariantList values;
        for (const QString &item : items)
            values.append(iniSettingsReader::typedValue(item));
        return values;
    }
    return texts;
}

// One value, from after its '=' to the end of its line: blanks before it
// dropped; quotes that keep blanks, commas and ';'; commas outside quotes
// that make it a list; backslash escapes (C's, and \x and octal codes of
// any length); blanks at the end dropped unless quoted or escaped.
class ValueReader
{
public:
    // Read as UTF-8 when every run of plain bytes in it is UTF-8 (escapes
    // and the byte a backslash drops aside), else as Latin-1.
    static QVariant read(const QByteArray &text, int from, int to)
    {
        ValueReader utf8(text, from, to, QTextCodec::codecForName("UTF-8"));
        const QVariant value = utf8.read();
        return utf8.m_notUtf8 ? ValueReader(text, from, to, nullptr).read() : value;
    }

private:
    ValueReader(const QByteArray &text, int from, int to, QTextCodec *utf8)
        : m_text(text), m_pos(from), m_end(to), m_utf8(utf8)
    {
    }

    QVariant read()
    {
        skipInlineBlanks();
        while (m_pos < m_end) {
            const char c = m_text.at(m_pos);
            if (c == '\\') {
                if (!readEscape())
                    return finish();
            } else if (c == '"') {
                ++m_pos;
                m_quoted = !m_quoted;
                m_wasQuoted = true;
                if (!m_quoted)
                    skipInlineBlanks();
            } else if (c == ',' && !m_quoted) {
                chopBlanks();
                m_list = true;
                m_items << m_current;
                m_current.clear();
                m_wasQuoted = false;
                ++m_pos;
                skipInlineBlanks();
            } else {
                readRun();
            }
        }
        chopBlanks();
        return finish();
    }

    // False when the escape ran into the end of the value, which then
    // keeps its blanks.
    bool readEscape()
    {
        // C's escapes: the letter, and the character it stands for.
        static const char simple[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},   {'r', '\r'},  {'t', '\t'},
                                         {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
        if (++m_pos >= m_end)
            return false;
        const char e = m_text.at(m_pos++);
        for (const auto &escape : simple) {
            if (escape[0] == e) {
                m_current += QLatin1Char(escape[1]);
                m_keepFrom = m_current.size();
                return true;
            }
        }
        if (e == 'x' || (e >= '0' && e <= '7')) {
            const int base = e == 'x' ? 16 : 8;
            if (base == 16 && m_pos >= m_end)
                return false;
            if (base == 16 && hexValue(m_text.at(m_pos)) < 0) {
                m_keepFrom = m_current.size();
                return true;
            }
            ushort code = base == 8 ? ushort(e - '0') : 0;
            while (m_pos < m_end) {
                const int digit = hexValue(m_text.at(m_pos));
                if (digit < 0 || digit >= base)
                    break;
                code = ushort(code * base + digit);
                ++m_pos;
            }
            m_current += QChar(code);
            m_keepFrom = m_current.size();
            return m_pos < m_end;
        }
        // A line end (with its other half) carries the value on; any other
        // character after a backslash is dropped.
        if (isLineEnd(e) && m_pos < m_end && isLineEnd(m_text.at(m_pos)) && m_text.at(m_pos) != e)
            ++m_pos;
        m_keepFrom = m_current.size();
        return true;
    }

    // Plain bytes up to the next backslash, quote or comma.
    void readRun()
    {
        int stop = m_pos + 1;
        while (stop < m_end && m_text.at(stop) != '\\' && m_text.at(stop) != '"' && m_text.at(stop) != ',')
            ++stop;
        const char *bytes = m_text.constData() + m_pos;
        if (m_utf8) {
            QTextCodec::ConverterState state;
            m_utf8->toUnicode(bytes, stop - m_pos, &state);
            m_notUtf8 = m_notUtf8 || state.invalidChars != 0 || state.remainingChars != 0;
            // Decoded without a state, as a run on its own: a byte order
            // mark at its front is dropped.
            m_current += m_utf8->toUnicode(bytes, stop - m_pos);
        } else {
            m_current += QString::fromLatin1(bytes, stop - m_pos);
        }
        m_pos = stop;
    }

    void skipInlineBlanks()
    {
        while (m_pos < m_end && isInlineBlank(QLatin1Char(m_text.at(m_pos))))
            ++m_pos;
        m_keepFrom = m_current.size();
    }

    void chopBlanks()
    {
        if (m_wasQuoted)
            return;
        int size = m_current.size();
        while (size > m_keepFrom && isInlineBlank(m_current.at(size - 1)))
            --size;
        m_current.truncate(size);
    }

    QVariant finish()
    {
        if (!m_list)
            return iniSettingsReader::typedValue(m_current);
        m_items << m_current;
        return listValue(m_items);
    }

    const QByteArray &m_text;
    int m_pos;
    const int m_end;
    QTextCodec *const m_utf8; // null: Latin-1
    bool m_notUtf8 = false;
    QString m_current;
    QStringList m_items;
    int m_keepFrom = 0; // blanks before this stay
    bool m_list = false;
    bool m_quoted = false;
    bool m_wasQuoted = false;
};

// Line numbers for what is logged: LF, CRLF and a lone CR each end a line.
class LineNumbers
{
public:
    explicit LineNumbers(const QByteArray &text)
    {
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i) == '\n' || (text.at(i) == '\r' && (i + 1 == text.size() || text.at(i + 1) != '\n')))
                m_starts.append(i + 1);
        }
    }
    int of(int offset) const
    {
        return int(std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset) - m_starts.cbegin()) + 1;
    }

private:
    QVector<int> m_starts;
};

// A line of the file as a log line shows it: cut short, on one line.
QString shownLine(const QByteArray &text, const IniLine &line)
{
    const int most = 80;
    QByteArray shown = text.mid(line.start, std::min(line.end - line.start, most));
    shown.replace('\r', ' ').replace('\n', ' ');
    return QString::fromUtf8(shown) + (line.end - line.start > most ? QStringLiteral("...") : QString());
}

const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

QSettings::SettingsMap iniSettingsReader::read(const QByteArray &text, QStringList *skipped)
{
    const LineNumbers numbers(text);
    const auto skip = [&](const IniLine &line, const QString &why) {
        if (skipped)
            skipped->append(QStringLiteral("line %1 %2: %3").arg(numbers.of(line.start)).arg(why, shownLine(text, line)));
    };

    // The lines of each group, in the order of the file; a group named
    // twice has them all. Qt reads the groups in the order of their names,
    // so that where two name one key ("[A] B\k=1", "[A\B] k=2") the group
    // named later in that order wins.
    QMap<QString, QVector<IniLine>> groups;
    const bool marked = text.startsWith(kByteOrderMark);
    QString prefix;
    LineCutter cutter(text, marked ? kByteOrderMark.size() : 0, text.size());
    IniLine line;
    int firstGroupAt = -1;
    while (cutter.next(line)) {
        if (text.at(line.start) != '[') {
            groups[prefix].append(line);
            continue;
        }
        if (firstGroupAt < 0)
            firstGroupAt = line.start;
        int close = text.indexOf(']', line.start);
        if (close < 0 || close >= line.end) {
            close = line.end;
            skip(line, QStringLiteral("opens a group it does not close"));
        } else if (!text.mid(close + 1, line.end - close - 1).trimmed().isEmpty()) {
            skip(line, QStringLiteral("has more after the group's name, which is not read"));
        }
        prefix = groupPrefix(text.mid(line.start + 1, close - line.start - 1).trimmed());
    }
    if (marked) {
        // A byte order mark is passed over when the groups are found, but
        // not when the keys before the first group are read: it stays on
        // the front of the first one.
        QVector<IniLine> &before = groups[QString()];
        const int stop = firstGroupAt < 0 ? text.size() : firstGroupAt;
        while (!before.isEmpty() && before.first().start < stop)
            before.removeFirst();
        LineCutter again(text, 0, stop);
        QVector<IniLine> lines;
        while (again.next(line))
            lines.append(line);
        if (!lines.isEmpty() && lines.first().start == 0 && lines.first().equals >= 0)
            skip(lines.first(), QStringLiteral("starts with a byte order mark, which is read as part of its key"));
        // The mark alone on the line before the first group: Qt reads
        // nothing there, and there is nothing to say.
        if (!lines.isEmpty() && lines.first().start == 0 && lines.first().end <= kByteOrderMark.size())
            lines.removeFirst();
        before = lines + before;
    }

    QSettings::SettingsMap map;
    QHash<QString, IniLine> setBy;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        for (const IniLine &entry : group.value()) {
            if (entry.equals < 0) {
                // A typo ("selectThemeIndex 2") costs that line, not the
                // file; a '#' line is a comment to whoever wrote it.
                if (text.at(entry.start) != '#')
                    skip(entry, QStringLiteral("is no setting, skipped"));
                continue;
            }
            int keyEnd = entry.equals;
            while (keyEnd > entry.start && (text.at(keyEnd - 1) == ' ' || text.at(keyEnd - 1) == '\t'))
                --keyEnd;
            const QString key = group.key() + nameOf(text, entry.start, keyEnd);
            const auto earlier = setBy.constFind(key);
            if (earlier != setBy.cend())
                skip(*earlier, QStringLiteral("is set again on line %1, skipped").arg(numbers.of(entry.start)));
            setBy.insert(key, entry);
            map.insert(key, ValueReader::read(text, entry.equals + 1, entry.end));
        }
    }
    return map;
}

QVariant iniSettingsReader::typedValue(const QString &text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return text.mid(11, text.size() - 12).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        if (text.startsWith(QLatin1String("@Variant(")))
            return streamedValue(text, 9, QDataStream::Qt_4_0);
        if (text.startsWith(QLatin1String("@DateTime(")))
            return streamedValue(text, 10, QDataStream::Qt_5_6);
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = notationArguments(text, 5);
            if (a.size() == 4)
                return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList a = notationArguments(text, 5);
            if (a.size() == 2)
                return QSize(a.at(0).toInt(), a.at(1).toInt());
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList a = notationArguments(text, 6);
            if (a.size() == 2)
                return QPoint(a.at(0).toInt(), a.at(1).toInt());
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}
