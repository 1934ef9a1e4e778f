/*
 * Checks how the device page chooses and shows key-function pages. It covers the guards for a
 * closed or missing device and an unselected key, and the page, kind and menu button picked from a
 * key's stored operateType. It also covers onboard mode, key captions, and the routing of
 * soft-keyboard and hooked keys into the remap and combination pages. Further tests cover the
 * assigned-key list, mouse-button saves and the HID reports they write, macro upload pacing and
 * queuing, macro rebinding and caption texts. init empties the user config before every test and
 * load builds a fresh page; the tests read the page's private members directly.
 */
#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "devicepage/devicePageFixture.h"
#include "testFile.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DKeyFunctionController.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// Serial given to every device the tests load.
const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";


// Name of the widget a stacked widget currently shows. The named stack must exist and have a
// current widget.
QString currentPage(const DDevicePage &page, const char *stack)
{
    return page.findChild<QStackedWidget *>(stack)->currentWidget()->objectName();
}

// The ids of the key-function buttons shown selected.
QList<int> selectedButtons(DDevicePage &page, Ui_DDevicePage &form)
{
    Q_UNUSED(page)
    QList<int> ids;
    // Walks the catalogue's key-function entries and collects the group ids of buttons shown
    // selected. A test can then check that exactly one button, or none, is highlighted.
    for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(DDeviceButtonCatalogue::KeyFunctions)) {
        if (DDeviceButtonCatalogue::button(form, entry)->isSelected())
            ids << entry.groupId;
    }
    return ids;
}

} // namespace

class TestKeyFunction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void noDeviceOrClosed_data();
    void noDeviceOrClosed();
    void noKeySelected();
    void storedKindShowsPage_data();
    void storedKindShowsPage();
    void noProfileFileSelectsKeyOnly();
    void onboardKindOnly_data();
    void onboardKindOnly();
    void captionQuotes();
    void menuButtonReachesSlot();
    void cancelShowsDefault();
    void routing_data();
    void routing();
    void listRowSelectsKey();
    void profileLoadRebuildsAssignedKeys();

    void mouseButtonReport_data();
    void mouseButtonReport();
    void macroUploadWaits_data();
    void macroUploadWaits();
    void uploadsQueued();
    void mouseButtonOpensMenu_data();
    void mouseButtonOpensMenu();
    void keySavedTwiceThenReset();
    void macroRebind();
    void captions();
    void onboardFn1KeptInOneLayer();

private:
    using Loaded = LoadedPage;
    // Builds a page with one plugged device of the given model, sharing the test's macro path and
    // store.
    std::unique_ptr<Loaded> load(const QString &model);
    std::string profile(const DDevicePage &page) const { return page.getProfileFilePath().toStdString(); }
    // Collects the written reports whose second byte is 0x47, optionally with their timestamps.
    QList<QByteArray> mouseReports(Loaded &loaded, int minimum, QList<qint64> *times = nullptr);
    void writeMacro(const char *index, const char *name, int events);
    // Temporary home for the whole run.
    QTemporaryDir m_home;
    xmlInterface m_xml;
    QString m_macroPath;
};

void TestKeyFunction::initTestCase()
{
    // A home of its own: other checkouts on this machine run the same test.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    // Keeps the macro path the setup returns; load and writeMacro both use it.
    m_macroPath = setUpDevicePageTests({{"VR43RGB", "VR43 RGB"}, {"MQ70", "MQ70 Mouse"}});
}

void TestKeyFunction::init()
{
    // Empties the user config so items and macros from one test never reach the next.
    emptyUserConfig();
}

std::unique_ptr<TestKeyFunction::Loaded> TestKeyFunction::load(const QString &model)
{
    return loadPage(model, kSerial, m_macroPath, &m_xml);
}

void TestKeyFunction::noDeviceOrClosed_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<int>("id");
    // Ids 0 to 10 cover every menu entry. Each appears once with no device and once with a key
    // picked and then the HID closed, giving 22 rows.
    for (int id = 0; id <= 10; ++id) {
        QTest::addRow("no device, id %d", id) << false << id;
        QTest::addRow("closed, id %d", id) << true << id;
    }
}

