/*
 * Exercises the device page against emulated HID devices: its state right after construction, its
 * signal–slot wiring, the modal light-mode prompt, and how its entry list, per-path links and
 * current selection follow enumerations, arrivals and removals. Most tests fill a Bench with
 * emulated models, pass its plugged list to setDeviceList, then use applyChange to copy what the
 * main window does after a plug or unplug. Assertions read both the page's getters and its m_
 * members directly. checkInvariants ties the shown paths, entries, links and layout strip together
 * after each change. A chained message handler records load order from debug output, and the
 * timing tests measure their waits against DDevicePage::linkReadyWaitMs.
 */
#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "devicepage/emulatedDevices.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/DTipInfoDia.h"
#include "widgets/KeyViewScroll.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// One emulated model: the code passed to the bench and compared with view models, the display name
// the data manager maps that code to, and whether its firmware behaves as a keyboard or a mouse.
struct Model
{
    const char *code;
    const char *likeName;
    HidEmuFirmware::Kind kind;
};

// Every model the tests add. initTestCase turns the first two columns into the like-name map, so
// names such as "MQ70 Mouse" in the assertions come from the second column.
const Model kModels[] = {
    {"VR43RGB", "VR43 RGB", HidEmuFirmware::Keyboard}, {"PX52JDRGB", "PX52 RGB", HidEmuFirmware::Keyboard},
    {"H318RGB", "H318 RGB", HidEmuFirmware::Keyboard}, {"QL7730VRGB", "QL7730 RGB", HidEmuFirmware::Keyboard},
    {"H661RGB", "H661 RGB", HidEmuFirmware::Keyboard}, {"LV2TQ_MRGB", "LV2TQ RGB", HidEmuFirmware::Keyboard},
    {"MQ70", "MQ70 Mouse", HidEmuFirmware::Mouse},
};

// Does what the main window does after an enumeration that follows a device change.
void applyChange(DDevicePage &page, const QList<hidStructInfo> &list, bool arrived)
{
    // setDeviceList returns true when it built the list afresh (first fill, or after the last
    // device left) and false when the list was already built. Only in the false case is the single
    // connection change passed on, with a fixed path string and the arrived flag.
    if (!page.setDeviceList(list))
        page.updateDeviceConnection(arrived, QStringLiteral("hidPath"));
}

// Display names of the entries in list order, for comparing against like names.
QStringList shownNames(const DDevicePage &page)
{
    QStringList names;
    for (DDeviceListItem *item : page.getDeviceItems())
        names << item->getDeviceName();
    return names;
}

// Returns an empty string when nothing is selected, so a name comparison fails instead of
// dereferencing a null item.
QString currentName(const DDevicePage &page)
{
    return page.getCurrentItem() ? page.getCurrentItem()->getDeviceName() : QString();
}

// Filled by recordLoads while it is installed; listOfThreeDevices clears it before each capture.
QStringList g_loadOrder;
// The handler that was active before recordLoads. It is chained to so that output still appears,
// and reinstalled afterwards.
QtMessageHandler g_previousHandler = nullptr;

// For each message containing the marker, keeps the trimmed text after its first occurrence, so
// "001 connectFrom: 0" adds "0". Every message is then passed on to the previous handler, if there
// was one.
void recordLoads(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QString marker = QStringLiteral("001 connectFrom:");
    if (text.contains(marker))
        g_loadOrder << text.section(marker, 1).trimmed();
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

// QTest runs each private slot as a test case, and a slot ending in _data supplies rows for the
// slot of the same name without the suffix. The static helpers find parts of the page by object
// name or class.
class TestDevicePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void wiring_data();
    void wiring();
    void macroPathKeptWhole();
    void askSaveLightMode_data();
    void askSaveLightMode();
    void listOfThreeDevices();
    void singleKeyboard();
    void listRefreshKeepsEntries();
    void removal_data();
    void removal();
    void arrival_data();
    void arrival();
    void replugHundredTimes_data();
    void replugHundredTimes();
    void repeatedArrivalReusesLink();
    void silentDeviceWaitKeepsEventsFlowing();
    void lostDeviceLinkReplaced();
    void keyReportsAnsweredDuringWait();
    void removalDuringWait_data();
    void removalDuringWait();
    void firmwareRelinkSerial();
    void selectionFromList();
    void screenshot();

private:
    // The link the page holds for the emulated device's path, or null when that path has none,
    // because QMap::value returns a default-constructed pointer.
    static DDeviceKeyboardLink *linkOf(const DDevicePage &page, const HidEmuDevice *device)
    {
        return page.getDeviceLinkMap().value(HidEmuBackend::pathOf(device));
    }
    // Searches all descendants, not only direct children. It gives null when no object has that
    // name, and callers dereference the result.
    static QWidget *formPage(const DDevicePage &page, const char *name) { return page.findChild<QWidget *>(name); }
    // The view the device area shows: the one its room, standing in the
    // area's layout, scrolls.
    static QWidget *deviceView(const DDevicePage &page)
    {
        QWidget *area = formPage(page, "hidDeviceShowFrame");
        // Only a direct child of the area counts, so scroll rooms nested inside sub-pages are not
        // mistaken for the area's own room.
        auto *room = area->findChild<KeyViewScroll *>(QString(), Qt::FindDirectChildrenOnly);
        // Null unless the room is actually placed in the area's layout; a room that is merely
        // parented to the area does not count.
        return room && area->layout()->indexOf(room) >= 0 ? room->widget() : nullptr;
    }
    static QString areaPage(const DDevicePage &page)
    {
        // Object name of the page the keyboard-area stack shows, for example page_TipShow with no
        // device and page_KeyboardShow once one is selected.
        return page.findChild<QStackedWidget *>("stackedWidget_KeyboardArea")->currentWidget()->objectName();
    }
    static void checkInvariants(const DDevicePage &page);
};

// Runs once, before every other test slot, so the name maps are in place when any page is built.
void TestDevicePage::initTestCase()
{
    // QStandardPaths test mode points standard locations at test-specific directories, so profile
    // and config files written during the tests stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QMap<QString, QString> likeNames;
    for (const Model &m : kModels)
        likeNames.insert(m.code, m.likeName);
    // The entry names the tests compare against come from this map, looked up by model code.
    DDataManager::getInstance()->setLikeNameMap(likeNames);
    DDataManager::getInstance()->setProductNameMap({});
}

