/*
 * Drives the Custom effect's per-key layouts on the device page against an emulated VR43RGB
 * keyboard, checking the profile file through xmlInterface, the rows of the layout list and the
 * reports the host writes. openCustom loads the keyboard, waits for its load reports, lets a test
 * edit the new profile, then opens the lighting view and picks Custom; each test gets a fresh
 * Loaded. init empties the user config directory and restores the key counts, so each load starts
 * from a new profile. coloursOf and transfer build the expected 0109 packets from stored items, so
 * sent reports are compared against what the file holds.
 */
#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "devicepage/emulatedDevices.h"
#include "lightcommands/lightReportLog.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customLight/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightCommands/DDeviceCustomLights.h"
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightCommands.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <list>
#include <memory>

// The Custom effect's per-key layouts on the device page, against an
// emulated keyboard, and the list's row.
class TestCustomLights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void newProfileLayouts_data();
    void newProfileLayouts();
    void listShowsNewProfile();
    void listSelection_data();
    void listSelection();
    void claimsBeyondTwoSlotsAreReleased();
    void thirdLayoutTakesSlotOne();
    void takingOutOfUseClearsItsSlot();
    void outOfUseRowWithoutSlotSendsNothing();
    void okOnRowNotInUse();
    void okKeepsPaintedColours();
    void outOfGridItemsAreIgnored();
    void duplicateLayoutIndexShownOnce();
    void okWithoutLayoutsSendsOnlyTheEffect();
    void rename_data();
    void rename();
    void rowCheckBox_data();
    void rowCheckBox();
    void rowSignalsAndLook();
    void themeChangeRestylesRows();

private:
    // Bench before page: members are destroyed in reverse order, so the page goes before the
    // emulated devices it talks to.
    struct Loaded
    {
        Bench bench;
        DDevicePage page;
    };
    // Loads the keyboard; edit changes its new profile before the Custom
    // mode is chosen in the lighting view.
    std::unique_ptr<Loaded> openCustom(const std::function<void(DDevicePage &)> &edit = {});
    static QList<QByteArray> writes(const Loaded &l, const QByteArray &prefix);
    // Reaches the list through the page's lightCommands member.
    static DDeviceCustomLights &lights(DDevicePage &page) { return *page.m_lightCommands->customLights(); }
    // Layouts of profile "1" in the page's store, in file order.
    QList<customLedInfo> leds(DDevicePage &page);
    QList<customLightItemInfo> items(DDevicePage &page, const char *layout);
    // The 132 key colours a layout's items give, row-major, as sent.
    static QByteArray coloursOf(const QList<customLightItemInfo> &items);
    // The eight packets, as hex text, expected for carrying colours to a slot.
    static QList<QByteArray> transfer(int slot, const QByteArray &colours);
    xmlInterface m_xml;
    QString m_macroPath;
    // The per-model key counts as loaded at start; tests change the VR43RGB count and init puts
    // these back.
    QMap<QString, int> m_keyCounts;
};

namespace {
const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";
}

void TestCustomLights::initTestCase()
{
    // Test mode moves the standard paths to test locations, so the user config dir used here is
    // not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}});
    m_keyCounts = DDataManager::getInstance()->getKeyNumMap();
    m_macroPath = DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
}

void TestCustomLights::init()
{
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    // Removing the whole directory makes the next load create a fresh profile.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    DDataManager::getInstance()->setKeyNumMap(m_keyCounts);
}

void TestCustomLights::cleanupTestCase()
{
    DDataManager::getInstance()->setKeyNumMap(m_keyCounts);
}

std::unique_ptr<TestCustomLights::Loaded> TestCustomLights::openCustom(const std::function<void(DDevicePage &)> &edit)
{
    auto l = std::make_unique<Loaded>();
    l->bench.add("VR43RGB")->setSerial(kSerial);
    l->page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    l->page.resize(1200, 790);
    l->page.show();
    l->page.setDeviceList(l->bench.plugged());
    // Report counts in the tests start from here, after the load's effect reports have arrived.
    waitForLoadReports(l->bench.backend);
    // The edit runs once the profile file exists but before Custom is picked, so the list reads
    // the edited file.
    if (edit)
        edit(l->page);
    l->page.findChild<QAbstractButton *>("pushButton_Led")->click();
    l->page.findChild<CustomButton *>("toolButton_CustomLed")->click();
    return l;
}

