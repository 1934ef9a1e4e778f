/*
 * Keeps the device page's strip of device entries and per-device links in step with HID
 * enumerations, and handles which device is selected. All the state lives on the page, whose
 * fields this class reads and writes directly. The page's m_busyDepth marks a list build, a
 * selection or a connection change in progress. Entry points that find it above zero park their
 * work in the page's pending fields, and runPendingWork replays it once the depth is back to zero.
 * setDeviceList builds the strip only from the first non-empty list and afterwards just refreshes
 * the enumerated paths. updateDeviceConnection then turns the difference between shown and
 * enumerated paths into removals, arrivals and relinks. createDeviceLink waits in a nested event
 * loop, so other handlers can run during it, which is why its callers check the maps again
 * afterwards.
 */
#include "ui/mainwidget/devicePage/DDeviceConnections.h"

#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "lighting/lightDealMain.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardDownload.h"
#include "ui_DDevicePage.h"

#include <QDebug>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>

namespace {

// Last part of a device's profile path, placed under the user config folder, the model name and
// the serial.
const char *const kProfileFileName = "zandroProFile.xml";
// How often the readiness wait looks at the link; far below a frame.
const int kReadyPollMs = 5;

} // namespace

// Record texts are read within their fields, terminated or not.
QString DDeviceConnections::hidPathOf(const hidStructInfo &info)
{
    // The path read here is the key of the page's item, info and link maps and of the shown and
    // enumerated path lists.
    return fixedTextRead(info.hidPath);
}

QString DDeviceConnections::hidNameOf(const hidStructInfo &info)
{
    return fixedTextRead(info.hidName);
}

// Replays parked work in a fixed order: the list first, then the connection change (only once a
// strip exists, otherwise the flag stays set), then the newest selection. Each flag or value is
// copied and cleared before it is acted on, so work parked again during the replay is kept for a
// later pass.
void DDeviceConnections::runPendingWork()
{
    if (m_page.m_busyDepth > 0)
        return;
    if (m_page.m_pendingListValid) {
        m_page.m_pendingListValid = false;
        const QList<hidStructInfo> list = m_page.m_pendingList;
        setDeviceList(list);
    }
    if (m_page.m_pendingConnectionChange && m_page.m_deviceListBuilt) {
        m_page.m_pendingConnectionChange = false;
        updateDeviceConnection(true);
    }
    if (!m_page.m_pendingSelection.isEmpty()) {
        const QString path = m_page.m_pendingSelection;
        m_page.m_pendingSelection.clear();
        // A home-page choice goes through selectFromHomePage, which also resets the page's
        // first-selection state; a strip press needs its entry to still be present, otherwise it
        // is dropped.
        if (m_page.m_pendingSelectionFrom == 1)
            selectFromHomePage(path);
        else if (DDeviceListItem *item = m_page.m_deviceItemMap.value(path))
            selectDevice(item, m_page.m_pendingSelectionFrom);
    }
}

