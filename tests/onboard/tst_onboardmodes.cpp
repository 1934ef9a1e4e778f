/*
 * Exercises the device page's on-board mode through Qt Test: fast layout resources, switching
 * between App and on-board mode, FN1 key edits, layer cleaning, factory restore and the pop-up
 * menus. Before each case `init` empties the user configuration, and `load` builds a page for a
 * model with the fixed serial. Most cases then call `onCurIndexChangedSelMode(1)` to enter
 * on-board mode. In `m_onboardFilePaths`, index 0 is the configuration list, 1 the Default layer
 * and 2 the FN1 layer. Checks read those files through `m_xml` or byte for byte, and also cover
 * the notice text, widget state and the HID reports the emulator backend records.
 */
#include "config/DDataManager.h"
#include "onboard/onboardFileFaults.h"
#include "onboard/onboardTestSupport.h"
#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "devicepage/devicePageFixture.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "platform/AtomicFileWriter.h"
#include "testFile.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyLayoutReader.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardLayouts.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardModeSwitch.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/onboardProfileMenuToolWidget.h"
#include "ui_DDevicePage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QLabel>
#include <QScopeGuard>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// Fixed serial handed to every `load`, so each case opens the same device folder.
const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";

// The items of a fast-layout resource: "keyCode keyChar operateType Value".
QStringList resourceItems(const QString &model, const QString &kind)
{
    // Reads the compiled-in resource `<model>_Def<kind>.xml` and flattens each `item` element, in
    // document order, into its four attributes joined by single spaces; if the resource can't be
    // opened the result is an empty list.
    QFile file(":/images/configDir/onboardDeviceConfig/" + model + "_Def" + kind + ".xml");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    QStringList out;
    // `readNextStartElement` steps into children and returns false when it reaches an end element;
    // the `!atEnd()` half keeps the loop going past that end element, so items at any depth are
    // reached until the document ends.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("item")) {
            const QXmlStreamAttributes a = reader.attributes();
            out << QStringList({a.value("keyCode").toString(), a.value("keyChar").toString(),
                                a.value("operateType").toString(), a.value("Value").toString()})
                       .join(' ');
        }
        // Ends the walk at the first parse error, keeping the items read before it.
        if (reader.hasError())
            break;
        // On any token other than a start element, step one token forward so the next
        // `readNextStartElement` starts after it.
        if (!reader.isStartElement())
            reader.readNext();
    }
    return out;
}

// Collects, in recorded order, the reports written to interface 2 whose byte 1 is 0x01;
// `firstAndSecondSwitch` reads byte 6 of the last one to see which mode was reported.
QList<QByteArray> keepAlives(const HidEmuBackend &backend)
{
    QList<QByteArray> out;
    for (const HidEmuRecord &r : backend.recorder()->records()) {
        if (r.direction == 'W' && r.interfaceNumber == 2 && static_cast<unsigned char>(r.bytes[1]) == 0x01)
            out << r.bytes;
    }
    return out;
}

// Counts written reports on any interface whose byte 1 equals `command`; `factoryRestore` counts
// 0x14 reports before and after a restore.
int reportsOf(const HidEmuBackend &backend, unsigned char command)
{
    int n = 0;
    for (const HidEmuRecord &r : backend.recorder()->records())
        n += r.direction == 'W' && static_cast<unsigned char>(r.bytes[1]) == command ? 1 : 0;
    return n;
}

// Sends only a left-button release at (2, 2) straight to the widget, with no press before it;
// `menus` relies on the entry acting on this release.
void release(QWidget *label)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &event);
}

} // namespace

// Qt Test runs `initTestCase` once and `init` before each case, then feeds each `_data` row to its
// matching case.
class TestOnboardModes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // Each `_data` slot declares columns and rows, and the case of the same name runs once per
    // row, reading them with `QFETCH`.
    void fastLayoutResources_data();
    void fastLayoutResources();
    void fastLayoutDropsFn1OfOtherLayer_data();
    void fastLayoutDropsFn1OfOtherLayer();
    void missingResourceChangesNothing();
    void brokenResourceChangesNothing_data();
    void brokenResourceChangesNothing();
    void cleanLayer_data();
    void cleanLayer();

    void firstAndSecondSwitch();
    void mouseAndNoDevice();
    void handEditedFiles();
    void layerSwitchClearsSelection();
    void setFn1Twice_data();
    void setFn1Twice();
    void keyShowsWhatItsLayerKeeps_data();
    void keyShowsWhatItsLayerKeeps();
    void factoryRestore_data();
    void factoryRestore();

    void menus();