QList<QByteArray> TestCustomLights::writes(const Loaded &l, const QByteArray &prefix)
{
    return keyboardWrites(l.bench.backend, prefix);
}

QList<customLedInfo> TestCustomLights::leds(DDevicePage &page)
{
    std::list<customLedInfo> out;
    m_xml.GetCustomLeds(page.storePath(), "1", &out);
    return QList<customLedInfo>(out.begin(), out.end());
}

QList<customLightItemInfo> TestCustomLights::items(DDevicePage &page, const char *layout)
{
    std::list<customLightItemInfo> out;
    m_xml.GetCustomLightItems(page.storePath(), "1", layout, &out);
    return QList<customLightItemInfo>(out.begin(), out.end());
}

QByteArray TestCustomLights::coloursOf(const QList<customLightItemInfo> &items)
{
    // 132 keys, 3 bytes each, all zero: keys without items stay dark.
    QByteArray colours(132 * 3, '\0');
    for (const customLightItemInfo &item : items) {
        // A 6 by 22 grid, row times 22 plus column: row 2, column 2 starts at byte 3 * (44 + 2) =
        // 138.
        const int at = 3 * (item.indexX * 22 + item.indexY);
        colours[at] = char(item.colorR);
        colours[at + 1] = char(item.colorG);
        colours[at + 2] = char(item.colorB);
    }
    return colours;
}

QList<QByteArray> TestCustomLights::transfer(int slot, const QByteArray &colours)
{
    QList<QByteArray> packets;
    // 396 bytes in 54-byte parts: packets 0 to 6 carry 54 bytes each, packet 7 the last 396 - 378
    // = 18.
    for (int p = 0; p < 8; ++p) {
        QByteArray r(64, '\0');
        r[0] = 0x01;
        r[1] = 0x09;
        // Byte 2 is the slot, byte 4 the packet number, byte 5 the payload length, and the payload
        // starts at byte 6; byte 3 stays zero.
        r[2] = char(slot);
        r[4] = char(p);
        const QByteArray part = colours.mid(p * 54, 54);
        r[5] = char(part.size());
        r.replace(6, part.size(), part);
        // Hex text, so a failing compare prints readable reports.
        packets << r.toHex();
    }
    return packets;
}

// ---- layouts of a new profile ------------------------------------------------

void TestCustomLights::newProfileLayouts_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("alphabets");
    QTest::addColumn<QString>("wasd"); // "row,column" of each item
    // Each string gives row,column of layout 1's items in file order; the 61 and 34 key boards get
    // four items.
    QTest::newRow("104 keys") << 104 << 34 << "2,2 3,1 3,2 3,3 4,16 5,15 5,16 5,17";
    QTest::newRow("84 keys") << 84 << 34 << "2,2 3,1 3,2 3,3 4,14 5,13 5,14 5,15";
    QTest::newRow("61 keys") << 61 << 34 << "2,2 3,1 3,2 3,3";
    QTest::newRow("34 keys") << 34 << 11 << "4,1 5,0 5,1 5,2";
}

void TestCustomLights::newProfileLayouts()
{
    QFETCH(int, keyCount);
    QFETCH(int, alphabets);
    QFETCH(QString, wasd);
    QMap<QString, int> counts = m_keyCounts;
    // Only the VR43RGB count changes; init restores the map for the next test.
    counts.insert("VR43RGB", keyCount);
    DDataManager::getInstance()->setKeyNumMap(counts);
    auto l = openCustom();
    // Layout 0 holds the alphabet items, all pure blue.
    const QList<customLightItemInfo> first = items(l->page, "0");
    QCOMPARE(first.size(), alphabets);
    for (const customLightItemInfo &item : first)
        QCOMPARE(QString("%1,%2,%3").arg(item.colorR).arg(item.colorG).arg(item.colorB), QString("0,0,255"));
    // On the 34-key board layout 0 begins at Num 7 and has 11 items.
    if (keyCount == 34)
        QCOMPARE(QString(first.first().codeName), QString("Num 7"));
    QStringList places;
    for (const customLightItemInfo &item : items(l->page, "1")) {
        places << QString("%1,%2").arg(item.indexX).arg(item.indexY);
        QCOMPARE(item.colorR, 255);
        // Layout 1's items are red with transparency 128.
        QCOMPARE(item.transparentNum, 128);
    }
    QCOMPARE(places.join(' '), wasd);
}

