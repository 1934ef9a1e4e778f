/*
 * Tests the pages that bind a function to one key (usage 30, character "1"): macro binding, remap
 * and key combination. It also checks the low-level hooks these pages hold while their capture
 * field has focus, and the device page driving them from the soft keyboard. KeyPageFixture
 * supplies profile and macro files under a temporary HOME. prepare ties a page to the fixture and
 * key, loadKeyFunction shows the stored binding, and OK writes a key item line and emits
 * sigCustomKeyInfoSaveSuccessful; in on-board mode each accepted change saves at once. Most cases
 * compare the raw profile text before and after, to show that refused input writes nothing.
 */
#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "devicepage/emulatedDevices.h"
#include "keyfunction/keyPageFixture.h"
#include "platform/FakeLowLevelInputSource.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionMenu.h"
#include "ui_DDevicePage.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// Serial given to the emulated keyboard that LoadedPage plugs in.
const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";

// Macros 10, 2 and 1, in that order in the file; 1 has two events.
const QByteArray threeMacros = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                               "<Parameters profileIndex=\"1\">\n"
                               "    <macro index=\"10\" name=\"Ten\" />\n"
                               "    <macro index=\"2\" name=\"Two\">\n"
                               "        <item mark=\"2222222222222222\" delay=\"0\" type=\"key\" keyCode=\"5\" "
                               "codeName=\"B\" operateExplain=\"down\" />\n"
                               "    </macro>\n"
                               "    <macro index=\"1\" name=\"One\">\n"
                               "        <item mark=\"0123456789abcdef\" delay=\"0\" type=\"key\" keyCode=\"4\" "
                               "codeName=\"A\" operateExplain=\"down\" />\n"
                               "        <item mark=\"0123456789abcdef\" delay=\"120\" type=\"key\" keyCode=\"4\" "
                               "codeName=\"A\" operateExplain=\"up\" />\n"
                               "    </macro>\n"
                               "</Parameters>\n";

// Usage-to-name map handed to the remap and combination pages. Usage 99 is absent from it, and the
// tests use it as a key without a name.
const QMap<int, QString> keyNames = {{4, "A"}, {5, "B"}, {40, "Enter"}, {224, "Ctrl"}, {225, "Shift"}};

// Returns an empty array when the file cannot be opened.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cuts the first "<item keyCode="N"" element out of the profile text, from its '<' through the
// next '>'. For "30" it yields the whole self-closing line, and it yields an empty array when key
// N has no item.
QByteArray keyItemLine(const QByteArray &text, const char *keyCode)
{
    const int at = text.indexOf(QByteArray("<item keyCode=\"") + keyCode + "\"");
    return at < 0 ? QByteArray() : text.mid(at, text.indexOf('>', at) + 1 - at);
}

QRadioButton *radio(QWidget &page, const char *name)
{
    return page.findChild<QRadioButton *>(name);
}

QPushButton *okButton(QWidget &page)
{
    return page.findChild<QPushButton *>("pushButton_OK");
}

// The hooks installed by the pages, observed on a fake source.
struct FakeHooks
{
    // Making the fake current on construction and clearing it on destruction keeps it to one test.
    // Tests create FakeHooks before any page, so the pages' hook calls land on it. both and none
    // always check the keyboard and mouse hooks together.
    FakeHooks() { LowLevelInputSource::setCurrent(&source); }
    ~FakeHooks() { LowLevelInputSource::setCurrent(nullptr); }
    bool both() const { return source.isHookSet(WH_KEYBOARD_LL) && source.isHookSet(WH_MOUSE_LL); }
    bool none() const { return !source.isHookSet(WH_KEYBOARD_LL) && !source.isHookSet(WH_MOUSE_LL); }
    FakeLowLevelInputSource source;
};

} // namespace

class TestKeyCapture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void macroBindsShownEntry();
    void macroEverySaveBindsFreshCopy();
    void macroPlayModes();
    void macroCountNotAccepted_data();
    void macroCountNotAccepted();
    void macroOnboardTypingSavesEachAcceptedCount();
    void macroEmptyListSavesNothing();
    void macroLoad_data();
    void macroLoad();

    void remapOkAfterLoadWritesNothing();
    void remapChoices();
    void remapOnboardSavesEachTarget();
    void remapBadStoredValue_data();
    void remapBadStoredValue();

    void combination_data();
    void combination();
    void combinationReloadShowsBitOrder();
    void combinationOnboardSavesWhenComplete();
    void combinationCancel();
    void combinationStoredValue_data();
    void combinationStoredValue();

    void hooksFollowFocus_data();
    void hooksFollowFocus();

    void devicePageRemapBySoftKeyboard();
    void devicePageRefusedHookKeepsSoftKeyboard();

