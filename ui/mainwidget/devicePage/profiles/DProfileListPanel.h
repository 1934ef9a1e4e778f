#pragma once

#include "ui/mainwidget/devicePage/profiles/profileListItem.h"
#include "widgets/ArrowWidget.h"

#include <QList>
#include <QObject>
#include <QPointer>

class DDevicePage;
class QVBoxLayout;

// The device page's profile panel: the list of the device's App-mode
// profiles, adding a profile and saving the current profile's name and
// linked program. It works on the page's form, store and profile file.
class DProfileListPanel : public QObject
{
    Q_OBJECT
public:
    explicit DProfileListPanel(DDevicePage &page);

    // Empties the list; the trailing spacer stays.
    void clearProfileList();
    // Rebuilds the list from the profile file. 0 also marks the assigned
    // keys again (panel opened, theme changed); 1 after an import, 2 after an
    // add, 3 after the name or link was saved leave the marks alone.
    void loadProfileList(int noKeyRefresh);
    void addProfile();
    void selectAppPath();
    void saveNameAndLink();
    void showMoreOperateMenu();
    // Takes a row out of the list and deletes it later.
    void removeItem(profileListItem *row);

    QList<profileListItem *> items() const { return m_profileItems; }
    profileListItem *selectedItem() const { return m_selectedProfileItem; }
    void setSelectedItem(profileListItem *item) { m_selectedProfileItem = item; }
    // Set by the delete of the current profile: the next switch takes the
    // first row.
    bool selectFirstItem() const { return m_selectFirstProfileItem; }
    void setSelectFirstItem(bool on) { m_selectFirstProfileItem = on; }
    ArrowWidget *moreOperateMenu() const { return m_profileMenu; }

private:
    void markAssignedKeys();
    // The edits of a new profile (or of the file made anew when it went).
    void storeNewProfile();

    DDevicePage &m_page;
    QVBoxLayout *m_profileListLayout = nullptr;
    QList<profileListItem *> m_profileItems;
    QPointer<profileListItem> m_selectedProfileItem;
    bool m_selectFirstProfileItem = false;
    QPointer<ArrowWidget> m_profileMenu;
};