// Every shown path has its entry, record and one open link; nothing else has.
void TestDevicePage::checkInvariants(const DDevicePage &page)
{
    // The three containers must each hold one element per shown path. An entry, record or link
    // left behind after a removal makes one of these counts differ.
    QCOMPARE(page.m_deviceItems.size(), page.m_shownHidPaths.size());
    QCOMPARE(page.m_deviceItemMap.size(), page.m_shownHidPaths.size());
    QCOMPARE(page.m_deviceLinkMap.size(), page.m_shownHidPaths.size());
    for (const QString &path : page.m_shownHidPaths) {
        QVERIFY(page.m_deviceItemMap.value(path));
        QVERIFY(page.m_deviceLinkMap.value(path));
    }
    // A null selection is allowed when there are no devices, but a non-null selection must still
    // be one of the listed entries.
    QVERIFY(!page.m_currentItem || page.m_deviceItems.contains(page.m_currentItem));
    // The strip holds the entries, in creation order, and its trailing stretch.
    QHBoxLayout *strip = page.findChild<QHBoxLayout *>("horizontalLayout_24");
    // The strip holds one layout item per entry plus one more, so an entry that is deleted but
    // still laid out breaks this count.
    QCOMPARE(strip->count(), page.m_deviceItems.size() + 1);
    for (int n = 0; n < page.m_deviceItems.size(); ++n)
        QCOMPARE(strip->itemAt(n)->widget(), static_cast<QWidget *>(page.m_deviceItems.at(n)));
    QVERIFY(strip->itemAt(strip->count() - 1)->spacerItem());
}

void TestDevicePage::construction()
{
    // A bare page with no devices, checked for its default state.
    DDevicePage page;
    // Controls that stay hidden until a device or mode calls for them; QVERIFY2 reports which name
    // failed.
    for (const char *name : {"pushButton_MoreOperate", "pushButton_PerformanceChang", "frame_24", "frame_Custom",
                             "stackedWidget_Onboard", "frame_OnboardProfile", "frame_OnboardDownload",
                             "pushButton_FN", "pushButton_Test"})
        QVERIFY2(page.findChild<QWidget *>(name)->isHidden(), name);
    QVERIFY(page.findChild<QAbstractButton *>("pushButton_Custom")->isChecked());
    QVERIFY(!page.findChild<QAbstractButton *>("checkBox_LightSynchronize")->isChecked());
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget_Customize")->currentWidget()->objectName(),
             QString("page_Default"));
    QCOMPARE(areaPage(page), QString("page_TipShow"));
    // Before any device: light on, m_light0x17Timer idle, m_mainViewIndex at -1, and
    // m_profileIndex starting at 1.
    QVERIFY(page.m_lightOn);
    QVERIFY(!page.m_light0x17Timer->isActive());
    QCOMPARE(page.m_mainViewIndex, -1);
    QCOMPARE(page.m_profileIndex, 1);
    // The key-name table is filled during construction, not on first use.
    QVERIFY(!page.m_keyNameMap.isEmpty());

    // The editor sits in page 0 of the lighting stack, in its layout.
    auto *tool = page.findChild<ColorWheelTool *>();
    QVERIFY(tool);
    // "page" is the object name of the lighting stack's page 0, which the editor must be parented
    // to.
    QCOMPARE(tool->parentWidget()->objectName(), QString("page"));
    QVERIFY(tool->parentWidget()->layout()->indexOf(tool) >= 0);

    // Group ids are the slots' numbers, not the order on screen.
    const QList<QPair<const char *, int>> ids = {{"toolButton_AutoRipple", 15}, {"toolButton_Aurora", 7},
                                                 {"toolButton_Fireworks", 17}, {"toolButton_SwitchProfile", 10},
                                                 {"pushButton_MouseDpiConfig", 4}, {"pushButton_FN1", 1}};
    // group() is null for an ungrouped button, so QVERIFY2 stops the test before id() would be
    // asked of a null group.
    for (const auto &id : ids) {
        auto *button = page.findChild<QAbstractButton *>(id.first);
        QVERIFY2(button->group(), id.first);
        QCOMPARE(button->group()->id(button), id.second);
    }

    // Clicking a key-menu button reaches the key slot, which asks for a
    // device first.
    page.findChild<QAbstractButton *>("toolButton_Shortcuts")->click();
    // With no current device, the slot only raises a notice; its text is read from the page's
    // CbNotice child.
    QCOMPARE(page.findChild<CbNotice *>()->getNoticeText(), QString("Please open hid first!"));
}

