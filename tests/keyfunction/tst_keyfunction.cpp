#include "app/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "devicepage/emulatedDevices.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DKeyFunctionController.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";

QString noticeText(const DDevicePage &page)
{
    auto *notice = page.findChild<CbNotice *>();
    return notice ? notice->getNoticeText() : QString();
}

QString currentPage(const DDevicePage &page, const char *stack)
{
    return page.findChild<QStackedWidget *>(stack)->currentWidget()->objectName();
}

// The ids of the key-function buttons shown selected.
QList<int> selectedButtons(DDevicePage &page, Ui_DDevicePage &form)
{
    Q_UNUSED(page)
    QList<int> ids;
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

private:
    struct Loaded
    {
        Bench bench;
        DDevicePage page;
    };
    std::unique_ptr<Loaded> load(const QString &model);
    std::string profile(const DDevicePage &page) const { return page.getProfileFilePath().toStdString(); }
    QTemporaryDir m_home;
    xmlInterface m_xml;
    QString m_macroPath;
};

void TestKeyFunction::initTestCase()
{
    // A home of its own: other checkouts on this machine run the same test.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}, {"MQ70", "MQ70 Mouse"}});
    m_macroPath = DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
}

void TestKeyFunction::init()
{
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
}

std::unique_ptr<TestKeyFunction::Loaded> TestKeyFunction::load(const QString &model)
{
    auto loaded = std::make_unique<Loaded>();
    loaded->bench.add(model)->setSerial(kSerial);
    loaded->page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    loaded->page.resize(1200, 790);
    loaded->page.show();
    loaded->page.setDeviceList(loaded->bench.plugged());
    return loaded;
}

void TestKeyFunction::noDeviceOrClosed_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<int>("id");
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
        page->onKeyboardClicked(4, "A");
        page->m_currentHid->closeHid();
    }
    const int kind = page->m_keyPageKind;
    const int menuIndex = page->m_keyMenuIndex;
    const QString shown = currentPage(*page, "stackedWidget_Customize");
    page->onCurIndexChanged_Key(id);
    QCOMPARE(noticeText(*page), QString("Please open hid first!"));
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
    const int key = model == "MQ70" ? 2 : 4;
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
    QFile::remove(page.getProfileFilePath());
    const QString shown = currentPage(page, "stackedWidget_Customize");
    page.onKeyboardClicked(4, "A");
    QCOMPARE(page.m_currentKeyDec, 4);
    QCOMPARE(page.m_keyPageKind, -1);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), shown);
    QCOMPARE(page.m_keyboardView->getKeyButtonMap().value(4), page.m_currentKeyButton);

    // An operateType outside 0 to 9 shows no page either.
    auto other = load("VR43RGB");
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
    page.m_onboardStatus = 1;
    page.onCurIndexChanged_Key(1);
    QCOMPARE(noticeText(page), QString("Please select one Key first!"));
    page.m_onboardKeyDec = 4;
    page.m_onboardKeyCharacter = "A";
    page.m_onboardFilePaths[1] = page.getProfileFilePath();
    page.onCurIndexChanged_Key(1);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), QString("page_Macro"));
    const QString tool = currentPage(page, "stackedWidget_Tool");

    page.onCurIndexChanged_Key(id);
    QCOMPARE(page.m_keyPageKind, kind);
    QCOMPARE(currentPage(page, "stackedWidget_Customize"), pageName.isEmpty() ? QString("page_Macro") : pageName);
    QCOMPARE(selectedButtons(page, *page.m_form), pageName.isEmpty() ? QList<int>() : QList<int>({id}));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), tool);
    if (id == 0) {
        QCOMPARE(page.m_resetDefaultPage->findChild<QLabel *>("label_KeyChar")->text(), QString("Empty"));
        QCOMPARE(page.m_resetDefaultPage->getOnboardMode(), 1);
    }
    if (id == 2) {
        QCOMPARE(page.m_changeKeyPage->getOnboardMode(), 1);
        QCOMPARE(page.m_changeKeyPage->getProfileXmlPath(), page.getProfileFilePath());
    }
}

void TestKeyFunction::captionQuotes()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    page.onKeyboardClicked(47, "\"[{\"");
    QCOMPARE(page.m_currentKeyCharacter, QString("[{"));
    page.onKeyboardClicked(52, "'\"");
    QCOMPARE(page.m_currentKeyCharacter, QString("' \""));
    QCOMPARE(page.m_resetDefaultPage->findChild<QLabel *>("label_KeyChar")->text(), QString("' \""));
}

void TestKeyFunction::menuButtonReachesSlot()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    page.onKeyboardClicked(4, "A");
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
    page.onKeyboardClicked(30, "1");
    page.onCurIndexChanged_Key(id);
    page.onChangKeyOrCombinationKeyFocusIn(focus);
    if (id == 7)
        QCOMPARE(page.m_softKeyboardPage->getSelectMode(), 1);
    if (!open)
        page.m_currentHid->closeHid();
    page.m_mainViewIndex = mainView;

    auto received = [&]() {
        return id == 7 ? page.m_keyCombinationPage->getCapturedKeys() : QList<int>({page.m_changeKeyPage->getTargetKey()});
    };
    const QList<int> none = id == 7 ? QList<int>() : QList<int>({-1});
    page.onSoftKeyboardClicked(5, "B");
    QCOMPARE(received(), reachesSoft ? (id == 7 ? QList<int>({5}) : QList<int>({5})) : none);

    const QList<int> afterSoft = received();
    emit page.sigHookKeyboardRecviveStreamToDevice(0, 6, flag);
    if (reachesHook)
        QCOMPARE(received(), id == 7 ? afterSoft + QList<int>({6}) : QList<int>({6}));
    else
        QCOMPARE(received(), afterSoft);
}

void TestKeyFunction::listRowSelectsKey()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    m_xml.AddKeyItem(profile(page), "1", "4", "A", "5", "1", "1", "-1");
    page.onCurIndexChangedOperate(1);
    auto *row = page.m_customEventListPage->findChild<DCustomEventListItem *>();
    QVERIFY(row);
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
    page.loadKeyboardProfile(1);
    QCOMPARE(page.m_customKeyCodes, QList<QString>({"4", "30"}));
    QVERIFY(page.m_keyboardView->getKeyButtonMap().value(4)->isCustomStatus());
    QVERIFY(!page.m_keyboardView->getKeyButtonMap().value(5)->isCustomStatus());
    QCOMPARE(page.m_keyDisablePage->getProfileIndex(), 1);
}

QTEST_MAIN(TestKeyFunction)
#include "tst_keyfunction.moc"