// Handles three cases. While busy, the list is parked and false returned. Once a strip exists,
// only the info map and enumerated paths are replaced and false returned; entries and links are
// left to updateDeviceConnection. Otherwise the strip is rebuilt from scratch and true returned.
// The signal is emitted in every case.
bool DDeviceConnections::setDeviceList(const QList<hidStructInfo> &list)
{
    if (m_page.m_busyDepth > 0) {
        // A change came in while another one is applied; it follows once that is done.
        m_page.m_pendingList = list;
        m_page.m_pendingListValid = true;
        emit m_page.sigHidDeviceListUpdate(list);
        return false;
    }

    m_page.m_deviceInfoList = list;
    m_page.m_deviceInfoMap.clear();
    if (m_page.m_deviceListBuilt) {
        m_page.m_enumeratedHidPaths.clear();
        for (const hidStructInfo &info : list) {
            m_page.m_deviceInfoMap.insert(hidPathOf(info), info);
            m_page.m_enumeratedHidPaths.append(hidPathOf(info));
        }
        emit m_page.sigHidDeviceListUpdate(list);
        return false;
    }

    // Raised for the whole build so that clicks and notices handled during the link waits are
    // parked instead of working on a half-built strip.
    ++m_page.m_busyDepth;
    clearDeviceListLayout();
    m_page.m_deviceItems.clear();
    m_page.m_deviceItemMap.clear();
    m_page.m_currentItem = nullptr;
    m_page.m_enumeratedHidPaths.clear();
    for (const hidStructInfo &info : list) {
        const QString path = hidPathOf(info);
        DDeviceListItem *item = createDeviceItem(info);
        createDeviceLink(info);
        m_page.m_deviceItemMap.insert(path, item);
        m_page.m_deviceInfoMap.insert(path, info);
        m_page.m_enumeratedHidPaths.append(path);
    }
    // An empty list leaves m_deviceListBuilt false, so the next list builds the strip again.
    if (!m_page.m_deviceItems.isEmpty()) {
        m_page.m_deviceListBuilt = true;
        m_page.m_shownHidPaths = m_page.m_enumeratedHidPaths;
        m_page.m_currentItem = m_page.m_deviceItems.first();
        m_page.m_currentItem->applyTheme();
        showFirstDevice();
        // With devices of different types, the first entry is shown and then the first entry of
        // another type is selected. Example: keyboard (0) then mouse (1) ends with the mouse
        // selected.
        if (m_page.m_deviceItems.size() >= 2) {
            const int firstKind = m_page.m_currentItem->getType();
            for (DDeviceListItem *item : qAsConst(m_page.m_deviceItems)) {
                if (item->getType() != firstKind) {
                    selectFromHomePage(item->getHidPath());
                    break;
                }
            }
        }
    }
    // The depth is lowered before the replay, because runPendingWork does nothing while it is
    // above zero.
    --m_page.m_busyDepth;
    emit m_page.sigHidDeviceListUpdate(list);
    runPendingWork();
    return true;
}

// Creates the strip entry only; callers put it into the page's maps.
DDeviceListItem *DDeviceConnections::createDeviceItem(const hidStructInfo &info)
{
    auto *item = new DDeviceListItem(m_page.m_form->scrollAreaWidgetContents);
    item->setInfo(info.vendorId, info.productId, hidPathOf(info), fixedTextRead(info.manufacturer),
                  fixedTextRead(info.product), hidNameOf(info), info.type, fixedTextRead(info.chipName));
    m_page.m_deviceListLayout = m_page.m_form->horizontalLayout_24;
    // Before the trailing stretch, which stays last.
    m_page.m_deviceListLayout->insertWidget(qMax(0, m_page.m_deviceListLayout->count() - 1), item);
    QObject::connect(item, SIGNAL(sigDeviceItemPressed()), &m_page, SLOT(onDeviceItemPressed()));
    m_page.m_deviceItems.append(item);
    return item;
}

