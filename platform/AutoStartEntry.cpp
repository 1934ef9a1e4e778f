#include "platform/AutoStartEntry.h"

#include "platform/AtomicFileWriter.h"
#include "platform/HomeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The escapes of a string value: backslash, and the control characters a
// value cannot hold as they stand (a line break would end the line).
QString escapeValue(QString value)
{
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return value;
}

// One argument of an Exec line: quoted when it holds a reserved character,
// with ", `, $ and \ escaped inside the quotes; then the general escaping of
// string values and %% for a literal percent sign.
QString quoteArgument(const QString &arg)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needQuotes = arg.isEmpty();
    for (const QChar c : arg)
        needQuotes = needQuotes || reserved.contains(c);
    QString out;
    if (needQuotes) {
        out += QLatin1Char('"');
        for (const QChar c : arg) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                out += QLatin1Char('\\');
            out += c;
        }
        out += QLatin1Char('"');
    } else {
        out = arg;
    }
    out = escapeValue(out);
    out.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return out;
}

} // namespace

AutoStartEntry::AutoStartEntry(const QString &name)
    : m_name(name)
{
}

QString AutoStartEntry::filePath() const
{
    const QString config = HomeFolder::configHome();
    return config.isEmpty() ? QString() : config + QStringLiteral("/autostart/") + m_name + QStringLiteral(".desktop");
}

QString AutoStartEntry::tryExecValue(const QString &program)
{
    return escapeValue(program);
}

QString AutoStartEntry::execLine(const QString &program, const QStringList &arguments)
{
    QStringList parts{quoteArgument(program)};
    for (const QString &a : arguments)
        parts << quoteArgument(a);
    return parts.join(QLatin1Char(' '));
}

bool AutoStartEntry::write(const QString &program, const QStringList &arguments)
{
    const QString path = filePath();
    // Without a home there is no folder a desktop reads the entry from.
    if (path.isEmpty())
        return false;
    QString name = m_name;
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "TryExec=%3\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(name, execLine(program, arguments), tryExecValue(program));
    const QByteArray bytes = text.toUtf8();
    if (AtomicFileWriter::holds(path, bytes))
        return true;
    QDir().mkpath(QFileInfo(path).path());
    return AtomicFileWriter::write(path, bytes);
}

bool AutoStartEntry::remove()
{
    const QString path = filePath();
    return path.isEmpty() || !QFileInfo::exists(path) || QFile::remove(path);
}

bool AutoStartEntry::exists() const
{
    const QString path = filePath();
    return !path.isEmpty() && QFileInfo::exists(path);
}