private:
    using Loaded = LoadedPage;
    // Builds a page for `model` through the shared fixture, wired to `m_xml` and `m_macroPath`;
    // the page lives as long as the returned object.
    std::unique_ptr<Loaded> load(const QString &model = "VR43RGB");

    // The same interface the page is given, so the test reads and edits the very layer files the
    // page writes.
    xmlInterface m_xml;
    // Folder returned by `setUpDevicePageTests`, passed on to every loaded page.
    QString m_macroPath;
};

void TestOnboardModes::initTestCase()
{
    // Registers the three models the cases load, with their display names; MQ70 is the mouse that
    // `mouseAndNoDevice` expects to be refused.
    m_macroPath =
        setUpDevicePageTests({{"VR43RGB", "VR43 RGB"}, {"QL7730VRGB", "QL7730 RGB"}, {"MQ70", "MQ70 Mouse"}});
}

void TestOnboardModes::init()
{
    // Each case starts with no profile or layer files left by the one before.
    emptyUserConfig();
}

std::unique_ptr<TestOnboardModes::Loaded> TestOnboardModes::load(const QString &model)
{
    return loadPage(model, kSerial, m_macroPath, &m_xml);
}

// ---------------------------------------------------------------------------
// Fast layouts

void TestOnboardModes::fastLayoutResources_data()
{
    QTest::addColumn<QString>("model");
    // Six keyboard models, each row named after its model.
    for (const char *model : {"VR43RGB", "PX52JDRGB", "H318RGB", "QL7730VRGB", "H661RGB", "LV2TQ_MRGB"})
        QTest::newRow(model) << model;
}

// One item per layout position in layout order, then Fn; placeholders,
// keys sending themselves, and the Mac and Dvorak moves.
void TestOnboardModes::fastLayoutResources()
{
    QFETCH(QString, model);
    QFile layoutFile(":/images/configDir/onboardDeviceConfig/KeyInfo_" + model + ".config");
    QVERIFY(layoutFile.open(QIODevice::ReadOnly));
    keyLayoutInfo layout;
    QVERIFY(keyLayoutReader::parse(layoutFile.readAll(), &layout));
    // Key code to expected Value for the Mac resource, e.g. 227 expects 226 and 226 expects 227;
    // codes not listed expect themselves.
    const QMap<int, int> mac = {{227, 226}, {226, 227}, {230, 231}, {101, 230}};
    // Key code to expected Value for the Dvorak resource, read the same way as `mac`.
    const QMap<int, int> dvorak = {{20, 52}, {26, 54}, {8, 55},  {21, 19}, {23, 28}, {28, 9},  {24, 10}, {12, 6},
                                   {18, 21}, {19, 15}, {47, 56}, {48, 46}, {22, 18}, {7, 8},   {9, 24},  {10, 12},
                                   {11, 7},  {13, 11}, {14, 23}, {15, 17}, {51, 22}, {52, 45}, {29, 51}, {27, 20},
                                   {6, 13},  {25, 14}, {5, 27},  {17, 5},  {54, 26}, {55, 25}, {56, 29}};
    // QL7730VRGB gets special rules: no Mac or Dvorak moves, keys 38 and 39 with operateType 2 and
    // Value `2,<code>`, the -10 position with Value -20, and all three resources identical.
    const bool pad = model == "QL7730VRGB";
    for (const QString &kind : {QString("QWERTY"), QString("Mac"), QString("Dvorak")}) {
        const QStringList items = resourceItems(model, kind);
        // 133 items: one per position of the six layout rows, walked by `n` in row order, then a
        // final Fn item.
        QCOMPARE(items.size(), 133);
        QCOMPARE(items.last(), QString("-10 Fn 0 -10"));
        int n = 0;
        for (int row = 0; row < 6; ++row) {
            for (const keyInfoData &key : layout.keyRows[row]) {
                const QStringList fields = items.at(n++).split(' ');
                // A layout position with code 0 is empty, and its item must be the placeholder `-1
                // - -1 0`.
                if (key.Dec == 0) {
                    QCOMPARE(items.at(n - 1), QString("-1 - -1 0"));
                    continue;
                }
                QCOMPARE(fields.first().toInt(), key.Dec);
                // No moves for the pad or for QWERTY, so every key must send itself.
                const QMap<int, int> &moves = pad ? QMap<int, int>() : kind == "Mac" ? mac : kind == "Dvorak" ? dvorak : QMap<int, int>();
                if (pad && (key.Dec == 38 || key.Dec == 39)) {
                    // operateType and Value are read counted from the end, so the check does not
                    // depend on how many words keyChar splits into.
                    QCOMPARE(fields.at(fields.size() - 2), QString("2"));
                    QCOMPARE(fields.last(), QString("2,%1").arg(key.Dec));
                } else if (pad && key.Dec == -10) {
                    QCOMPARE(fields.last(), QString("-20"));
                } else {
                    QCOMPARE(fields.at(fields.size() - 2), QString("0"));
                    // For example, Mac with code 101 expects Value 230, and code 4, absent from
                    // the map, expects 4.
                    QCOMPARE(fields.last().toInt(), moves.value(key.Dec, key.Dec));
                }
            }
        }
    }
    // For the pad the Mac and Dvorak resources must match QWERTY item for item.
    if (pad) {
        QCOMPARE(resourceItems(model, "Mac"), resourceItems(model, "QWERTY"));
        QCOMPARE(resourceItems(model, "Dvorak"), resourceItems(model, "QWERTY"));
    }
}

