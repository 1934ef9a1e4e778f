#pragma once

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
    // The highest numeric index of the file's profiles, or -1 when it holds
    // none (not XML, too large, no <config> with a positive index).
    static long long importableIndex(const QString &path);

    void exportProfile(const QString &profileIndex, const QString &profileName);
    void importProfile();
    void deleteProfile(profileListItem *sender, const QString &profileIndex);

private:
    DDevicePage &m_page;
};