void TestDevicePage::wiring_data()
{
    // Each sender is written as where/what: a form page and the class name of its sub-page,
    // "group/" and one button of the group, "self" with an optional child name, or "dialog".
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("slot");
    // Plain C strings streamed into the QString columns are converted by QTest. SIGNAL and SLOT
    // produce the prefixed signature strings that string-based disconnect expects.
    auto row = [](const char *tag, const char *sender, const char *signal, const char *slot) {
        QTest::newRow(tag) << sender << signal << slot;
    };
    // Sub-pages, by the form page they stand in and their class.
    row("default page update goes to the load slot", "page_Default/DResetDefaultPage",
        SIGNAL(sigShoudUpdateKeyboard(int)), SLOT(onKeyboardAlreadyLoad(int)));
    row("default page save", "page_Default/DResetDefaultPage", SIGNAL(sigCustomKeyInfoSaveSuccessful()),
        SLOT(onCustomKeyInfoSaveSuccessful()));
    row("macro page update", "page_Macro/DMacroCmdPage", SIGNAL(sigShoudUpdateKeyboard(int)),
        SLOT(onShoudUpdateKeyboard(int)));
    row("macro page cancel", "page_Macro/DMacroCmdPage", SIGNAL(sigClickedCancel()), SLOT(onClickedCancel()));
    row("remap focus", "page_RemapKey/DChangeKeyPage", SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool)),
        SLOT(onChangKeyOrCombinationKeyFocusIn(bool)));
    row("remap update", "page_RemapKey/DChangeKeyPage", SIGNAL(sigShoudUpdateKeyboard(int)),
        SLOT(onShoudUpdateKeyboard(int)));
    row("mouse key update", "page_Mouse/DMouseKeyPage", SIGNAL(sigShoudUpdateKeyboard(int)),
        SLOT(onShoudUpdateKeyboard(int)));
    row("text save", "page_Text/DKeyWithTextPage", SIGNAL(sigCustomKeyInfoSaveSuccessful()),
        SLOT(onCustomKeyInfoSaveSuccessful()));
    row("disable cancel", "page_Disable/DKeyDisablePage", SIGNAL(sigClickedCancel()), SLOT(onClickedCancel()));
    row("multimedia update", "page_Multimedia/DMultimediaPage", SIGNAL(sigShoudUpdateKeyboard(int)),
        SLOT(onShoudUpdateKeyboard(int)));
    row("combination update", "page_CombinationKey/DKeyCombinationPage", SIGNAL(sigShoudUpdateKeyboard(int)),
        SLOT(onShoudUpdateKeyboard(int)));
    row("combination save", "page_CombinationKey/DKeyCombinationPage", SIGNAL(sigCustomKeyInfoSaveSuccessful()),
        SLOT(onCustomKeyInfoSaveSuccessful()));
    row("combination key reset", "page_CombinationKey/DKeyCombinationPage", SIGNAL(sigSoftKeyboardClickedKeyReset()),
        SLOT(onSoftKeyboardClickedKeyReset()));
    row("combination focus", "page_CombinationKey/DKeyCombinationPage",
        SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool)), SLOT(onChangKeyOrCombinationKeyFocusIn(bool)));
    row("combination cancel", "page_CombinationKey/DKeyCombinationPage", SIGNAL(sigClickedCancel()),
        SLOT(onClickedCancel()));
    row("combination soft key status", "page_CombinationKey/DKeyCombinationPage",
        SIGNAL(sigResetSoftKeyStatusToDefault(int)), SLOT(onResetSoftKeyStatusToDefault(int)));
    row("shortcut save", "page_Shortcuts/DHotKeyPage", SIGNAL(sigCustomKeyInfoSaveSuccessful()),
        SLOT(onCustomKeyInfoSaveSuccessful()));
    row("switch profile cancel", "page_SwitchProfile/DChangProfilePage", SIGNAL(sigClickedCancel()),
        SLOT(onClickedCancel()));
    row("launch update", "page_OpenApp/DKeyWithAppPage", SIGNAL(sigShoudUpdateKeyboard(int)),
        SLOT(onShoudUpdateKeyboard(int)));
    row("performance reset", "page_Performance/DPerformancePage", SIGNAL(sigResetoreCurrentProfile()),
        SLOT(onResetoreCurrentProfile()));
    row("custom list click", "page_CustomList/DCustomEventListPage",
        SIGNAL(sigCustomEventItemMouseClicked(int, QString)), SLOT(onKeyboardClicked(int, QString)));
    row("soft keyboard loaded", "page_SoftKeyboard/DSoftKeyboardPage", SIGNAL(sigSoftKeyboardAlreadyLoad()),
        SLOT(onSoftKeyboardAlreadyLoad()));
    row("soft keyboard click", "page_SoftKeyboard/DSoftKeyboardPage", SIGNAL(sigSoftKeyboardClicked(int, QString)),
        SLOT(onSoftKeyboardClicked(int, QString)));
    row("DPI view", "page_MouseDpiConfig/DmouseConfigView", SIGNAL(sigDpiConfigChanged()), SLOT(onMouseDpiInfoSet()));
    row("mouse performance reset", "page_MousePerformance/DMousePerformanceView",
        SIGNAL(sigResetoreMouseCurrentProfile()), SLOT(onResetoreMouseCurrentProfile()));
    row("mouse report rate", "page_MousePerformance/DMousePerformanceView",
        SIGNAL(sigCurIndexChanged_MouseRateNumIndex(int)), SLOT(onCurIndexChanged_MouseRateNumIndex(int)));
    // The lighting editor stands in form page "page", so its rows find it by class like the
    // sub-pages.
    row("editor build-up", "page/ColorWheelTool", SIGNAL(sigSendUpdataColorBuildUp(QList<double>, QList<QColor>)),
        SLOT(onSendUpdataColorBuildUp(QList<double>, QList<QColor>)));
    row("editor changed", "page/ColorWheelTool", SIGNAL(sigLightConfigHaveChanged(int, int)),
        SLOT(onLightConfigHaveChanged(int, int)));
    row("editor mouse around", "page/ColorWheelTool", SIGNAL(sigSelectightTypeMouseAround(int)),
        SLOT(onSelectMouseAroundLightType(int)));
    row("editor mouse logo", "page/ColorWheelTool", SIGNAL(sigSelectightTypeMouseLogo(int)),
        SLOT(onSelectMouseLogoLightType(int)));
    row("editor mouse colour", "page/ColorWheelTool", SIGNAL(sigSendSetMouseColorData(int)),
        SLOT(onSendSetMouseColorData(int)));
    // The page's prompt dialog, found by type rather than by name.
    row("prompt closed", "dialog", SIGNAL(sigTipInfoDiaClose()), SLOT(onTipInfoDiaClose()));
    // Button groups, by one of their buttons.
    row("main view group", "group/pushButton_Led", SIGNAL(buttonClicked(int)), SLOT(onCurIndexChangedMainPage(int)));
    row("key menu group", "group/toolButton_Macro", SIGNAL(buttonClicked(int)), SLOT(onCurIndexChanged_Key(int)));
    row("light zone group", "group/pushButton_SideLed", SIGNAL(buttonClicked(int)),
        SLOT(onCurIndexChanged_LedSelect(int)));
    row("keyboard light group", "group/toolButton_Ripple", SIGNAL(buttonClicked(int)),
        SLOT(onCurIndexChanged_Led(int)));
    row("side light group", "group/toolButton_SideWave", SIGNAL(buttonClicked(int)),
        SLOT(onCurIndexChanged_SideLed(int)));
    row("scroll and logo group", "group/toolButton_MouseScrollAndLogoDPI", SIGNAL(buttonClicked(int)),
        SLOT(onCurIndexChanged_ScrollAndLogoLed(int)));
    row("tool area group", "group/pushButton_SoftKeyboard", SIGNAL(buttonClicked(int)),
        SLOT(onCurIndexChangedOperate(int)));
    row("mode group", "group/pushButton_OnboardMode", SIGNAL(buttonClicked(int)),
        SLOT(onCurIndexChangedSelMode(int)));
    row("on-board layer group", "group/pushButton_Default", SIGNAL(buttonClicked(int)),
        SLOT(onCurIndexChangedOn_board(int)));
    // A child of the page found by object name; the signal is the QString overload of
    // currentIndexChanged.
    row("on-board profile combo", "self/comboBox_OnboardProfile", SIGNAL(currentIndexChanged(QString)),
        SLOT(onOnboardProfileComboxCurrentIndexChanged(QString)));
    // The page's own relays.
    row("home page relay", "self", SIGNAL(sigHomePageDeviceItemClicked(QString)),
        SLOT(onHomePageDeviceItemClicked(QString)));
    row("macro list relay", "self", SIGNAL(sigMacroListHaveChangedSendToDevice(QString, QString)),
        SLOT(onMacroListHaveChangedSendToDevice(QString, QString)));
    row("hook relay", "self", SIGNAL(sigHookKeyboardRecviveStreamToDevice(int, int, int)),
        SLOT(onHookKeyboardRecviveStreamToDevice(int, int, int)));
}