void TestKeyFunction::noDeviceOrClosed()
{
    QFETCH(bool, device);
    QFETCH(int, id);
    std::unique_ptr<Loaded> loaded;
    DDevicePage bare;
    DDevicePage *page = &bare;
    if (device) {
        loaded = load("VR43RGB");
        page = &loaded->page;
        // A key is picked first so the closed-HID guard is shown to act even when a key is
        // selected.
        page->onKeyboardClicked(4, "A");
        page->m_currentHid->closeHid();
    }
    const int kind = page->m_keyPageKind;
    const int menuIndex = page->m_keyMenuIndex;
    const QString shown = currentPage(*page, "stackedWidget_Customize");
    // In both cases the notice asks for an open HID, so the HID check comes before the key check.
    page->onCurIndexChanged_Key(id);
    QCOMPARE(noticeText(*page), QString("Please open hid first!"));
    // The guard must leave the menu index, the page kind and the shown page exactly as they were.
    QCOMPARE(page->m_keyMenuIndex, menuIndex);
    QCOMPARE(page->m_keyPageKind, kind);
    QCOMPARE(currentPage(*page, "stackedWidget_Customize"), shown);
}

void TestKeyFunction::noKeySelected()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const int kind = page.m_keyPageKind;
    const QString shown = currentPage(page, "stackedWidget_Customize");
    page.onCurIndexChanged_Key(5);
    QCOMPARE(noticeText(page), QString("Please select one Key first!"));
    // Unlike the closed-HID case, the menu index is stored (5) even without a key; only the kind
    // and the shown page stay unchanged.
    QCOMPARE(page.m_keyMenuIndex, 5);
    QCOMPARE(page.m_keyPageKind, kind);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), shown);
}

void TestKeyFunction::storedKindShowsPage_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("tool");
    // Each row gives a stored operateType, the page it must show, the resulting m_keyPageKind and
    // the selected button id. For example, type "0" shows the remap page with kind 1 and button 2.
    // A null type stores no item and must give the default page, kind 10 and button 0.
    const struct
    {
        const char *type;
        const char *page;
        int kind;
        int button;
    } rows[] = {{"0", "page_RemapKey", 1, 2},    {"1", "page_Macro", 0, 1},        {"2", "page_CombinationKey", 2, 7},
                {"3", "page_Multimedia", 3, 6},  {"4", "page_Mouse", 4, 3},        {"5", "page_Disable", 5, 5},
                {"6", "page_Text", 6, 4},        {"7", "page_SwitchProfile", 7, 10}, {"8", "page_OpenApp", 8, 8},
                {"9", "page_Shortcuts", 9, 9},   {nullptr, "page_Default", 10, 0}};
    for (const char *model : {"VR43RGB", "MQ70"}) {
        for (const auto &row : rows) {
            // Buttons 2 and 7 (remap and combination) put the soft keyboard in the tool stack.
            // Otherwise MQ70 shows its DPI page and the keyboard shows the custom list.
            const bool soft = row.button == 2 || row.button == 7;
            const QString tool = soft ? "page_SoftKeyboard"
                                      : QString(model) == "MQ70" ? "page_MouseDpiConfig" : "page_CustomList";
            QTest::addRow("%s, type %s", model, row.type ? row.type : "none")
                << model << (row.type ? row.type : "") << row.page << row.kind << row.button << tool;
        }
    }
}

void TestKeyFunction::storedKindShowsPage()
{
    QFETCH(QString, model);
    QFETCH(QString, type);
    QFETCH(QString, pageName);
    QFETCH(int, kind);
    QFETCH(int, button);
    QFETCH(QString, tool);
    auto loaded = load(model);
    DDevicePage &page = loaded->page;
    // The mouse is clicked with key code 2 and the keyboard with 4; only the keyboard has a
    // key-button map to check.
    const int key = model == "MQ70" ? 2 : 4;
    // Repeat, mode and value are all "1", so only the type decides which page is shown.
    if (!type.isEmpty())
        m_xml.AddKeyItem(profile(page), "1", QByteArray::number(key).constData(), "A", type.toUtf8().constData(), "1",
                         "1", "1");
    page.onKeyboardClicked(key, "A");
    QCOMPARE(page.m_currentKeyDec, key);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), pageName);
    QCOMPARE(page.m_keyPageKind, kind);
    QCOMPARE(page.m_keyMenuIndex, button);
    QCOMPARE(selectedButtons(page, *page.m_form), QList<int>({button}));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), tool);
    if (model == "VR43RGB") {
        QVERIFY(page.m_currentKeyButton);
        QCOMPARE(page.m_keyboardView->getKeyButtonMap().value(4), page.m_currentKeyButton);
    }
}