void TestOnboardModes::fastLayoutDropsFn1OfOtherLayer_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("fn1Left");
    // FN1 layer items left after the Mac layout, as `keyCode operateType Value`: on VR43RGB only
    // the Fn item remains, so the added Caps item is dropped.
    QTest::newRow("VR43RGB") << "VR43RGB" << QStringList({"-10 0 -10"});
    // On the pad the FN1 layer keeps its Fn item with -20 and keys 41, 38 and 39, and still loses
    // the added Caps item.
    QTest::newRow("QL7730VRGB") << "QL7730VRGB" << QStringList({"-10 0 -20", "41 0 41", "38 2 2,38", "39 2 2,39"});
}

void TestOnboardModes::fastLayoutDropsFn1OfOtherLayer()
{
    QFETCH(QString, model);
    QFETCH(QStringList, fn1Left);
    auto loaded = load(model);
    DDevicePage &page = loaded->page;
    // Enters on-board mode, which creates the layer files on this first switch.
    page.onCurIndexChangedSelMode(1);
    const QString fn1 = page.m_onboardFilePaths[2];
    // Adds to the FN1 layer a Caps key (57) with Value -20, the value `setFn1Twice` expects a key
    // set as FN1 to have.
    m_xml.AddKeyItem(fn1.toStdString(), "1", "57", "Caps", "0", "1", "1", "-20");
    page.m_onboardLayouts->onConfigMac();
    QCOMPARE(noticeText(page), model == "QL7730VRGB" ? QString("Fast config successful") : QString("Fast config successful"));
    QCOMPARE(itemsOf(m_xml, fn1, 1), fn1Left);
    if (model == "VR43RGB") {
        // After Mac, key 227's cap shows the name of 226, its move in the Mac map, while key 4,
        // which has no move, keeps its own name.
        QCOMPARE(page.m_onboardPage->getKeyButtonMap().value(227)->getShowText(), page.m_keyNameMap.value(226));
        QCOMPARE(page.m_onboardPage->getKeyButtonMap().value(4)->getShowText(), page.m_keyNameMap.value(4));
    }
}

void TestOnboardModes::missingResourceChangesNothing()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.onCurIndexChangedSelMode(1);
    // Snapshot of all three files, so a refused layout can be shown to leave them byte for byte.
    QByteArray before[3];
    for (int n = 0; n < 3; ++n)
        before[n] = readWholeFile(page.m_onboardFilePaths[n]);
    // Marker notice: any toast the layout showed would replace "-".
    page.m_notice->showNotice("-", QPoint());
    // A model name with no resource makes the lookup fail, and `applyOnboardFastLayout` must
    // return false.
    fixedTextCopy(page.m_currentDeviceInfo.hidName, "NoSuchModel");
    QVERIFY(!page.m_onboardLayouts->applyOnboardFastLayout(DOnboardLayouts::Dvorak));
    for (int n = 0; n < 3; ++n)
        QCOMPARE(readWholeFile(page.m_onboardFilePaths[n]), before[n]);
    QCOMPARE(noticeText(page), QString("-"));
}

void TestOnboardModes::brokenResourceChangesNothing_data()
{
    QTest::addColumn<QString>("model");
    // Each name is a broken resource compiled into the test: unparsable XML, no config element, a
    // config with no key items, or far too many items.
    QTest::newRow("not XML") << "NotXml";
    QTest::newRow("no config") << "NoConfig";
    QTest::newRow("config without key items") << "NoMacro";
    QTest::newRow("10,000 items") << "Huge";
}

// Broken resources compiled into this test beside the shipped ones: the
// layer files stay byte for byte and no success toast is shown.
void TestOnboardModes::brokenResourceChangesNothing()
{
    QFETCH(QString, model);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.onCurIndexChangedSelMode(1);
    // The resource must exist, so the case reaches parsing and not the missing-file path of
    // `missingResourceChangesNothing`.
    QVERIFY(QFile::exists(":/images/configDir/onboardDeviceConfig/" + model + "_DefQWERTY.xml"));
    QByteArray before[3];
    for (int n = 0; n < 3; ++n)
        before[n] = readWholeFile(page.m_onboardFilePaths[n]);
    page.m_notice->showNotice("-", QPoint());
    fixedTextCopy(page.m_currentDeviceInfo.hidName, model.toUtf8().constData());
    QVERIFY(!page.m_onboardLayouts->applyOnboardFastLayout(DOnboardLayouts::QWERTY));
    for (int n = 0; n < 3; ++n)
        QCOMPARE(readWholeFile(page.m_onboardFilePaths[n]), before[n]);
    QCOMPARE(noticeText(page), QString("-"));
}

