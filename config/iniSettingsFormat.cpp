#include "config/iniSettingsFormat.h"

#include "config/iniSettingsLock.h"
#include "config/iniSettingsReader.h"
#include "platform/FolderMaker.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QLockFile>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A value as Qt's INI writer puts it into text before escaping: texts,
// numbers and switches as their text ("@" doubled at the start, "@String()"
// around a text with a zero character), byte arrays, rectangles, sizes and
// points in Qt's own notation, and every other type (date and time, lists
// of values, maps, colours, ...) streamed by QDataStream into "@Variant()"
// or "@DateTime()". The result holds Latin-1 characters for those bytes.
QString variantToString(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QStringLiteral("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        const QString text = value.toString();
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return QString::asprintf("@Size(%d %d)", size.width(), size.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        const bool dateTime = value.userType() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QLatin1String(bytes.constData(), bytes.size())
               + QLatin1Char(')');
    }
    }
}

QByteArray valueText(const QVariant &value)
{
    // A list of texts, and a list of values of any length but one, is
    // written as its items parted by commas; an empty one as no value.
    const int type = value.userType();
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList list = value.toList();
        if (list.isEmpty())
            return "@Invalid()";
        QByteArray out;
        for (const QVariant &item : list) {
            if (!out.isEmpty())
                out += ", ";
            out += escapedText(variantToString(item));
        }
        // A list of one text is that text, as Qt writes it ("a," reads
        // back as two texts, the second empty).
        return out;
    }
    return escapedText(variantToString(value));
}

QMutex g_setAsideLock;
QList<iniSettingsFormat::SetAside> g_setAside;

// Kept for the user to be told; a file that could not be moved once, also
// when later reads find it again.
void noteSetAside(const QString &path, const xmlStoredFile::Check &check)
{
    QMutexLocker lock(&g_setAsideLock);
    for (const iniSettingsFormat::SetAside &known : qAsConst(g_setAside)) {
        if (check.state == xmlStoredFile::State::Unusable && known.path == path && known.check.state == check.state)
            return;
    }
    g_setAside.append({path, check});
}

QStringList g_skipped;
QSet<QString> g_skippedSeen;

// The settings files with changes a save has still to write: Qt keeps
// them in its shared copy of the file until a save lands.
QSet<QString> g_unsaved;

// Each line once in a run, however often the file is read again.
void noteSkipped(const QString &path, const QStringList &lines)
{
    QMutexLocker lock(&g_setAsideLock);
    for (const QString &line : lines) {
        const QString logged = QStringLiteral("Settings file %1: %2").arg(path, line);
        if (g_skippedSeen.contains(logged))
            continue;
        g_skippedSeen.insert(logged);
        g_skipped.append(logged);
        qWarning().noquote() << logged;
    }
}

bool readSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    map.clear();
    const qint64 size = device.size();
    const QByteArray text = size > iniSettingsFormat::maxFileSize ? QByteArray() : device.readAll();
    const QString reason = size > iniSettingsFormat::maxFileSize
                               ? QStringLiteral("larger than %1 bytes").arg(iniSettingsFormat::maxFileSize)
                               : iniSettingsFormat::unusableReason(text);
    if (reason.isEmpty()) {
        QStringList skipped;
        map = iniSettingsFormat::fromText(text, &skipped);
        if (auto *file = qobject_cast<QFile *>(&device))
            noteSkipped(file->fileName(), skipped);
        return true;
    }
    auto *file = qobject_cast<QFile *>(&device);
    if (!file)
        return false;
    // Read under QSettings' own lock: only the file system is touched here.
    xmlStoredFile::Check check;
    check.reason = reason;
    check.state = xmlStoredFile::setAside(file->fileName(), &check.asidePath) ? xmlStoredFile::State::SetAside
                                                                               : xmlStoredFile::State::Unusable;
    noteSetAside(file->fileName(), check);
    // Set aside, the file is as good as missing: the settings start empty.
    // Left in place, it is a format error, and the settings are empty too.
    return check.state == xmlStoredFile::State::SetAside;
}

// The last save's writer: whether QSettings got as far as running it, and
// what it met.
bool g_writerRan = false;
QString g_writeError;

bool writeSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray text = iniSettingsFormat::toText(map);
    // The check Qt's own INI writer leaves out: a write error that shows
    // only when the buffer goes to the file. Without it the file would be
    // committed cut short.
    auto *file = qobject_cast<QFileDevice *>(&device);
    const bool written = device.write(text) == text.size() && (!file || file->flush());
    QMutexLocker lock(&g_setAsideLock);
    g_writerRan = true;
    g_writeError = written ? QString() : device.errorString();
    return written;
}

// Why nothing can be written as path now, as the system says it, or an
// empty text where a write goes through. QSettings gives up before the
// writer runs where it cannot open path (a folder in its place) or make
// its lock file beside it (a full disk): the same write beside it meets
// the same reason. Written with the system's calls: Qt's file classes
// report a write cut short by a full disk or a size limit as an unknown
// error.
QString whyNotWritable(const QString &path)
{
    const QFileInfo info(path);
    // QSettings makes the folders first: one that cannot be made says why,
    // where a write into it would meet only a missing folder.
    const QString noFolder = FolderMaker::make(info.absolutePath());
    if (!noFolder.isEmpty())
        return noFolder;
    if (info.exists() && !info.isFile()) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
    }
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        const QByteArray probe = QFile::encodeName(QStringLiteral("%1/.%2.probe-%3")
                                                       .arg(info.absolutePath(), info.fileName())
                                                       .arg(QRandomGenerator::global()->generate(), 0, 36));
        fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::unlink(probe.constData());
        else if (errno != EEXIST)
            return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (fd < 0)
        return QString();
    // A block, as the lock file takes one however short it is.
    const QByteArray block(4096, '\n');
    int code = 0;
    for (qint64 done = 0; done < block.size() && code == 0;) {
        const ssize_t n = ::write(fd, block.constData() + done, size_t(block.size() - done));
        if (n >= 0)
            done += n;
        else if (errno != EINTR)
            code = errno;
    }
    ::close(fd);
    return code == 0 ? QString() : QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