// Removes every layout item but the last, taking index 0 count−1 times. Example: count 4 gives
// three removals and leaves the trailing stretch.
void DDeviceConnections::clearDeviceListLayout()
{
    m_page.m_deviceListLayout = m_page.m_form->horizontalLayout_24;
    for (int n = m_page.m_deviceListLayout->count() - 1; n > 0; --n) {
        QLayoutItem *layoutItem = m_page.m_deviceListLayout->takeAt(0);
        if (QWidget *widget = layoutItem->widget()) {
            // Detaching takes the widget out of view at once, while its deletion waits for the
            // event loop.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete layoutItem;
    }
}

// Gives a device a link unless it already has one with an open transport. A link whose transport
// is closed is released and replaced. Each new link gets the next value of m_linkCounter as its
// index.
void DDeviceConnections::createDeviceLink(const hidStructInfo &info)
{
    const QString path = hidPathOf(info);
    if (DDeviceKeyboardLink *existing = m_page.m_deviceLinkMap.value(path)) {
        // The device already has an open transport: a second one would read
        // and answer every report twice.
        MainHidInterFace *hid = existing->getHidInterface();
        if (hid && hid->isOpen())
            return;
        m_page.m_deviceLinkMap.remove(path);
        releaseDeviceLink(existing);
    }

    ++m_page.m_linkCounter;
    auto *link = new DDeviceKeyboardLink(m_page.m_linkCounter);
    QObject::connect(link, SIGNAL(sigCustomEventChangProfile(int)), &m_page, SLOT(onCustomEventChangProfile(int)));
    QObject::connect(link, SIGNAL(sigMouseTriggeredDPIkey()), &m_page, SLOT(onMouseTriggeredDPIkey()));
    QObject::connect(link, SIGNAL(sigMouseActivatesSniperKey(bool)), &m_page, SLOT(onMouseActivatesSniperKey(bool)));
    QObject::connect(link, SIGNAL(sigRuningOnboard0x19Cmd()), &m_page, SLOT(onRuningOnboard0x19Cmd()));
    QObject::connect(link, SIGNAL(sigRuningOnboard0x18Cmd()), &m_page, SLOT(onRuningOnboard0x18Cmd()));
    QObject::connect(link, SIGNAL(sigRuningMouse0x47Cmd()), &m_page, SLOT(onRuningMouse0x47Cmd()));

    // Applies only to the first link made for m_upgradeHidPath after the flag was set, because the
    // flag is cleared here.
    if (m_page.m_upgradeRelink && m_page.m_upgradeHidPath == path) {
        // Keeps the device's profile folder while its serial is not answered.
        m_page.m_upgradeRelink = false;
        link->setDeviceSN(m_page.m_upgradeSN);
    }

    // Stored before the wait, so a removal during the wait finds and ends it.
    m_page.m_deviceLinkMap.insert(path, link);
    link->openHidDevice(info);
    QPointer<DDeviceKeyboardLink> guard(link);
    // The guard is false when the link was deleted during the wait. A timeout alone still returns
    // true and goes on.
    if (!waitForLinkReady(link) || !guard)
        return;

    // The page's own profile path stays the selected device's: a device that
    // is only added must not redirect the selected one's profile writes. A
    // serial or model code that cannot name a folder gives the link no file
    // until a load has found the proper one.
    const QString serial = link->getDeviceSN();
    // A link whose serial or model code fails these checks gets no profile file here.
    if (DDeviceKeyboardLink::isValidSerial(serial) && keyboardPage::isValidModelCode(hidNameOf(info)))
        link->setXmlInterface(m_page.m_xml, profileFilePathOf(hidNameOf(info), serial));
}

// Example: user config folder "/cfg", model "K1", serial "S9" gives
// "/cfg/K1/S9/zandroProFile.xml".
QString DDeviceConnections::profileFilePathOf(const QString &hidName, const QString &serial)
{
    return DDataManager::getInstance()->getUserConfigDir() + QLatin1Char('/') + hidName + QLatin1Char('/') + serial
        + QLatin1Char('/') + QLatin1String(kProfileFileName);
}

// Returns at once if the link is gone or already ready. Otherwise it runs a nested event loop
// polled every kReadyPollMs. The loop ends when the link is deleted, becomes ready, or the page's
// m_waitTimer reaches DDevicePage::linkReadyWaitMs. The result says only whether the link still
// exists.
bool DDeviceConnections::waitForLinkReady(DDeviceKeyboardLink *link)
{
    QPointer<DDeviceKeyboardLink> guard(link);
    if (!guard || guard->isLightTypeReady())
        return bool(guard);
    // An event loop, not a sleep: input reports, device notices and clicks
    // go on being handled while the link gets ready.
    m_page.m_waitTimer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kReadyPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (!guard || guard->isLightTypeReady() || m_page.m_waitTimer.elapsed() >= DDevicePage::linkReadyWaitMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return bool(guard);
}

// Clears every page reference to the link and its transport before deleting it: current link and
// HID, onboard download, both lighting engines and the performance page. A null link is ignored.
void DDeviceConnections::releaseDeviceLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    MainHidInterFace *hid = link->getHidInterface();
    if (m_page.m_currentLink == link) {
        m_page.m_currentLink = nullptr;
        m_page.m_currentHid = nullptr;
    }
    if (hid) {
        m_page.m_onboardDownload->deviceLeaving(hid);
        // Covers a current HID that matches this transport while m_currentLink pointed elsewhere.
        if (m_page.m_currentHid == hid)
            m_page.m_currentHid = nullptr;
        if (m_page.m_lightDealMain->hidInterface() == hid)
            m_page.m_lightDealMain->setHidInterface(nullptr);
        if (m_page.m_mouseLightDealMain->hidInterface() == hid)
            m_page.m_mouseLightDealMain->setHidInterface(nullptr);
        if (m_page.m_performancePage->getHid() == hid)
            m_page.m_performancePage->setDeviceAndStore(nullptr, m_page.m_xml);
    }
    // Drops all connections from the link to the page, so no signal from the dying link reaches
    // the page's slots.
    link->disconnect(&m_page);
    // The link owns its transport; deleting it closes the device and waits
    // for the transport thread.
    delete link;
}

// With no devices it shows the tip page. Otherwise it shows the first entry, and only once until
// m_deviceViewShown is cleared, which removeDeviceEntry does when the last entry goes.
void DDeviceConnections::showFirstDevice()
{
    if (m_page.m_deviceInfoList.isEmpty() || m_page.m_deviceItems.isEmpty()) {
        m_page.m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_page.m_form->page_TipShow);
        return;
    }
    if (m_page.m_deviceViewShown)
        return;
    m_page.m_deviceViewShown = true;
    m_page.m_deviceSelected = true;
    m_page.m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_page.m_form->page_KeyboardShow);

    ++m_page.m_busyDepth;
    m_page.m_currentItem = m_page.m_deviceItems.first();
    for (DDeviceListItem *item : qAsConst(m_page.m_deviceItems))
        item->setMarkerVisible(item == m_page.m_currentItem);
    m_page.deleteDeviceViews();

    const QString model = m_page.m_currentItem->getHidName();
    // Type 0 gets the keyboard view and type 1 the mouse views; any other type gets no view.
    if (m_page.m_currentItem->getType() == 0)
        m_page.createKeyboardView(model);
    else if (m_page.m_currentItem->getType() == 1)
        m_page.createMouseViews(model);

    m_page.m_form->pushButton_Custom->setChecked(true);
    m_page.m_form->label_ProductName->setText(m_page.m_currentItem->getProductName());
    m_page.m_form->label_DeviceName->setText(m_page.m_currentItem->getDeviceName());

    const QString path = m_page.m_currentItem->getHidPath();
    m_page.m_currentDeviceInfo = hidStructInfo();
    m_page.m_currentDeviceInfo = m_page.m_deviceInfoMap.value(path);
    m_page.m_currentLink = m_page.m_deviceLinkMap.value(path);
    m_page.m_currentHid = m_page.m_currentLink ? m_page.m_currentLink->getHidInterface() : nullptr;
    // The transport's light-frame gate needs the kind from the first selection on.
    if (m_page.m_currentHid)
        m_page.m_currentHid->setDeviceType(m_page.m_currentDeviceInfo.type);

    // Load source 0 marks this first showing. Home-page selections pass 1 and strip presses pass
    // 2.
    m_page.onInitLoadHid(model, 0);
    m_page.on_pushButton_CloseKeyCustom_clicked();
    --m_page.m_busyDepth;
    runPendingWork();
}