// Configurations edited by hand between two switches: a repeated index, an
// index that is no number, the FN1 layer file gone. The selector lists what
// the store reads (the first of a repeated index, in number order, a
// non-number as 0) and takes the stored current one.
void TestOnboardModes::handEditedFiles()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    // Switching in and back out makes the next switch a second one, which only reads the files
    // back.
    page.onCurIndexChangedSelMode(1);
    page.onCurIndexChangedSelMode(0);
    QFile configs(page.m_onboardFilePaths[0]);
    QVERIFY(configs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Current index 2, index 1 given twice, and a non-number index "abc".
    configs.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"2\">\n"
                  "    <macro index=\"1\" name=\"One\" />\n    <macro index=\"1\" name=\"Again\" />\n"
                  "    <macro index=\"abc\" name=\"Letters\" />\n    <macro index=\"2\" name=\"Two\" />\n"
                  "</Parameters>\n");
    configs.close();
    // The FN1 layer file is gone before the next switch.
    QVERIFY(QFile::remove(page.m_onboardFilePaths[2]));

    page.onCurIndexChangedSelMode(1);
    QCOMPARE(page.m_onboardStatus, 1);
    QComboBox *selector = page.m_form->comboBox_OnboardProfile;
    QStringList listed;
    for (int n = 0; n < selector->count(); ++n)
        listed << selector->itemText(n);
    // "Letters" comes first because "abc" reads as 0, then "One" as the first of the repeated 1;
    // "Again" is not listed.
    QCOMPARE(listed, QStringList({"Letters", "One", "Two"}));
    QCOMPARE(selector->currentText(), QString("Two"));
    QCOMPARE(page.m_onboardConfigIndex, 2);
    // The on-board view is still built without the FN1 layer file.
    QVERIFY(page.m_onboardPage);
}

void TestOnboardModes::cleanLayer_data()
{
    QTest::addColumn<bool>("notify");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("cleaned");
    QTest::addColumn<QStringList>("other");
    // "keep": the FN1 key Caps (57, -20) survives in both the cleaned Default layer and the FN1
    // layer, next to Fn.
    QTest::newRow("keep") << true << true << QStringList({"-10 0 -10", "57 0 -20"})
                          << QStringList({"-10 0 -10", "57 0 -20"});
    // "drop": answering No leaves only the Fn item in each layer; "silent": with notifications off
    // no question is asked, and the FN1 key is dropped.
    QTest::newRow("drop") << true << false << QStringList({"-10 0 -10"}) << QStringList({"-10 0 -10"});
    QTest::newRow("silent") << false << true << QStringList({"-10 0 -10"}) << QStringList({"-10 0 -10"});
}

void TestOnboardModes::cleanLayer()
{
    QFETCH(bool, notify);
    QFETCH(bool, yes);
    QFETCH(QStringList, cleaned);
    QFETCH(QStringList, other);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.onCurIndexChangedSelMode(1);
    const QString fn1 = page.m_onboardFilePaths[2];
    m_xml.AddKeyItem(fn1.toStdString(), "1", "57", "Caps", "0", "1", "1", "-20");
    // Answers the yes/no question with `yes` and records each request as
    // `kind|title|text|buttons`.
    ScriptedDialogProvider dialogs;
    dialogs.answerYesNo(yes);
    page.m_onboardConfigs->setNotify(notify);
    page.m_onboardLayouts->onConfigCleanLayer();
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[1], 1), cleaned);
    QCOMPARE(itemsOf(m_xml, fn1, 1), other);
    // The question is asked once when notifications are on, and not at all otherwise.
    QCOMPARE(dialogs.requests(), notify ? QStringList({"question|Tip|Do you want to keep the FN1 key setting?|Yes|No"})
                                        : QStringList());
}

// ---------------------------------------------------------------------------
// Mode switch

