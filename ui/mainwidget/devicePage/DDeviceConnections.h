#pragma once

#include "device/hidStructInfo.h"

#include <QList>
#include <QString>

class DDeviceKeyboardLink;
class DDeviceListItem;
class DDevicePage;

// The page's strip of connected devices: one list entry and one link for
// every supported device, kept in line with each enumeration (a device that
// arrives gets an entry and a link, one that goes loses both), and which of
// them is selected. Changes that come in while one is applied wait in the
// page's pending fields and follow in order. The page's members of the same
// names forward here; the state stays on the page.
class DDeviceConnections
{
public:
    explicit DDeviceConnections(DDevicePage &page) : m_page(page) {}

    bool setDeviceList(const QList<hidStructInfo> &list);
    void updateDeviceConnection(bool arrived);
    void showFirstDevice();
    void runPendingWork();

    void clearDeviceListLayout();
    DDeviceListItem *createDeviceItem(const hidStructInfo &info);
    void createDeviceLink(const hidStructInfo &info);
    static QString hidPathOf(const hidStructInfo &info);
    static QString hidNameOf(const hidStructInfo &info);
    static QString profileFilePathOf(const QString &hidName, const QString &serial);
    bool waitForLinkReady(DDeviceKeyboardLink *link);
    void releaseDeviceLink(DDeviceKeyboardLink *link);
    void removeDeviceEntry(const QString &hidPath);
    void applyEnumeratedChanges();
    QString firstShownPathGone() const;
    QString firstEnumeratedPathNotShown() const;
    void applyDeviceArrival(const QString &path);
    void applyDeviceRemoval(const QString &path);
    void relinkLostDevices();
    bool hasEnumeratedKind(int kind) const;
    void stopEngineOfKind(int kind);
    void stopDeviceLighting();

    void onHomePageDeviceItemClicked(const QString &hidPath);
    void onDeviceItemPressed(DDeviceListItem *item);
    void selectFromHomePage(const QString &hidPath);
    void selectDevice(DDeviceListItem *item, int connectFrom);

private:
    DDevicePage &m_page;
};
