#include "config/iniSettingsFormat.h"

#include <QFileDevice>
#include <QIODevice>
#include <QMap>
#include <QStringList>

#include <cstring>

namespace {

const char hexDigits[] = "0123456789ABCDEF";

// A group or key as Qt writes it: letters, digits, '_', '-' and '.' as
// they are, '/' as '\', everything else as %XX or %UXXXX.
QByteArray escapedKey(const QString &key)
{
    QByteArray out;
    for (const QChar c : key) {
        const ushort u = c.unicode();
        if (u == '/') {
            out += '\\';
        } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'
                   || u == '.') {
            out += char(u);
        } else if (u <= 0xFF) {
            out += '%';
            out += hexDigits[u / 16];
            out += hexDigits[u % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hexDigits[(u >> shift) & 0xF];
        }
    }
    return out;
}

QString unescapedKey(const QByteArray &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\\') {
            out += QLatin1Char('/');
        } else if (c == '%') {
            // %XX, or %UXXXX for a character past Latin-1.
            const bool wide = i + 1 < text.size() && text.at(i + 1) == 'U';
            const int from = i + (wide ? 2 : 1);
            const QByteArray digits = text.mid(from, wide ? 4 : 2);
            bool ok = false;
            const ushort u = digits.toUShort(&ok, 16);
            if (ok && digits.size() == (wide ? 4 : 2)) {
                out += QChar(u);
                i = from + digits.size() - 1;
            } else {
                out += QLatin1Char(c);
            }
        } else {
            out += QChar::fromLatin1(c);
        }
    }
    return out;
}

bool isHexDigit(ushort u)
{
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A text as Qt writes it: printable ASCII as it is, '"' and '\' and the
// usual control characters with a backslash, every other character as \x
// and its hex code (and a hex digit right after such an escape escaped as
// well, since the reader takes as many hex digits as follow); quoted when
// it holds ';', ',' or '=' or starts or ends with a blank.
QByteArray escapedText(const QString &text)
{
    QByteArray out;
    bool quote = !text.isEmpty() && (text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')));
    bool escapeNextIfDigit = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == ';' || u == ',' || u == '=')
            quote = true;
        if (escapeNextIfDigit && isHexDigit(u)) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (u) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        default:
            if (u < 0x20 || u >= 0x7F) {
                out += "\\x" + QByteArray::number(u, 16);
                escapeNextIfDigit = true;
            } else {
                out += char(u);
            }
        }
    }
    return quote ? '"' + out + '"' : out;
}

QByteArray valueText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return "@Invalid()";
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    case QMetaType::QStringList: {
        const QStringList list = value.toStringList();
        if (list.isEmpty())
            return "@Invalid()";
        QByteArray out;
        for (const QString &item : list) {
            if (!out.isEmpty())
                out += ", ";
            out += escapedText(item);
        }
        // One item is written with a trailing comma so it reads back as a list.
        return list.size() == 1 ? out + ',' : out;
    }
    default: {
        const QString text = value.toString();
        // A text that looks like one of Qt's typed values is escaped.
        return text.startsWith(QLatin1Char('@')) ? '@' + escapedText(text) : escapedText(text);
    }
    }
}

// One value as Qt reads it: a text, or a list of texts where unquoted
// commas part it; backslash escapes with any number of hex or octal digits.
QVariant parsedValue(const QByteArray &raw)
{
    const QString text = QString::fromUtf8(raw.trimmed());
    if (text == QLatin1String("@Invalid()"))
        return QVariant();
    QStringList items;
    QString current;
    bool inQuotes = false;
    bool sawComma = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
        } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const ushort e = text.at(++i).unicode();
            const char *simple = "a\ab\bf\fn\nr\rt\tv\v";
            const char *found = e < 0x80 ? std::strchr(simple, char(e)) : nullptr;
            if (found && (found - simple) % 2 == 0 && e != 0) {
                current += QLatin1Char(found[1]);
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                const bool hex = e == 'x';
                uint value = hex ? 0 : e - '0';
                while (i + 1 < text.size()) {
                    const ushort d = text.at(i + 1).unicode();
                    if (hex && isHexDigit(d))
                        value = value * 16 + QString(QChar(d)).toUInt(nullptr, 16);
                    else if (!hex && d >= '0' && d <= '7')
                        value = value * 8 + (d - '0');
                    else
                        break;
                    ++i;
                }
                current += QChar(ushort(value));
            } else {
                current += QChar(e);
            }
        } else if (c == QLatin1Char(',') && !inQuotes) {
            items << current.trimmed();
            current.clear();
            sawComma = true;
        } else {
            current += c;
        }
    }
    if (!sawComma)
        return current.startsWith(QLatin1String("@@")) ? current.mid(1) : current;
    if (!current.trimmed().isEmpty())
        items << current.trimmed();
    return items;
}

bool readSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    map = iniSettingsFormat::fromText(device.readAll());
    return true;
}

bool writeSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray text = iniSettingsFormat::toText(map);
    if (device.write(text) != text.size())
        return false;
    // The check Qt's own INI writer leaves out: a write error that shows
    // only when the buffer goes to the file. Without it the file would be
    // committed cut short.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || file->flush();
}

} // namespace

QSettings::Format iniSettingsFormat::format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("ini"), readSettings, writeSettings);
    return registered;
}

QByteArray iniSettingsFormat::toText(const QSettings::SettingsMap &map)
{
    // Groups in key order, "General" for keys without one, as Qt does.
    QMap<QString, QList<QPair<QString, QVariant>>> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QStringLiteral("General") : it.key().left(slash);
        groups[group].append({it.key().mid(slash + 1), it.value()});
    }
    QByteArray text;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + escapedKey(group.key()) + "]\n";
        for (const auto &entry : group.value())
            text += escapedKey(entry.first) + '=' + valueText(entry.second) + '\n';
    }
    return text;
}

QSettings::SettingsMap iniSettingsFormat::fromText(const QByteArray &text)
{
    QSettings::SettingsMap map;
    QString group;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = unescapedKey(line.mid(1, line.size() - 2).trimmed());
            if (group.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                group.clear();
            else if (group == QLatin1String("%General"))
                group = QStringLiteral("General");
            continue;
        }
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = unescapedKey(line.left(equals).trimmed());
        map.insert(group.isEmpty() ? key : group + QLatin1Char('/') + key, parsedValue(line.mid(equals + 1)));
    }
    return map;
}