void TestOnboardModes::firstAndSecondSwitch()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    // Marker notice: the first switch must show no toast, so "-" must remain.
    page.m_notice->showNotice("-", QPoint());
    QTest::mouseClick(page.m_form->pushButton_OnboardMode, Qt::LeftButton);
    QCOMPARE(page.m_onboardStatus, 1);
    const QString folder = QFileInfo(page.getProfileFilePath()).path();
    // The configuration list lies in the same folder as the profile file.
    QCOMPARE(page.m_onboardFilePaths[0], folder + "/zandroOnboardProFile.xml");
    for (int n = 0; n < 3; ++n)
        QVERIFY(QFileInfo(page.m_onboardFilePaths[n]).isFile());
    // The first switch writes one configuration, index 1, named NewConfig1.
    QVERIFY(readWholeFile(page.m_onboardFilePaths[0]).contains("<macro index=\"1\" name=\"NewConfig1\" />"));
    // The Default layer gets the full 133 items, and the FN1 layer only its Fn item.
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[1], 1).size(), 133);
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[2], 1), QStringList({"-10 0 -10"}));
    QCOMPARE(noticeText(page), QString("-"));
    QCOMPARE(page.m_form->comboBox_OnboardProfile->currentText(), QString("NewConfig1"));
    QVERIFY(page.m_onboardPage);
    QCOMPARE(page.m_keyPageKind, 10);
    QCOMPARE(page.m_form->stackedWidget_DeviceChang->currentWidget(), page.m_form->page_Onboard);
    QVERIFY(page.m_form->pushButton_Default->isChecked());
    // Tools and buttons of App mode are hidden in the on-board view; the object name shows which
    // one is not.
    for (QWidget *w : {(QWidget *)page.m_form->toolButton_Text, (QWidget *)page.m_form->toolButton_Disable,
                       (QWidget *)page.m_form->toolButton_Shortcuts, (QWidget *)page.m_form->toolButton_SwitchProfile,
                       (QWidget *)page.m_form->toolButton_OpenApp, (QWidget *)page.m_form->pushButton_Performance,
                       (QWidget *)page.m_form->pushButton_CustomList})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(!page.m_form->frame_OnboardDownload->isHidden());
    QVERIFY(page.m_form->label_LogMsg->isHidden());
    // Waits up to 5 s for a keep-alive whose byte 6 is 1.
    QTRY_VERIFY_WITH_TIMEOUT(!keepAlives(loaded->bench.backend).isEmpty()
                                 && keepAlives(loaded->bench.backend).last().at(6) == 1,
                             5000);

    // Back in App mode the view goes and the keep-alive says so.
    QTest::mouseClick(page.m_form->pushButton_AppMode, Qt::LeftButton);
    QCOMPARE(page.m_onboardStatus, 0);
    QVERIFY(!page.m_onboardPage);
    QVERIFY(!page.m_form->toolButton_Text->isHidden());
    QVERIFY(page.m_form->frame_OnboardDownload->isHidden());
    // After going back to App mode, byte 6 of the latest keep-alive becomes 0.
    QTRY_VERIFY_WITH_TIMEOUT(keepAlives(loaded->bench.backend).last().at(6) == 0, 5000);

    // The second switch only reads the files back; the stored configuration
    // becomes current.
    m_xml.AddMacroNode(page.m_onboardFilePaths[0].toStdString(), "2", "Games");
    // Adds a second configuration, Games, with default layer files, and marks it current in the
    // list file.
    page.m_onboardConfigs->createDefaultOnboardConfig(2);
    m_xml.SetProfileIndex(page.m_onboardFilePaths[0].toStdString(), 2);
    // Snapshot of the Default layer, so the second switch can be shown not to rewrite it.
    const QByteArray layers = readWholeFile(page.m_onboardFilePaths[1]);
    QTest::mouseClick(page.m_form->pushButton_OnboardMode, Qt::LeftButton);
    QCOMPARE(readWholeFile(page.m_onboardFilePaths[1]), layers);
    QCOMPARE(page.m_onboardConfigIndex, 2);
    QCOMPARE(page.m_form->comboBox_OnboardProfile->count(), 2);
    QCOMPARE(page.m_form->comboBox_OnboardProfile->currentText(), QString("Games"));
    // Whatever layer was shown before, the switch starts on the Default layer.
    QCOMPARE(page.m_onboardLayer, 0);
}

void TestOnboardModes::mouseAndNoDevice()
{
    auto loaded = load("MQ70");
    DDevicePage &page = loaded->page;
    // The mouse model is refused with a notice, and the selector falls back to App mode.
    page.onCurIndexChangedSelMode(1);
    QCOMPARE(noticeText(page), QString("The device is not support On-board"));
    QVERIFY(page.m_form->pushButton_AppMode->isChecked());
    QCOMPARE(page.m_onboardStatus, 0);

    // A page with no device: switching to on-board mode is undone, no paths are set, and the FN1
    // and restore handlers return without a notice.
    DDevicePage empty;
    empty.m_form->pushButton_OnboardMode->setChecked(true);
    empty.onCurIndexChangedSelMode(1);
    QVERIFY(empty.m_form->pushButton_AppMode->isChecked());
    QCOMPARE(empty.m_onboardStatus, 0);
    QVERIFY(empty.m_onboardFilePaths[0].isEmpty());
    empty.on_pushButton_Fn1Key_clicked();
    empty.on_toolButton_RestoreFactorySettings_clicked();
    QCOMPARE(noticeText(empty), QString());
}