private:
    // Temporary home shared by all tests; it lives as long as the test object.
    QTemporaryDir m_home;
};

void TestKeyCapture::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Pointing HOME at the temporary directory and turning on QStandardPaths test mode keep the
    // config files out of the real home. This runs before any test asks for a path.
    qputenv("HOME", m_home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    // Maps the device name VR43RGB to its display name for the device page tests.
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}});
}

// ------------------------------------------------------------ macro binding

void TestKeyCapture::macroBindsShownEntry()
{
    KeyPageFixture f;
    f.write(f.macroPath, threeMacros);
    DMacroCmdPage page;
    QSignalSpy update(&page, SIGNAL(sigShoudUpdateKeyboard(int)));
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    // The macro list is filled sorted by index although the file holds 10, 2, 1. Item data is the
    // index, and with no stored binding the first entry is current.
    page.loadKeyFunction();

    auto *box = page.findChild<QComboBox *>("comboBox_Macro");
    QCOMPARE(box->count(), 3);
    QCOMPARE(QStringList({box->itemText(0), box->itemText(1), box->itemText(2)}), QStringList({"One", "Two", "Ten"}));
    QCOMPARE(QList<int>({box->itemData(0).toInt(), box->itemData(1).toInt(), box->itemData(2).toInt()}),
             QList<int>({1, 2, 10}));
    QCOMPARE(box->currentText(), QString("One"));
    QVERIFY(f.profileText().indexOf("keyCode=") < 0); // loading never saves

    // OK writes operateType 1 with Value set to the macro index. It also copies the macro into the
    // profile as "Macro<index>", with its events re-indented. sigShoudUpdateKeyboard carries the
    // key's usage, 30.
    okButton(page)->click();
    const QByteArray text = f.profileText();
    QCOMPARE(keyItemLine(text, "30"),
             QByteArray("<item keyCode=\"30\" keyChar=\"1\" operateType=\"1\" repeatNum=\"1\" mode=\"1\" Value=\"1\" />"));
    QCOMPARE(text.count("<macro index=\"1\" name=\"Macro1\">"), 1);
    const int copy = text.indexOf("<macro index=\"1\" name=\"Macro1\">");
    const QByteArray expected = "<macro index=\"1\" name=\"Macro1\">\n"
                                "                <item mark=\"0123456789abcdef\" delay=\"0\" type=\"key\" keyCode=\"4\" "
                                "codeName=\"A\" operateExplain=\"down\" />\n"
                                "                <item mark=\"0123456789abcdef\" delay=\"120\" type=\"key\" keyCode=\"4\" "
                                "codeName=\"A\" operateExplain=\"up\" />\n"
                                "            </macro>";
    QCOMPARE(text.mid(copy, expected.size()), expected);
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0).at(0).toInt(), 30);
    QCOMPARE(saved.count(), 1);

    // Another entry chosen in the list is what OK stores.
    box->setCurrentIndex(2);
    okButton(page)->click();
    // Macro 10 has no events, so its copy is a self-closing element.
    QVERIFY(f.profileText().contains("Value=\"10\""));
    QVERIFY(f.profileText().contains("<macro index=\"10\" name=\"Macro10\" />"));
}

void TestKeyCapture::macroEverySaveBindsFreshCopy()
{
    KeyPageFixture f;
    f.write(f.macroPath, threeMacros);
    // Key 31 already plays macro 1 from a copy made before the macro changed.
    f.addItem("31", "2", "1", "1");
    // A one-event copy of macro 1 whose mark differs from the one in the macro file.
    std::list<macroItemInfo> stale(1);
    fixedTextCopy(stale.front().mark, "5555555555555555");
    fixedTextCopy(stale.front().keyCode, "9");
    f.xml.AddBindMacro(f.profile(), "1", stale, "1", "Macro1");

    DMacroCmdPage page;
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    okButton(page)->click();
    QByteArray text = f.profileText();
    // Saving replaces the stale copy rather than adding a second one: one macro 1, no old mark,
    // and both events of the current macro.
    QCOMPARE(text.count("<macro index=\"1\""), 1);
    QVERIFY(!text.contains("5555555555555555"));
    QCOMPARE(text.count("0123456789abcdef"), 2);

    // The same key with the same macro again: still one fresh copy.
    page.loadKeyFunction();
    okButton(page)->click();
    text = f.profileText();
    QCOMPARE(text.count("<macro index=\"1\""), 1);
    QCOMPARE(text.count("0123456789abcdef"), 2);
    // The item for key 30 is rewritten, not duplicated.
    QCOMPARE(text.count("keyCode=\"30\""), 1);
}