void TestKeyFunction::noProfileFileSelectsKeyOnly()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // With the profile file gone, the click still selects key 4 and its button, but kind stays -1
    // and the shown page is unchanged.
    QFile::remove(page.getProfileFilePath());
    const QString shown = currentPage(page, "stackedWidget_Customize");
    page.onKeyboardClicked(4, "A");
    QCOMPARE(page.m_currentKeyDec, 4);
    QCOMPARE(page.m_keyPageKind, -1);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), shown);
    QCOMPARE(page.m_keyboardView->getKeyButtonMap().value(4), page.m_currentKeyButton);

    // An operateType outside 0 to 9 shows no page either.
    auto other = load("VR43RGB");
    // Key 5 stored with operateType 12.
    m_xml.AddKeyItem(profile(other->page), "1", "5", "B", "12", "1", "1", "1");
    const QString before = currentPage(other->page, "stackedWidget_Customize");
    other->page.onKeyboardClicked(5, "B");
    QCOMPARE(other->page.m_keyPageKind, -1);
    QCOMPARE(currentPage(other->page, "stackedWidget_Customize"), before);
}

void TestKeyFunction::onboardKindOnly_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("text") << 4 << 6 << "";
    QTest::newRow("disable") << 5 << 5 << "";
    QTest::newRow("program") << 8 << 8 << "";
    QTest::newRow("shortcut") << 9 << 9 << "";
    QTest::newRow("profile") << 10 << 7 << "";
    QTest::newRow("default") << 0 << 10 << "page_Default";
    QTest::newRow("remap") << 2 << 1 << "page_RemapKey";
}

void TestKeyFunction::onboardKindOnly()
{
    QFETCH(int, id);
    QFETCH(int, kind);
    QFETCH(QString, pageName);
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // Onboard mode checks its own key fields: with none set, the key guard refuses id 1.
    page.m_onboardStatus = 1;
    page.onCurIndexChanged_Key(1);
    QCOMPARE(noticeText(page), QString("Please select one Key first!"));
    // Once the onboard key and layer 1's file are set, id 1 opens the macro page, which is the
    // starting point for every row.
    page.m_onboardKeyDec = 4;
    page.m_onboardKeyCharacter = "A";
    page.m_onboardFilePaths[1] = page.getProfileFilePath();
    page.onCurIndexChanged_Key(1);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), QString("page_Macro"));
    const QString tool = currentPage(page, "stackedWidget_Tool");

    // Text, disable, program, shortcut and profile only set the kind (6, 5, 8, 9, 7). They leave
    // the macro page, an empty selection and the tool stack as they were. Default and remap switch
    // the page and select their own button.
    page.onCurIndexChanged_Key(id);
    QCOMPARE(page.m_keyPageKind, kind);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), pageName.isEmpty() ? QString("page_Macro") : pageName);
    QCOMPARE(selectedButtons(page, *page.m_form), pageName.isEmpty() ? QList<int>() : QList<int>({id}));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), tool);
    if (id == 0) {
        // In onboard mode the reset page's caption reads "Empty" instead of the key name, and the
        // page carries onboard mode 1.
        QCOMPARE(page.m_resetDefaultPage->findChild<QLabel *>("label_KeyChar")->text(), QString("Empty"));
        QCOMPARE(page.m_resetDefaultPage->getOnboardMode(), 1);
    }
    if (id == 2) {
        QCOMPARE(page.m_changeKeyPage->getOnboardMode(), 1);
        // The remap page works on the layer-1 file set above, which here is the page's own profile
        // path.
        QCOMPARE(page.m_changeKeyPage->getProfileXmlPath(), page.getProfileFilePath());
    }
}

void TestKeyFunction::captionQuotes()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // A caption wrapped in double quotes loses them: "[{" becomes [{.
    page.onKeyboardClicked(47, "\"[{\"");
    QCOMPARE(page.m_currentKeyCharacter, QString("[{"));
    // The caption '" gains a space and becomes ' ". The reset page's label shows the same text, so
    // the cleaned caption is what the pages receive.
    page.onKeyboardClicked(52, "'\"");
    QCOMPARE(page.m_currentKeyCharacter, QString("' \""));
    QCOMPARE(page.m_resetDefaultPage->findChild<QLabel *>("label_KeyChar")->text(), QString("' \""));
}

void TestKeyFunction::menuButtonReachesSlot()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    page.onKeyboardClicked(4, "A");
    // A real click on the shortcuts tool button arrives with id 9 and shows the shortcuts page.
    page.findChild<QAbstractButton *>("toolButton_Shortcuts")->click();
    QCOMPARE(page.m_keyMenuIndex, 9);
    QCOMPARE(page.m_keyPageKind, 9);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), QString("page_Shortcuts"));
}

void TestKeyFunction::cancelShowsDefault()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    page.onKeyboardClicked(4, "A");
    page.onCurIndexChanged_Key(5);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), QString("page_Disable"));
    // Cancel falls back to the default page with kind 10, still for key 4.
    page.onClickedCancel();
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), QString("page_Default"));
    QCOMPARE(page.m_keyPageKind, 10);
    QCOMPARE(page.m_resetDefaultPage->getKeyDec(), 4);
}

