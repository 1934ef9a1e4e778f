#pragma once

#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TiXmlDocument;

// While one lives, the store's edits of its file are made on a document in
// memory and the file is written once, atomically, when it goes: a file
// built by many edits in a row (a new profile) costs one save, not one per
// edit. The store's lock is held all that time, so no other thread reads
// or writes the file half built; the thread that made the batch goes on
// using the store as usual and reads its own edits back.
class xmlSaveBatch
{
public:
    explicit xmlSaveBatch(const std::string &path);
    ~xmlSaveBatch();
    xmlSaveBatch(const xmlSaveBatch &) = delete;
    xmlSaveBatch &operator=(const xmlSaveBatch &) = delete;

    QString file() const { return m_file; }
    // For a group that writes several batches' files together: the
    // document this batch would write when it goes, null when it changed
    // nothing or leaves the file to an outer batch. From then on the batch
    // writes nothing; the caller saves the document with commit().
    std::shared_ptr<TiXmlDocument> takeChange();

    // Saves the documents to their files together (xmlFileSaver::saveGroup)
    // and tells the store's cache what each file now holds.
    static bool commit(const std::vector<std::pair<QString, std::shared_ptr<TiXmlDocument>>> &changes);

    // The store loads and saves through these: the batch's document when
    // one is open on the file, the file itself otherwise, or the text a
    // group save still owes it where that rename fails again. A document
    // taken for an edit is either saved or dropped, never kept half edited.
    // Under the store lock only.
    static std::shared_ptr<const TiXmlDocument> load(const QString &file);
    static std::shared_ptr<TiXmlDocument> loadForEdit(const QString &file);
    static bool save(const std::shared_ptr<TiXmlDocument> &document, const QString &file);
    static void drop(const QString &file);

    // Makes the renames a group save cut short still owes over file and
    // the files it is tied to, as the store does before it reads one of
    // them. False when they fail again: what is on disk is then not what
    // the user's last change left, and must not be passed on (exported,
    // sent to a device). failed gets the file whose rename failed, reason
    // the system's reason.
    static bool finishOwedRenames(const QString &file, QString *failed = nullptr, QString *reason = nullptr);

private:
    QString m_file;
    bool m_outermost = true;
};
