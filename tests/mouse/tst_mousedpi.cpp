/*
 * Qt Test cases for a mouse's DPI levels: the DPI-to-code table, the 64-byte 0x41 report built
 * from a profile file, what the device page sends to an emulated mouse, sniper and DPI-button
 * presses, and the DPI editor with its level rows. Each data-driven slot has a _data function that
 * feeds it rows, and init empties the user config before every test. loadMouse plugs a bench mouse
 * into a fresh device page, and waitForReports counts the 0x41 reports the bench recorded.
 * openEditor instead drives a lone editor on a file in m_dir, and all tests share one
 * xmlInterface.
 */
#include "config/dpiConfigInfo.h"
#include "config/customColorInfo.h"
#include "config/xmlInterface.h"
#include "mouse/mouseBench.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/BasicColorArea.h"
#include "ui/mainwidget/devicePage/mouse/DDeviceMouseDpi.h"
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <list>
#include <memory>

namespace {

// The serial of the emulated mouse; loadMouse builds the profile file path from it, so the page
// and the test read the same file.
const char *const kSerial = "M1o2U3s4E5d6P7i8T9e0S1t2M3o4U5s6";
// The 0x41 report a fresh mouse gets from its default profile. It is six header bytes, then byte 6
// for the chosen level (02 here), then six bytes per level: status, X code, Y code, R, G, B. For
// example 01 12 12 ff 00 00 is an enabled 800 level (code 0x12 = 18 in the table) in red. The
// trailing 01 is compared as is.
const QByteArray kDefaultReport = "01 41 00 00 00 26 02"
                                  " 01 12 12 ff 00 00  01 22 22 ff ff 00  01 32 32 00 ff 00"
                                  " 01 42 42 00 ff ff  01 53 53 00 00 ff  01 0d 0d 80 00 ff 01";

// One profile whose <dpi> element is given as text ("" for none).
QByteArray profileWithDpi(const QByteArray &dpi)
{
    // The profile has index 1 and name Profile1, with empty customColor and macro elements. The
    // dpi text is pasted inside config as given, so an empty argument yields a profile with no dpi
    // element at all.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
           "    <config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
           "        <customColor />\n        <macro />\n"
        + dpi + "\n    </config>\n</Parameters>\n";
}

// X and Y are passed as text so tests can write values that are not numbers, such as "abc". The
// two-argument arg fills %4 and %5 together, since %1 to %3 are already replaced by then.
QByteArray dpiItem(int index, int select, int isXY, const QByteArray &x, const QByteArray &y, int r, int g, int b)
{
    return QString("<item index=\"%1\" selectStatus=\"%2\" isXY=\"%3\" dpiX=\"%4\" dpiY=\"%5\" dpiColorR=\"%6\" "
                   "dpiColorG=\"%7\" dpiColorB=\"%8\" />")
        .arg(index)
        .arg(select)
        .arg(isXY)
        .arg(QString(x), QString(y))
        .arg(r)
        .arg(g)
        .arg(b)
        .toUtf8();
}

// Each level gets the same DPI on both axes and the color index, 2*index, 3*index. The color bytes
// in a report then tell which level sits where. For example index 3 gives 03 06 09.
QByteArray plainItem(int index, int dpi, int select = 1)
{
    return dpiItem(index, select, 0, QByteArray::number(dpi), QByteArray::number(dpi), index, 2 * index, 3 * index);
}

// This is a linear search by level index.
dpiConfigInfo levelOf(const std::list<dpiConfigInfo> &items, int index)
{
    for (const dpiConfigInfo &item : items) {
        if (item.index == index)
            return item;
    }
    // An absent level returns a default dpiConfigInfo, so the comparisons after it fail instead of
    // reading past the list.
    return dpiConfigInfo();
}

// A mouse plugged in and loaded by the device page from its first profile.
struct LoadedMouse
{
    // It holds the emulated devices and records every report written to them.
    Bench bench;
    // This is the pointer returned by bench.add; it stays null until loadMouse sets it.
    HidEmuDevice *mouse = nullptr;
    // It is declared after bench, so members are destroyed in reverse order and the page goes away
    // while the emulated devices still exist.
    std::unique_ptr<DDevicePage> page;
    // file and path name the same profile file, as a QString for file reads and as a std::string
    // for xmlInterface calls.
    QString file;
    std::string path;
};

} // namespace