QSettings::Format iniSettingsFormat::format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("ini"), readSettings, writeSettings);
    return registered;
}

bool iniSettingsFormat::setIfChanged(QSettings &settings, const QString &key, const QVariant &value)
{
    if (settings.contains(key) && valueText(settings.value(key)) == valueText(value))
        return false;
    settings.setValue(key, value);
    QMutexLocker lock(&g_setAsideLock);
    g_unsaved.insert(settings.fileName());
    return true;
}

QByteArray iniSettingsFormat::toText(const QSettings::SettingsMap &map)
{
    // Groups in key order, "[General]" for keys without one, as Qt does. A
    // group of that name is written "[%General]", as Qt writes it, or its
    // keys would be read back as keys without a group ("general" keeps its
    // case here, "[%general]"; Qt reads either).
    QMap<QByteArray, QList<QPair<QString, QVariant>>> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        QByteArray section = "General";
        if (slash >= 0) {
            section = escapedKey(it.key().left(slash));
            if (qstricmp(section.constData(), "general") == 0)
                section.prepend('%');
        }
        groups[section].append({it.key().mid(slash + 1), it.value()});
    }
    QByteArray text;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + group.key() + "]\n";
        for (const auto &entry : group.value())
            text += escapedKey(entry.first) + '=' + valueText(entry.second) + '\n';
    }
    return text;
}

QString iniSettingsFormat::unusableReason(const QByteArray &bytes)
{
    if (bytes.size() > maxFileSize)
        return QStringLiteral("larger than %1 bytes").arg(maxFileSize);
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes.at(i));
        const bool blank = c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
        if ((c < 0x20 && !blank) || c == 0x7F)
            return QStringLiteral("not text (byte 0x%1 at offset %2)").arg(int(c), 2, 16, QLatin1Char('0')).arg(i);
    }
    return QString();
}

QList<iniSettingsFormat::SetAside> iniSettingsFormat::takeSetAside()
{
    QMutexLocker lock(&g_setAsideLock);
    QList<SetAside> taken;
    taken.swap(g_setAside);
    return taken;
}

bool iniSettingsFormat::save(QSettings &settings, QString *reason)
{
    bool writes = false;
    {
        QMutexLocker lock(&g_setAsideLock);
        g_writerRan = false;
        g_writeError.clear();
        writes = g_unsaved.contains(settings.fileName());
    }
    // Only a save that writes takes the lock, and Qt would wait for ever
    // for one it cannot take itself.
    QString shut;
    if (writes && !iniSettingsLock::makeWay(settings.fileName(), &shut)) {
        qWarning().noquote() << "Settings not saved, their lock stands in the way:" << shut;
        if (reason)
            *reason = shut;
        return false;
    }
    {
        const iniSettingsLock::Saving saving;
        settings.sync();
    }
    if (settings.status() == QSettings::NoError) {
        QMutexLocker lock(&g_setAsideLock);
        g_unsaved.remove(settings.fileName());
        return true;
    }
    if (reason) {
        QMutexLocker lock(&g_setAsideLock);
        const QString met = g_writerRan ? g_writeError : QString();
        lock.unlock();
        // The system's word first: Qt's file reports a write cut short by
        // a full disk or a size limit as an unknown error.
        const QString probed = whyNotWritable(settings.fileName());
        *reason = probed.isEmpty() ? met : probed;
    }
    return false;
}

int iniSettingsFormat::removeCutSaves(const QString &path)
{
    const QFileInfo file(path);
    const QRegularExpression shape(QLatin1Char('^') + QRegularExpression::escape(file.fileName())
                                   + QStringLiteral("\\.[A-Za-z]{6}$"));
    QFileInfoList found;
    for (const QFileInfo &entry : QDir(file.absolutePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (shape.match(entry.fileName()).hasMatch())
            found << entry;
    }
    if (found.isEmpty())
        return 0;
    // A killed save leaves its lock file too: without one, no save was cut
    // here, and the name is one a user chose.
    const QString lockPath = path + QStringLiteral(".lock");
    const QFileInfo lockFile(lockPath);
    if (!lockFile.isFile())
        return 0;
    const QDateTime saveBegan = lockFile.lastModified();
    // Taken as a save takes it: only a lock whose writer is gone is free,
    // and no save begins while it is held here.
    // Never taken for a dead writer's by its age alone.
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return 0;
    int removed = 0;
    for (const QFileInfo &entry : qAsConst(found)) {
        // What that save wrote, right after it took the lock: not a copy
        // made before it, nor one made since the cut.
        const QDateTime written = entry.lastModified();
        if (written < saveBegan || written > saveBegan.addSecs(iniSettingsLock::kSaveSeconds) || !QFile::remove(entry.filePath()))
            continue;
        ++removed;
        qDebug().noquote() << "Removed the leftover of an interrupted settings save:" << entry.filePath();
    }
    return removed;
}

QStringList iniSettingsFormat::takeSkippedLines()
{
    QMutexLocker lock(&g_setAsideLock);
    QStringList taken;
    taken.swap(g_skipped);
    return taken;
}

QSettings::SettingsMap iniSettingsFormat::fromText(const QByteArray &text, QStringList *skipped)
{
    return iniSettingsReader::read(text, skipped);
}