void TestCustomLights::listShowsNewProfile()
{
    auto l = openCustom();
    DDevicePage &page = l->page;
    QVERIFY(!page.findChild<QWidget *>("frame_CustomLight")->isHidden());
    const QList<DCustomLightListItem *> rows = lights(page).rowsShown();
    QStringList shown;
    for (DCustomLightListItem *row : rows)
        shown << QString("%1 %2 %3 %4").arg(row->getName(), row->getIsUsing()).arg(row->getUsingFlagIndex())
                     .arg(row->isChecked());
    QCOMPARE(shown, QStringList({"Alphabets Using 0 1", "WASD+Arrows Using 1 1", "Custom 3 UnUsing -1 0",
                                 "Custom 4 UnUsing -1 0", "Custom 5 UnUsing -1 0"}));
    // The first row in use is current and the only one selected.
    QCOMPARE(lights(page).currentRow(), rows.first());
    QVERIFY(rows.first()->isSelected());
    QVERIFY(!rows.at(1)->isSelected());
    // The rows sit before the spacer that keeps them at the top.
    QLayout *layout = page.findChild<QLayout *>("verticalLayout_39");
    // Five rows, then the spacer at index 5.
    QCOMPARE(layout->count(), 6);
    QVERIFY(layout->itemAt(5)->spacerItem());
    // Alphabets painted: 34 blue keys, the rest dark.
    int blue = 0;
    int dark = 0;
    for (keyboardButCustom *cap : page.m_keyboardView->getKeyButtonMap()) {
        const QColor c = cap->getLightColor();
        // Painted keys are blue with alpha 180; dark keys are compared by rgb alone, so their
        // alpha does not count.
        blue += c == QColor(0, 0, 255, 180);
        dark += c.rgb() == QColor(0, 0, 0).rgb();
    }
    QCOMPARE(blue, 34);
    // Every key is either painted blue or dark.
    QCOMPARE(blue + dark, page.m_keyboardView->getKeyButtonMap().size());
    // Choosing Custom sends nothing.
    QVERIFY(writes(*l, QByteArray::fromHex("0109")).isEmpty());
}

void TestCustomLights::listSelection_data()
{
    QTest::addColumn<QStringList>("usage"); // per layout: "index isUsing slot"
    QTest::addColumn<QString>("selected");
    // Layouts 0 and 1 out of use, 2 and 3 in use: layout 2, the row Custom 3, comes first in file
    // order.
    QTest::newRow("first in use in file order")
        << QStringList({"0 UnUsing -1", "1 UnUsing -1", "2 Using 1", "3 Using 0"}) << "Custom 3";
    // Layout "0" is the third row here.
    QTest::newRow("none in use: layout 0")
        << QStringList({"0 UnUsing -1", "1 UnUsing -1", "rename 0 7", "rename 2 0"}) << "Custom 3";
    // After renaming 0 to 9 no layout has index 0, so the first row, Alphabets, is chosen.
    QTest::newRow("none in use, no layout 0: the first row")
        << QStringList({"0 UnUsing -1", "1 UnUsing -1", "rename 0 9"}) << "Alphabets";
}

void TestCustomLights::listSelection()
{
    QFETCH(QStringList, usage);
    QFETCH(QString, selected);
    auto l = openCustom([&](DDevicePage &page) {
        for (const QString &u : usage) {
            const QStringList f = u.split(' ');
            // Rename entries edit the file text; the rest set a layout's using flag and slot
            // through the store.
            if (f.at(0) == "rename") {
                // A layout's index changed in the file, as a hand edit would.
                QFile file(page.getProfileFilePath());
                QVERIFY(file.open(QIODevice::ReadOnly));
                QByteArray text = file.readAll();
                file.close();
                text.replace("<customLed index=\"" + f.at(1).toLatin1() + "\"",
                             "<customLed index=\"" + f.at(2).toLatin1() + "\"");
                // Truncate drops the old bytes, so a text shorter than before leaves nothing
                // behind.
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(text);
                continue;
            }
            m_xml.SetCustomLedUsing(page.storePath(), "1", f.at(0).toLatin1().constData(),
                                    f.at(1).toLatin1().constData(), f.at(2).toInt());
        }
    });
    QVERIFY(lights(l->page).currentRow());
    QCOMPARE(lights(l->page).currentRow()->getName(), selected);
}