// Qt Test runs the private slots in the order they are declared. initTestCase runs once, and init
// runs before each test function and each of its data rows.
class TestMouseDpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void codeTable_data();
    void codeTable();
    void reportFromFile_data();
    void reportFromFile();

    void defaultProfileReport();
    void sniperPressAndRelease();
    void dpiButton_data();
    void dpiButton();
    void dpiColorsToEngine();
    void keyboardGetsNoDpiReport();

    void sliderStoresOnRelease();
    void enableXY();
    void loadTwice();
    void ringDarkensPickedColor();
    void rgbEditsShareLastValue_data();
    void rgbEditsShareLastValue();
    void customColorStored();
    void badProfileLoads();

    void sniperRow();
    void rowCheckAndRadio();
    void rowColorWhilePressed();

private:
    std::unique_ptr<LoadedMouse> loadMouse();
    void waitForReports(const LoadedMouse &m, int count);

    // It is shared by every test and every page and editor they create.
    xmlInterface m_xml;
    QString m_macroPath;
    // It holds the profile files written by reportFromFile and the editor tests. Rows reuse the
    // same names, so each write replaces the file of the previous row.
    QTemporaryDir m_dir;
    // It lives as long as the test object, so the HOME that initTestCase points at it stays valid
    // until the end.
    QTemporaryDir m_home;
};

void TestMouseDpi::initTestCase()
{
    // A home of this run's own: other test programs clear the shared test folder.
    qputenv("HOME", m_home.path().toLocal8Bit());
    // The pairs name the two models this program plugs in. The returned path is the macro file
    // that every page and editor receives.
    m_macroPath = setUpDevicePageTests({{"MQ70", "MQ70 Mouse"}, {"VR43RGB", "VR43 RGB"}});
}

void TestMouseDpi::init()
{
    // Each test starts with no saved profiles, so loading a mouse writes its default profile
    // again. defaultProfileReport depends on that.
    emptyUserConfig();
}

// It returns nullptr when the page refuses the device list, and every caller checks that with
// QVERIFY.
std::unique_ptr<LoadedMouse> TestMouseDpi::loadMouse()
{
    auto m = std::make_unique<LoadedMouse>();
    m->mouse = m->bench.add("MQ70");
    m->mouse->setSerial(kSerial);
    m->page = std::make_unique<DDevicePage>();
    // The macro file and the store are set before setDeviceList, which loads the device and writes
    // its profile.
    m->page->setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    if (!m->page->setDeviceList(m->bench.plugged()))
        return nullptr;
    // The path is built by hand as config dir/MQ70/serial/zandroProFile.xml, so it has to match
    // where the page writes.
    m->file = DDataManager::getInstance()->getUserConfigDir() + "/MQ70/" + kSerial + "/zandroProFile.xml";
    m->path = m->file.toStdString();
    return m;
}

void TestMouseDpi::waitForReports(const LoadedMouse &m, int count)
{
    // This waits up to 5 s for the expected count of 0x41 reports. The short wait and the second
    // comparison then make a surplus report fail the test: after load, waitForReports(m, 1) fails
    // if a second report arrives within 50 ms.
    QTRY_COMPARE_WITH_TIMEOUT(writtenReports(m.bench, 0x41).size(), count, 5000);
    // Nothing further trails in.
    QTest::qWait(50);
    QCOMPARE(writtenReports(m.bench, 0x41).size(), count);
}

// ---------------------------------------------------------------- code table

void TestMouseDpi::codeTable_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("code");
    // There are 49 pairs, from 200 to 5000 DPI in steps of 100, each with the code the mouse
    // expects.
    const int table[][2] = {
        {200, 4},   {300, 6},   {400, 8},   {500, 11},  {600, 13},  {700, 15},  {800, 18},  {900, 20},
        {1000, 22}, {1100, 25}, {1200, 27}, {1300, 29}, {1400, 32}, {1500, 34}, {1600, 36}, {1700, 39},
        {1800, 41}, {1900, 43}, {2000, 46}, {2100, 48}, {2200, 50}, {2300, 52}, {2400, 55}, {2500, 57},
        {2600, 59}, {2700, 62}, {2800, 64}, {2900, 66}, {3000, 69}, {3100, 71}, {3200, 73}, {3300, 76},
        {3400, 78}, {3500, 80}, {3600, 83}, {3700, 85}, {3800, 87}, {3900, 90}, {4000, 92}, {4100, 94},
        {4200, 97}, {4300, 99}, {4400, 101}, {4500, 104}, {4600, 106}, {4700, 108}, {4800, 111}, {4900, 113},
        {5000, 115}};
    for (const auto &entry : table)
        QTest::addRow("%d", entry[0]) << entry[0] << entry[1];
    // Values no editor writes: the nearest table value, the lower one on a tie.
    QTest::newRow("below the table") << 150 << 4;
    // Anything below 200 takes the first code, down to INT_MIN. Anything above 5000 takes the last
    // code, up to INT_MAX.
    QTest::newRow("zero") << 0 << 4;
    QTest::newRow("int min") << INT_MIN << 4;
    QTest::newRow("above the table") << 5100 << 115;
    QTest::newRow("int max") << INT_MAX << 115;
    // 2050 is 50 away from both 2000 (46) and 2100 (48); the lower one wins. 2051 and 2149 are
    // both nearer to 2100.
    QTest::newRow("tie 2050") << 2050 << 46;
    QTest::newRow("2051") << 2051 << 48;
    QTest::newRow("2149") << 2149 << 48;
}