void TestKeyCapture::macroPlayModes()
{
    KeyPageFixture f;
    f.write(f.macroPath, threeMacros);
    DMacroCmdPage page;
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    auto *count = page.findChild<QLineEdit *>("lineEdit_playMany");
    auto *countFrame = page.findChild<QFrame *>("frame_5");
    // In play-once mode the count field is disabled and its frame hidden. Only the play-many radio
    // has a tool tip.
    QVERIFY(!count->isEnabled());
    QVERIFY(!countFrame->isVisibleTo(&page));
    QCOMPARE(radio(page, "radioButton_playMany")->toolTip(), QString("Play multiple times"));
    QCOMPARE(radio(page, "radioButton_playOne")->toolTip(), QString());

    radio(page, "radioButton_playMany")->click();
    QVERIFY(count->isEnabled());
    QVERIFY(countFrame->isVisibleTo(&page));
    count->setText("7");
    okButton(page)->click();
    // The play radios map to mode 1 to 4: many is 2 with the typed count, press-release-stop is 3
    // and wheel is 4. Modes other than 2 store repeatNum 1, so after count 7 in mode 2 the mode-3
    // save still writes repeatNum 1.
    QVERIFY(keyItemLine(f.profileText(), "30").contains("repeatNum=\"7\" mode=\"2\""));

    radio(page, "radioButton_playKeyPressRelStop")->click();
    QVERIFY(!countFrame->isVisibleTo(&page));
    okButton(page)->click();
    QVERIFY(keyItemLine(f.profileText(), "30").contains("repeatNum=\"1\" mode=\"3\""));

    radio(page, "radioButton_playWhellKeyPress")->click();
    okButton(page)->click();
    QVERIFY(keyItemLine(f.profileText(), "30").contains("repeatNum=\"1\" mode=\"4\""));
}

void TestKeyCapture::macroCountNotAccepted_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("onboard");
    // An empty or zero count is refused in both normal and on-board mode.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("empty, on-board") << "" << 1;
    QTest::newRow("zero, on-board") << "0" << 1;
}

void TestKeyCapture::macroCountNotAccepted()
{
    QFETCH(QString, count);
    QFETCH(int, onboard);
    KeyPageFixture f;
    f.write(f.macroPath, threeMacros);
    f.addItem("30", "1", "1", "2", "2"); // plays macro 2 twice? count "1", mode 2
    DMacroCmdPage page;
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    page.setOnboardMode(onboard);
    // The stored item loads in play-many mode, so the count field is the one OK reads.
    QVERIFY(radio(page, "radioButton_playMany")->isChecked());
    const QByteArray before = f.profileText();

    page.findChild<QLineEdit *>("lineEdit_playMany")->setText(count);
    okButton(page)->click();
    QCOMPARE(saved.count(), 0);
    // Nothing is saved and the profile text is unchanged byte for byte.
    QCOMPARE(f.profileText(), before);
}

void TestKeyCapture::macroOnboardTypingSavesEachAcceptedCount()
{
    KeyPageFixture f;
    f.write(f.macroPath, threeMacros);
    DMacroCmdPage page;
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    page.setOnboardMode(1);
    // In on-board mode the frame named "frame" is hidden, and loading plus the mode switch save
    // nothing yet.
    QVERIFY(!page.findChild<QFrame *>("frame")->isVisibleTo(&page));
    QCOMPARE(saved.count(), 0);

    radio(page, "radioButton_playMany")->click();
    // Choosing play-many saves at once, with count 1.
    QCOMPARE(saved.count(), 1);
    QVERIFY(keyItemLine(f.profileText(), "30").contains("repeatNum=\"1\" mode=\"2\""));
    auto *count = page.findChild<QLineEdit *>("lineEdit_playMany");
    count->clear();
    // Clearing the field leaves a count that is refused, so no save happens.
    QCOMPARE(saved.count(), 1);
    QTest::keyClicks(count, "12");
    // Typing "12" saves twice, once after "1" and once after "12", since both are accepted counts.
    QCOMPARE(saved.count(), 3);
    QVERIFY(keyItemLine(f.profileText(), "30").contains("repeatNum=\"12\" mode=\"2\""));

    // A language change saves nothing.
    page.retranslate();
    QCOMPARE(saved.count(), 3);
    // Choosing another macro saves at once.
    page.findChild<QComboBox *>("comboBox_Macro")->setCurrentIndex(1);
    QCOMPARE(saved.count(), 4);
    QVERIFY(keyItemLine(f.profileText(), "30").contains("Value=\"2\""));
}

