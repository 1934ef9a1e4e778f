#pragma once

#include "testFile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtTest>

#include <sys/stat.h>

// The ways a stored file of the user's can be found broken, made on disk.
namespace damagedFiles {

inline QStringList kinds()
{
    return {"truncated", "empty", "not XML", "wrong root", "nested too deep", "FIFO", "oversized"};
}

// One row per kind, in a column named "kind".
inline void addKindRows()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Puts a file of that kind at path; gives the bytes it holds (none for a
// FIFO).
inline QByteArray make(const QString &path, const QString &kind)
{
    QByteArray bytes;
    const QByteArray whole = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"2\">\n"
                             "    <config index=\"1\" name=\"Mine\" />\n    <config index=\"2\" name=\"Also mine\" />\n"
                             "</Parameters>\n";
    if (kind == "truncated")
        bytes = whole.left(whole.size() - 30);
    else if (kind == "not XML")
        bytes = "[Parameters]\nprofileIndex=2\n";
    else if (kind == "wrong root")
        bytes = QByteArray(whole).replace("Parameters", "Settings");
    else if (kind == "nested too deep")
        bytes = QByteArray("<?xml version=\"1.0\" ?>\n") + QByteArray("<a>").repeated(100000)
                + QByteArray("</a>").repeated(100000);
    else if (kind == "oversized")
        bytes = whole + QByteArray(5 * 1024 * 1024, ' ');
    QDir().mkpath(QFileInfo(path).path());
    if (kind == "FIFO")
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    else
        writeWholeFile(path, bytes);
    return bytes;
}

// The files set aside beside path.
inline QStringList asideOf(const QString &path)
{
    const QFileInfo file(path);
    return file.dir().entryList({file.fileName() + ".bad-*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// path was set aside once and still holds what kind put there.
inline bool keptAside(const QString &path, const QString &kind, const QByteArray &bytes)
{
    const QStringList aside = asideOf(path);
    if (aside.size() != 1)
        return false;
    const QString kept = QFileInfo(path).dir().filePath(aside.first());
    if (kind == "FIFO") {
        struct stat st{};
        return ::lstat(QFile::encodeName(kept).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
    return readWholeFile(kept) == bytes;
}

} // namespace damagedFiles