void TestKeyFunction::routing_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("mainView");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("reachesSoft");
    QTest::addColumn<bool>("reachesHook");
    // Columns: menu id, capture focus, HID open, main view index, hook flag (1 press, 0 release),
    // and whether the soft key and the hook key should each reach the page.
    QTest::newRow("remap, focus") << 2 << true << true << 0 << 1 << true << true;
    QTest::newRow("combination, focus") << 7 << true << true << 0 << 1 << true << true;
    QTest::newRow("remap, release") << 2 << true << true << 0 << 0 << true << false;
    QTest::newRow("remap, lighting view") << 2 << true << true << 1 << 1 << true << false;
    QTest::newRow("remap, no focus") << 2 << false << true << 0 << 1 << false << false;
    QTest::newRow("remap, closed") << 2 << true << false << 0 << 1 << false << false;
    QTest::newRow("disable page") << 5 << true << true << 0 << 1 << false << false;
}

void TestKeyFunction::routing()
{
    QFETCH(int, id);
    QFETCH(bool, focus);
    QFETCH(bool, open);
    QFETCH(int, mainView);
    QFETCH(int, flag);
    QFETCH(bool, reachesSoft);
    QFETCH(bool, reachesHook);
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // Key 30, caption "1", is the key being assigned in every row.
    page.onKeyboardClicked(30, "1");
    page.onCurIndexChanged_Key(id);
    page.onChangKeyOrCombinationKeyFocusIn(focus);
    if (id == 7)
        QCOMPARE(page.m_softKeyboardPage->getSelectMode(), 1);
    // The HID is closed after focus is set, so only the open check differs from the first row.
    if (!open)
        page.m_currentHid->closeHid();
    // Index 1 shows the lighting view, where hooked keys are ignored but soft-keyboard clicks
    // still count.
    page.m_mainViewIndex = mainView;

    // The remap page keeps the last target; the combination page shows the
    // keys it took, so it is given a modifier first and then a key.
    const bool combination = id == 7;
    const int softKey = combination ? 224 : 5;
    const int hookKey = combination ? 5 : 6;
    auto received = [&]() {
        return combination ? page.m_keyCombinationPage->captureEdit()->text()
                           : QString::number(page.m_changeKeyPage->getTargetKey());
    };
    // "-1" is the remap target before any key is taken; the combination field starts empty.
    const QString none = combination ? QString() : QStringLiteral("-1");
    const QString keyB = page.m_keyNameMap.value(5);
    QVERIFY(!keyB.isEmpty());
    page.onSoftKeyboardClicked(softKey, "B");
    // In the remap case soft key 5 sets target 5. In the combination case soft key 224 shows
    // L_CTRL.
    const QString afterSoft = reachesSoft ? (combination ? QStringLiteral("L_CTRL") : QStringLiteral("5")) : none;
    QCOMPARE(received(), afterSoft);

    emit page.sigHookKeyboardRecviveStreamToDevice(0, hookKey, flag);
    if (reachesHook)
        QCOMPARE(received(), combination ? QStringLiteral("L_CTRL+") + keyB : QStringLiteral("6"));
    else
        QCOMPARE(received(), afterSoft);
}

void TestKeyFunction::listRowSelectsKey()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // Key 4 with operateType 5 (disable) and value -1.
    m_xml.AddKeyItem(profile(page), "1", "4", "A", "5", "1", "1", "-1");
    // Shows the assigned-key list, built from the profile, so it holds one row for key 4.
    page.onCurIndexChangedOperate(1);
    auto *row = page.m_customEventListPage->findChild<DCustomEventListItem *>();
    QVERIFY(row);
    // A right click on the row selects key 4, marks its button and opens the disable page stored
    // for it.
    QTest::mouseClick(row, Qt::RightButton);
    QCOMPARE(page.m_currentKeyDec, 4);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), QString("page_Disable"));
    QCOMPARE(page.m_keyboardView->getKeyButtonMap().value(4), page.m_currentKeyButton);
}

void TestKeyFunction::profileLoadRebuildsAssignedKeys()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    m_xml.AddKeyItem(profile(page), "1", "4", "A", "5", "1", "1", "-1");
    m_xml.AddKeyItem(profile(page), "1", "30", "1", "5", "1", "1", "-1");
    // The rebuild lists codes in item order ("4" then "30") and marks caps 4 as custom while 5
    // stays plain. It also hands profile index 1 to the disable page.
    page.loadKeyboardProfile(1);
    QCOMPARE(page.m_customKeyCodes, QList<QString>({"4", "30"}));
    QVERIFY(page.m_keyboardView->getKeyButtonMap().value(4)->isCustomStatus());
    QVERIFY(!page.m_keyboardView->getKeyButtonMap().value(5)->isCustomStatus());
    QCOMPARE(page.m_keyDisablePage->getProfileIndex(), 1);
}