void TestDevicePage::wiring()
{
    QFETCH(QString, sender);
    QFETCH(QString, signal);
    QFETCH(QString, slot);
    DDevicePage page;
    // "page_Macro/DMacroCmdPage" splits into where = page_Macro and what = DMacroCmdPage; a sender
    // with no slash, such as "self" or "dialog", leaves what empty.
    const QString where = sender.section('/', 0, 0);
    const QString what = sender.section('/', 1);
    QObject *source = nullptr;
    if (where == "self") {
        // Bare "self" means a signal of the page itself; otherwise the named child is the source.
        source = what.isEmpty() ? static_cast<QObject *>(&page) : page.findChild<QObject *>(what);
    } else if (where == "dialog") {
        source = page.findChild<DTipInfoDia *>();
    } else if (where == "group") {
        // The named button's group; a button without a group gives null, which the QVERIFY2 below
        // catches.
        source = page.findChild<QAbstractButton *>(what)->group();
    } else {
        // Sub-pages stand in their form page's layout, one wider than a
        // narrow window leaves it in a room of its own that scrolls it.
        QWidget *form = formPage(page, qPrintable(where));
        QWidget *standing = nullptr;
        // Only direct children of the form page are checked. Each is either a scroll room whose
        // widget is the sub-page or the sub-page itself, matched by its exact meta-object class
        // name.
        for (QObject *child : form->children()) {
            auto *room = qobject_cast<KeyViewScroll *>(child);
            QWidget *sub = room ? room->widget() : qobject_cast<QWidget *>(child);
            if (sub && QLatin1String(sub->metaObject()->className()) == what) {
                source = sub;
                // The object that must sit in the form's layout is the room when there is one, and
                // the sub-page otherwise.
                standing = room ? room : sub;
            }
        }
        QVERIFY2(standing && form->layout()->indexOf(standing) >= 0, qPrintable(sender));
    }
    QVERIFY2(source, qPrintable(sender));
    // A disconnect succeeds only where the connection was made.
    QVERIFY(QObject::disconnect(source, qPrintable(signal), &page, qPrintable(slot)));
    // A second disconnect would also succeed if the connection had been made twice, so this line
    // catches duplicate connections as well.
    QVERIFY(!QObject::disconnect(source, qPrintable(signal), &page, qPrintable(slot)));
}

void TestDevicePage::macroPathKeptWhole()
{
    DDevicePage page;
    // A path over 300 characters long, so a stored path that was cut short would not compare
    // equal.
    const QString path = QStringLiteral("/home/user/") + QString(300, QLatin1Char('m')) + QStringLiteral("/zandroMacro.xml");
    // The path is handed over as UTF-8 bytes, with the second argument null.
    page.setMacroFile(path.toUtf8().constData(), nullptr);
    QCOMPARE(page.getMacroFilePath(), path);
    // A null path clears the stored one to an empty string.
    page.setMacroFile(nullptr, nullptr);
    QCOMPARE(page.getMacroFilePath(), QString());
}

void TestDevicePage::askSaveLightMode_data()
{
    // The expected return for each way of ending the prompt: 0 for the close button or Escape, 1
    // for save, 2 for discard.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("close button") << "pushButton_Close" << 0;
    QTest::newRow("escape") << "escape" << 0;
    QTest::newRow("save") << "pushButton_SaveChanged" << 1;
    QTest::newRow("discard") << "pushButton_Discard" << 2;
}

void TestDevicePage::askSaveLightMode()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QWidget mainWidget;
    // The geometry is fixed so the prompt can be checked against this rect's centre; QRect(100,
    // 80, 1300, 800).center() is (749, 479).
    mainWidget.setGeometry(100, 80, 1300, 800);
    auto *page = new DDevicePage(&mainWidget);
    // The main widget is where the overlay is checked and what the prompt must be centred on.
    page->setMainWidget(&mainWidget);
    mainWidget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWidget));

    bool overlaySeen = false;
    QSize overlaySize;
    QString overlaySheet;
    QRect promptAt;
    // askSaveLightMode does not return until the prompt is answered, so the answer comes from this
    // timer. It polls every 20 ms and still fires while that call is waiting.
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, [&]() {
        auto *dialog = page->findChild<DTipInfoDia *>();
        // Ticks that come before the dialog is visible do nothing and leave the timer running.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before answering, so each round gets exactly one answer.
        answer.stop();
        // The overlay is read while the prompt is still open; it is a child of the main widget
        // named "widget".
        if (QWidget *overlay = mainWidget.findChild<QWidget *>("widget")) {
            overlaySeen = overlay->isVisible();
            overlaySize = overlay->size();
            overlaySheet = overlay->styleSheet();
        }
        promptAt = dialog->frameGeometry();
        if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->findChild<QAbstractButton *>(how)->click();
    });
    answer.start();
    // Asked twice: a new prompt starts from no result and leaves no overlay behind.
    for (int round = 0; round < 2; ++round) {
        // Reset every round, so the second round cannot pass on what the first round saw.
        overlaySeen = false;
        answer.start();
        QCOMPARE(page->askSaveLightMode(), result);
        QVERIFY(overlaySeen);
        QCOMPARE(overlaySize, mainWidget.size());
        QCOMPARE(overlaySheet, QString("#widget {background-color:rgba(10, 10, 10, 120);}"));
        // After the call returns, no child named "widget" remains, so the overlay was removed and
        // not just hidden.
        QVERIFY(mainWidget.findChildren<QWidget *>("widget").isEmpty());
    }
    // Centred on the main window (the prompt settles its own size when shown).
    QVERIFY2((promptAt.center() - QRect(100, 80, 1300, 800).center()).manhattanLength() <= 6,
             qPrintable(QString("%1,%2").arg(promptAt.center().x()).arg(promptAt.center().y())));
}