void TestMouseDpi::codeTable()
{
    QFETCH(int, dpi);
    QFETCH(int, code);
    // Each row builds a fresh table; the size check guards against a table that is empty or has
    // too many entries.
    DDeviceMouseDpi dpiTable;
    dpiTable.initDpiCodeMap();
    QCOMPARE(dpiTable.dpiCodeTable().size(), 49);
    QCOMPARE(dpiTable.dpiCode(dpi), code);
}

// ---------------------------------------------------------------- report 0x41

void TestMouseDpi::reportFromFile_data()
{
    QTest::addColumn<QByteArray>("dpi");
    QTest::addColumn<bool>("sniper");
    QTest::addColumn<QByteArray>("report");

    // With no dpi element the report carries no levels. Byte 6 is 00, or 05 when the sniper is
    // held, and the 01 terminator follows the header directly.
    QTest::newRow("no dpi element") << QByteArray() << false << QByteArray("01 41 00 00 00 26 00 01");
    QTest::newRow("no dpi element, sniper") << QByteArray() << true << QByteArray("01 41 00 00 00 26 05 01");
    // Levels go out in file order, not sorted by index. Using index 2 becomes byte 6 = 01, one
    // less than the index.
    QTest::newRow("stored order 3 1 2")
        << "<dpi usingIndex=\"2\">" + plainItem(3, 2200) + plainItem(1, 800) + plainItem(2, 1500) + "</dpi>" << false
        << QByteArray("01 41 00 00 00 26 01  01 32 32 03 06 09  01 12 12 01 02 03  01 22 22 02 04 06 01");
    // A level with selectStatus 0 keeps its slot and is sent with status 00.
    QTest::newRow("disabled level in place")
        << "<dpi usingIndex=\"1\">" + plainItem(1, 800) + plainItem(2, 1500, 0) + "</dpi>" << false
        << QByteArray("01 41 00 00 00 26 00  01 12 12 01 02 03  00 22 22 02 04 06 01");
    // With isXY set the axes are coded apart: 1000 gives 0x16 (22) and 3000 gives 0x45 (69).
    QTest::newRow("x and y apart")
        << "<dpi usingIndex=\"1\">" + dpiItem(1, 1, 1, "1000", "3000", 1, 2, 3) + "</dpi>" << false
        << QByteArray("01 41 00 00 00 26 00  01 16 45 01 02 03 01");
    QTest::newRow("five levels")
        << "<dpi usingIndex=\"5\">" + plainItem(1, 200) + plainItem(2, 300) + plainItem(3, 400) + plainItem(4, 500)
               + plainItem(5, 600) + "</dpi>"
        << false
        << QByteArray("01 41 00 00 00 26 04  01 04 04 01 02 03  01 06 06 02 04 06  01 08 08 03 06 09"
                      " 01 0b 0b 04 08 0c  01 0d 0d 05 0a 0f 01");
    // Twelve levels run from 200 to 1300. The report keeps only the first nine (200 to 1000), and
    // using index 3 gives byte 6 = 02.
    QByteArray twelve = "<dpi usingIndex=\"3\">";
    for (int n = 1; n <= 12; ++n)
        twelve += plainItem(n, 100 * (n + 1));
    twelve += "</dpi>";
    QTest::newRow("twelve levels keep nine")
        << twelve << false
        << QByteArray("01 41 00 00 00 26 02  01 04 04 01 02 03  01 06 06 02 04 06  01 08 08 03 06 09"
                      " 01 0b 0b 04 08 0c  01 0d 0d 05 0a 0f  01 0f 0f 06 0c 12  01 12 12 07 0e 15"
                      " 01 14 14 08 10 18  01 16 16 09 12 1b 01");
    // Using index 0 is sent as 00 and using index 9 as 04. The index is held to 1 to 5 whatever
    // the number of levels, so even a single level gets 04.
    QTest::newRow("using index 0") << "<dpi usingIndex=\"0\">" + plainItem(1, 800) + "</dpi>" << false
                                   << QByteArray("01 41 00 00 00 26 00  01 12 12 01 02 03 01");
    QTest::newRow("using index 9") << "<dpi usingIndex=\"9\">" + plainItem(1, 800) + "</dpi>" << false
                                   << QByteArray("01 41 00 00 00 26 04  01 12 12 01 02 03 01");
    // A held sniper replaces the using index in byte 6 with 05.
    QTest::newRow("sniper over using index") << "<dpi usingIndex=\"2\">" + plainItem(1, 800) + "</dpi>" << true
                                             << QByteArray("01 41 00 00 00 26 05  01 12 12 01 02 03 01");
    // Out-of-range values become: status 7 sent as 01, DPI 150 as code 04, 5100 as 0x73, color 300
    // as ff, -1 as 00, and 128 kept as 80. A DPI of "abc" gives code 04.
    QTest::newRow("values out of range")
        << "<dpi usingIndex=\"1\">" + dpiItem(1, 7, 1, "150", "5100", 300, -1, 128) + dpiItem(2, 1, 0, "abc", "abc", 0, 0, 0)
               + "</dpi>"
        << false << QByteArray("01 41 00 00 00 26 00  01 04 73 ff 00 80  01 04 04 00 00 00 01");
}