// Polls the emulator's records until at least minimum matching reports appear or 3 s pass. It then
// waits 50 ms, or 300 ms when none are expected, and collects again, so late reports are counted
// and tests can compare the exact list. times, when given, receives each report's ms stamp in the
// same order.
QList<QByteArray> TestKeyFunction::mouseReports(Loaded &loaded, int minimum, QList<qint64> *times)
{
    QList<QByteArray> reports;
    QElapsedTimer waited;
    waited.start();
    do {
        // Runs queued events for at most 20 ms per pass so the page's pending writes can reach the
        // emulator.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        reports.clear();
        if (times)
            times->clear();
        for (const HidEmuRecord &r : loaded.bench.backend.recorder()->records()) {
            if (r.direction == 'W' && quint8(r.bytes.at(1)) == 0x47) {
                reports << r.bytes;
                if (times)
                    times->append(r.ms);
            }
        }
    } while (reports.size() < minimum && waited.elapsed() < 3000);
    // Anything more would have come by now.
    QTest::qWait(minimum ? 50 : 300);
    // The list is rebuilt from scratch after the wait rather than appended to, so no report is
    // counted twice.
    reports.clear();
    if (times)
        times->clear();
    for (const HidEmuRecord &r : loaded.bench.backend.recorder()->records()) {
        if (r.direction == 'W' && quint8(r.bytes.at(1)) == 0x47) {
            reports << r.bytes;
            if (times)
                times->append(r.ms);
        }
    }
    return reports;
}

// Creates the macro file if it is missing, then adds macro index with the given name. The macro
// holds events key events alternating down and up, with codes counting up from 4 and a delay of
// 300 each. Marks pair up, so 4 events give codes 4, 5, 6, 7 marked m0, m0, m1, m1.
void TestKeyFunction::writeMacro(const char *index, const char *name, int events)
{
    const std::string path = m_macroPath.toStdString();
    if (!QFileInfo::exists(m_macroPath))
        m_xml.CreateXmlFile(path);
    m_xml.AddMacroNode(path, index, name);
    std::list<macroItemInfo> items;
    for (int n = 0; n < events; ++n) {
        macroItemInfo e;
        fixedTextCopy(e.mark, QString("m%1").arg(n / 2));
        fixedTextCopy(e.delay, "300");
        fixedTextCopy(e.type, "key");
        fixedTextCopy(e.keyCode, QByteArray::number(4 + n).constData());
        fixedTextCopy(e.codeName, "A");
        fixedTextCopy(e.operateExplain, n % 2 ? "up" : "down");
        items.push_back(e);
    }
    m_xml.AddItems(path, items, index);
}

void TestKeyFunction::mouseButtonReport_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("hex");
    // Button, stored type and value, and the expected report in hex before zero padding. An empty
    // hex means the save must write no 0x47 report. The reset row stores nothing and presses OK on
    // the reset page.
    QTest::newRow("right click remap 4") << 4 << "0" << "4" << QByteArray("01470100003A030200000000000004");
    QTest::newRow("center wheel down") << 5 << "4" << "4" << QByteArray("01470000003A0301000000000000FF");
    QTest::newRow("disable") << 5 << "5" << "-1" << QByteArray("01470000003A00");
    QTest::newRow("text") << 4 << "6" << "hello" << QByteArray();
    QTest::newRow("profile") << 4 << "7" << "1" << QByteArray();
    QTest::newRow("program") << 4 << "8" << "/bin/true" << QByteArray();
    QTest::newRow("shortcut") << 4 << "9" << "2" << QByteArray();
    QTest::newRow("reset") << 4 << "" << "" << QByteArray();
}