void TestKeyCapture::macroEmptyListSavesNothing()
{
    KeyPageFixture f;
    DMacroCmdPage page;
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    // With no macro file the list is empty, and OK writes nothing and emits nothing.
    QCOMPARE(page.findChild<QComboBox *>("comboBox_Macro")->count(), 0);
    const QByteArray before = f.profileText();
    okButton(page)->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(f.profileText(), before);
}

void TestKeyCapture::macroLoad_data()
{
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("repeat");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("okWrites");
    // Loading restores the radio, count and list entry from the stored item. A mode outside 1 to 4
    // falls back to play-once. A macro index the file lacks shows the first entry, One. A remap
    // item (operateType 0) also loads as play-once with One, and OK then stores it as a macro
    // binding with operateType 1.
    QTest::newRow("mode 2, count 5, macro 10") << QByteArray("1") << QByteArray("10") << QByteArray("2") << QByteArray("5")
                                               << "radioButton_playMany"
                                               << "5"
                                               << "Ten" << QByteArray("repeatNum=\"5\" mode=\"2\" Value=\"10\"");
    QTest::newRow("mode 4, macro 2") << QByteArray("1") << QByteArray("2") << QByteArray("4") << QByteArray("1")
                                     << "radioButton_playWhellKeyPress"
                                     << "1"
                                     << "Two" << QByteArray("repeatNum=\"1\" mode=\"4\" Value=\"2\"");
    QTest::newRow("mode outside 1..4") << QByteArray("1") << QByteArray("2") << QByteArray("9") << QByteArray("1")
                                       << "radioButton_playOne"
                                       << "1"
                                       << "Two" << QByteArray("repeatNum=\"1\" mode=\"1\" Value=\"2\"");
    QTest::newRow("macro the file lacks") << QByteArray("1") << QByteArray("7") << QByteArray("1") << QByteArray("1")
                                          << "radioButton_playOne"
                                          << "1"
                                          << "One" << QByteArray("repeatNum=\"1\" mode=\"1\" Value=\"1\"");
    QTest::newRow("a remap") << QByteArray("0") << QByteArray("5") << QByteArray("1") << QByteArray("1")
                             << "radioButton_playOne"
                             << "1"
                             << "One" << QByteArray("operateType=\"1\" repeatNum=\"1\" mode=\"1\" Value=\"1\"");
}

void TestKeyCapture::macroLoad()
{
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, repeat);
    QFETCH(QString, checked);
    QFETCH(QString, count);
    QFETCH(QString, shown);
    QFETCH(QByteArray, okWrites);
    KeyPageFixture f;
    f.write(f.macroPath, threeMacros);
    f.xml.AddKeyItem(f.profile(), "1", "30", "1", operateType.constData(), repeat.constData(), mode.constData(),
                     value.constData());
    DMacroCmdPage page;
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    // Loading alone never emits a save.
    QCOMPARE(saved.count(), 0);
    QVERIFY(radio(page, checked.toLatin1().constData())->isChecked());
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_playMany")->text(), count);
    QCOMPARE(page.findChild<QComboBox *>("comboBox_Macro")->currentText(), shown);
    okButton(page)->click();
    QVERIFY2(keyItemLine(f.profileText(), "30").contains(okWrites), keyItemLine(f.profileText(), "30").constData());
}

// ------------------------------------------------------------ remap

void TestKeyCapture::remapOkAfterLoadWritesNothing()
{
    KeyPageFixture f;
    // Key 30 is stored as a remap to usage 5, which loads as "B".
    f.addItem("30", "1", "0", "5");
    DChangeKeyPage page;
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    page.setKeyNameMap(keyNames);
    page.loadKeyFunction();
    auto *edit = page.findChild<QLineEdit *>("lineEdit_changForKey");
    QCOMPARE(edit->text(), QString("B"));
    QCOMPARE(edit->placeholderText(), QString::fromUtf8("Remap with key \xEF\xBC\x9F"));
    // The loaded value is shown but is not a new target, since getTargetKey is -1. So OK saves
    // nothing.
    QCOMPARE(page.getTargetKey(), -1);
    const QByteArray before = f.profileText();
    okButton(page)->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(f.profileText(), before);

    // Cancel writes nothing either.
    QSignalSpy cancel(&page, SIGNAL(sigClickedCancel()));
    // A target that is set and then cancelled is not written; Cancel only emits sigClickedCancel.
    page.setTargetKey(4);
    page.findChild<QPushButton *>("pushButton_Cancel")->click();
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(f.profileText(), before);
}