void TestMouseDpi::reportFromFile()
{
    QFETCH(QByteArray, dpi);
    QFETCH(bool, sniper);
    QFETCH(QByteArray, report);
    const QString file = m_dir.path() + "/report.xml";
    QVERIFY(writeWholeFile(file, profileWithDpi(dpi)));
    DDeviceMouseDpi dpiTable;
    dpiTable.initDpiCodeMap();
    // It builds the report for profile 1 of the file; the sniper flag only changes byte 6.
    const QByteArray built = dpiTable.buildDpiReport(&m_xml, file.toStdString(), 1, sniper);
    QCOMPARE(built.size(), 64);
    // Comparing hex text makes a mismatch show the differing bytes.
    QCOMPARE(built.toHex(' '), reportOf(report).toHex(' '));
}

// ---------------------------------------------------------------- device page

void TestMouseDpi::defaultProfileReport()
{
    auto m = loadMouse();
    QVERIFY(m);
    // The page's own load sends exactly one 0x41 report.
    waitForReports(*m, 1);
    QCOMPARE(writtenReports(m->bench, 0x41).first().toHex(' '), reportOf(kDefaultReport).toHex(' '));
}

void TestMouseDpi::sniperPressAndRelease()
{
    auto m = loadMouse();
    QVERIFY(m);
    waitForReports(*m, 1);
    // The forward button (code 16) held as the sniper key.
    m_xml.AddKeyItem(m->path, "1", "16", "Forward_L", "4", "1", "0", "7");
    // A snapshot of the file, taken to show that holding the sniper is never written to it.
    const QByteArray before = readWholeFile(m->file);

    // Pressing the button sends one more report that differs from the default only in byte 6 (05).
    // Releasing it sends the default again.
    m->mouse->inject(HidEmuDevice::mouseReport(16, 0));
    waitForReports(*m, 2);
    m->mouse->inject(HidEmuDevice::mouseReport(0, 0));
    waitForReports(*m, 3);

    const QList<QByteArray> reports = writtenReports(m->bench, 0x41);
    QByteArray held = reportOf(kDefaultReport);
    held[6] = 5;
    QCOMPARE(reports.at(1).toHex(' '), held.toHex(' '));
    QCOMPARE(reports.at(2).toHex(' '), reportOf(kDefaultReport).toHex(' '));
    QCOMPARE(readWholeFile(m->file), before);
    // After the release the page no longer counts the sniper as held.
    QVERIFY(!m->page->m_mouseSniperActive);
}

void TestMouseDpi::dpiButton_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<int>("next");

    // Level 6 stays enabled in every row, yet the step from 5 goes to 1, so the loop skips level
    // 6. "only the active level" stays on 3.
    QTest::newRow("5 wraps to 1") << 5 << QList<int>{1, 5} << 1;
    QTest::newRow("disabled levels skipped") << 1 << QList<int>{1, 4} << 4;
    QTest::newRow("only the active level") << 3 << QList<int>{3} << 3;
}

