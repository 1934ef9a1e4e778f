#pragma once

#include "testFile.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The folders a group-journal case lays out and what they hold, written as
// the tables write them: "dev/<name>=<bytes>" for a file, "dev/<name>-><target>"
// for a link, "-dev/<name>" for one that is gone.

// The folders of a case: the device folder in the data folder, and two
// folders outside it: one the program has no business in, and one a link
// of the user's leads to.
struct Layout
{
    QString dev;
    QString out;
    QString elsewhere;
    QString root; // holds out and elsewhere
};

inline QString expand(QString text, const Layout &layout)
{
    return text.replace("{dev}", layout.dev)
        .replace("{out}", layout.out)
        .replace("{else}", layout.elsewhere)
        .replace("{up}", QDir(layout.dev).relativeFilePath(layout.root));
}

inline QString folderFor(const QString &prefix, const Layout &layout)
{
    return prefix == "dev" ? layout.dev : prefix == "out" ? layout.out : layout.elsewhere;
}

// An entry of a folder as the table writes it: "=<bytes>" for a file,
// "-><target>" for a link.
inline QString describe(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st{};
    if (::lstat(name.constData(), &st) != 0)
        return QString();
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(name.constData(), target, sizeof target);
        return "->" + QFile::decodeName(QByteArray(target, int(qMax<ssize_t>(n, 0))));
    }
    return "=" + QString::fromUtf8(readWholeFile(path));
}

// Every entry of folder, hidden ones too, by name.
inline QMap<QString, QString> stateOf(const QString &folder)
{
    QMap<QString, QString> state;
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        state.insert(name, describe(folder + "/" + name));
    return state;
}

// "dev/<name>=<bytes>" or "dev/<name>-><target>": path and what it is.
inline QPair<QString, QString> splitEntry(const QString &entry)
{
    const int equals = entry.indexOf('=');
    const int arrow = entry.indexOf("->");
    const int at = arrow >= 0 && (equals < 0 || arrow < equals) ? arrow : equals;
    if (at < 0)
        return {entry, QString()};
    return {entry.left(at), entry.mid(at)};
}

// Lays the entries out; false when one cannot be made.
inline bool lay(const QStringList &entries, const Layout &layout)
{
    for (const QString &entry : entries) {
        const QPair<QString, QString> split = splitEntry(entry);
        const QString prefix = split.first.section('/', 0, 0);
        const QString path = folderFor(prefix, layout) + "/" + split.first.section('/', 1);
        const QString what = expand(split.second, layout);
        const bool made = what.startsWith("->")
                              ? ::symlink(QFile::encodeName(what.mid(2)).constData(), QFile::encodeName(path).constData()) == 0
                              : writeWholeFile(path, what.mid(1).toUtf8());
        if (!made)
            return false;
    }
    return true;
}

// The differences between what dev and elsewhere hold and what they held
// before with changes made: "dev/<name>=<bytes>" holds that now,
// "-dev/<name>" is gone, a name with "*" stands for one new entry of that
// shape (any bytes when none are given). Empty when there are none.
inline QStringList differences(const QMap<QString, QMap<QString, QString>> &before, const QStringList &changes,
                        const Layout &layout)
{
    QMap<QString, QMap<QString, QString>> expected = before;
    QList<QPair<QString, QString>> shapes; // "dev/<pattern>", what
    for (const QString &change : changes) {
        const bool gone = change.startsWith('-');
        const QPair<QString, QString> split = splitEntry(gone ? change.mid(1) : change);
        const QString prefix = split.first.section('/', 0, 0);
        const QString name = split.first.section('/', 1);
        if (name.contains('*'))
            shapes << qMakePair(split.first, expand(split.second, layout));
        else if (gone)
            expected[prefix].remove(name);
        else
            expected[prefix].insert(name, expand(split.second, layout));
    }
    QStringList problems;
    for (const QString &prefix : {QStringLiteral("dev"), QStringLiteral("else")}) {
        QMap<QString, QString> actual = stateOf(folderFor(prefix, layout));
        for (auto entry = expected[prefix].cbegin(); entry != expected[prefix].cend(); ++entry) {
            if (!actual.contains(entry.key()))
                problems << QString("%1/%2 is missing").arg(prefix, entry.key());
            else if (actual.value(entry.key()) != entry.value())
                problems << QString("%1/%2 is %3, not %4").arg(prefix, entry.key(), actual.value(entry.key()), entry.value());
            actual.remove(entry.key());
        }
        for (const auto &shape : qAsConst(shapes)) {
            if (shape.first.section('/', 0, 0) != prefix)
                continue;
            const QRegularExpression pattern(
                QRegularExpression::wildcardToRegularExpression(shape.first.section('/', 1)));
            const QStringList matching = QStringList(actual.keys()).filter(pattern);
            if (matching.size() != 1) {
                problems << QString("%1 entries like %2").arg(matching.size()).arg(shape.first);
                continue;
            }
            if (!shape.second.isEmpty() && actual.value(matching.first()) != shape.second)
                problems << QString("%1/%2 is %3, not %4").arg(prefix, matching.first(), actual.value(matching.first()), shape.second);
            actual.remove(matching.first());
        }
        for (auto extra = actual.cbegin(); extra != actual.cend(); ++extra)
            problems << QString("%1/%2 is left (%3)").arg(prefix, extra.key(), extra.value());
    }
    return problems;
}

// Holds the lock a live writer holds, for the life of the object.
class WriterLocks
{
public:
    ~WriterLocks()
    {
        for (int fd : qAsConst(m_fds))
            ::close(fd);
    }
    bool lock(const QString &path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        m_fds << fd;
        return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }

private:
    QList<int> m_fds;
};