void TestKeyCapture::remapChoices()
{
    KeyPageFixture f;
    DChangeKeyPage page;
    QSignalSpy update(&page, SIGNAL(sigShoudUpdateKeyboard(int)));
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    page.setKeyNameMap(keyNames);
    page.loadKeyFunction();
    auto *edit = page.findChild<QLineEdit *>("lineEdit_changForKey");

    // A usage with no name is refused. From no target it leaves -1 and an empty field; after the
    // valid target 5 it leaves 5 and "B".
    page.setTargetKey(99); // not in the key-name map
    QCOMPARE(page.getTargetKey(), -1);
    QCOMPARE(edit->text(), QString());
    page.setTargetKey(5);
    page.setTargetKey(99);
    QCOMPARE(page.getTargetKey(), 5);
    QCOMPARE(edit->text(), QString("B"));
    page.setTargetKey(5);
    okButton(page)->click();
    // A remap is stored as operateType 0 with Value set to the target usage.
    QCOMPARE(keyItemLine(f.profileText(), "30"),
             QByteArray("<item keyCode=\"30\" keyChar=\"1\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"5\" />"));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(update.at(0).at(0).toInt(), 30);
    QCOMPARE(edit->text(), QString("B"));
    okButton(page)->click(); // the target was taken: nothing new
    QCOMPARE(saved.count(), 1);
    // After a save the same key is a new choice.
    page.setTargetKey(5);
    okButton(page)->click();
    QCOMPARE(saved.count(), 2);
    // The second save overwrites the single item for key 30.
    QCOMPARE(f.profileText().count("keyCode=\"30\""), 1);
}

void TestKeyCapture::remapOnboardSavesEachTarget()
{
    KeyPageFixture f;
    DChangeKeyPage page;
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    QMap<int, QString> names = keyNames;
    // Adding key 30's own name lets it be picked as its own target.
    names.insert(30, "1");
    page.setKeyNameMap(names);
    page.loadKeyFunction();
    page.setOnboardMode(1);
    QVERIFY(!page.findChild<QFrame *>("frame")->isVisibleTo(&page));
    page.setTargetKey(5);
    page.setTargetKey(5);
    page.setTargetKey(99);
    // In on-board mode each accepted setTargetKey saves at once, even a repeated 5, while 99 is
    // refused. So 5, 5, 99 give two saves.
    QCOMPARE(saved.count(), 2);
    page.setTargetKey(30); // the key itself is a target like any other
    QCOMPARE(saved.count(), 3);
    QVERIFY(keyItemLine(f.profileText(), "30").contains("Value=\"30\""));
    page.setOnboardMode(0);
    // Leaving on-board mode shows the frame again.
    QVERIFY(page.findChild<QFrame *>("frame")->isVisibleTo(&page));
}

void TestKeyCapture::remapBadStoredValue_data()
{
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("value");
    // A stored value that is not a number, has no name, or sits in a combination item (operateType
    // 2) leaves the field empty. OK then writes nothing.
    QTest::newRow("no number") << QByteArray("0") << QByteArray("B");
    QTest::newRow("not in the key-name map") << QByteArray("0") << QByteArray("99");
    QTest::newRow("a combination") << QByteArray("2") << QByteArray("1,5");
}

void TestKeyCapture::remapBadStoredValue()
{
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, value);
    KeyPageFixture f;
    f.addItem("30", "1", operateType.constData(), value.constData());
    DChangeKeyPage page;
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    page.setKeyNameMap(keyNames);
    page.loadKeyFunction();
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_changForKey")->text(), QString());
    const QByteArray before = f.profileText();
    okButton(page)->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(f.profileText(), before);
}

// ------------------------------------------------------------ combination