void TestMouseDpi::dpiButton()
{
    QFETCH(int, active);
    QFETCH(QList<int>, enabled);
    QFETCH(int, next);
    auto m = loadMouse();
    QVERIFY(m);
    std::list<dpiConfigInfo> items;
    m_xml.GetDpiItems(m->path, "1", &items);
    for (dpiConfigInfo item : items) {
        // Level 6 is the sniper row (sniperRow below), and it is kept on in every row.
        item.selectStatus = item.index == 6 || enabled.contains(item.index) ? 1 : 0;
        m_xml.UpdateDpiItem(m->path, "1", item.index, item);
    }
    m_xml.SetDpiUsingIndex(m->path, "1", active);
    // The reload makes the editor send its levels, which is the second 0x41 report.
    m->page->m_mouseConfigView->loadDpiConfig();
    waitForReports(*m, 2);

    // Button code 32 steps to the next enabled level and sends the third report. The release sends
    // none, which the size check proves.
    m->mouse->inject(HidEmuDevice::mouseReport(32, 0));
    waitForReports(*m, 3);
    m->mouse->inject(HidEmuDevice::mouseReport(0, 0));
    QTest::qWait(100);

    QCOMPARE(m_xml.GetDpiUsingIndex(m->path, "1"), next);
    const QList<QByteArray> reports = writtenReports(m->bench, 0x41);
    QCOMPARE(reports.size(), 3);
    // Byte 6 carries the new level minus one, as in the report rows above.
    QCOMPARE(int(reports.last().at(6)), next - 1);
    QCOMPARE(m->page->m_mouseConfigView->getUsingIndex(), next);
    QCOMPARE(m->page->m_mouseConfigView->getSelectedItem()->getLevelType(), next);
}

void TestMouseDpi::dpiColorsToEngine()
{
    auto m = loadMouse();
    QVERIFY(m);
    m->page->updateDpiLightColors();
    const QList<QColor> colors = m->page->m_mouseLightDealMain->dpiColorList();
    // There are six colors, one per level in index order, sniper last. Stage 2 matches byte 6 of
    // the default report (using index 3).
    QCOMPARE(colors, (QList<QColor>{QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0),
                                    QColor(0, 255, 255), QColor(0, 0, 255), QColor(128, 0, 255)}));
    QCOMPARE(m->page->m_mouseLightDealMain->dpiStage(), 2);
}

// A language change reloads the editor from the mouse's last file; with a
// keyboard shown that must not reach the keyboard.
void TestMouseDpi::keyboardGetsNoDpiReport()
{
    Bench bench;
    bench.add("MQ70")->setSerial(kSerial);
    bench.add("VR43RGB")->setSerial("K1e2Y3b4O5a6R7d8K9e0Y1b2O3a4R5d6");
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));
    // It waits until the mouse's own load has sent its report, so before counts it.
    QTRY_VERIFY(!writtenReports(bench, 0x41).isEmpty());
    const int before = writtenReports(bench, 0x41).size();
    // The current device's type is set to 0 to stand for the keyboard shown, as the comment above
    // describes. retranslate then reloads the editor.
    page.m_currentDeviceInfo.type = 0;
    page.m_mouseConfigView->retranslate();
    QTest::qWait(100);
    QCOMPARE(writtenReports(bench, 0x41).size(), before);
}

// ---------------------------------------------------------------- the editor

namespace {

// An editor on a profile file of its own, loaded.
struct Editor
{
    QString file;
    std::string path;
    std::unique_ptr<DmouseConfigView> view;
    // The spy counts sigDpiConfigChanged from the first load on, so a freshly opened editor has a
    // count of 1.
    std::unique_ptr<QSignalSpy> changed;
};

// The order is: write the file, create the editor, attach the spy, then set file, profile 1 and
// load. A failed write returns nullptr.
std::unique_ptr<Editor> openEditor(xmlInterface *xml, const QString &file, const QByteArray &dpi)
{
    auto e = std::make_unique<Editor>();
    e->file = file;
    e->path = file.toStdString();
    if (!writeWholeFile(file, profileWithDpi(dpi)))
        return nullptr;
    e->view = std::make_unique<DmouseConfigView>();
    // It is attached before loadDpiConfig so that the load's own emission is counted.
    e->changed = std::make_unique<QSignalSpy>(e->view.get(), &DmouseConfigView::sigDpiConfigChanged);
    e->view->setProfileFile(file.toUtf8().constData(), xml);
    e->view->setProfileIndex(1);
    e->view->loadDpiConfig();
    return e;
}

// Using index 3 over six enabled levels: five colored levels, then level 6 at 600 DPI in purple.
QByteArray defaultDpi()
{
    return "<dpi usingIndex=\"3\">"
        + dpiItem(1, 1, 0, "800", "800", 255, 0, 0) + dpiItem(2, 1, 0, "1500", "1500", 255, 255, 0)
        + dpiItem(3, 1, 0, "2200", "2200", 0, 255, 0) + dpiItem(4, 1, 0, "2400", "2400", 0, 255, 255)
        + dpiItem(5, 1, 0, "3600", "3600", 0, 0, 255) + dpiItem(6, 1, 0, "600", "600", 128, 0, 255) + "</dpi>";
}

} // namespace