void TestOnboardModes::layerSwitchClearsSelection()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.onCurIndexChangedSelMode(1);
    // Selects the Caps key (57) on the Default layer.
    QTest::mouseClick(page.m_onboardPage->getKeyButtonMap().value(57), Qt::LeftButton);
    QCOMPARE(page.m_onboardKeyDec, 57);
    // Switching to the FN1 layer clears the selected key to -1 and leaves no cap selected.
    QTest::mouseClick(page.m_form->pushButton_FN1, Qt::LeftButton);
    QCOMPARE(page.m_onboardLayer, 1);
    QCOMPARE(page.m_onboardKeyDec, -1);
    QVERIFY(!page.m_onboardPage->getSelectedKey());
    const QByteArray before = readWholeFile(page.m_onboardFilePaths[2]);
    // With nothing selected, Set FN1 is refused with a notice and the FN1 layer file stays byte
    // for byte.
    QTest::mouseClick(page.m_form->pushButton_Fn1Key, Qt::LeftButton);
    QCOMPARE(noticeText(page), QString("Please select one Key first!"));
    QCOMPARE(readWholeFile(page.m_onboardFilePaths[2]), before);
}

void TestOnboardModes::setFn1Twice_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cap");
    QTest::addColumn<QString>("toast");
    QTest::newRow("keyboard") << "VR43RGB" << 57 << "FN1" << "Set FN1 key successful";
    QTest::newRow("pad") << "QL7730VRGB" << 41 << "FN" << "Set FN key successful";
}

void TestOnboardModes::setFn1Twice()
{
    QFETCH(QString, model);
    QFETCH(int, key);
    QFETCH(QString, cap);
    QFETCH(QString, toast);
    auto loaded = load(model);
    DDevicePage &page = loaded->page;
    page.onCurIndexChangedSelMode(1);
    // Sets the selection directly instead of clicking a cap.
    page.m_onboardKeyDec = key;
    page.m_onboardKeyCharacter = "K";
    page.on_pushButton_Fn1Key_clicked();
    // The second call must not add a duplicate: each layer holds exactly one item for the key,
    // `key 0 -20`.
    page.on_pushButton_Fn1Key_clicked();
    for (int file : {1, 2}) {
        const QStringList items = itemsOf(m_xml, page.m_onboardFilePaths[file], 1);
        QCOMPARE(items.filter(QRegularExpression(QString("^%1 ").arg(key))), QStringList({QString("%1 0 -20").arg(key)}));
    }
    // The cap reads FN1 on the keyboard and FN on the pad, as does the toast.
    QCOMPARE(page.m_onboardPage->getKeyButtonMap().value(key)->getShowText(), cap);
    QCOMPARE(noticeText(page), toast);
}

void TestOnboardModes::keyShowsWhatItsLayerKeeps_data()
{
    QTest::addColumn<QString>("action"); // "FN1 key" on F1, or "empty" the FN1 key Caps
    QTest::addColumn<int>("layer"); // the layer shown while the user acts
    // The file whose rename fails: the Default layer's is renamed first,
    // so the save fails whole; the FN1 layer's, second, so the save is made
    // in part and the program keeps the new text to put in place later.
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<bool>("kept"); // the change is what the program keeps
    // Two actions times two shown layers times two failing files gives eight rows.
    for (const char *action : {"FN1 key", "empty"}) {
        for (int layer : {0, 1}) {
            const char *shown = layer == 0 ? "Default" : "FN1";
            QTest::addRow("%s on the %s layer, saved in part", action, shown)
                << action << layer << QByteArray("OnboardFN1ProFile.xml") << true;
            QTest::addRow("%s on the %s layer, failed whole", action, shown)
                << action << layer << QByteArray("OnboardDefaultProFile.xml") << false;
        }
    }
}