void TestKeyFunction::mouseButtonReport()
{
    QFETCH(int, button);
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QByteArray, hex);
    auto loaded = load("MQ70");
    DDevicePage &page = loaded->page;
    page.onMouseButtonClicked(button);
    // The key code comes from the click, so each button's own code is stored.
    const QByteArray code = QByteArray::number(page.m_currentKeyDec);
    if (!type.isEmpty())
        m_xml.AddKeyItem(profile(page), "1", code.constData(), "B", type.toUtf8().constData(), "1", "1",
                         value.toUtf8().constData());
    // Cleared so only reports from the save below are counted.
    loaded->bench.backend.recorder()->clear();
    if (type.isEmpty())
        page.m_resetDefaultPage->findChild<QPushButton *>("pushButton_OK")->click();
    else
        page.onCustomKeyInfoSaveSuccessful();
    QCOMPARE(noticeText(page), QString("Operate successful"));
    // A minimum of 0 when nothing is expected makes mouseReports just wait 300 ms for stray
    // reports.
    const QList<QByteArray> reports = mouseReports(*loaded, hex.isEmpty() ? 0 : 1);
    if (hex.isEmpty()) {
        QVERIFY(reports.isEmpty());
        return;
    }
    QByteArray expected = QByteArray::fromHex(hex);
    // Reports are 64 bytes, so the expected bytes are padded with zeros to that length.
    expected.append(QByteArray(64 - expected.size(), '\0'));
    QCOMPARE(reports, QList<QByteArray>({expected}));
}

void TestKeyFunction::macroUploadWaits_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("answered") << true;
    QTest::newRow("no answers") << false;
}

// Each macro report waits for the mouse's answer to the one before, or
// about 100 ms when none comes.
void TestKeyFunction::macroUploadWaits()
{
    QFETCH(bool, answers);
    auto loaded = load("MQ70");
    DDevicePage &page = loaded->page;
    // A 13-event macro at index 3, which the key item below plays.
    writeMacro("3", "Jump", 13);
    page.onMouseButtonClicked(2);
    // Key 16 plays macro 3 (operateType 1) with a repeat count of 7 and mode 2.
    m_xml.AddKeyItem(profile(page), "1", "16", "Forward_L", "1", "7", "2", "3");
    // Lets any reports from the click finish before the recorder is cleared.
    QTest::qWait(200);
    loaded->bench.backend.recorder()->clear();
    HidEmuDevice *mouse = loaded->bench.backend.device(0);
    if (!answers)
        mouse->dropReplies(3);
    page.onCustomKeyInfoSaveSuccessful();
    QList<qint64> times;
    const QList<QByteArray> reports = mouseReports(*loaded, 3, &times);
    // The 13-event macro must upload as exactly three reports.
    QCOMPARE(reports.size(), 3);
    QCOMPARE(reports.at(0).left(14).toHex(), QByteArray("0147020000380501003400070000"));
    QCOMPARE(reports.at(1).left(6).toHex(), QByteArray("014702003804"));
    QCOMPARE(reports.at(2).left(7).toHex(), QByteArray("014702ffff3a05"));
    // With answers, each gap stays under 90 ms. Without answers, each gap is at least 80 ms and
    // under 1 s, the wait for a missing reply.
    for (int n = 1; n < 3; ++n) {
        const qint64 gap = times.at(n) - times.at(n - 1);
        if (answers)
            QVERIFY2(gap < 90, QByteArray::number(gap).constData());
        else
            QVERIFY2(gap >= 80 && gap < 1000, QByteArray::number(gap).constData());
    }
}

// A save during a running upload goes after it, never between its reports.
void TestKeyFunction::uploadsQueued()
{
    auto loaded = load("MQ70");
    DDevicePage &page = loaded->page;
    writeMacro("3", "Jump", 13);
    page.onMouseButtonClicked(2);
    m_xml.AddKeyItem(profile(page), "1", "16", "Forward_L", "1", "1", "1", "3");
    QTest::qWait(200);
    loaded->bench.backend.recorder()->clear();
    loaded->bench.backend.device(0)->dropReplies(3);
    page.onCustomKeyInfoSaveSuccessful();
    // Second save, for button 4, made while the macro upload still waits on dropped replies.
    page.onMouseButtonClicked(4);
    m_xml.AddKeyItem(profile(page), "1", "2", "Right Click", "0", "1", "1", "4");
    page.onCustomKeyInfoSaveSuccessful();
    const QList<QByteArray> reports = mouseReports(*loaded, 4);
    QCOMPARE(reports.size(), 4);
    // The third report is still the macro's closing one, with 0xFF at byte 3 as in
    // macroUploadWaits. The remap report only comes fourth.
    QCOMPARE(quint8(reports.at(2).at(3)), quint8(0xFF));
    QCOMPARE(reports.at(3).left(15).toHex(), QByteArray("01470100003a030200000000000004"));
}

void TestKeyFunction::mouseButtonOpensMenu_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("pageName");
    // Button index, stored type (empty stores nothing), then the key code and caption the click
    // must pick and the page it must open. Type 12 falls back to the default page.
    QTest::newRow("dpi loop, none") << 1 << "" << 32 << "Dpi Loop" << "page_Default";
    QTest::newRow("forward, mouse function") << 2 << "4" << 16 << "Forward_L" << "page_Mouse";
    QTest::newRow("backward r, disable") << 7 << "5" << 8 << "Backward_R" << "page_Disable";
    QTest::newRow("left, other kind") << 0 << "12" << 1 << "Left Click" << "page_Default";
}