void TestMouseDpi::sliderStoresOnRelease()
{
    auto e = openEditor(&m_xml, m_dir.path() + "/slider.xml", defaultDpi());
    QVERIFY(e);
    QCOMPARE(e->changed->count(), 1);
    // Using index 3 makes level 3 (2200) the selected row.
    DDpiConfigListItem *row = e->view->getSelectedItem();
    QCOMPARE(row->getLevelType(), 3);
    const QByteArray before = readWholeFile(e->file);

    auto *slider = e->view->findChild<QSlider *>("horizontalSlider_X");
    // While the slider is held, a value of 16 shows as 1600 (slider units of 100), but nothing is
    // written and no change signal is sent.
    slider->setSliderDown(true);
    slider->setValue(16);
    QCOMPARE(row->findChild<QLabel *>("label_XandY")->text(), QString("1600"));
    QCOMPARE(readWholeFile(e->file), before);
    QCOMPARE(e->changed->count(), 1);

    // The release stores the shown value on both axes and emits once.
    slider->setSliderDown(false);
    std::list<dpiConfigInfo> items;
    m_xml.GetDpiItems(e->path, "1", &items);
    QCOMPARE(levelOf(items, 3).dpiX, 1600);
    QCOMPARE(levelOf(items, 3).dpiY, 1600);
    QCOMPARE(levelOf(items, 3).isXY, 0);
    QCOMPARE(e->changed->count(), 2);
}

void TestMouseDpi::enableXY()
{
    auto e = openEditor(&m_xml, m_dir.path() + "/xy.xml", defaultDpi());
    QVERIFY(e);
    // The editor is shown so that isVisible reports on the frames.
    e->view->show();
    // Row 3 is level 4 (2400); clicking it makes that level the one the check box acts on.
    e->view->getItems().at(3)->triggerMouseClicked();
    auto *box = e->view->findChild<QCheckBox *>("checkBox_EnableXY");
    QVERIFY(!e->view->findChild<QFrame *>("frame_Y")->isVisible());
    // Turning XY on copies X to Y (2400, slider 24), reveals the Y frame and switches the row to
    // its XY page.
    box->click();

    std::list<dpiConfigInfo> items;
    m_xml.GetDpiItems(e->path, "1", &items);
    QCOMPARE(levelOf(items, 4).isXY, 1);
    QCOMPARE(levelOf(items, 4).dpiX, 2400);
    QCOMPARE(levelOf(items, 4).dpiY, 2400);
    QCOMPARE(e->view->findChild<QSlider *>("horizontalSlider_Y")->value(), 24);
    QVERIFY(e->view->findChild<QFrame *>("frame_Y")->isVisible());
    QCOMPARE(e->view->getItems().at(3)->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QString("page_ConfigType2"));
}

void TestMouseDpi::loadTwice()
{
    auto e = openEditor(&m_xml, m_dir.path() + "/twice.xml", defaultDpi());
    QVERIFY(e);
    // retranslate rebuilds the rows. The old ones are deleted later, so deferred deletes are
    // delivered before the children are counted.
    e->view->retranslate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(e->view->getItems().size(), 6);
    QCOMPARE(e->view->findChildren<DDpiConfigListItem *>().size(), 6);
    // The reload emits once more, after the first load's emission.
    QCOMPARE(e->changed->count(), 2);
    DDpiConfigListItem *sniper = e->view->getItems().at(5);
    QCOMPARE(sniper->findChild<QLabel *>("label_Sniper")->text(), QString("Sniper"));
    QCOMPARE(sniper->findChild<QStackedWidget *>("stackedWidget_2")->currentWidget()->objectName(),
             QString("page_Sniper"));
}