// A hand-edited file: three layouts in use, two of them on slot 0, one on
// slot 7. The first in file order keeps each slot; the file and the boxes
// are brought in line.
void TestCustomLights::claimsBeyondTwoSlotsAreReleased()
{
    auto l = openCustom([&](DDevicePage &page) {
        // A new profile already gives Alphabets slot 0, so layout 1 makes a second claim on slot
        // 0, layout 2 claims slot 7, and layouts 3 and 4 both claim slot 1.
        m_xml.SetCustomLedUsing(page.storePath(), "1", "1", "Using", 0);
        m_xml.SetCustomLedUsing(page.storePath(), "1", "2", "Using", 7);
        m_xml.SetCustomLedUsing(page.storePath(), "1", "3", "Using", 1);
        m_xml.SetCustomLedUsing(page.storePath(), "1", "4", "Using", 1);
    });
    QStringList file;
    for (const customLedInfo &led : leds(l->page))
        file << QString("%1 %2 %3").arg(led.index, led.isUsing).arg(led.usingFlagIndex);
    // Layout 0 keeps slot 0 and layout 3 keeps slot 1; layout 1's duplicate claim, layout 2's slot
    // 7 and layout 4's duplicate are released.
    QCOMPARE(file, QStringList({"0 Using 0", "1 UnUsing -1", "2 UnUsing -1", "3 Using 1", "4 UnUsing -1"}));
    QStringList boxes;
    for (DCustomLightListItem *row : lights(l->page).rowsShown())
        boxes << QString::number(row->isChecked());
    QCOMPARE(boxes, QStringList({"1", "0", "0", "1", "0"}));
    // Bringing the file in line sends no layout transfer.
    QVERIFY(writes(*l, QByteArray::fromHex("0109")).isEmpty());
}

// ---- in use and out of use ------------------------------------------------------

void TestCustomLights::thirdLayoutTakesSlotOne()
{
    auto l = openCustom();
    DDevicePage &page = l->page;
    // Custom 3 gets a red Esc first, so that its transfer is not all dark.
    customLightItemInfo esc;
    qstrcpy(esc.keyCode, "41");
    qstrcpy(esc.codeName, "Esc");
    esc.colorR = 255;
    esc.transparentNum = 128;
    m_xml.AddCustomLightItems(page.storePath(), "1", "2", esc);
    // Effect reports so far, so the check can wait for exactly one more.
    const int effects = writes(*l, QByteArray::fromHex("0107")).size();

    DCustomLightListItem *third = lights(page).rowsShown().at(2);
    // A new profile uses slots 0 and 1; checking Custom 3 takes slot 1 from WASD+Arrows, as the
    // file checks show.
    third->findChild<QCheckBox *>("checkBox")->click();

    QStringList file;
    for (const customLedInfo &led : leds(page))
        file << QString("%1 %2").arg(led.isUsing).arg(led.usingFlagIndex);
    QCOMPARE(file, QStringList({"Using 0", "UnUsing -1", "Using 1", "UnUsing -1", "UnUsing -1"}));
    QVERIFY(!lights(page).rowsShown().at(1)->isChecked());
    QCOMPARE(lights(page).rowsShown().at(1)->getUsingFlagIndex(), -1);
    QVERIFY(third->isChecked());
    QCOMPARE(lights(page).currentRow(), third);

    // The reports go out asynchronously; QTRY polls up to 3000 ms for the one new effect report.
    QTRY_COMPARE_WITH_TIMEOUT(writes(*l, QByteArray::fromHex("0107")).size(), effects + 1, 3000);
    QList<QByteArray> sent;
    for (const QByteArray &r : writes(*l, QByteArray::fromHex("0109")))
        sent << r.toHex();
    QCOMPARE(sent, transfer(1, coloursOf(items(page, "2"))));
    // The first colour byte, byte 6, sits at hex characters 12 and 13; it is Esc's red 0xff.
    QCOMPARE(int(sent.first().at(2 * 6 + 1) == 'f'), 1); // Esc's red leads packet 0
    // The transfer ends with the effect report: 0x09 packets all before it.
    const QList<HidEmuRecord> records = l->bench.backend.recorder()->records();
    qint64 lastPacket = 0;
    qint64 effectAt = 0;
    for (const HidEmuRecord &r : records) {
        // r.ns is the record's time, so the last 0109 packet and the last effect report can be
        // ordered.
        if (r.device == 0 && r.direction == 'W' && r.bytes.startsWith(QByteArray::fromHex("0109")))
            lastPacket = r.ns;
        if (r.device == 0 && r.direction == 'W' && r.bytes.startsWith(QByteArray::fromHex("0107")))
            effectAt = r.ns;
    }
    QVERIFY(lastPacket < effectAt);
    // Byte 6 of the effect report is 10, the ledType the editor's record shows for Custom.
    QCOMPARE(int(writes(*l, QByteArray::fromHex("0107")).last().at(6)), 10);
}