void DDeviceConnections::onHomePageDeviceItemClicked(const QString &hidPath)
{
    // Only the newest pending choice is kept: a later click overwrites an earlier one.
    if (m_page.m_busyDepth > 0) {
        // Another device is being loaded or a change applied; the newest
        // choice follows once that is done.
        m_page.m_pendingSelection = hidPath;
        m_page.m_pendingSelectionFrom = 1;
        return;
    }
    selectFromHomePage(hidPath);
}

// Ignores unknown paths and the device already selected. It does not check the busy depth, so code
// already inside a busy section can select directly.
void DDeviceConnections::selectFromHomePage(const QString &hidPath)
{
    DDeviceListItem *item = m_page.m_deviceItemMap.value(hidPath);
    if (!item || item == m_page.m_currentItem)
        return;
    m_page.m_isKeyboardLightView = false;
    // Before anything was selected, the flags are set here so that a later showFirstDevice returns
    // early and does not override this choice.
    if (!m_page.m_deviceSelected) {
        m_page.m_currentItem = nullptr;
        m_page.m_deviceSelected = true;
        m_page.m_deviceViewShown = true;
    }
    selectDevice(item, 1);
}

void DDeviceConnections::onDeviceItemPressed(DDeviceListItem *item)
{
    // The map check rejects an entry that is no longer the one registered for its path, such as
    // one already removed and waiting for deletion.
    if (!item || m_page.m_deviceItemMap.value(item->getHidPath()) != item || item == m_page.m_currentItem)
        return;
    if (m_page.m_busyDepth > 0) {
        m_page.m_pendingSelection = item->getHidPath();
        m_page.m_pendingSelectionFrom = 2;
        return;
    }
    selectDevice(item, 2);
}

