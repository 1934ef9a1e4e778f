#pragma once

#include <QByteArray>
#include <QString>

class DDevicePage;
class profileListItem;

// Profiles leaving and entering a device's profile file: export of one
// profile into a file in a chosen folder, import of a profile file as a new
// profile, and the removal of a profile.
class DProfileTransfer
{
public:
    explicit DProfileTransfer(DDevicePage &page) : m_page(page) {}

    // Larger files are no export of ours.
    static constexpr qint64 maxImportSize = 8 * 1024 * 1024;

    // The profile name made safe as one file name: no folder separators,
    // no control characters.
    static QString exportFileName(const QString &profileName);
    // The index text of the file's profile with the highest positive
    // numeric index, or empty when it holds none (not XML, too large, no
    // <config> with a positive index). The store finds root children by
    // their index text alone, so a profile whose index text an earlier root
    // child (a macro, say) also carries is not taken.
    static QByteArray importableKey(const QString &path);

    void exportProfile(const QString &profileIndex, const QString &profileName);
    void importProfile();
    void deleteProfile(profileListItem *sender, const QString &profileIndex);

private:
    // After the current profile is deleted the first one left is current.
    void switchAwayFromDeleted(const QString &profileIndex);

    DDevicePage &m_page;
};