void TestCustomLights::takingOutOfUseClearsItsSlot()
{
    auto l = openCustom();
    DDevicePage &page = l->page;
    // Unchecks Alphabets, which holds slot 0.
    lights(page).rowsShown().first()->findChild<QCheckBox *>("checkBox")->click();
    // The freed slot is cleared with a transfer of eight packets.
    QTRY_COMPARE_WITH_TIMEOUT(writes(*l, QByteArray::fromHex("0109")).size(), 8, 3000);
    QList<QByteArray> sent;
    for (const QByteArray &r : writes(*l, QByteArray::fromHex("0109")))
        sent << r.toHex();
    QCOMPARE(sent, transfer(0, QByteArray(132 * 3, '\0')));
    // Byte 5, the payload length, sits at hex characters 10 and 11.
    QCOMPARE(QByteArray(sent.last().mid(10, 2)), QByteArray("12")); // packet 7 carries 18 bytes
    const customLedInfo first = leds(page).first();
    QCOMPARE(QString(first.isUsing), QString("UnUsing"));
    QCOMPARE(first.usingFlagIndex, -1);
    // The layout keeps its keys.
    QCOMPARE(items(page, "0").size(), 34);
}

void TestCustomLights::outOfUseRowWithoutSlotSendsNothing()
{
    auto l = openCustom([&](DDevicePage &page) {
        // With Alphabets taken out of use before the list is built, no row holds slot 0.
        m_xml.SetCustomLedUsing(page.storePath(), "1", "0", "UnUsing", -1);
    });
    // A box checked on a row that holds no slot (here: set silently).
    DCustomLightListItem *row = lights(l->page).rowsShown().at(3);
    // setChecked sets the box without a signal; the click then unchecks it, taking out of use a
    // row that holds no slot.
    row->setChecked(true);
    row->findChild<QCheckBox *>("checkBox")->click();
    // A short wait gives any queued transfer time to show.
    QTest::qWait(50);
    QVERIFY(writes(*l, QByteArray::fromHex("0109")).isEmpty());
    QCOMPARE(QString(leds(l->page).at(3).isUsing), QString("UnUsing"));
}