void TestDevicePage::listOfThreeDevices()
{
    Bench bench;
    HidEmuDevice *k1 = bench.add("VR43RGB");
    HidEmuDevice *k2 = bench.add("H318RGB");
    HidEmuDevice *mouse = bench.add("MQ70");
    DDevicePage page;
    QList<int> updates;
    // Records the list size of every update signal; a single emission carrying 3 is expected.
    connect(&page, &DDevicePage::sigHidDeviceListUpdate, [&](const QList<hidStructInfo> &list) { updates << list.size(); });
    g_loadOrder.clear();
    // Load markers are captured only around setDeviceList, and the prior handler is reinstalled
    // right after.
    g_previousHandler = qInstallMessageHandler(recordLoads);
    QElapsedTimer clock;
    clock.start();
    // Timed to show that devices which answer at once do not spend the readiness wait.
    const bool built = page.setDeviceList(bench.plugged());
    const qint64 took = clock.elapsed();
    qInstallMessageHandler(g_previousHandler);

    QVERIFY(built);
    QCOMPARE(shownNames(page), QStringList({"VR43 RGB", "H318 RGB", "MQ70 Mouse"}));
    QCOMPARE(updates, QList<int>({3}));
    // Devices that answer at once do not wait out the readiness bound.
    QVERIFY2(took < DDevicePage::linkReadyWaitMs, qPrintable(QString::number(took)));
    // The first entry is loaded first, then the first of the other kind is selected.
    QCOMPARE(g_loadOrder, QStringList({"0", "1"}));
    // The mouse is third in the list, yet it ends up current.
    QCOMPARE(currentName(page), QString("MQ70 Mouse"));
    QCOMPARE(page.getCurrentDeviceInfo().type, 1);
    QCOMPARE(page.getCurrentLink(), linkOf(page, mouse));
    QVERIFY(page.getCurrentHid());
    QCOMPARE(page.getCurrentHid(), linkOf(page, mouse)->getHidInterface());
    QVERIFY(page.findChild<DMousePage *>());
    // The mouse view is the widget the device area's room scrolls, not merely some child of the
    // page.
    QCOMPARE(deviceView(page), page.findChild<DMousePage *>());
    QVERIFY(page.findChild<DMouseLightPage *>());
    // Loading the first keyboard and then selecting the mouse leaves no keyboard view behind.
    QVERIFY(!page.findChild<keyboardPage *>());
    QCOMPARE(areaPage(page), QString("page_KeyboardShow"));
    QCOMPARE(page.m_form->label_DeviceName->text(), QString("MQ70 Mouse"));
    // Only the entry whose hid name is the mouse's shows its marker.
    for (DDeviceListItem *item : page.getDeviceItems())
        QCOMPARE(item->isMarkerVisible(), item->getHidName() == "MQ70");

    // One open link per device, indices from 1 up.
    QCOMPARE(page.getDeviceLinkMap().size(), 3);
    for (HidEmuDevice *device : {k1, k2, mouse}) {
        // Exactly one handle per device, so the build opened none of them twice.
        QCOMPARE(device->openHandles(), 1);
        QVERIFY(linkOf(page, device)->isLightTypeReady());
        QVERIFY(linkOf(page, device)->getHidInterface()->isRunning());
    }
    // m_linkCounter counts the links made: three devices give three.
    QCOMPARE(page.m_linkCounter, 3);
    // The page keeps the serial of the current device, here the mouse's.
    QCOMPARE(page.m_currentDeviceSnInfo, QString::fromLatin1(mouse->serial()));
    checkInvariants(page);

    // Opening the page later changes nothing: the view has been shown.
    page.showFirstDevice();
    QCOMPARE(currentName(page), QString("MQ70 Mouse"));
}

void TestDevicePage::singleKeyboard()
{
    Bench bench;
    HidEmuDevice *keyboard = bench.add("VR43RGB");
    DDevicePage page;
    QVERIFY(page.setDeviceList(bench.plugged()));
    QCOMPARE(currentName(page), QString("VR43 RGB"));
    auto *view = page.findChild<keyboardPage *>();
    QVERIFY(view);
    QCOMPARE(deviceView(page), view);
    // The keyboard view is built for the model code, not for the like name.
    QCOMPARE(view->getModel(), QString("VR43RGB"));
    QVERIFY(!page.findChild<DMousePage *>());
    QCOMPARE(page.getCurrentLink(), linkOf(page, keyboard));
    QCOMPARE(page.m_currentDeviceSnInfo, QString::fromLatin1(keyboard->serial()));
    QVERIFY(page.getDeviceItems().first()->isMarkerVisible());
    QVERIFY(page.findChild<QAbstractButton *>("pushButton_Custom")->isChecked());
    // After a keyboard loads, Custom stays checked and the tool stack shows page_Performance.
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget_Tool")->currentWidget()->objectName(),
             QString("page_Performance"));
    // The link writes to the device's own profile file.
    QCOMPARE(page.m_profileFilePath, DDataManager::getInstance()->getUserConfigDir() + "/VR43RGB/"
                                         + QString::fromLatin1(keyboard->serial()) + "/zandroProFile.xml");
    checkInvariants(page);
    // A language change keeps the selected device's names over the form's placeholders.
    page.retranslate();
    QCOMPARE(page.m_form->label_DeviceName->text(), QString("VR43 RGB"));
    QCOMPARE(page.m_form->label_ProductName->text(), QString());
}

void TestDevicePage::listRefreshKeepsEntries()
{
    Bench bench;
    bench.add("VR43RGB");
    bench.add("MQ70");
    DDevicePage page;
    QVERIFY(page.setDeviceList(bench.plugged()));
    // Snapshots of the entry pointers and of the path-to-link map, compared by value after the
    // refresh.
    const QList<DDeviceListItem *> before = page.getDeviceItems();
    const QMap<QString, DDeviceKeyboardLink *> links = page.getDeviceLinkMap();
    int updates = 0;
    connect(&page, &DDevicePage::sigHidDeviceListUpdate, [&]() { ++updates; });
    // The same devices again: false means nothing was rebuilt, yet the update signal still fires
    // once.
    QVERIFY(!page.setDeviceList(bench.plugged()));
    QCOMPARE(updates, 1);
    QCOMPARE(page.getDeviceItems(), before);
    QCOMPARE(page.getDeviceLinkMap(), links);
    // No new link was made, so the counter stays at two.
    QCOMPARE(page.m_linkCounter, 2);
}

void TestDevicePage::removal_data()
{
    // select and remove are indices into models; current is the index expected to be selected
    // afterwards, or -1 for none.
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("remove");
    QTest::addColumn<int>("current");
    QTest::newRow("selected mouse, another mouse and a keyboard remain")
        << QStringList{"VR43RGB", "MQ70", "MQ70"} << 1 << 1 << 2;
    // With the selected first mouse removed, the selection goes to the other mouse at index 2,
    // passing over the keyboard between them.
    QTest::newRow("selected mouse, the keyboard comes before the other mouse")
        << QStringList{"MQ70", "VR43RGB", "MQ70"} << 0 << 0 << 2;
    QTest::newRow("selected keyboard, another keyboard remains")
        << QStringList{"VR43RGB", "H318RGB"} << 0 << 0 << 1;
    // With no keyboard left, the selection moves to the remaining mouse at index 1.
    QTest::newRow("selected keyboard, only a mouse remains")
        << QStringList{"VR43RGB", "MQ70"} << 0 << 0 << 1;
    QTest::newRow("keyboard not selected, mouse stays selected")
        << QStringList{"VR43RGB", "MQ70"} << 1 << 0 << 1;
    QTest::newRow("last device") << QStringList{"H661RGB"} << 0 << 0 << -1;
}