void TestKeyFunction::mouseButtonOpensMenu()
{
    QFETCH(int, button);
    QFETCH(QString, stored);
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, pageName);
    auto loaded = load("MQ70");
    DDevicePage &page = loaded->page;
    if (!stored.isEmpty())
        m_xml.AddKeyItem(profile(page), "1", QByteArray::number(code).constData(), "x", stored.toUtf8().constData(),
                         "1", "1", "1");
    // Leaves the custom tab first; the mouse click must switch back to it, checking Custom and
    // unchecking Led.
    page.onCurIndexChangedMainPage(1);
    page.onMouseButtonClicked(button);
    QCOMPARE(page.m_currentKeyDec, code);
    QCOMPARE(page.m_currentKeyCharacter, caption);
    QCOMPARE(page.m_currentMouseButton, button);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), pageName);
    QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), QString("page_CustomKey"));
    QVERIFY(page.findChild<QPushButton *>("pushButton_Custom")->isChecked());
    QVERIFY(!page.findChild<QPushButton *>("pushButton_Led")->isChecked());
}

void TestKeyFunction::keySavedTwiceThenReset()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // The cap is taken before any click so the same object is checked after the reset and the view
    // rebuild.
    keyboardButCustom *cap = page.m_keyboardView->getKeyButtonMap().value(4);
    page.onKeyboardClicked(4, "A");
    page.onCurIndexChanged_Key(5);
    page.m_keyDisablePage->findChild<QPushButton *>("pushButton_OK")->click();
    // Saving twice must not list code 4 twice.
    page.m_keyDisablePage->findChild<QPushButton *>("pushButton_OK")->click();
    QVERIFY(cap->isCustomStatus());
    QCOMPARE(page.m_customKeyCodes.count("4"), 1);
    auto *row = page.m_customEventListPage->findChild<DCustomEventListItem *>();
    QVERIFY(row);
    page.onCurIndexChanged_Key(0);
    // Reset clears the cap's custom status and drops code 4 from the list.
    page.m_resetDefaultPage->findChild<QPushButton *>("pushButton_OK")->click();
    QVERIFY(!cap->isCustomStatus());
    QVERIFY(!page.m_customKeyCodes.contains("4"));
    // Switching the main view away and back rebuilds the keyboard; key 4 must stay plain.
    page.onCurIndexChangedMainPage(1);
    page.onCurIndexChangedMainPage(0);
    QVERIFY(!page.m_keyboardView->getKeyButtonMap().value(4)->isCustomStatus());
}

void TestKeyFunction::macroRebind()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // Macro 2 ("Two", 2 events) and macro 5, whose name is "2", with 4 events.
    writeMacro("2", "Two", 2);
    writeMacro("5", "2", 4);
    std::list<macroItemInfo> old(1);
    fixedTextCopy(old.front().mark, "old");
    // Key 30 plays macro 2 and key 31 plays macro 5. Both bound copies start with a single "old"
    // event.
    m_xml.AddKeyItem(profile(page), "1", "30", "1", "1", "1", "1", "2");
    m_xml.AddKeyItem(profile(page), "1", "31", "2", "1", "1", "1", "5");
    m_xml.AddBindMacro(profile(page), "1", old, "2", "Macro2");
    m_xml.AddBindMacro(profile(page), "1", old, "5", "Macro5");

    // Macro 5 is named "2": copy 2 stays, copy 5 gets the new events.
    page.onMacroListHaveChangedSendToDevice("5", "2");
    std::list<macroItemInfo> copy2;
    std::list<macroItemInfo> copy5;
    m_xml.SelectBindMacroItems(profile(page), "1", "2", nullptr, &copy2);
    m_xml.SelectBindMacroItems(profile(page), "1", "5", nullptr, &copy5);
    QCOMPARE(copy2.size(), std::size_t(1));
    QCOMPARE(copy5.size(), std::size_t(4));
    // Copy 5 now starts with writeMacro's first code, 4.
    QCOMPARE(fixedTextRead(copy5.front().keyCode), QString("4"));
    // The profile's macro node for 5 keeps its bound name Macro5.
    QVERIFY(readWholeFile(page.getProfileFilePath()).contains("<macro index=\"5\" name=\"Macro5\">"));

    // A macro that no key plays changes nothing.
    writeMacro("7", "Seven", 2);
    const QByteArray before = readWholeFile(page.getProfileFilePath());
    // Macro 7 is bound to no key, so the profile must stay byte for byte the same.
    page.onMacroListHaveChangedSendToDevice("7", "Seven");
    QCOMPARE(readWholeFile(page.getProfileFilePath()), before);
}