// Rebuilds the view for the item's info, makes the item current and loads it with the given source
// (1 home page, 2 strip press). UI updates for the item's type are off for the duration.
void DDeviceConnections::selectDevice(DDeviceListItem *item, int connectFrom)
{
    if (item == m_page.m_currentItem)
        return;
    ++m_page.m_busyDepth;
    const QString path = item->getHidPath();
    const int kind = item->getType();
    m_page.setUiUpdates(kind, false);
    // Only a strip press clears the light-changed status.
    if (connectFrom == 2) {
        m_page.clearLightChangedStatus();
        m_page.m_isKeyboardLightView = false;
    }
    for (DDeviceListItem *entry : qAsConst(m_page.m_deviceItems))
        entry->setMarkerVisible(entry == item);
    if (m_page.m_currentKeyButton) {
        m_page.m_currentKeyButton->setSelectStatus(false, true);
        m_page.m_currentKeyButton = nullptr;
    }

    m_page.buildDeviceView(m_page.m_deviceInfoMap.value(path));
    m_page.m_currentItem = item;
    m_page.m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_page.m_form->page_KeyboardShow);
    m_page.onInitLoadHid(item->getHidName(), connectFrom);

    m_page.on_pushButton_CloseKeyCustom_clicked();
    m_page.m_form->pushButton_Custom->setChecked(true);
    if (m_page.m_currentItem) {
        m_page.m_form->label_ProductName->setText(m_page.m_currentItem->getProductName());
        m_page.m_form->label_DeviceName->setText(m_page.m_currentItem->getDeviceName());
    }
    m_page.setUiUpdates(kind, true);
    --m_page.m_busyDepth;
    runPendingWork();
}

// Checks the enumerated paths, not the shown entries, so a device that is still listed but not yet
// added counts.
bool DDeviceConnections::hasEnumeratedKind(int kind) const
{
    for (const QString &path : m_page.m_enumeratedHidPaths) {
        if (m_page.m_deviceInfoMap.value(path).type == kind)
            return true;
    }
    return false;
}

void DDeviceConnections::updateDeviceConnection(bool arrived)
{
    // Parked work is later replayed with arrived set to true, which makes no difference because
    // the value is not used.
    if (m_page.m_busyDepth > 0) {
        m_page.m_pendingConnectionChange = true;
        return;
    }
    // Which change the notice told of does not matter: the last enumeration
    // says what is present.
    Q_UNUSED(arrived);
    ++m_page.m_busyDepth;
    applyEnumeratedChanges();
    --m_page.m_busyDepth;
    runPendingWork();
}

// Paths are checked in list order, and an empty string means no path is left.
// applyEnumeratedChanges relies on that.
QString DDeviceConnections::firstShownPathGone() const
{
    for (const QString &path : m_page.m_shownHidPaths) {
        if (!m_page.m_enumeratedHidPaths.contains(path))
            return path;
    }
    return QString();
}

QString DDeviceConnections::firstEnumeratedPathNotShown() const
{
    for (const QString &path : m_page.m_enumeratedHidPaths) {
        if (!m_page.m_shownHidPaths.contains(path))
            return path;
    }
    return QString();
}

void DDeviceConnections::applyEnumeratedChanges()
{
    // One enumeration can bring several changes: the devices of a hub or a
    // receiver come and go in the same instant, and one run can follow
    // several notices. Every device that left goes, then every one that came
    // gets its entry, whichever change the notice told of. Each change is
    // one step off the list of differences, so the loop ends.
    const int steps = m_page.m_shownHidPaths.size() + m_page.m_enumeratedHidPaths.size();
    for (int step = 0; step < steps; ++step) {
        const QString gone = firstShownPathGone();
        if (!gone.isEmpty()) {
            applyDeviceRemoval(gone);
            continue;
        }
        const QString added = firstEnumeratedPathNotShown();
        if (added.isEmpty())
            break;
        applyDeviceArrival(added);
    }
    // Runs after the diff, so it only sees devices that kept their entry.
    relinkLostDevices();
}