void TestMouseDpi::ringDarkensPickedColor()
{
    auto e = openEditor(&m_xml, m_dir.path() + "/ring.xml", defaultDpi());
    QVERIFY(e);
    // Red is picked and the area is pressed. While held, the move updates the selected row and the
    // R edit at once, here to 127.
    e->view->onGetRGB(255, 0, 0);
    e->view->onSVColorAreaMouseIsPress(true);
    e->view->onMoveingStatus(50, 90);
    QCOMPARE(e->view->getSelectedItem()->getDpiColor(), QColor(127, 0, 0));
    QCOMPARE(e->view->findChild<QLineEdit *>("lineEdit_R")->text(), QString("127"));
    // The release keeps what was shown.
    e->view->onSVColorAreaMouseIsPress(false);
    std::list<dpiConfigInfo> items;
    m_xml.GetDpiItems(e->path, "1", &items);
    QCOMPARE(levelOf(items, 3).dpiColorR, 127);
    QCOMPARE(levelOf(items, 3).dpiColorG, 0);
}

void TestMouseDpi::rgbEditsShareLastValue_data()
{
    // G is the edit under test; shownG is what it holds after the edit, and color is the selected
    // row's color.
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("shownG");
    QTest::addColumn<QColor>("color");

    // A value over 255 is replaced by the last accepted value (120, from R). A negative value or
    // one that is not a number shows 0.
    QTest::newRow("paste over 255") << "120" << "300" << "120" << QColor(120, 120, 0);
    QTest::newRow("negative") << "120" << "-5" << "0" << QColor(120, 0, 0);
    QTest::newRow("no number") << "120" << "1e3" << "0" << QColor(120, 0, 0);
}

void TestMouseDpi::rgbEditsShareLastValue()
{
    QFETCH(QString, r);
    QFETCH(QString, g);
    QFETCH(QString, shownG);
    QFETCH(QColor, color);
    auto e = openEditor(&m_xml, m_dir.path() + "/rgb.xml", defaultDpi());
    QVERIFY(e);
    auto *editR = e->view->findChild<QLineEdit *>("lineEdit_R");
    auto *editG = e->view->findChild<QLineEdit *>("lineEdit_G");
    auto *editB = e->view->findChild<QLineEdit *>("lineEdit_B");
    // B is set first so the expected color's blue part is known.
    editB->setText("0");
    editR->setText(r);
    editG->setText(g);
    QCOMPARE(editG->text(), shownG);
    QCOMPARE(e->view->getSelectedItem()->getDpiColor(), color);
}

void TestMouseDpi::customColorStored()
{
    auto e = openEditor(&m_xml, m_dir.path() + "/palette.xml", defaultDpi());
    QVERIFY(e);
    e->view->findChild<QLineEdit *>("lineEdit_R")->setText("10");
    e->view->findChild<QLineEdit *>("lineEdit_G")->setText("20");
    e->view->findChild<QLineEdit *>("lineEdit_B")->setText("30");
    auto *palette = e->view->findChild<BasicColorArea *>();
    // The current RGB is stored as custom color item 2 with transparentNum 128, and one swatch
    // appears.
    emit palette->sigAddColor(2);
    QVERIFY(readWholeFile(e->file).contains(
        "<item index=\"2\" actionStatus=\"1\" colorR=\"10\" colorG=\"20\" colorB=\"30\" transparentNum=\"128\" />"));
    QCOMPARE(palette->customItems().size(), 1);

    // A second editor on the same file shows the swatch from the file.
    auto again = std::make_unique<DmouseConfigView>();
    // This editor never saw the add, so its swatch can only come from the file.
    again->setProfileFile(e->file.toUtf8().constData(), &m_xml);
    again->loadDpiConfig();
    QCOMPARE(again->findChild<BasicColorArea *>()->customItems().size(), 1);

    // Deleting item 2 removes it from the file's custom colors for profile 1.
    emit palette->sigDeleteColor(2);
    std::list<customColorInfo> colors;
    m_xml.GetCustomColors(e->path, "1", &colors);
    QVERIFY(colors.empty());
}

void TestMouseDpi::badProfileLoads()
{
    QByteArray dpi = "<dpi usingIndex=\"9\">";
    for (int n = 1; n <= 12; ++n)
        dpi += dpiItem(n, 7, n % 2, n == 2 ? "abc" : "150", "5100", 300, -1, 40);
    dpi += "</dpi>";
    auto e = openEditor(&m_xml, m_dir.path() + "/bad.xml", dpi);
    QVERIFY(e);
    // The editor keeps all 12 levels, unlike the report's nine. Using index 9 is shown as 5.
    QCOMPARE(e->view->getItems().size(), 12);
    QCOMPARE(e->view->getUsingIndex(), 5);
    QCOMPARE(e->view->getSelectedItem()->getLevelType(), 5);
    // The color 300, -1, 40 is held to 255, 0, 40.
    QCOMPARE(e->view->getItems().first()->getDpiColor(), QColor(255, 0, 40));
    // A status other than 0 counts as on, as the report sends it.
    e->view->stepDpiLoop();
    // From 5 the step wraps to 1; levels 6 to 12 are not in the loop.
    QCOMPARE(e->view->getUsingIndex(), 1);
}