// Paints W green as a user does: the key clicked, then a colour in the editor.
void TestCustomLights::okOnRowNotInUse()
{
    auto l = openCustom();
    DDevicePage &page = l->page;
    DCustomLightListItem *row = lights(page).rowsShown().at(3);
    // A click on the row makes it current without changing its box.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(lights(page).currentRow(), row);
    // Custom 4 has no keys: everything dark.
    keyboardButCustom *w = page.m_keyboardView->keyButtonAt(2, 2);
    QVERIFY(w);
    QCOMPARE(w->getLightColor().rgb(), QColor(0, 0, 0).rgb());
    QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(page.m_keyboardView->getSelectedKeys(), QList<keyboardButCustom *>({w}));
    // While Custom is picked the editor's record has ledType 10; only its colour is changed before
    // it is set back.
    colorInfoData record = page.m_colorWheelTool->getLightConfig();
    QCOMPARE(record.ledType, 10);
    record.ledModeR = 0;
    record.ledModeG = 255;
    record.ledModeB = 0;
    page.m_colorWheelTool->setLightConfig(record);
    // Tells the page the colour changed, as the editor would, which paints the selected key.
    page.onLightConfigHaveChanged(ColorWheelTool::LightChangedColor, 0);
    QCOMPARE(w->getLightColor().green(), 255);
    QTest::qWait(200); // the effect's frames show the keys at its brightness meanwhile
    QVERIFY(writes(*l, QByteArray::fromHex("0109")).isEmpty()); // painting sends nothing
    // OK stores the painted key in layout 3 and sends it, though the layout is not in use.
    page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();

    const QList<customLightItemInfo> stored = items(page, "3");
    QCOMPARE(stored.size(), 1);
    QCOMPARE(QString(stored.first().keyCode), QString::number(w->getKeyDec()));
    // The stored name is the key's character with any quotes removed.
    QCOMPARE(QString(stored.first().codeName), w->getKeyCharacter().remove('"'));
    QCOMPARE(QString("%1 %2 %3 %4 %5 %6").arg(stored.first().indexX).arg(stored.first().indexY)
                 .arg(stored.first().colorR).arg(stored.first().colorG).arg(stored.first().colorB)
                 .arg(stored.first().transparentNum),
             QString("2 2 0 255 0 128"));
    QTRY_COMPARE_WITH_TIMEOUT(writes(*l, QByteArray::fromHex("0109")).size(), 8, 3000);
    QList<QByteArray> sent;
    for (const QByteArray &r : writes(*l, QByteArray::fromHex("0109")))
        sent << r.toHex();
    // The transfer goes to slot 2, not to slot 0 or 1, which the layouts in use hold.
    QCOMPARE(sent, transfer(2, coloursOf(stored)));
    QTRY_VERIFY_WITH_TIMEOUT(!writes(*l, QByteArray::fromHex("0107")).isEmpty(), 3000);
    QCOMPARE(int(writes(*l, QByteArray::fromHex("0107")).last().at(6)), 10);
    QCOMPARE(page.findChild<CbNotice *>()->getNoticeText(), QString("Set light effect successfully"));
    // Still not in use.
    QCOMPARE(QString(leds(page).at(3).isUsing), QString("UnUsing"));
}

// The keys show the layout dimmed by the effect's brightness; OK stores and
// sends the colours as painted, so OK after OK changes nothing.
void TestCustomLights::okKeepsPaintedColours()
{
    auto l = openCustom();
    DDevicePage &page = l->page;
    const QList<customLightItemInfo> before = items(page, "0");
    QCOMPARE(before.size(), 34);
    // Each OK comes after the effect has had time to dim the keys, so each must still store and
    // send the colours as painted.
    for (int i = 0; i < 2; ++i) {
        QTest::qWait(200);
        page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();
    }
    // Sixteen packets: eight for each OK.
    QTRY_COMPARE_WITH_TIMEOUT(writes(*l, QByteArray::fromHex("0109")).size(), 16, 3000);
    QList<QByteArray> sent;
    // mid(8) keeps the second OK's transfer, which must still carry the colours stored before.
    for (const QByteArray &r : writes(*l, QByteArray::fromHex("0109")).mid(8))
        sent << r.toHex();
    QCOMPARE(sent, transfer(0, coloursOf(before)));
    QStringList kept;
    for (const customLightItemInfo &item : items(page, "0"))
        kept << QString("%1 %2,%3 %4.%5.%6").arg(item.keyCode).arg(item.indexX).arg(item.indexY).arg(item.colorR)
                    .arg(item.colorG).arg(item.colorB);
    QStringList was;
    for (const customLightItemInfo &item : before)
        was << QString("%1 %2,%3 %4.%5.%6").arg(item.keyCode).arg(item.indexX).arg(item.indexY).arg(item.colorR)
                   .arg(item.colorG).arg(item.colorB);
    QCOMPARE(kept, was);
}

