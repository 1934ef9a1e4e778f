#pragma once

#include <QString>

class DDevicePage;
class profileListItem;

// Changes the current App-mode profile of a device (a row of the profile
// list, a key assigned the profile switch) and puts it back to its defaults
// (the keyboard's and the mouse's reset buttons). The page's index, the
// file's root profileIndex and the device link's index are kept equal.
class DProfileSwitcher
{
public:
    explicit DProfileSwitcher(DDevicePage &page) : m_page(page) {}

    void switchFromList(profileListItem *sender, const QString &profileIndex);
    void switchByKey(int profileIndex);
    void resetKeyboardProfile();
    void resetMouseProfile();

private:
    void showHeader(const QString &profileIndex);
    void storeCurrent(int profileIndex);
    void highlight(profileListItem *row);
    bool askReset();
    void recreateProfile(int deviceType);
    void sendReset();

    DDevicePage &m_page;
};