void TestKeyCapture::combination_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("value"); // empty: OK writes nothing
    QTest::addColumn<int>("clearedCaps");  // sigSoftKeyboardClickedKeyReset before OK
    QTest::addColumn<QList<int>>("resetCaps");
    // Value is "bits,usage" with L_CTRL 1, L_SHIFT 2, L_ALT 4 and R_WIN 128. For example, Shift,
    // Ctrl, A gives 2|1 = 3, so "3,4", while the field shows click order. A repeated modifier
    // counts once. A third modifier or an unnamed completing key is refused and its cap reset.
    // Completing an entry, or starting with a plain key, clears the caps once.
    QTest::newRow("L_SHIFT, L_CTRL, A") << QList<int>{225, 224, 4} << "L_SHIFT+L_CTRL+A" << QByteArray("3,4") << 1
                                        << QList<int>();
    QTest::newRow("L_CTRL, A") << QList<int>{224, 4} << "L_CTRL+A" << QByteArray("1,4") << 1 << QList<int>();
    QTest::newRow("L_CTRL twice, A") << QList<int>{224, 224, 4} << "L_CTRL+A" << QByteArray("1,4") << 1
                                     << QList<int>();
    QTest::newRow("R_WIN, L_ALT, Enter") << QList<int>{231, 226, 40} << "R_WIN+L_ALT+Enter" << QByteArray("132,40")
                                         << 1 << QList<int>();
    QTest::newRow("third modifier refused") << QList<int>{224, 225, 226} << "L_CTRL+L_SHIFT" << QByteArray() << 0
                                            << QList<int>{226};
    QTest::newRow("first key no modifier") << QList<int>{4} << "" << QByteArray() << 1 << QList<int>();
    QTest::newRow("completing key unknown") << QList<int>{224, 225, 99} << "L_CTRL+L_SHIFT" << QByteArray() << 0
                                            << QList<int>{99};
    QTest::newRow("new entry after a completed one") << QList<int>{224, 4, 225, 5} << "L_SHIFT+B"
                                                     << QByteArray("2,5") << 2 << QList<int>();
}

void TestKeyCapture::combination()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);
    QFETCH(QByteArray, value);
    QFETCH(int, clearedCaps);
    QFETCH(QList<int>, resetCaps);
    KeyPageFixture f;
    DKeyCombinationPage page;
    prepare(page, f, 30, "1");
    page.setKeyNameMap(keyNames);
    page.loadKeyFunction();
    QSignalSpy cleared(&page, SIGNAL(sigSoftKeyboardClickedKeyReset()));
    QSignalSpy reset(&page, SIGNAL(sigResetSoftKeyStatusToDefault(int)));
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    for (int key : keys)
        page.addCapturedKey(key);
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_keyCombination")->text(), shown);
    QCOMPARE(cleared.count(), clearedCaps);
    QList<int> resetUsages;
    for (const QList<QVariant> &args : qAsConst(reset))
        resetUsages << args.at(0).toInt();
    QCOMPARE(resetUsages, resetCaps);

    const QByteArray before = f.profileText();
    okButton(page)->click();
    if (value.isEmpty()) {
        QCOMPARE(saved.count(), 0);
        QCOMPARE(f.profileText(), before);
        return;
    }
    // Combinations are stored as operateType 2.
    QCOMPARE(keyItemLine(f.profileText(), "30"),
             "<item keyCode=\"30\" keyChar=\"1\" operateType=\"2\" repeatNum=\"1\" mode=\"1\" Value=\"" + value
                 + "\" />");
    QCOMPARE(saved.count(), 1);
    // Saving clears the soft keyboard caps once more.
    QCOMPARE(cleared.count(), clearedCaps + 1);
    okButton(page)->click(); // saved: nothing left to write
    QCOMPARE(saved.count(), 1);
}

void TestKeyCapture::combinationReloadShowsBitOrder()
{
    KeyPageFixture f;
    DKeyCombinationPage page;
    prepare(page, f, 30, "1");
    page.setKeyNameMap(keyNames);
    page.loadKeyFunction();
    for (int key : {225, 224, 4})
        page.addCapturedKey(key);
    okButton(page)->click();
    page.loadKeyFunction();
    // The reloaded text is rebuilt from the bits in bit order, Ctrl before Shift, not in the order
    // the keys were clicked.
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_keyCombination")->text(), QString("L_CTRL+L_SHIFT+A"));
}

void TestKeyCapture::combinationOnboardSavesWhenComplete()
{
    KeyPageFixture f;
    DKeyCombinationPage page;
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    page.setKeyNameMap(keyNames);
    page.loadKeyFunction();
    page.setOnboardMode(1);
    QVERIFY(!page.findChild<QFrame *>("frame")->isVisibleTo(&page));
    page.addCapturedKey(226);
    QCOMPARE(saved.count(), 0);
    page.addCapturedKey(5);
    QCOMPARE(saved.count(), 1);
    // In on-board mode a lone modifier saves nothing; the completing key saves at once. L_ALT (4)
    // with B (5) gives "4,5".
    QVERIFY(keyItemLine(f.profileText(), "30").contains("operateType=\"2\" repeatNum=\"1\" mode=\"1\" Value=\"4,5\""));
}

