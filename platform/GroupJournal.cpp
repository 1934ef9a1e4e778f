#include "platform/GroupJournal.h"

#include "platform/AtomicFileWriter.h"

#include <QFile>

const char GroupJournal::kind[] = "group-";

namespace {

const QByteArray kHead = "group of renames 2\n";
// The previous release's: absolute paths.
const QByteArray kPathsHead = "group of renames 1\n";
const QByteArray kEnd = "end\n";

bool isBaseName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// "/a/b/c", with no empty, "." or ".." part: a path that says plainly
// which file it means.
bool isPlainAbsolute(const QByteArray &path)
{
    if (!path.startsWith('/'))
        return false;
    const QList<QByteArray> parts = path.mid(1).split('/');
    for (const QByteArray &part : parts) {
        if (!isBaseName(part))
            return false;
    }
    return true;
}

QByteArray baseOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray folderOf(const QByteArray &path)
{
    return path.left(path.lastIndexOf('/'));
}

// One line of a journal as an entry; empty when it is one, else why not.
// named: the temporary's base name, when the line names one.
// folder: the folder of the journal's first path, for one with paths.
QString readLine(const QByteArray &line, bool paths, const QStringList &files, GroupJournal::Entry *entry,
                 QByteArray *named, QByteArray *folder)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 2)
        return QStringLiteral("a line that is no rename");
    QByteArray temporary = QByteArray::fromPercentEncoding(fields.at(0));
    QByteArray file = QByteArray::fromPercentEncoding(fields.at(1));
    if (!AtomicFileWriter::fileOfTemporary(QFile::decodeName(baseOf(temporary))).isEmpty())
        *named = baseOf(temporary);
    if (paths) {
        if (!isPlainAbsolute(temporary) || !isPlainAbsolute(file) || folderOf(temporary) != folderOf(file))
            return QStringLiteral("a path that is not absolute and plain");
        if (folder->isNull())
            *folder = folderOf(file);
        else if (folderOf(file) != *folder)
            return QStringLiteral("files of two folders");
        temporary = baseOf(temporary);
        file = baseOf(file);
    }
    if (!isBaseName(temporary) || !isBaseName(file))
        return QStringLiteral("a name with a folder");
    if (!files.contains(QFile::decodeName(file)))
        return QStringLiteral("a file the program does not keep, ") + QFile::decodeName(file);
    if (AtomicFileWriter::fileOfTemporary(QFile::decodeName(temporary)).isEmpty())
        return QStringLiteral("a temporary of another shape, ") + QFile::decodeName(temporary);
    *entry = {temporary, file};
    return QString();
}

} // namespace

QByteArray GroupJournal::text(const std::vector<Entry> &entries)
{
    QByteArray text = kHead;
    for (const Entry &entry : entries)
        text += entry.temporary.toPercentEncoding() + ' ' + entry.file.toPercentEncoding() + '\n';
    return text + kEnd;
}

GroupJournal::Reading GroupJournal::read(const QByteArray &text, const QStringList &files)
{
    Reading reading;
    const bool paths = text.startsWith(kPathsHead);
    if (!paths && !text.startsWith(kHead)) {
        // Cut inside its head (an empty journal too), or none of ours.
        if (kHead.startsWith(text) || kPathsHead.startsWith(text))
            return reading;
        reading.state = State::Hostile;
        reading.why = QStringLiteral("not a journal of this program's");
        return reading;
    }
    const QByteArray body = text.mid((paths ? kPathsHead : kHead).size());
    const bool whole = body == kEnd || body.endsWith('\n' + kEnd);
    QList<QByteArray> lines = body.split('\n');
    // Whole: the end mark and the empty piece after it; else the line the
    // cut went through.
    lines.removeLast();
    if (whole)
        lines.removeLast();
    QByteArray folder;
    for (const QByteArray &line : qAsConst(lines)) {
        Entry entry;
        QByteArray named;
        const QString wrong = readLine(line, paths, files, &entry, &named, &folder);
        if (!named.isEmpty())
            reading.named << named;
        if (!wrong.isEmpty() && reading.why.isEmpty())
            reading.why = wrong;
        if (wrong.isEmpty())
            reading.entries.push_back(entry);
    }
    if (!reading.why.isEmpty())
        reading.state = State::Hostile;
    else if (whole)
        reading.state = State::Whole;
    if (reading.state != State::Whole)
        reading.entries.clear();
    return reading;
}