void TestCustomLights::outOfGridItemsAreIgnored()
{
    auto l = openCustom([&](DDevicePage &page) {
        // Every point lies outside the 6 by 22 grid: row 6, row -1, column 22, column -5.
        for (const QPoint &p : {QPoint(6, 0), QPoint(-1, 3), QPoint(0, 22), QPoint(2, -5)}) {
            customLightItemInfo item;
            qstrcpy(item.keyCode, "4");
            item.indexX = p.x();
            item.indexY = p.y();
            item.colorG = 200;
            m_xml.AddCustomLightItems(page.storePath(), "1", "0", item);
        }
    });
    int green = 0;
    for (keyboardButCustom *cap : l->page.m_keyboardView->getKeyButtonMap())
        green += cap->getLightColor().green() == 200;
    // None of these items paints any key green 200.
    QCOMPARE(green, 0);
}

void TestCustomLights::duplicateLayoutIndexShownOnce()
{
    auto l = openCustom([&](DDevicePage &page) {
        // Adds a second layout with index 1; only one row is shown for it, and the selection stays
        // on Alphabets.
        m_xml.AddCustomLed(page.storePath(), "1", "1", "Copy of WASD", "Using", 0);
    });
    QStringList names;
    for (DCustomLightListItem *row : lights(l->page).rowsShown())
        names << row->getName();
    QCOMPARE(names, QStringList({"Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5"}));
    QCOMPARE(lights(l->page).currentRow()->getName(), QString("Alphabets"));
}

// A profile without layouts (a hand edit): an empty list, and OK stores and
// sends nothing for a layout, only the effect.
void TestCustomLights::okWithoutLayoutsSendsOnlyTheEffect()
{
    auto l = openCustom([&](DDevicePage &page) {
        QFile file(page.getProfileFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // Everything between the customLight tags is cut, leaving an empty element.
        const int from = text.indexOf("<customLight>");
        const int to = text.indexOf("</customLight>");
        // from > 0 also rules out indexOf's -1 for a missing tag.
        QVERIFY(from > 0 && to > from);
        text.replace(from, to - from, "<customLight>");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    });
    DDevicePage &page = l->page;
    QVERIFY(lights(page).rowsShown().isEmpty());
    QVERIFY(!lights(page).currentRow());
    const int effects = writes(*l, QByteArray::fromHex("0107")).size();
    page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();
    // OK sends just the one effect report.
    QTRY_COMPARE_WITH_TIMEOUT(writes(*l, QByteArray::fromHex("0107")).size(), effects + 1, 3000);
    QCOMPARE(int(writes(*l, QByteArray::fromHex("0107")).last().at(6)), 10);
    QTest::qWait(50);
    QVERIFY(writes(*l, QByteArray::fromHex("0109")).isEmpty());
    // OK creates no layout in the emptied profile.
    QVERIFY(leds(page).isEmpty());
}

// ---- the row -----------------------------------------------------------------------

void TestCustomLights::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("notice");
    // An empty name is refused with a notice and the editor stays open; cancel keeps the old name
    // with no notice; blanks and non-ASCII text are stored as typed.
    QTest::newRow("empty") << "" << "pushButton_Save" << "Custom 3" << "Custom light name can't be empty";
    QTest::newRow("cancel") << "Mine" << "pushButton_Cancel" << "Custom 3" << "";
    QTest::newRow("save") << "Mine" << "pushButton_Save" << "Mine" << "Modify custom light name successful";
    QTest::newRow("blanks and UTF-8 kept") << "  Ünïcode  " << "pushButton_Save" << "  Ünïcode  "
                                           << "Modify custom light name successful";
}

