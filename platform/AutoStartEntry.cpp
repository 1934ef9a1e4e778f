#include "platform/AutoStartEntry.h"

#include "platform/AtomicFileWriter.h"
#include "platform/FolderMaker.h"
#include "platform/HomeFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <unistd.h>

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

// An entry is a few lines; a file far larger is none the program wrote.
const qint64 kMaxEntryBytes = 64 * 1024;

// A string value as the desktop reads it; a null string where an escape is
// none a string value may hold.
QString unescapeValue(const QString &value)
{
    QString out;
    for (int n = 0; n < value.size(); ++n) {
        if (value[n] != QLatin1Char('\\')) {
            out += value[n];
            continue;
        }
        if (++n == value.size())
            return QString();
        switch (value[n].unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: return QString();
        }
    }
    return out.isNull() ? QStringLiteral("") : out;
}

// The program an Exec value starts: its first argument, unquoted by the
// Desktop Entry rules. Null when the value holds none or an unclosed quote.
QString execProgram(const QString &exec)
{
    const QString line = unescapeValue(exec);
    int n = 0;
    while (n < line.size() && (line[n] == QLatin1Char(' ') || line[n] == QLatin1Char('\t')))
        ++n;
    QString program;
    if (n < line.size() && line[n] == QLatin1Char('"')) {
        for (++n;; ++n) {
            if (n >= line.size())
                return QString();
            if (line[n] == QLatin1Char('"'))
                break;
            if (line[n] == QLatin1Char('\\') && n + 1 < line.size())
                ++n;
            program += line[n];
        }
    } else {
        while (n < line.size() && line[n] != QLatin1Char(' ') && line[n] != QLatin1Char('\t'))
            program += line[n++];
    }
    program.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return program.isEmpty() ? QString() : program;
}

// A name without a folder is looked up on PATH, as the desktop does; a
// link to the program is the program.
bool namesProgram(QString named, const QString &program)
{
    if (named.isEmpty())
        return false;
    if (!named.contains(QLatin1Char('/')))
        named = QStandardPaths::findExecutable(named);
    if (named == program)
        return true;
    const QString canonical = QFileInfo(named).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(program).canonicalFilePath();
}

// The keys of the [Desktop Entry] group, each with its last value.
QHash<QString, QString> entryKeys(const QByteArray &bytes)
{
    QHash<QString, QString> keys;
    bool inEntry = false;
    for (const QString &raw : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Blanks around the "=" go, not at the value's end (a path may end
        // in one).
        QString value = raw.mid(raw.indexOf(QLatin1Char('=')) + 1);
        if (value.endsWith(QLatin1Char('\r')))
            value.chop(1);
        while (value.startsWith(QLatin1Char(' ')) || value.startsWith(QLatin1Char('\t')))
            value.remove(0, 1);
        const int equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0)
            keys.insert(line.left(equals).trimmed(), value);
    }
    return keys;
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

bool AutoStartEntry::write(const QString &program, const QStringList &arguments, QString *reason)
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
    QString why = FolderMaker::make(QFileInfo(path).path());
    if (why.isEmpty() && AtomicFileWriter::write(path, bytes, &why))
        return true;
    // "create <temporary>: Permission denied": the system's words follow
    // the step.
    if (reason)
        *reason = why.section(QStringLiteral(": "), -1);
    return false;
}

bool AutoStartEntry::remove(QString *reason)
{
    const QString path = filePath();
    if (path.isEmpty() || ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    if (reason)
        *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool AutoStartEntry::exists() const
{
    const QString path = filePath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool AutoStartEntry::starts(const QString &program) const
{
    const QFileInfo info(filePath());
    // Not a regular file (a pipe would block the read), or one too large
    // to be an entry.
    if (filePath().isEmpty() || !info.isFile() || info.size() > kMaxEntryBytes)
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QHash<QString, QString> keys = entryKeys(file.read(kMaxEntryBytes));
    // The booleans as the desktops read them: "1" and "0" count too.
    const QString hidden = keys.value(QStringLiteral("Hidden")).trimmed();
    const QString enabled = keys.value(QStringLiteral("X-GNOME-Autostart-enabled")).trimmed();
    if (hidden == QLatin1String("true") || hidden == QLatin1String("1"))
        return false;
    if (enabled == QLatin1String("false") || enabled == QLatin1String("0"))
        return false;
    if (!namesProgram(execProgram(keys.value(QStringLiteral("Exec"))), program))
        return false;
    const auto tryExec = keys.constFind(QStringLiteral("TryExec"));
    return tryExec == keys.cend() || namesProgram(unescapeValue(*tryExec), program);
}