void TestDevicePage::removal()
{
    QFETCH(QStringList, models);
    QFETCH(int, select);
    QFETCH(int, remove);
    QFETCH(int, current);
    Bench bench;
    QList<HidEmuDevice *> devices;
    for (const QString &model : models)
        devices << bench.add(model);
    DDevicePage page;
    QVERIFY(page.setDeviceList(bench.plugged()));
    // Selects by path through the page's own relay signal, the same way the home page does.
    emit page.sigHomePageDeviceItemClicked(HidEmuBackend::pathOf(devices.at(select)));
    QCOMPARE(page.getCurrentItem()->getHidPath(), HidEmuBackend::pathOf(devices.at(select)));
    // QPointer becomes null when the transport object is destroyed, which the first check after
    // removal relies on.
    QPointer<MainHidInterFace> transport = linkOf(page, devices.at(remove))->getHidInterface();

    devices.at(remove)->unplug();
    // false marks a removal.
    applyChange(page, bench.plugged(), false);

    // The removed device's link is gone with its transport and thread.
    QVERIFY(!transport);
    QCOMPARE(devices.at(remove)->openHandles(), 0);
    QVERIFY(!page.getDeviceLinkMap().contains(HidEmuBackend::pathOf(devices.at(remove))));
    QCOMPARE(page.getDeviceItems().size(), models.size() - 1);
    checkInvariants(page);
    // With -1, the page must return to its no-device state.
    if (current < 0) {
        QCOMPARE(areaPage(page), QString("page_TipShow"));
        // The profile label goes back to its first-profile text.
        QCOMPARE(page.m_form->label_currentProfileName->text(), QString("Profile 1"));
        QVERIFY(!page.getCurrentHid());
        QVERIFY(!page.getCurrentItem());
        // The built flag is cleared, so the next setDeviceList counts as a fresh build.
        QVERIFY(!page.m_deviceListBuilt);
        QVERIFY(page.getHidList().isEmpty());
        return;
    }
    QCOMPARE(page.getCurrentItem()->getHidPath(), HidEmuBackend::pathOf(devices.at(current)));
    QCOMPARE(page.getCurrentLink(), linkOf(page, devices.at(current)));
    QVERIFY(page.getCurrentItem()->isMarkerVisible());
    QCOMPARE(areaPage(page), QString("page_KeyboardShow"));
}

void TestDevicePage::arrival_data()
{
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("current");
    QTest::newRow("second keyboard keeps the selection") << "PX52JDRGB" << "VR43 RGB";
    QTest::newRow("a mouse becomes the selection") << "MQ70" << "MQ70 Mouse";
}

void TestDevicePage::arrival()
{
    QFETCH(QString, arriving);
    QFETCH(QString, current);
    Bench bench;
    HidEmuDevice *first = bench.add("VR43RGB");
    HidEmuDevice *second = bench.add(arriving);
    // The second device is in the bench but starts unplugged, so the first build sees only the
    // first keyboard.
    second->unplug();
    DDevicePage page;
    QVERIFY(page.setDeviceList(bench.plugged()));
    // The first keyboard's profile path, kept for comparison after the arrival.
    const QString firstProfile = page.m_profileFilePath;
    QVERIFY(firstProfile.endsWith("/VR43RGB/" + QString::fromLatin1(first->serial()) + "/zandroProFile.xml"));
    second->plug();
    // true marks an arrival.
    applyChange(page, bench.plugged(), true);
    // The page's profile file is the selected device's, whichever device was added.
    QCOMPARE(page.m_profileFilePath, QString(page.getCurrentItem()->getHidPath() == HidEmuBackend::pathOf(first)
                                                 ? firstProfile
                                                 : DDataManager::getInstance()->getUserConfigDir() + "/" + arriving
                                                     + "/" + QString::fromLatin1(second->serial())
                                                     + "/zandroProFile.xml"));
    QCOMPARE(page.getDeviceItems().size(), 2);
    // A new entry is appended at the end of the list.
    QCOMPARE(page.getDeviceItems().last()->getHidPath(), HidEmuBackend::pathOf(second));
    QCOMPARE(currentName(page), current);
    // The arrival does not reopen the first device.
    QCOMPARE(first->openHandles(), 1);
    QCOMPARE(second->openHandles(), 1);
    QVERIFY(linkOf(page, second)->isLightTypeReady());
    checkInvariants(page);
    // Only the current entry shows its marker.
    for (DDeviceListItem *item : page.getDeviceItems())
        QCOMPARE(item->isMarkerVisible(), item == page.getCurrentItem());
}

void TestDevicePage::replugHundredTimes_data()
{
    QTest::addColumn<bool>("withMouse");
    QTest::addColumn<int>("rounds");
    // BRAXOLT_REPLUG_ROUNDS=1000 runs the long soak by hand.
    bool set = false;
    // Rounds default to 100; a positive integer in the environment variable replaces that, while
    // an unset, non-numeric, zero or negative value keeps 100.
    const int fromEnv = qEnvironmentVariableIntValue("BRAXOLT_REPLUG_ROUNDS", &set);
    const int rounds = set && fromEnv > 0 ? fromEnv : 100;
    QTest::newRow("next to a mouse") << true << rounds;
    QTest::newRow("alone, list built again each time") << false << rounds;
}

void TestDevicePage::replugHundredTimes()
{
    QFETCH(bool, withMouse);
    QFETCH(int, rounds);
    Bench bench;
    HidEmuDevice *keyboard = bench.add("VR43RGB");
    HidEmuDevice *mouse = withMouse ? bench.add("MQ70") : nullptr;
    DDevicePage page;
    QVERIFY(page.setDeviceList(bench.plugged()));
    // Every transport seen so far, held weakly so that deleted ones read as null.
    QList<QPointer<MainHidInterFace>> transports;
    // Counts the recorded transports that still exist and are running.
    auto running = [&]() {
        int count = 0;
        for (const QPointer<MainHidInterFace> &t : transports)
            count += t && t->isRunning() ? 1 : 0;
        return count;
    };
    // Adds each current link's transport that has not been seen yet; it is called after every
    // change, so each new transport is recorded.
    auto note = [&]() {
        for (DDeviceKeyboardLink *link : page.getDeviceLinkMap()) {
            if (!transports.contains(link->getHidInterface()))
                transports << link->getHidInterface();
        }
    };
    note();
    // The mouse, when present, keeps its link through every round.
    const int connectedBesides = withMouse ? 1 : 0;
    for (int round = 0; round < rounds; ++round) {
        keyboard->unplug();
        applyChange(page, bench.plugged(), false);
        note();
        QCOMPARE(page.getDeviceLinkMap().size(), connectedBesides);
        QCOMPARE(keyboard->openHandles(), 0);
        QCOMPARE(running(), connectedBesides);
        checkInvariants(page);

        keyboard->plug();
        applyChange(page, bench.plugged(), true);
        note();
        QCOMPARE(page.getDeviceLinkMap().size(), connectedBesides + 1);
        QCOMPARE(keyboard->openHandles(), 1);
        if (mouse)
            QCOMPARE(mouse->openHandles(), 1);
        QCOMPARE(running(), connectedBesides + 1);
        QVERIFY(linkOf(page, keyboard)->isLightTypeReady());
        checkInvariants(page);
        // A failure inside checkInvariants returns only from that helper, so this check stops the
        // loop and reports the round it happened in.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QString("round %1").arg(round)));
    }
    // Every transport but the live ones is gone.
    int alive = 0;
    for (const QPointer<MainHidInterFace> &t : transports)
        alive += t ? 1 : 0;
    QCOMPARE(alive, connectedBesides + 1);
    // One transport per keyboard plug (the initial one plus one per round) plus the mouse's, so
    // 100 rounds with the mouse give 102.
    QCOMPARE(transports.size(), rounds + 1 + connectedBesides);
}

