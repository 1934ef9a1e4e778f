#pragma once

#include <QString>
#include <QStringList>

// Finishes the group saves that a crash or a failed rename cut between
// their renames, from the journals they left in a folder: what
// AtomicFileWriter::finishCutGroups does, which says how.
class CutGroupFinisher
{
public:
    // How many groups were finished; waiting (when given) gets the
    // temporaries that stay with a journal.
    static int finishIn(const QString &folder, const QStringList &files, QStringList *waiting);
};