void TestKeyCapture::combinationCancel()
{
    KeyPageFixture f;
    f.addItem("30", "1", "2", "1,4");
    DKeyCombinationPage page;
    prepare(page, f, 30, "1");
    page.setKeyNameMap(keyNames);
    page.loadKeyFunction();
    page.addCapturedKey(225);
    page.addCapturedKey(5);
    QSignalSpy cleared(&page, SIGNAL(sigSoftKeyboardClickedKeyReset()));
    QSignalSpy cancel(&page, SIGNAL(sigClickedCancel()));
    QList<int> order;
    connect(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this, [&] { order << 1; });
    connect(&page, &DKeyCombinationPage::sigClickedCancel, this, [&] { order << 2; });
    page.findChild<QPushButton *>("pushButton_Cancel")->click();
    // Cancel clears the caps before it emits sigClickedCancel, and it empties the field. The
    // stored "1,4" remains after a later OK.
    QCOMPARE(order, QList<int>({1, 2}));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_keyCombination")->text(), QString());
    okButton(page)->click();
    QVERIFY(keyItemLine(f.profileText(), "30").contains("Value=\"1,4\""));
}

void TestKeyCapture::combinationStoredValue_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    // Stored bits are shown in bit order, and only the low eight count: 261 is 256 + 5, shown as
    // L_CTRL+L_ALT. An unnamed usage drops the key part. Anything other than two numbers joined by
    // one comma shows nothing. In every row OK saves nothing, since loading sets no new
    // combination.
    QTest::newRow("5,40") << QByteArray("5,40") << "L_CTRL+L_ALT+Enter";
    QTest::newRow("bits above the low eight") << QByteArray("261,4") << "L_CTRL+L_ALT+A";
    QTest::newRow("key not in the map") << QByteArray("3,99") << "L_CTRL+L_SHIFT";
    QTest::newRow("no number") << QByteArray("ctrl,a") << "";
    QTest::newRow("no comma") << QByteArray("34") << "";
    QTest::newRow("three parts") << QByteArray("1,4,5") << "";
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestKeyCapture::combinationStoredValue()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    KeyPageFixture f;
    f.addItem("30", "1", "2", value.constData());
    DKeyCombinationPage page;
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    prepare(page, f, 30, "1");
    page.setKeyNameMap(keyNames);
    page.loadKeyFunction();
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_keyCombination")->text(), shown);
    const QByteArray before = f.profileText();
    okButton(page)->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(f.profileText(), before);
}

// ------------------------------------------------------------ hooks

void TestKeyCapture::hooksFollowFocus_data()
{
    QTest::addColumn<bool>("combination");
    QTest::newRow("remap") << false;
    QTest::newRow("combination") << true;
}

void TestKeyCapture::hooksFollowFocus()
{
    QFETCH(bool, combination);
    // Created before the pages, so their hook calls reach the fake.
    FakeHooks hooks;
    KeyPageFixture f;
    QWidget window;
    auto *stack = new QStackedWidget(&window);
    auto *other = new QLineEdit(stack);
    // Both page kinds share DKeyCapturePageBase, so one body covers each row.
    DKeyCapturePageBase *page = combination ? static_cast<DKeyCapturePageBase *>(new DKeyCombinationPage(stack))
                                            : static_cast<DKeyCapturePageBase *>(new DChangeKeyPage(stack));
    stack->addWidget(page);
    stack->addWidget(other);
    window.resize(300, 600);
    window.show();
    // Focus events, and with them the hooks, need the window to be active.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy focus(page, SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool)));
    QVERIFY(hooks.none());

    prepare(*page, f, 30, "1"); // showing the page focuses the field
    // QTRY_VERIFY keeps polling and runs the event loop while focus handling installs the hooks.
    QTRY_VERIFY(hooks.both());
    QVERIFY(page->hasCaptureFocus());
    QCOMPARE(focus.count(), 1);
    // The focus signal carries true when the capture field gains focus and false when it loses it.
    QCOMPARE(focus.at(0).at(0).toBool(), true);

    // Moving focus to OK, which stays on the same page, removes both hooks.
    page->findChild<QPushButton *>("pushButton_OK")->setFocus();
    QTRY_VERIFY(hooks.none());
    QCOMPARE(focus.count(), 2);
    QCOMPARE(focus.at(1).at(0).toBool(), false);

    page->captureEdit()->setFocus();
    QTRY_VERIFY(hooks.both());
    // Switching the stack to another widget also removes the hooks and reports focus lost.
    stack->setCurrentWidget(other); // leaving the page
    QTRY_VERIFY(hooks.none());
    QVERIFY(!page->hasCaptureFocus());
    QCOMPARE(focus.last().at(0).toBool(), false);
}