void TestKeyFunction::captions()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    writeMacro("3", "Jump", 2);
    // Sets the page's current key info directly, without any click, for the caption getters.
    auto caption = [&](const char *type, const char *value, const char *mode) {
        fixedTextCopy(page.m_curKeyInfo.operateType, type);
        fixedTextCopy(page.m_curKeyInfo.Value, value);
        fixedTextCopy(page.m_curKeyInfo.mode, mode);
    };
    caption("1", "3", "1");
    // Type 1, value 3, mode 1 gives the macro's name and "Play once". Value 9 has no macro, so the
    // name part is empty. Mode 4 gives the while-pressed text.
    QCOMPARE(page.getMacroFunctionText(), QString("Jump\nPlay once"));
    caption("1", "9", "4");
    QCOMPARE(page.getMacroFunctionText(), QString("\nPlay while assigned key is pressed"));
    caption("3", "7", "1");
    // Value 7 has no multimedia name and gives "Unknow", while 11 gives "Browser".
    QCOMPARE(page.getMultimediaFunctionText(), QString("Unknow"));
    caption("3", "11", "1");
    QCOMPARE(page.getMultimediaFunctionText(), QString("Browser"));
    caption("4", "4", "1");
    QCOMPARE(page.getMouseFunctionText(), QString("Scroll Down"));
    caption("4", "8", "1");
    QCOMPARE(page.getMouseFunctionText(), QString("Unknow"));
    caption("2", "3,4", "1");
    // "3,4" gives L_CTRL+L_SHIFT+A and "0,4" gives only A. "129,999" gives L_CTRL+R_WIN, so an
    // unknown key code adds no name.
    QCOMPARE(page.getCombinationKeyText(), QString("L_CTRL+L_SHIFT+A"));
    caption("2", "0,4", "1");
    QCOMPARE(page.getCombinationKeyText(), QString("A"));
    caption("2", "129,999", "1");
    QCOMPARE(page.getCombinationKeyText(), QString("L_CTRL+R_WIN"));
    // -20 is the FN1 target that the onboard test below assigns.
    QCOMPARE(page.m_keyNameMap.value(-20), QString("FN1"));
}

// Setting a key in one layer drops the other layer's item that makes it
// the FN1 key, in the same save, unless the new item is the FN1 key itself.
void TestKeyFunction::onboardFn1KeptInOneLayer()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    QTemporaryDir dir;
    // Two layer files copied from the profile: layers[0] is the Default layer and layers[1] the
    // FN1 layer.
    const QString layers[2] = {dir.path() + "/default.xml", dir.path() + "/fn1.xml"};
    for (const QString &layer : layers)
        QVERIFY(QFile::copy(page.getProfileFilePath(), layer));
    page.m_onboardStatus = 1;
    page.m_onboardConfigIndex = 1;
    page.m_onboardFilePaths[1] = layers[0];
    page.m_onboardFilePaths[2] = layers[1];
    page.m_onboardKeyEditor->createKeyView();
    // Both layers start with key 57 mapped to -20, the FN1 key.
    m_xml.AddKeyItem(layers[1].toStdString(), "1", "57", "Caps", "0", "1", "1", "-20");
    m_xml.AddKeyItem(layers[0].toStdString(), "1", "57", "Caps", "0", "1", "1", "-20");
    // The remap page on the Default layer, as a click on the key sets it up.
    DChangeKeyPage *remap = page.m_changeKeyPage;
    remap->setDeviceAndStore(page.getCurrentHid(), &m_xml);
    remap->setKeyInfo(57, "Caps");
    remap->setXmlFiles(QString(), layers[0]);
    remap->setProfileIndex(1);
    remap->setOnboardMode(1);
    remap->setKeyNameMap(page.m_keyNameMap);
    // Setting FN1 itself keeps the other layer's FN1 item for key 57.
    remap->setTargetKey(-20);
    QVERIFY(m_xml.KeyItemExists(layers[1].toStdString(), "1", "57"));
    // Setting any other target, here 4, removes key 57 from the FN1 layer in the same save and
    // updates the page's current value to 4.
    remap->setTargetKey(4);
    QVERIFY(!m_xml.KeyItemExists(layers[1].toStdString(), "1", "57"));
    QCOMPARE(fixedTextRead(page.m_curKeyInfo.Value), QString("4"));
}

QTEST_MAIN(TestKeyFunction)
#include "tst_keyfunction.moc"