void TestDevicePage::repeatedArrivalReusesLink()
{
    Bench bench;
    HidEmuDevice *keyboard = bench.add("VR43RGB");
    DDevicePage page;
    QVERIFY(page.setDeviceList(bench.plugged()));
    DDeviceKeyboardLink *link = linkOf(page, keyboard);
    // A second notice for a device that has its link: no second transport.
    applyChange(page, bench.plugged(), true);
    applyChange(page, bench.plugged(), true);
    QCOMPARE(linkOf(page, keyboard), link);
    QCOMPARE(keyboard->openHandles(), 1);
    // The counter stays at 1, so no link was made for the repeated notices.
    QCOMPARE(page.m_linkCounter, 1);
    QCOMPARE(page.getCurrentLink(), link);
    checkInvariants(page);
}

void TestDevicePage::silentDeviceWaitKeepsEventsFlowing()
{
    Bench bench;
    HidEmuDevice *silent = bench.add("VR43RGB");
    // Makes the device stay silent, so every wait for it runs to its bound.
    silent->dropReplies(-1);
    DDevicePage page;
    int ticks = 0;
    // A 10 ms ticker counts how often the event loop ran while setDeviceList was busy.
    QTimer ticker;
    ticker.setInterval(10);
    connect(&ticker, &QTimer::timeout, [&]() { ++ticks; });
    ticker.start();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(page.setDeviceList(bench.plugged()));
    const qint64 took = clock.elapsed();
    // Two waits (link creation and load), each bounded, with events handled throughout.
    QVERIFY2(took >= 2 * DDevicePage::linkReadyWaitMs, qPrintable(QString::number(took)));
    // The upper bound allows 1.5 seconds beyond the two waits.
    QVERIFY2(took < 2 * DDevicePage::linkReadyWaitMs + 1500, qPrintable(QString::number(took)));
    // 200 ticks of 10 ms is about two seconds of events handled during the call.
    QVERIFY2(ticks >= 200, qPrintable(QString::number(ticks)));
    QVERIFY(!linkOf(page, silent)->isLightTypeReady());
    // No serial: the page holds no transport to act on.
    QVERIFY(!page.getCurrentHid());
    QCOMPARE(page.getDeviceItems().size(), 1);
}

void TestDevicePage::lostDeviceLinkReplaced()
{
    Bench bench;
    HidEmuDevice *keyboard = bench.add("VR43RGB");
    DDevicePage page;
    QVERIFY(page.setDeviceList(bench.plugged()));
    DDeviceKeyboardLink *first = linkOf(page, keyboard);
    QPointer<MainHidInterFace> lost = first->getHidInterface();
    // Out and back in before the removal was applied: the old transport has
    // lost its device, and the arrival finds the path still shown.
    keyboard->unplug();
    // Polls, while processing events, until the old transport has noticed that its device is gone.
    QTRY_VERIFY(!lost->isOpen());
    keyboard->plug();
    applyChange(page, bench.plugged(), true);
    // The stale link's transport was deleted and replaced, not reused.
    QVERIFY(!lost);
    QCOMPARE(keyboard->openHandles(), 1);
    // Two links in total: one from the build and one replacement.
    QCOMPARE(page.m_linkCounter, 2);
    DDeviceKeyboardLink *second = linkOf(page, keyboard);
    QVERIFY(second->isLightTypeReady());
    QCOMPARE(page.getCurrentLink(), second);
    QCOMPARE(page.getCurrentHid(), second->getHidInterface());
    QCOMPARE(page.m_currentDeviceSnInfo, QString::fromLatin1(keyboard->serial()));
    checkInvariants(page);
}

void TestDevicePage::keyReportsAnsweredDuringWait()
{
    Bench bench;
    HidEmuDevice *typing = bench.add("VR43RGB");
    HidEmuDevice *silent = bench.add("PX52JDRGB");
    silent->unplug();
    silent->dropReplies(-1);
    DDevicePage page;
    QVERIFY(page.setDeviceList(bench.plugged()));
    // Counts writes the backend's recorder logged to the typing keyboard on interface 2 with 0x04
    // as the second byte.
    auto answers = [&]() {
        int count = 0;
        for (const HidEmuRecord &r : bench.backend.recorder()->records()) {
            if (r.device == typing->number() && r.interfaceNumber == 2 && r.direction == 'W'
                && static_cast<unsigned char>(r.bytes[1]) == 0x04)
                ++count;
        }
        return count;
    };
    // A baseline taken before the reports, so only answers to them are counted.
    const int before = answers();
    // A key goes down and up while the page waits for the silent keyboard.
    silent->plug();
    // A press report with 0x04 and an empty release, injected with delays of 300 and 400, inside
    // the wait that applyChange is about to start.
    typing->inject(HidEmuDevice::keyReport(0, {0x04}), 300);
    typing->inject(HidEmuDevice::keyReport(0, {}), 400);
    int answeredByThen = -1;
    // Sampled by a timer at 1000 ms, which fires from within applyChange's wait.
    QTimer::singleShot(1000, [&]() { answeredByThen = answers() - before; });
    QElapsedTimer clock;
    clock.start();
    applyChange(page, bench.plugged(), true);
    QVERIFY(clock.elapsed() >= DDevicePage::linkReadyWaitMs);
    // Both reports were read and answered during the wait, not after it.
    QCOMPARE(answeredByThen, 2);
    QCOMPARE(answers() - before, 2);
    QCOMPARE(page.getDeviceItems().size(), 2);
    // The silent arrival does not take the selection away from the typing keyboard.
    QCOMPARE(page.getCurrentLink(), linkOf(page, typing));
}