void DDeviceConnections::relinkLostDevices()
{
    // A device out and back in before its removal was applied still has its
    // entry, but its transport lost the device: it is linked again, and the
    // selected one loaded again on the new link.
    const QStringList paths = m_page.m_enumeratedHidPaths;
    for (const QString &path : paths) {
        DDeviceListItem *item = m_page.m_deviceItemMap.value(path);
        DDeviceKeyboardLink *link = m_page.m_deviceLinkMap.value(path);
        MainHidInterFace *hid = link ? link->getHidInterface() : nullptr;
        if (!item || !m_page.m_enumeratedHidPaths.contains(path) || (hid && hid->isOpen()))
            continue;
        m_page.m_isKeyboardLightView = false;
        // A new index tells a new link (a new one may reuse the old one's address).
        const int linksBefore = m_page.m_linkCounter;
        createDeviceLink(m_page.m_deviceInfoMap.value(path));
        // An unchanged counter means createDeviceLink kept an open link. A different item means
        // the entry was removed or replaced during the wait. In either case there is nothing to
        // reload.
        if (m_page.m_linkCounter == linksBefore || m_page.m_deviceItemMap.value(path) != item)
            continue;
        if (item == m_page.m_currentItem) {
            DDeviceKeyboardLink *after = m_page.m_deviceLinkMap.value(path);
            m_page.m_currentLink = after;
            m_page.m_currentHid = after ? after->getHidInterface() : nullptr;
            if (m_page.m_currentHid)
                m_page.m_currentHid->setDeviceType(m_page.m_currentDeviceInfo.type);
            // Load source 1 reloads the device through the home-page path.
            m_page.onInitLoadHid(item->getHidName(), 1);
            // As after every load of a selection: the key panel stays closed.
            m_page.on_pushButton_CloseKeyCustom_clicked();
        }
    }
    // The only device is the selected one.
    if (m_page.m_enumeratedHidPaths.size() == 1)
        selectFromHomePage(m_page.m_enumeratedHidPaths.first());
}

// The path is added to the shown list first, so the diff loop makes progress even when this
// function returns early.
void DDeviceConnections::applyDeviceArrival(const QString &path)
{
    qDebug().noquote() << "------------------------------------------ ****************************** Keyboard [ "
                          "Insert ] ****************************** --------------------------------------------";
    m_page.m_shownHidPaths.append(path);
    qDebug().noquote() << "------------------------------------------ InsertHidPath FindHidPath:" + path;

    // The info comes from the map that setDeviceList filled for this enumeration.
    const hidStructInfo info = m_page.m_deviceInfoMap.value(path);
    DDeviceListItem *item = createDeviceItem(info);
    item->applyTheme();
    m_page.m_deviceItemMap.insert(path, item);
    m_page.m_deviceInfoMap.insert(path, info);
    createDeviceLink(info);
    // The wait may have let a removal of this very device through.
    if (!m_page.m_deviceItemMap.contains(path))
        return;

    // Example: with a keyboard selected, an arriving mouse is selected, while a second keyboard
    // only gets its entry.
    if (!m_page.m_currentItem || m_page.m_currentItem->getType() != info.type)
        selectFromHomePage(path);
}

// Also runs for a path with no entry; the maps are cleared and any link is still released.
void DDeviceConnections::removeDeviceEntry(const QString &hidPath)
{
    DDeviceListItem *item = m_page.m_deviceItemMap.value(hidPath);
    if (item) {
        m_page.m_deviceItems.removeAll(item);
        if (m_page.m_currentItem == item)
            m_page.m_currentItem = nullptr;
        for (int n = m_page.m_deviceListLayout->count() - 1; n >= 0; --n) {
            if (m_page.m_deviceListLayout->itemAt(n)->widget() == item) {
                // Deletes the layout item only; the widget is detached and deleted later below.
                delete m_page.m_deviceListLayout->takeAt(n);
                break;
            }
        }
        item->setParent(nullptr);
        item->deleteLater();
    }
    m_page.m_deviceItemMap.remove(hidPath);
    m_page.m_deviceInfoMap.remove(hidPath);
    // A removed device's transport is closed and its thread stopped.
    releaseDeviceLink(m_page.m_deviceLinkMap.take(hidPath));
    // With no entries left, the flags are reset so the next list builds the strip again and
    // showFirstDevice runs again.
    if (m_page.m_deviceItemMap.isEmpty()) {
        m_page.m_deviceListBuilt = false;
        m_page.m_deviceViewShown = false;
    }
}