void TestCustomLights::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, stored);
    QFETCH(QString, notice);
    auto l = openCustom();
    DCustomLightListItem *row = lights(l->page).rowsShown().at(2);
    // A double click on the row opens its name editor.
    QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(100, 10));
    auto *pages = row->findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(pages->currentWidget()->objectName(), QString("page_ModifyName"));
    auto *edit = row->findChild<QLineEdit *>("lineEdit_CustomItemName");
    QCOMPARE(edit->text(), QString("Custom 3"));
    // The file's bytes before the edit, to show that a refused name writes nothing.
    const QByteArray before = [&] {
        QFile f(l->page.getProfileFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    edit->setText(typed);
    row->findChild<QPushButton *>(button)->click();

    // The name is read back from the file as UTF-8.
    QCOMPARE(QString::fromUtf8(leds(l->page).at(2).name), stored);
    QCOMPARE(row->findChild<QLabel *>("label_CustomItemName")->text(), stored);
    QCOMPARE(l->page.findChild<CbNotice *>()->getNoticeText(), notice);
    if (typed.isEmpty()) {
        QCOMPARE(pages->currentWidget()->objectName(), QString("page_ModifyName"));
        QFile f(l->page.getProfileFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    } else {
        QCOMPARE(pages->currentWidget()->objectName(), QString("page_Default"));
    }
    // The editor opens with the name the row now has.
    QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(edit->text(), stored);
}

void TestCustomLights::rowCheckBox_data()
{
    QTest::addColumn<QString>("isUsing");
    QTest::addColumn<bool>("checked");
    QTest::newRow("Using") << "Using" << true;
    QTest::newRow("UnUsing") << "UnUsing" << false;
    // Only the exact text Using checks the box; another case or a trailing blank counts as not in
    // use.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other case") << "using" << false;
    QTest::newRow("trailing blank") << "Using " << false;
}

void TestCustomLights::rowCheckBox()
{
    QFETCH(QString, isUsing);
    QFETCH(bool, checked);
    DCustomLightListItem row;
    QSignalSpy using_(&row, &DCustomLightListItem::sigCustomLightUsingStatus);
    row.setItemData("1", "2", "Name", isUsing, 0);
    QCOMPARE(row.isChecked(), checked);
    row.setChecked(!checked);
    QCOMPARE(row.isChecked(), !checked);
    // setChecked emits no using signal; only clicks on the box do.
    QVERIFY(using_.isEmpty());
}

void TestCustomLights::rowSignalsAndLook()
{
    DCustomLightListItem row;
    row.resize(400, 32);
    row.setItemData("1", "4", "Layout", "UnUsing", -1);
    QSignalSpy using_(&row, &DCustomLightListItem::sigCustomLightUsingStatus);
    QSignalSpy clicked(&row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
    row.findChild<QCheckBox *>("checkBox")->click();
    QCOMPARE(using_.size(), 1);
    QCOMPARE(using_.first().first().toBool(), true);
    row.findChild<QCheckBox *>("checkBox")->click();
    QCOMPARE(using_.last().first().toBool(), false);
    // A right-button press also reports the row's index and name.
    QTest::mousePress(&row, Qt::RightButton, {}, QPoint(200, 10));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first(), QVariantList({"4", "Layout"}));

    auto *frame = row.findChild<QFrame *>("frame_5");
    row.setSelected(true);
    const QString selectedLook = frame->styleSheet();
    row.applyTheme();
    // applyTheme keeps the selected look on a selected row.
    QCOMPARE(frame->styleSheet(), selectedLook);
    QVERIFY(!selectedLook.contains(":hover"));
    row.setSelected(false);
    QVERIFY(frame->styleSheet() != selectedLook);
}

// A theme change reaches the rows already in the list, the selected one
// keeping its selected look.
void TestCustomLights::themeChangeRestylesRows()
{
    DDataManager *data = DDataManager::getInstance();
    data->loadThemeConfig(0);
    auto l = openCustom();
    const QList<DCustomLightListItem *> rows = lights(l->page).rowsShown();
    QVERIFY(rows.size() >= 2);
    DCustomLightListItem *current = lights(l->page).currentRow();
    QVERIFY(current);

    data->loadThemeConfig(1);
    // Theme 1 goes into the data manager, then the page applies it, which must reach the rows
    // already made.
    l->page.applyTheme();
    // Rows built under the new theme are what the list must look like now.
    for (DCustomLightListItem *row : rows) {
        // A row made now under theme 1 and selected like the original gives the sheets expected.
        DCustomLightListItem fresh;
        fresh.setSelected(row == current);
        for (const char *name : {"frame_5", "lineEdit_CustomItemName"})
            QCOMPARE(row->findChild<QWidget *>(name)->styleSheet(), fresh.findChild<QWidget *>(name)->styleSheet());
    }
    // Theme 0 is put back for the tests that follow.
    data->loadThemeConfig(0);
}

QTEST_MAIN(TestCustomLights)
#include "tst_customlights.moc"