void TestDevicePage::removalDuringWait_data()
{
    QTest::addColumn<bool>("removeAwaited");
    QTest::newRow("the selected device goes") << false;
    QTest::newRow("the awaited device goes") << true;
}

void TestDevicePage::removalDuringWait()
{
    QFETCH(bool, removeAwaited);
    Bench bench;
    HidEmuDevice *ready = bench.add("VR43RGB");
    HidEmuDevice *silent = bench.add("PX52JDRGB");
    silent->unplug();
    silent->dropReplies(-1);
    DDevicePage page;
    QVERIFY(page.setDeviceList(bench.plugged()));
    // The rows swap the two roles: either the selected ready keyboard leaves, or the awaited
    // silent one does.
    HidEmuDevice *leaving = removeAwaited ? silent : ready;
    HidEmuDevice *staying = removeAwaited ? ready : silent;
    QPointer<MainHidInterFace> leavingTransport;
    bool removedDuringWait = false;
    // The device change arrives while the page waits for the new keyboard.
    QTimer::singleShot(500, [&]() {
        // The transport is taken before the unplug, while its link still exists.
        leavingTransport = linkOf(page, leaving)->getHidInterface();
        leaving->unplug();
        applyChange(page, bench.plugged(), false);
        removedDuringWait = true;
    });
    silent->plug();
    applyChange(page, bench.plugged(), true);
    // Confirms that the timer fired before the outer applyChange returned.
    QVERIFY(removedDuringWait);
    // Applied once the arrival was done: one entry and one link left.
    QCOMPARE(page.getDeviceItems().size(), 1);
    QCOMPARE(page.getDeviceItems().first()->getHidPath(), HidEmuBackend::pathOf(staying));
    QVERIFY(!leavingTransport);
    QCOMPARE(leaving->openHandles(), 0);
    QCOMPARE(staying->openHandles(), 1);
    QCOMPARE(page.getCurrentItem(), page.getDeviceItems().first());
    QCOMPARE(page.getCurrentLink(), linkOf(page, staying));
    checkInvariants(page);
}

void TestDevicePage::firmwareRelinkSerial()
{
    Bench bench;
    HidEmuDevice *upgraded = bench.add("H661RGB");
    HidEmuDevice *other = bench.add("LV2TQ_MRGB");
    // Both keyboards report short serials, so only the link on the upgrade path gets the kept
    // serial.
    upgraded->setSerialMode(HidEmuFirmware::SerialShort);
    other->setSerialMode(HidEmuFirmware::SerialShort);
    // A 32-character serial to hand back to the upgraded device.
    const QString kept = QStringLiteral("0123456789abcdefABCDEF0123456789");
    DDevicePage page;
    // Registered before any list exists, keyed by the upgraded device's path.
    page.setFirmwareUpgradeDevice(true, HidEmuBackend::pathOf(upgraded), kept);
    // Nothing happens until a link for that path is made.
    QCOMPARE(upgraded->openHandles(), 0);
    QVERIFY(page.setDeviceList(bench.plugged()));
    QCOMPARE(linkOf(page, upgraded)->getDeviceSN(), kept);
    // The kept serial is written to the emulated device as well as set on its link.
    QCOMPARE(QString::fromLatin1(upgraded->serial()), kept);
    QVERIFY(linkOf(page, other)->getDeviceSN() != kept);
    // The relink flag is cleared once it has been used.
    QVERIFY(!page.m_upgradeRelink);
}

void TestDevicePage::selectionFromList()
{
    Bench bench;
    HidEmuDevice *k1 = bench.add("VR43RGB");
    HidEmuDevice *k2 = bench.add("QL7730VRGB");
    DDevicePage page;
    // Shown at a fixed size so the entry can receive a real mouse press.
    page.resize(1200, 790);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.setDeviceList(bench.plugged()));
    QCOMPARE(page.getCurrentLink(), linkOf(page, k1));
    DDeviceListItem *second = page.getDeviceItems().at(1);
    // Marks an unsaved light mode, to see whether the press drops it.
    page.m_lightChanged = true;
    // The press lands at (2, 2) inside the second entry.
    QTest::mousePress(second, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(page.getCurrentItem(), second);
    QCOMPARE(page.getCurrentLink(), linkOf(page, k2));
    QCOMPARE(page.findChild<keyboardPage *>()->getModel(), QString("QL7730VRGB"));
    QCOMPARE(page.m_form->label_DeviceName->text(), QString("QL7730 RGB"));
    // A press on the list drops the unsaved light mode.
    QVERIFY(!page.getLightChangedStatus());
    QVERIFY(second->isMarkerVisible());
    QVERIFY(!page.getDeviceItems().first()->isMarkerVisible());
    // Selecting the current device again does nothing.
    page.m_lightChanged = true;
    // A press on the current entry, the relay with its path, and a path no entry has must all
    // leave the flag set and make no new link.
    QTest::mousePress(second, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    emit page.sigHomePageDeviceItemClicked(HidEmuBackend::pathOf(k2));
    emit page.sigHomePageDeviceItemClicked("no such path");
    QVERIFY(page.getLightChangedStatus());
    QCOMPARE(page.getCurrentLink(), linkOf(page, k2));
    // Still two links, so none of the repeated selections made a new one.
    QCOMPARE(page.m_linkCounter, 2);
}

void TestDevicePage::screenshot()
{
    Bench bench;
    bench.add("VR43RGB");
    bench.add("H318RGB");
    bench.add("MQ70");
    DDevicePage page;
    page.resize(1200, 790);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.setDeviceList(bench.plugged()));
    // Selects the first emulated device through the relay.
    emit page.sigHomePageDeviceItemClicked(HidEmuBackend::pathOf(bench.backend.device(0)));
    // Lets layout and painting settle before the grab.
    QTest::qWait(100);
    const QImage shot = page.grab().toImage();
    QCOMPARE(shot.size(), QSize(1200, 790));
    // The macro gives the output directory, and the save must succeed.
    QVERIFY(shot.save(QStringLiteral(DEVICEPAGE_SHOT_DIR) + "/devicepage.png"));
    // The strip shows three entries side by side, 190 pixels each.
    const QList<DDeviceListItem *> items = page.getDeviceItems();
    QCOMPARE(items.size(), 3);
    QVERIFY(items.at(0)->isVisible());
    QCOMPARE(items.at(1)->x() - items.at(0)->x() >= 190, true);
    // Same y for the first and third entries, so they sit on one row.
    QCOMPARE(items.at(2)->y(), items.at(0)->y());
}

// QTEST_MAIN creates the application object the widgets need and runs the test slots; the moc
// include supplies the meta-object for this Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestDevicePage)
#include "tst_devicepage.moc"