// ---------------------------------------------------------------- level rows

void TestMouseDpi::sniperRow()
{
    DDpiConfigListItem row(6);
    dpiConfigInfo info;
    info.index = 6;
    info.selectStatus = 1;
    info.dpiX = info.dpiY = 600;
    // The row is given level 6 with status 1 at 600 DPI.
    row.setDpiConfigInfo(info, 3);
    row.show();
    // A level 6 row shows the Sniper label in place of its check box and radio button.
    QVERIFY(row.findChild<QLabel *>("label_Sniper")->isVisible());
    QCOMPARE(row.findChild<QLabel *>("label_Sniper")->text(), QString("Sniper"));
    QVERIFY(!row.findChild<QCheckBox *>("checkBox_Select")->isVisible());
    QVERIFY(!row.findChild<QRadioButton *>("radioButton_hasSet")->isVisible());
    QSignalSpy clicked(&row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked);
    // A click near the corner emits the click signal with the row's level, 6.
    QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 6);
    // A double click does nothing beyond the press it starts with.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The double click is accepted but emits no second click signal.
    QCoreApplication::sendEvent(&row, &dbl);
    QVERIFY(dbl.isAccepted());
    QCOMPARE(clicked.count(), 1);
}

void TestMouseDpi::rowCheckAndRadio()
{
    DDpiConfigListItem row(2);
    dpiConfigInfo info;
    info.index = 2;
    info.selectStatus = 0;
    info.dpiX = info.dpiY = 1500;
    // Level 2 starts disabled, so its box is unchecked and its radio button can't be used.
    row.setDpiConfigInfo(info, 3);
    row.show();
    auto *box = row.findChild<QCheckBox *>("checkBox_Select");
    auto *radio = row.findChild<QRadioButton *>("radioButton_hasSet");
    QVERIFY(!box->isChecked());
    QVERIFY(!radio->isEnabled());
    QCOMPARE(row.findChild<QLabel *>("label_XandY")->text(), QString("1500"));

    QSignalSpy changed(&row, &DDpiConfigListItem::sigDpiConfigHaveChanged);
    QSignalSpy setToMouse(&row, &DDpiConfigListItem::sigDpiConfigSetToMouse);
    // Checking the box sets status 1, enables the radio button and emits one change.
    box->click();
    QCOMPARE(row.getDpiConfigInfo().selectStatus, 1);
    QVERIFY(radio->isEnabled());
    QCOMPARE(changed.count(), 1);

    // The radio button asks for the level to be sent to the mouse.
    radio->click();
    QCOMPARE(setToMouse.count(), 1);
    // The current level checks its radio button and hides its box, so it can't be switched off
    // from its row.
    row.setHasSet(true);
    QVERIFY(radio->isChecked());
    QVERIFY(!box->isVisible());
    row.setHasSet(false);
    QVERIFY(box->isVisible());

    // Switching the level off clears and disables its radio button.
    row.setHasSet(false);
    // Here the radio button is checked by hand while the level is not current, so switching the
    // level off can be seen to clear it.
    radio->setChecked(true);
    box->click();
    QCOMPARE(row.getDpiConfigInfo().selectStatus, 0);
    QVERIFY(!radio->isChecked());
    QVERIFY(!radio->isEnabled());
    QCOMPARE(changed.count(), 2);
}

void TestMouseDpi::rowColorWhilePressed()
{
    DDpiConfigListItem row(1);
    QSignalSpy changed(&row, &DDpiConfigListItem::sigDpiConfigHaveChanged);
    // While the pointer is held, the color is shown and kept but no change is emitted.
    row.setMousePressed(true);
    row.setDpiColor(QColor(1, 2, 3));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(row.getDpiColor(), QColor(1, 2, 3));
    QVERIFY(row.findChild<QFrame *>("frame_DpiColor")->styleSheet().contains("rgb(1,2,3)"));
    // Once released, a color change emits and is stored in the row's info (B = 6).
    row.setMousePressed(false);
    row.setDpiColor(QColor(4, 5, 6));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(row.getDpiConfigInfo().dpiColorB, 6);
}

// QTEST_MAIN creates the application object and runs the slots of TestMouseDpi.
QTEST_MAIN(TestMouseDpi)
#include "tst_mousedpi.moc"