// A change of both layers whose FN1 layer could not be replaced: the
// Default layer's file has it, the FN1 layer's waits beside its file, and
// the program puts it in place later. The caps show that change in either
// layer, also after a later change is refused while the rename is owed;
// a change that failed whole leaves them as they were. Once the file can
// be replaced, the disk holds what the caps showed.
void TestOnboardModes::keyShowsWhatItsLayerKeeps()
{
    QFETCH(QString, action);
    QFETCH(int, layer);
    QFETCH(QByteArray, failing);
    QFETCH(bool, kept);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.onCurIndexChangedSelMode(1);
    // Clears the injected rename failure and any pending writer state even when a check returns
    // early, so the next row starts clean.
    const auto letGo = qScopeGuard([] {
        g_failRenameOf.clear();
        AtomicFileWriter::letGoOfUnfinished();
    });
    QPushButton *const layers[2] = {page.m_form->pushButton_Default, page.m_form->pushButton_FN1};
    const bool emptying = action == "empty";
    // Emptying works on Caps (57) after first making it the FN1 key; Set FN1 works on key 58.
    const int key = emptying ? 57 : 58;
    SoftKeyboardButCustom *cap = page.m_onboardPage->getKeyButtonMap().value(key);
    QVERIFY(cap);
    // Shows a layer, then selects the cap on it.
    const auto select = [&](int shown) {
        QTest::mouseClick(layers[shown], Qt::LeftButton);
        QTest::mouseClick(cap, Qt::LeftButton);
    };
    // The one action, or the other where a later change is refused.
    const auto act = [&](bool empty) {
        if (empty)
            page.m_onboardKeyEditor->onEmptyForKey();
        else
            QTest::mouseClick(page.m_form->pushButton_Fn1Key, Qt::LeftButton);
    };
    // Emptying needs an FN1 key to empty, so key 57 is first set as FN1 with no failure injected.
    if (emptying) {
        select(0);
        act(false);
        QCOMPARE(noticeText(page), QString("Set FN1 key successful"));
    }
    QString before[2];
    // Captions the cap shows on each layer before the failing action.
    for (int shown : {0, 1}) {
        QTest::mouseClick(layers[shown], Qt::LeftButton);
        before[shown] = cap->getShowText();
    }
    const QString after = emptying ? QString() : QString("FN1");
    // Guard that the change would show on both layers.
    QVERIFY(before[0] != after && before[1] != after);
    const QByteArray onDisk[2] = {readWholeFile(page.m_onboardFilePaths[1]), readWholeFile(page.m_onboardFilePaths[2])};

    select(layer);
    // Names the file whose rename fails during the action.
    g_failRenameOf = failing;
    act(emptying);
    QCOMPARE(noticeText(page), kept ? DSaveOutcome::partlySavedText() : DSaveOutcome::failureText());
    QCOMPARE(cap->getShowText(), kept ? after : before[layer]);
    // The other layer is shown first, then the acting layer again; both must agree with what was
    // kept.
    for (int shown : {1 - layer, layer}) {
        QTest::mouseClick(layers[shown], Qt::LeftButton);
        QCOMPARE(cap->getShowText(), kept ? after : before[shown]);
    }
    if (kept) {
        // The key changed back while the rename is still owed: refused.
        for (int shown : {layer, 1 - layer}) {
            select(shown);
            act(!emptying);
            QCOMPARE(noticeText(page), DSaveOutcome::failureText());
            QCOMPARE(cap->getShowText(), after);
        }
        QTest::mouseClick(layers[1 - layer], Qt::LeftButton);
        QCOMPARE(cap->getShowText(), after);
    }

    // With the failure cleared, the kept change must be on disk in both layers, and a change that
    // failed whole must leave both files as they were.
    g_failRenameOf.clear();
    // An emptied key leaves no item, and a key set as FN1 leaves `58 0 -20`.
    const QStringList keyItems = emptying ? QStringList() : QStringList{"58 0 -20"};
    for (int file : {1, 2}) {
        if (kept)
            QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[file], 1).filter(QRegularExpression(QString("^%1 ").arg(key))),
                     keyItems);
        else
            QCOMPARE(readWholeFile(page.m_onboardFilePaths[file]), onDisk[file - 1]);
    }
    // No rename is still owed at the end.
    QCOMPARE(AtomicFileWriter::owedGroups().size(), size_t(0));
}

void TestOnboardModes::factoryRestore_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("toast");
    // "yes" restores and resets, "no" changes nothing, and a closed transport still restores the
    // files but reports that the reset was not received.
    QTest::newRow("yes") << true << false << "Restore the factory settings successful";
    QTest::newRow("no") << false << false << "-";
    QTest::newRow("closed transport") << true << true << "The device did not receive the reset, please try again";
}