void DDeviceConnections::applyDeviceRemoval(const QString &path)
{
    qDebug().noquote() << "------------------------------------------ ****************************** Keyboard [ "
                          "OutPut ] ****************************** --------------------------------------------";
    // Dropped from the shown list first, so the diff loop makes progress whatever branch follows.
    m_page.m_shownHidPaths.removeAll(path);
    qDebug().noquote() << "------------------------------------------OutPutHidPath FindHidPath:" + path;

    if (m_page.m_keyboardView)
        m_page.m_keyboardView->hideKeyTips();

    DDeviceListItem *removed = m_page.m_deviceItemMap.value(path);
    // Removing the selected device first closes both panels and stops all lighting, because the
    // views still belong to it.
    if (removed && removed == m_page.m_currentItem) {
        m_page.m_isKeyboardLightView = false;
        m_page.on_pushButton_CloseKeyCustom_clicked();
        m_page.on_pushButton_CloseLedCustom_clicked();
        stopDeviceLighting();
        const int kind = removed->getType();
        removeDeviceEntry(path);

        if (!m_page.m_enumeratedHidPaths.isEmpty()) {
            QString next;
            // Looks for the first enumerated device that still has an entry and has the same type,
            // then for any device with an entry. If none is found, nothing is selected and the tip
            // page is not shown.
            for (const QString &candidate : qAsConst(m_page.m_enumeratedHidPaths)) {
                if (m_page.m_deviceItemMap.contains(candidate)
                    && m_page.m_deviceInfoMap.value(candidate).type == kind) {
                    next = candidate;
                    break;
                }
            }
            for (const QString &candidate : qAsConst(m_page.m_enumeratedHidPaths)) {
                if (next.isEmpty() && m_page.m_deviceItemMap.contains(candidate))
                    next = candidate;
            }
            if (!next.isEmpty())
                selectFromHomePage(next);
        } else {
            m_page.m_currentHid = nullptr;
            m_page.m_currentLink = nullptr;
            m_page.m_deviceInfoList.clear();
            m_page.m_form->label_currentProfileName->setText(DDevicePage::tr("Profile 1"));
            m_page.m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_page.m_form->page_TipShow);
        }
        return;
    }

    // With no entry, the type comes from the info map instead.
    const int kind = removed ? removed->getType() : m_page.m_deviceInfoMap.value(path).type;
    removeDeviceEntry(path);
    // The engine for that type is stopped only when no enumerated device of the type remains.
    if (!hasEnumeratedKind(kind))
        stopEngineOfKind(kind);
}

// Type 0 stops the keyboard lighting engine and type 1 the mouse one; other types stop nothing.
void DDeviceConnections::stopEngineOfKind(int kind)
{
    if (kind == 0) {
        m_page.m_lightDealMain->stopAllThread();
        m_page.m_lightDealMain->setMusicalRhythmStatus(false);
        m_page.m_lightDealMain->setLightSynchronize(false);
    } else if (kind == 1) {
        m_page.m_mouseLightDealMain->stopAllThread();
        m_page.m_mouseLightDealMain->setLightSynchronize(false);
    }
}

// Both engines' threads stop whatever the current device is, but synchronization is switched off
// only for the current device's type.
void DDeviceConnections::stopDeviceLighting()
{
    m_page.m_form->checkBox_LightSynchronize->setChecked(false);
    m_page.m_lightDealMain->stopAllThread();
    m_page.m_lightDealMain->setMusicalRhythmStatus(false);
    m_page.m_mouseLightDealMain->stopAllThread();
    if (m_page.m_currentDeviceInfo.type == 0)
        m_page.m_lightDealMain->setLightSynchronize(false);
    else if (m_page.m_currentDeviceInfo.type == 1)
        m_page.m_mouseLightDealMain->setLightSynchronize(false);
}