// ------------------------------------------------------------ device page

namespace {

// Gives each device page test a shown page with one emulated VR43RGB plugged in. Members are built
// in declaration order, so the bench exists before the page, and the constructor body runs after
// both.
struct LoadedPage
{
    // A keyboard with fresh user files.
    explicit LoadedPage(xmlInterface *xml)
    {
        const QString dir = DDataManager::getInstance()->getUserConfigDir();
        // Deleting and recreating the config directory starts each test with no profile or macro
        // files.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        bench.add("VR43RGB")->setSerial(kSerial);
        page.setMacroFile((dir + "/zandroMacro.xml").toUtf8().constData(), xml);
        page.resize(1200, 790);
        page.show();
        QApplication::setActiveWindow(&page);
        // Handing over the plugged list runs after the macro file is set, so the page loads
        // against the fresh directory.
        page.setDeviceList(bench.plugged());
    }
    Bench bench;
    DDevicePage page;
};

} // namespace

void TestKeyCapture::devicePageRemapBySoftKeyboard()
{
    FakeHooks hooks;
    xmlInterface xml;
    LoadedPage loaded(&xml);
    DDevicePage &page = loaded.page;
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // Selects key 30 and opens the remap function; the soft keyboard switches to select mode 0.
    page.onKeyboardClicked(30, "1");
    page.onCurIndexChanged_Key(KeyMenuRemapKey);
    QCOMPARE(page.m_softKeyboardPage->getSelectMode(), 0);
    // The flag turns true once the remap field holds focus, and both hooks are installed by then.
    QTRY_VERIFY(page.m_isKeyCaptureFocus);
    QVERIFY(hooks.both());

    // A soft keyboard click sets the remap target, and the field shows the page's own name for
    // usage 5.
    page.onSoftKeyboardClicked(5, "B");
    QCOMPARE(page.m_changeKeyPage->captureEdit()->text(), page.m_keyNameMap.value(5));
    okButton(*page.m_changeKeyPage)->click();
    const QByteArray profile = readFile(page.getProfileFilePath());
    QVERIFY2(keyItemLine(profile, "30").contains("operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"5\""),
             keyItemLine(profile, "30").constData());

    // The combination page, and its focus reaches the soft keyboard.
    page.onCurIndexChanged_Key(KeyMenuCombinationKey);
    QTRY_VERIFY(page.m_keyCombinationPage->hasCaptureFocus());
    QVERIFY(hooks.both());
    // The soft click gives Shift. The hook stream signal for usage 4, sent twice with last
    // argument 1 and then 0, completes the entry. It is stored as "2,4".
    page.onSoftKeyboardClicked(225, "Shift");
    emit page.sigHookKeyboardRecviveStreamToDevice(0, 4, 1);
    emit page.sigHookKeyboardRecviveStreamToDevice(0, 4, 0);
    okButton(*page.m_keyCombinationPage)->click();
    QVERIFY(keyItemLine(readFile(page.getProfileFilePath()), "30").contains("operateType=\"2\" repeatNum=\"1\" mode=\"1\" Value=\"2,4\""));

    // Another key page takes the focus away, and with it the hooks.
    page.onCurIndexChanged_Key(KeyMenuDisable);
    QTRY_VERIFY(hooks.none());
    // The flag and both hooks go with the focus.
    QVERIFY(!page.m_isKeyCaptureFocus);
}

void TestKeyCapture::devicePageRefusedHookKeepsSoftKeyboard()
{
    FakeHooks hooks;
    // The fake is set to refuse the keyboard hook. As a result no hook is set at all, yet the
    // capture focus flag still turns true.
    hooks.source.failNextSetHook(WH_KEYBOARD_LL, 5);
    xmlInterface xml;
    LoadedPage loaded(&xml);
    DDevicePage &page = loaded.page;
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.onKeyboardClicked(30, "1");
    page.onCurIndexChanged_Key(KeyMenuRemapKey);
    QTRY_VERIFY(page.m_isKeyCaptureFocus);
    QVERIFY(hooks.none());
    page.onSoftKeyboardClicked(5, "B");
    // Soft keyboard clicks still set the remap target while no hook is set.
    QCOMPARE(page.m_changeKeyPage->getTargetKey(), 5);
}

// QTEST_MAIN creates the application and runs the slots, starting with initTestCase. The moc
// include is needed for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestKeyCapture)
#include "tst_keycapture.moc"