void TestOnboardModes::factoryRestore()
{
    QFETCH(bool, yes);
    QFETCH(bool, closed);
    QFETCH(QString, toast);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.onCurIndexChangedSelMode(1);
    const std::string defaults = page.m_onboardFilePaths[1].toStdString();
    const std::string fn1 = page.m_onboardFilePaths[2].toStdString();
    // Key 4 in the Default layer is given Value 41, and the FN1 layer gets Caps as FN1 and key 5
    // with Value 6, so a restore has something to undo.
    m_xml.DeleteKeyItem(defaults, "1", "4");
    m_xml.AddKeyItem(defaults, "1", "4", "A", "0", "1", "1", "41");
    m_xml.AddKeyItem(fn1, "1", "57", "Caps", "0", "1", "1", "-20");
    m_xml.AddKeyItem(fn1, "1", "5", "B", "0", "1", "1", "6");
    // Shows the FN1 layer, so the restore must bring back the Default layer.
    QTest::mouseClick(page.m_form->pushButton_FN1, Qt::LeftButton);
    QByteArray before[3];
    for (int n = 0; n < 3; ++n)
        before[n] = readWholeFile(page.m_onboardFilePaths[n]);
    if (closed)
        page.getCurrentHid()->closeHid();
    page.m_notice->showNotice("-", QPoint());
    ScriptedDialogProvider dialogs;
    dialogs.answerYesNo(yes);
    // Count of 0x14 reports before the restore.
    const int resetsBefore = reportsOf(loaded->bench.backend, 0x14);

    page.on_toolButton_RestoreFactorySettings_clicked();
    QCOMPARE(dialogs.requests(), QStringList({"question|Tip|Whether to restore the factory settings?|Yes|No"}));
    QCOMPARE(noticeText(page), toast);
    // On No, all three files stay byte for byte, and after 100 ms no 0x14 report has been sent.
    if (!yes) {
        for (int n = 0; n < 3; ++n)
            QCOMPARE(readWholeFile(page.m_onboardFilePaths[n]), before[n]);
        QTest::qWait(100);
        QCOMPARE(reportsOf(loaded->bench.backend, 0x14), resetsBefore);
        return;
    }
    const QStringList qwerty = itemsOf(m_xml, page.m_onboardFilePaths[1], 1);
    QCOMPARE(qwerty.size(), 133);
    // Key 4 sends itself again, and the FN1 layer is back to its Fn item alone.
    QVERIFY(qwerty.contains("4 0 4"));
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[2], 1), QStringList({"-10 0 -10"}));
    QVERIFY(page.m_form->pushButton_Default->isChecked());
    QCOMPARE(page.m_onboardLayer, 0);
    if (!closed) {
        // Waits up to 3 s for one more 0x14 report, then 100 ms more to confirm no second one
        // follows.
        QTRY_COMPARE_WITH_TIMEOUT(reportsOf(loaded->bench.backend, 0x14), resetsBefore + 1, 3000);
        QTest::qWait(100);
        QCOMPARE(reportsOf(loaded->bench.backend, 0x14), resetsBefore + 1);
    }
}

// ---------------------------------------------------------------------------
// Menus

void TestOnboardModes::menus()
{
    auto pad = load("QL7730VRGB");
    DDevicePage &padPage = pad->page;
    padPage.onCurIndexChangedSelMode(1);
    padPage.on_pushButton_OnboardConfigMoreOperate_clicked();
    onboardProfileMenuToolWidget *menu = padPage.m_onboardModeSwitch->lastMenu();
    // The pad's layout menu offers only QWERTY and Clean layer, and its holder is 200 x 110.
    QCOMPARE(menu->shownEntries(), QStringList({"QWERTY", "Clean layer"}));
    QCOMPARE(padPage.m_popupWidget->size(), QSize(200, 110));

    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.onCurIndexChangedSelMode(1);
    page.on_pushButton_OnboardConfigMoreOperate_clicked();
    // A keyboard also offers Mac and Dvorak, and the holder grows to 200 x 180.
    QCOMPARE(page.m_onboardModeSwitch->lastMenu()->shownEntries(), QStringList({"QWERTY", "Mac", "Dvorak", "Clean layer"}));
    QCOMPARE(page.m_popupWidget->size(), QSize(200, 180));

    page.on_pushButton_OnboardMoreOperate_clicked();
    menu = page.m_onboardModeSwitch->lastMenu();
    QWidget *holder = page.m_popupWidget;
    // The configuration menu has five entries and a 200 x 210 holder.
    QCOMPARE(holder->size(), QSize(200, 210));
    QCOMPARE(menu->shownEntries(), QStringList({"Create New", "Export", "Import", "Delete", "Modify Name"}));

    // A press does nothing; the release closes the pop-up before the entry acts.
    QSignalSpy created(menu, SIGNAL(sigProfileCreateNew()));
    // A press alone must not emit the signal or close the pop-up.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu->entry("label_CreateNew"), &press);
    QCOMPARE(created.size(), 0);
    QVERIFY(holder->isVisible());
    bool hiddenFirst = false;
    // Records whether the holder was already hidden when the signal fired.
    connect(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew, [&]() { hiddenFirst = !holder->isVisible(); });
    release(menu->entry("label_CreateNew"));
    QCOMPARE(created.size(), 1);
    QVERIFY(hiddenFirst);
    // Create New has added a second configuration to the selector.
    QCOMPARE(page.m_form->comboBox_OnboardProfile->count(), 2);
}

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestOnboardModes)
#include "tst_onboardmodes.moc"
