#include "config/DDataManager.h"
#include "config/xmlSaveBatch.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FakeDeviceNotifier.h"
#include "onboard/onboardFileFaults.h"
#include "onboard/onboardTestSupport.h"
#include "config/macroItemInfo.h"
#include "devicepage/devicePageFixture.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardDownload.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardLayouts.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/onboardReports.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/DSaveFailureNotice.h"
#include "ui_DDevicePage.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/DSaveOutcome.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <cstring>

#include <memory>

namespace {

const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";

macroItemInfo makeEvent(const char *type, const char *code, const char *updown, const char *delay)
{
    macroItemInfo e;
    fixedTextCopy(e.type, type);
    fixedTextCopy(e.keyCode, code);
    fixedTextCopy(e.operateExplain, updown);
    fixedTextCopy(e.delay, delay);
    return e;
}

customKeyInfo item(const char *code, const char *operate, const char *value)
{
    customKeyInfo i;
    fixedTextCopy(i.keyCode, code);
    fixedTextCopy(i.operateType, operate);
    fixedTextCopy(i.Value, value);
    fixedTextCopy(i.repeatNum, "1");
    fixedTextCopy(i.mode, "1");
    return i;
}

QByteArray hexReport(const char *hex)
{
    QByteArray r = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    r.append(QByteArray(64 - r.size(), '\0'));
    return r;
}

struct Wire
{
    qint64 ms;
    QByteArray bytes;
};

// The on-board reports written to device 0, oldest first.
QList<Wire> onboardWrites(const HidEmuBackend &backend)
{
    QList<Wire> out;
    for (const HidEmuRecord &r : backend.recorder()->records()) {
        const unsigned char command = static_cast<unsigned char>(r.bytes[1]);
        if (r.device == 0 && r.direction == 'W' && r.interfaceNumber == 2 && (command == 0x18 || command == 0x19))
            out.append({r.ms, r.bytes});
    }
    return out;
}

// An acknowledgement later than the download waits for (a loaded machine,
// the sanitizers) brings the same 0x19 report again, byte for byte, right
// after the first: the order checked is that of the distinct reports.
QList<Wire> withoutResends(const QList<Wire> &writes)
{
    QList<Wire> out;
    for (const Wire &w : writes) {
        const bool resend = !out.isEmpty() && static_cast<unsigned char>(w.bytes[1]) == 0x19 && out.last().bytes == w.bytes;
        if (!resend)
            out.append(w);
    }
    return out;
}

QString shape(const QList<Wire> &writes)
{
    QStringList out;
    for (const Wire &w : writes)
        out << QString("%1:%2.%3").arg(int(static_cast<unsigned char>(w.bytes[1])), 0, 16).arg(int(static_cast<unsigned char>(w.bytes[2]))).arg(int(static_cast<unsigned char>(w.bytes[4])));
    return out.join(' ');
}

} // namespace

class TestOnboardDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eventBytes_data();
    void eventBytes();
    void slotHeader_data();
    void slotHeader();
    void slotChunks_data();
    void slotChunks();
    void keyItemBytes_data();
    void keyItemBytes();
    void layerFraming_data();
    void layerFraming();

    void downloadOrderAndSlots();
    void acknowledgementPacing_data();
    void acknowledgementPacing();
    void silentKeyboardFails();
    void lastAcknowledgementLost_data();
    void lastAcknowledgementLost();
    void refusedBeforeAnyReport_data();
    void refusedBeforeAnyReport();
    void unplugEndsAsFailed_data();
    void unplugEndsAsFailed();
    void passedOnOnlyWhole_data();
    void passedOnOnlyWhole();
    void refusedSaveNamesTheFileThatWaits();
    void refusalReachesTheWindowsNotice_data();
    void refusalReachesTheWindowsNotice();

private:
    using Loaded = LoadedPage;
    std::unique_ptr<Loaded> load();
    // Caps made the FN1 key on the Default layer while the FN1 layer's
    // file cannot be replaced: the change saved in part.
    static void setFn1KeyWhileItsLayerFails(DDevicePage &page);
    // The user exports the on-board configuration ("export") or sends it
    // to the keyboard ("download"), and what the page tells of that action
    // refused while the FN1 layer's rename still fails.
    static void passOn(DDevicePage &page, const QString &action);
    static QString refusedText(const DDevicePage &page, const QString &action);
    void addMacro(const QByteArray &index, int events);

    xmlInterface m_xml;
    QString m_macroPath;
};

void TestOnboardDownload::initTestCase()
{
    m_macroPath = setUpDevicePageTests({{"VR43RGB", "VR43 RGB"}});
}

void TestOnboardDownload::init()
{
    emptyUserConfig();
    m_xml.CreateXmlFile(m_macroPath.toStdString());
}

void TestOnboardDownload::cleanup()
{
    // A row that failed leaves no group owed to the next.
    g_failRenameOf.clear();
    AtomicFileWriter::letGoOfUnfinished();
}

std::unique_ptr<TestOnboardDownload::Loaded> TestOnboardDownload::load()
{
    auto loaded = loadPage("VR43RGB", kSerial, m_macroPath, &m_xml);
    loaded->page.onCurIndexChangedSelMode(1);
    return loaded;
}

void TestOnboardDownload::setFn1KeyWhileItsLayerFails(DDevicePage &page)
{
    page.m_onboardLayer = 0;
    page.m_onboardKeyDec = 57;
    page.m_onboardKeyCharacter = QStringLiteral("Caps");
    g_failRenameOf = "OnboardFN1ProFile.xml";
    page.m_onboardLayouts->setFn1Key();
}

void TestOnboardDownload::passOn(DDevicePage &page, const QString &action)
{
    if (action == "export")
        page.m_onboardConfigs->onProfileExport();
    else
        page.on_toolButton_OnboardDownload_clicked();
}

QString TestOnboardDownload::refusedText(const DDevicePage &page, const QString &action)
{
    const auto passedOn = action == "export" ? DSaveOutcome::PassedOn::Export : DSaveOutcome::PassedOn::Download;
    return DSaveOutcome::notPassedOnText(passedOn, page.m_onboardFilePaths[2], QString::fromLocal8Bit(std::strerror(EPERM)));
}

void TestOnboardDownload::addMacro(const QByteArray &index, int events)
{
    m_xml.AddMacroNode(m_macroPath.toStdString(), index.constData(), ("M" + index).toStdString());
    std::list<macroItemInfo> items;
    for (int n = 0; n < events; ++n)
        items.push_back(makeEvent("key", "4", n % 2 ? "up" : "down", "10"));
    m_xml.AddItems(m_macroPath.toStdString(), items, index.constData());
}

// ---------------------------------------------------------------------------
// Encoders

void TestOnboardDownload::eventBytes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("updown");
    QTest::addColumn<QByteArray>("delay");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("key down 4 after 100") << QByteArray("key") << QByteArray("4") << QByteArray("down") << QByteArray("100") << QByteArray::fromHex("04100064");
    QTest::newRow("left up after 20") << QByteArray("mouse") << QByteArray("514") << QByteArray("up") << QByteArray("20") << QByteArray::fromHex("01010014");
    QTest::newRow("right down after 300") << QByteArray("mouse") << QByteArray("516") << QByteArray("down") << QByteArray("300") << QByteArray::fromHex("0211012c");
    QTest::newRow("middle up") << QByteArray("mouse") << QByteArray("520") << QByteArray("up") << QByteArray("0") << QByteArray::fromHex("04010000");
    QTest::newRow("delay 255") << QByteArray("key") << QByteArray("5") << QByteArray("up") << QByteArray("255") << QByteArray::fromHex("050000ff");
    QTest::newRow("delay 256") << QByteArray("key") << QByteArray("5") << QByteArray("up") << QByteArray("256") << QByteArray::fromHex("05000100");
    QTest::newRow("delay 65535") << QByteArray("key") << QByteArray("5") << QByteArray("up") << QByteArray("65535") << QByteArray::fromHex("0500ffff");
    QTest::newRow("delay 999999 clamped") << QByteArray("key") << QByteArray("5") << QByteArray("up") << QByteArray("999999") << QByteArray::fromHex("0500ffff");
    QTest::newRow("delay -5") << QByteArray("key") << QByteArray("5") << QByteArray("up") << QByteArray("-5") << QByteArray::fromHex("05000000");
    QTest::newRow("delay abc") << QByteArray("key") << QByteArray("5") << QByteArray("down") << QByteArray("abc") << QByteArray::fromHex("05100000");
    QTest::newRow("unknown button keeps four bytes") << QByteArray("mouse") << QByteArray("522") << QByteArray("down") << QByteArray("1") << QByteArray::fromHex("00110001");
    QTest::newRow("key code 300") << QByteArray("key") << QByteArray("300") << QByteArray("down") << QByteArray("1") << QByteArray::fromHex("2c100001");
    QTest::newRow("joystick") << QByteArray("joystick") << QByteArray("4") << QByteArray("down") << QByteArray("1") << QByteArray::fromHex("00100001");
}

void TestOnboardDownload::eventBytes()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, updown);
    QFETCH(QByteArray, delay);
    QFETCH(QByteArray, bytes);
    QCOMPARE(onboardReports::macroEvent(makeEvent(type, code, updown, delay)).toHex(), bytes.toHex());
}

void TestOnboardDownload::slotHeader_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("repeat");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("mode 2, repeat 5") << QByteArray("2") << QByteArray("5") << QByteArray::fromHex("0001000800050000");
    QTest::newRow("mode 4") << QByteArray("4") << QByteArray("1") << QByteArray::fromHex("0003000800010000");
    QTest::newRow("mode 9 taken as 1") << QByteArray("9") << QByteArray("1") << QByteArray::fromHex("0000000800010000");
    QTest::newRow("repeat 300 bounded") << QByteArray("1") << QByteArray("300") << QByteArray::fromHex("0000000800ff0000");
    QTest::newRow("repeat 0 bounded") << QByteArray("1") << QByteArray("0") << QByteArray::fromHex("0000000800010000");
    QTest::newRow("repeat abc") << QByteArray("x") << QByteArray("abc") << QByteArray::fromHex("0000000800010000");
}

void TestOnboardDownload::slotHeader()
{
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, repeat);
    QFETCH(QByteArray, header);
    const QList<macroItemInfo> events = {makeEvent("key", "4", "down", "100"), makeEvent("key", "4", "up", "50")};
    const QByteArray image = onboardReports::slotImage(events, mode, repeat);
    QCOMPARE(image.size(), 256);
    QCOMPARE(image.left(8).toHex(), header.toHex());
    QCOMPARE(image.mid(8, 8).toHex(), QByteArray("0410006404000032"));
    // The report of chunk 0 of slot 0 for "played once, repeat 1".
    const QByteArray chunk0 = onboardReports::slotReports(0, onboardReports::slotImage(events, "1", "1")).first();
    QCOMPARE(chunk0, hexReport("01190000003a 0000000800010000 0410006404000032"));
}

void TestOnboardDownload::slotChunks_data()
{
    QTest::addColumn<int>("events");
    for (int n : {0, 12, 13, 27, 28, 41, 42, 55, 62})
        QTest::newRow(qPrintable(QString("%1 events").arg(n))) << n;
}

// Every event byte lands at its place in the image and the image in its
// chunk; five reports whatever the length.
void TestOnboardDownload::slotChunks()
{
    QFETCH(int, events);
    QList<macroItemInfo> list;
    for (int n = 0; n < events; ++n)
        list.append(makeEvent("key", QByteArray::number(n + 1), "down", QByteArray::number(n + 1000)));
    const QByteArray image = onboardReports::slotImage(list, "1", "1");
    QCOMPARE(int(static_cast<unsigned char>(image[3])), 4 * events);
    const QList<QByteArray> reports = onboardReports::slotReports(7, image);
    QCOMPARE(reports.size(), 5);
    QByteArray joined;
    for (int c = 0; c < 5; ++c) {
        const QByteArray &r = reports.at(c);
        QCOMPARE(r.size(), 64);
        QCOMPARE(r.left(5), QByteArray::fromHex("01190700") + char(c));
        QCOMPARE(int(static_cast<unsigned char>(r[5])), c < 4 ? 58 : 24);
        joined += r.mid(6, c < 4 ? 58 : 24);
        if (c == 4)
            QCOMPARE(r.mid(30), QByteArray(34, '\0'));
    }
    QCOMPARE(joined, image);
    for (int n = 0; n < events; ++n)
        QCOMPARE(image.mid(8 + 4 * n, 4), onboardReports::macroEvent(list.at(n)));
    QCOMPARE(image.mid(8 + 4 * events), QByteArray(248 - 4 * events, '\0'));
}

void TestOnboardDownload::keyItemBytes_data()
{
    QTest::addColumn<QByteArray>("operate");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("remap 41") << QByteArray("0") << QByteArray("41") << QByteArray("00290000");
    QTest::newRow("FN1") << QByteArray("0") << QByteArray("-20") << QByteArray("14000000");
    QTest::newRow("Fn") << QByteArray("0") << QByteArray("-10") << QByteArray("01000000");
    QTest::newRow("remap abc") << QByteArray("0") << QByteArray("abc") << QByteArray("00000000");
    QTest::newRow("macro") << QByteArray("1") << QByteArray("3") << QByteArray("10390600");
    QTest::newRow("combination no modifier") << QByteArray("2") << QByteArray("0,4") << QByteArray("13000400");
    QTest::newRow("combination one") << QByteArray("2") << QByteArray("2,38") << QByteArray("13e12600");
    QTest::newRow("combination two") << QByteArray("2") << QByteArray("5,4") << QByteArray("13e0e204");
    QTest::newRow("combination three") << QByteArray("2") << QByteArray("7,4") << QByteArray("13e0e204");
    QTest::newRow("combination 2,") << QByteArray("2") << QByteArray("2,") << QByteArray("13e10000");
    QTest::newRow("combination x,y") << QByteArray("2") << QByteArray("x,y") << QByteArray("13000000");
    const int media[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20, 0x00};
    for (int v = 0; v < 14; ++v)
        QTest::newRow(qPrintable(QString("media %1").arg(v))) << QByteArray("3") << QByteArray::number(v)
                                                             << QByteArray::number(0x07000000 | (media[v] << 16), 16).rightJustified(8, '0');
    const char *mouse[] = {"12000100", "12000400", "12000200", "12010100", "1201ff00", "12000800", "12001000", "12000000"};
    for (int v = 0; v < 8; ++v)
        QTest::newRow(qPrintable(QString("mouse %1").arg(v))) << QByteArray("4") << QByteArray::number(v) << QByteArray(mouse[v]);
    QTest::newRow("operate 5") << QByteArray("5") << QByteArray("4") << QByteArray("00000000");
    QTest::newRow("operate -1") << QByteArray("-1") << QByteArray("0") << QByteArray("00000000");
}

void TestOnboardDownload::keyItemBytes()
{
    QFETCH(QByteArray, operate);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, bytes);
    const customKeyInfo i = item("57", operate, value);
    QCOMPARE(onboardReports::keyCode(&i, 6).toHex(), bytes);
    QCOMPARE(onboardReports::keyCode(nullptr, 6).toHex(), QByteArray("00000000"));
}

void TestOnboardDownload::layerFraming_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<QList<int>>("lengths");
    QTest::newRow("6") << 6 << QList<int>({24});
    QTest::newRow("14") << 14 << QList<int>({56});
    QTest::newRow("28") << 28 << QList<int>({56, 56});
    QTest::newRow("132") << 132 << QList<int>({56, 56, 56, 56, 56, 56, 56, 56, 56, 24});
}

void TestOnboardDownload::layerFraming()
{
    QFETCH(int, positions);
    QFETCH(QList<int>, lengths);
    QByteArray bytes;
    for (int n = 0; n < 4 * positions; ++n)
        bytes += char(n + 1);
    const QList<QByteArray> reports = onboardReports::layerReports(1, bytes);
    QCOMPARE(reports.size(), lengths.size());
    for (int n = 0; n < reports.size(); ++n) {
        const QByteArray &r = reports.at(n);
        QCOMPARE(r.left(5), QByteArray::fromHex("01180100") + char(n));
        QCOMPARE(int(static_cast<unsigned char>(r[5])), lengths.at(n));
        QCOMPARE(r.mid(6, lengths.at(n)), bytes.mid(56 * n, lengths.at(n)));
        QCOMPARE(r.mid(6 + lengths.at(n)), QByteArray(58 - lengths.at(n), '\0'));
    }
}

// ---------------------------------------------------------------------------
// The download on the emulated keyboard

void TestOnboardDownload::downloadOrderAndSlots()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addMacro("1", 2);
    addMacro("2", 45);
    const std::string defaults = page.m_onboardFilePaths[1].toStdString();
    const std::string fn1 = page.m_onboardFilePaths[2].toStdString();
    // Default layer: F1 (position 1) and Q play macros; FN1 layer: A.
    for (const char *code : {"58", "20"}) {
        m_xml.DeleteKeyItem(defaults, "1", code);
        m_xml.AddKeyItem(defaults, "1", code, "K", "1", "3", "2", code == QByteArray("58") ? "1" : "2");
    }
    m_xml.AddKeyItem(fn1, "1", "4", "A", "1", "1", "1", "1");
    QSignalSpy finished(page.m_onboardDownload, SIGNAL(sigFinished(bool)));

    QTest::mouseClick(page.m_form->toolButton_OnboardDownload, Qt::LeftButton);
    QVERIFY(!page.m_form->toolButton_OnboardDownload->isEnabled());
    QVERIFY(!page.m_form->pushButton_AppMode->isEnabled());
    QVERIFY(!page.m_onboardPage->isEnabled());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(noticeText(page), QString("Download config successful"));
    QCOMPARE(page.m_form->label_LogMsg->text(), QString("Write Over"));
    QVERIFY(page.m_form->toolButton_OnboardDownload->isEnabled());

    const QList<Wire> writes = withoutResends(onboardWrites(loaded->bench.backend));
    QList<SoftKeyboardButCustom *> positions = page.m_onboardPage->getKeyButtonList();
    int at[3] = {-1, -1, -1};
    for (int n = 0; n < positions.size(); ++n) {
        const int code = positions.at(n)->getKeyDec();
        if (code == 58) at[0] = n;
        if (code == 20) at[1] = n;
        if (code == 4) at[2] = n;
    }
    QVERIFY(at[0] >= 0 && at[1] > at[0] && at[2] >= 0);
    QStringList expected;
    int slot = 0;
    for (int layer = 0; layer < 2; ++layer) {
        for (int report = 0; report < 10; ++report) {
            for (int key = 0; key < 3; ++key) {
                if ((key < 2) == (layer == 0) && at[key] / 14 == report) {
                    for (int c = 0; c < 5; ++c)
                        expected << QString("19:%1.%2").arg(slot).arg(c);
                    ++slot;
                }
            }
            expected << QString("18:%1.%2").arg(layer).arg(report);
        }
    }
    for (int free = 3; free < 10; ++free)
        for (int c = 0; c < 5; ++c)
            expected << QString("19:%1.%2").arg(free).arg(c);
    QCOMPARE(shape(writes), expected.join(' '));
    // F1 carries slot 0 at its place; the 45-event macro (slot 1) announces
    // 180 event bytes and runs on into chunk 3.
    const QByteArray f1Report = writes.at(expected.indexOf(QString("18:0.%1").arg(at[0] / 14))).bytes;
    QCOMPARE(f1Report.mid(6 + 4 * (at[0] % 14), 4).toHex(), QByteArray("103a0000"));
    const int slot1 = expected.indexOf("19:1.0");
    QCOMPARE(int(static_cast<unsigned char>(writes.at(slot1).bytes[6 + 3])), 180);
    QVERIFY(writes.at(slot1 + 3).bytes.mid(6, 58) != QByteArray(58, '\0'));
    // The cleared macroReports come 400 ms or more after the last layer report.
    const int lastLayer = expected.indexOf("18:1.9");
    QVERIFY2(writes.at(lastLayer + 1).ms - writes.at(lastLayer).ms >= 395,
             qPrintable(QString::number(writes.at(lastLayer + 1).ms - writes.at(lastLayer).ms)));
    QCOMPARE(writes.at(lastLayer + 1).bytes, hexReport("0119030000 3a"));
}

void TestOnboardDownload::acknowledgementPacing_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("dropped");
    QTest::newRow("late by 40 ms") << 40 << 0;
    QTest::newRow("one lost") << 0 << 1;
}

void TestOnboardDownload::acknowledgementPacing()
{
    QFETCH(int, delay);
    QFETCH(int, dropped);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    loaded->device->setAckDelayMs(0x19, delay);
    if (dropped)
        loaded->device->dropAcks(0x19, dropped);
    QSignalSpy finished(page.m_onboardDownload, SIGNAL(sigFinished(bool)));
    page.on_toolButton_OnboardDownload_clicked();
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.first().first().toBool(), true);
    QList<Wire> macroReports;
    for (const Wire &w : onboardWrites(loaded->bench.backend))
        if (static_cast<unsigned char>(w.bytes[1]) == 0x19)
            macroReports.append(w);
    QCOMPARE(macroReports.size(), 50 + dropped);
    if (dropped) {
        // The first report again about 100 ms later, then on.
        QCOMPARE(macroReports.at(1).bytes, macroReports.at(0).bytes);
        const qint64 gap = macroReports.at(1).ms - macroReports.at(0).ms;
        QVERIFY2(gap >= 90 && gap < 400, qPrintable(QString::number(gap)));
    } else {
        // Never before the acknowledgement; and as a rule right after it,
        // not at the 100 ms resend (no resend: the count above is exact). A
        // single late gap on a busy machine is the machine, so the rule is
        // checked on the median.
        QList<qint64> gaps;
        for (int n = 1; n < macroReports.size(); ++n) {
            const qint64 gap = macroReports.at(n).ms - macroReports.at(n - 1).ms;
            QVERIFY2(gap >= 35, qPrintable(QString("%1 at %2").arg(gap).arg(n)));
            gaps << gap;
        }
        std::sort(gaps.begin(), gaps.end());
        QVERIFY2(gaps.at(gaps.size() / 2) < 95, qPrintable(QString::number(gaps.at(gaps.size() / 2))));
    }
}

void TestOnboardDownload::silentKeyboardFails()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    loaded->device->dropAcks(0x19, -1);
    QSignalSpy finished(page.m_onboardDownload, SIGNAL(sigFinished(bool)));
    page.on_toolButton_OnboardDownload_clicked();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(page.m_form->label_LogMsg->text(), QString("Onboard Download [Failed]"));
    QCOMPARE(noticeText(page), QString("Download config failed, Please try again"));
    QTest::qWait(300);
    const QList<Wire> writes = onboardWrites(loaded->bench.backend);
    // 20 layer reports, the first slot report and its three resends.
    QCOMPARE(writes.size(), 24);
    for (int n = 21; n < 24; ++n)
        QCOMPARE(writes.at(n).bytes, writes.at(20).bytes);
    QVERIFY(page.m_form->toolButton_OnboardDownload->isEnabled());
}

void TestOnboardDownload::lastAcknowledgementLost_data()
{
    QTest::addColumn<int>("lost");
    QTest::addColumn<bool>("succeeded");
    QTest::newRow("once") << 1 << true;
    QTest::newRow("every time") << -1 << false;
}

// The keyboard takes the last macro report but its acknowledgement goes
// missing: the report goes again after about 100 ms, and the download only
// counts as done once an acknowledgement for it comes.
void TestOnboardDownload::lastAcknowledgementLost()
{
    QFETCH(int, lost);
    QFETCH(bool, succeeded);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    // No macro keys: ten cleared slots of five reports each.
    loaded->device->dropAcks(0x19, lost, 49);
    QSignalSpy finished(page.m_onboardDownload, SIGNAL(sigFinished(bool)));
    page.on_toolButton_OnboardDownload_clicked();
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.first().first().toBool(), succeeded);
    QTest::qWait(300);
    QList<Wire> macroReports;
    for (const Wire &w : onboardWrites(loaded->bench.backend))
        if (static_cast<unsigned char>(w.bytes[1]) == 0x19)
            macroReports.append(w);
    const int resends = succeeded ? 1 : DOnboardDownload::resendLimit;
    QCOMPARE(macroReports.size(), 50 + resends);
    QCOMPARE(macroReports.at(49).bytes, hexReport("0119090004 18"));
    for (int n = 50; n < macroReports.size(); ++n) {
        QCOMPARE(macroReports.at(n).bytes, macroReports.at(49).bytes);
        // Times of the writes: the wait (a coarse timer, which may end 5 %
        // early) starts at the hand-over to the transport, and on a loaded
        // machine the write before may lag its hand-over by some ms.
        const qint64 gap = macroReports.at(n).ms - macroReports.at(n - 1).ms;
        QVERIFY2(gap >= 80 && gap < 400, qPrintable(QString::number(gap)));
    }
    QCOMPARE(page.m_form->label_LogMsg->text(), QString(succeeded ? "Write Over" : "Onboard Download [Failed]"));
    QCOMPARE(noticeText(page), QString(succeeded ? "Download config successful"
                                                 : "Download config failed, Please try again"));
}

void TestOnboardDownload::refusedBeforeAnyReport_data()
{
    QTest::addColumn<int>("macroKeys");
    QTest::addColumn<int>("events");
    QTest::addColumn<QString>("toast");
    QTest::newRow("63 events") << 1 << 63 << "Macro too long for the keyboard";
    QTest::newRow("eleven macro keys") << 11 << 2 << "At most 10 macro keys";
}

void TestOnboardDownload::refusedBeforeAnyReport()
{
    QFETCH(int, macroKeys);
    QFETCH(int, events);
    QFETCH(QString, toast);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addMacro("1", events);
    const std::string defaults = page.m_onboardFilePaths[1].toStdString();
    const int codes[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int n = 0; n < macroKeys; ++n) {
        const QByteArray code = QByteArray::number(codes[n]);
        m_xml.DeleteKeyItem(defaults, "1", code.constData());
        m_xml.AddKeyItem(defaults, "1", code.constData(), "K", "1", "1", "1", "1");
    }
    page.on_toolButton_OnboardDownload_clicked();
    QCOMPARE(noticeText(page), toast);
    QTest::qWait(200);
    QVERIFY(onboardWrites(loaded->bench.backend).isEmpty());
    QVERIFY(page.m_form->toolButton_OnboardDownload->isEnabled());
}

void TestOnboardDownload::unplugEndsAsFailed_data()
{
    QTest::addColumn<bool>("removalApplied");
    QTest::newRow("transport loses the keyboard") << false;
    QTest::newRow("keyboard taken off the list") << true;
}

// The keyboard pulled out in the middle of the slot reports: the download
// ends as failed, says so, and nothing more is sent; taken off the list,
// the page ends the download before the acknowledgement wait could.
void TestOnboardDownload::unplugEndsAsFailed()
{
    QFETCH(bool, removalApplied);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    loaded->device->setAckDelayMs(0x19, 30);
    QSignalSpy finished(page.m_onboardDownload, SIGNAL(sigFinished(bool)));
    page.on_toolButton_OnboardDownload_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(onboardWrites(loaded->bench.backend).size() > 22, 5000);
    loaded->device->unplug();
    const int sentBefore = onboardWrites(loaded->bench.backend).size();
    if (removalApplied) {
        if (!page.setDeviceList(loaded->bench.plugged()))
            page.updateDeviceConnection(false, QStringLiteral("hidPath"));
        QCOMPARE(finished.count(), 1);
    } else {
        QVERIFY(finished.wait(10000));
    }
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(noticeText(page), QString("Download config failed, Please try again"));
    QVERIFY(page.findChild<CbNotice *>()->isVisible());
    QCOMPARE(page.m_form->label_LogMsg->text(), QString("Onboard Download [Failed]"));
    QVERIFY(!page.m_onboardDownload->isRunning());
    QTest::qWait(300);
    QCOMPARE(onboardWrites(loaded->bench.backend).size(), sentBefore);
}

void TestOnboardDownload::passedOnOnlyWhole_data()
{
    QTest::addColumn<QString>("action"); // "export" or "download"
    // The FN1 layer's file can still not be replaced when the user acts.
    QTest::addColumn<bool>("stillFails");
    for (const char *action : {"export", "download"}) {
        QTest::addRow("%s, the layer still not replaced", action) << action << true;
        QTest::addRow("%s, the layer replaced by then", action) << action << false;
    }
}

// The FN1 key set while the FN1 layer could not be replaced: the Default
// layer has it, the FN1 layer's rename is owed. What is exported or sent
// to the keyboard is the user's last change whole: the owed rename is made
// first, and where it still fails nothing goes out, and the user hears
// which file and why, until the group is whole.
void TestOnboardDownload::passedOnOnlyWhole()
{
    QFETCH(QString, action);
    QFETCH(bool, stillFails);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    // The window's notice, as the main window passes the page's texts on.
    QWidget window;
    DSaveFailureNotice notice(&window);
    connect(&page, &DDevicePage::sigTellUser, &notice, &DSaveFailureNotice::tellUntilSeen);
    connect(&page, &DDevicePage::sigTellWhileOwed, &notice, &DSaveFailureNotice::tellWhileOwed);
    QSignalSpy told(&page, &DDevicePage::sigTellWhileOwed);
    setFn1KeyWhileItsLayerFails(page);
    QCOMPARE(noticeText(page), DSaveOutcome::partlySavedText());
    if (!stillFails)
        g_failRenameOf.clear();
    told.clear();

    QTemporaryDir out;
    ScriptedDialogProvider dialogs;
    dialogs.answerPath(out.path());
    QSignalSpy finished(page.m_onboardDownload, SIGNAL(sigFinished(bool)));
    const auto act = [&] { passOn(page, action); };
    act();
    g_failRenameOf.clear();

    const QString exported = out.path() + "/" + DOnboardConfigs::exportFileName(page.m_onboardConfigs->currentName());
    if (stillFails) {
        QCOMPARE(noticeText(page), QString(action == "export" ? "Export profile failed"
                                                              : "Download config failed, Please try again"));
        const QString refused = refusedText(page, action);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first(), QVariantList({refused, page.m_onboardFilePaths[2]}));
        QVERIFY(notice.lastingNotice()->texts().contains(refused));
        QVERIFY(!QFileInfo::exists(exported));
        QTest::qWait(200);
        QVERIFY(onboardWrites(loaded->bench.backend).isEmpty());
        QVERIFY(page.m_form->toolButton_OnboardDownload->isEnabled());
        // Once the file can be replaced the action goes through, and the
        // group is finished: what was said of it, and of the refusal, is
        // no longer true.
        finished.clear();
        act();
        if (action == "download") {
            QVERIFY(finished.wait(15000));
            QVERIFY(finished.first().first().toBool());
        }
        QVERIFY(QFileInfo::exists(exported) || action == "download");
        QVERIFY(AtomicFileWriter::owedGroups().empty());
        QTRY_COMPARE(notice.lastingNotice()->texts(), QStringList());
        QVERIFY(!notice.lastingNotice()->isVisibleTo(&window));
        return;
    }
    QCOMPARE(told.size(), 0);
    if (action == "export") {
        QCOMPARE(noticeText(page), QString("Export profile successful"));
        // The Default layer's configuration, then the FN1 layer's.
        const xmlInterface::NodeList nodes = m_xml.SelectAllNodes(exported.toStdString());
        QCOMPARE(int(nodes.size()), 2);
        for (const auto &node : nodes) {
            const QStringList items = itemsOf(m_xml, exported, std::stoi(node.first));
            QVERIFY2(items.contains("57 0 -20"), qPrintable(items.join(", ")));
        }
    } else {
        QVERIFY(finished.wait(15000));
        QVERIFY(finished.first().first().toBool());
    }
    // Whole on disk too, nothing left waiting.
    for (int file : {1, 2})
        QVERIFY(itemsOf(m_xml, page.m_onboardFilePaths[file], 1).contains("57 0 -20"));
    QCOMPARE(QDir(QFileInfo(page.m_onboardFilePaths[0]).path()).entryList(QDir::Hidden | QDir::Files).filter(".tmp-"),
             QStringList());
}

// The FN1 key set while the FN1 layer could not be replaced, the notice of
// it closed; then the key emptied on the Default layer. That save is
// refused, as the FN1 layer's owed rename fails again: the user hears of
// the file whose rename failed, and its reason, not of the Default layer,
// which could be written.
void TestOnboardDownload::refusedSaveNamesTheFileThatWaits()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    QWidget window;
    DSaveFailureNotice notice(&window);
    setFn1KeyWhileItsLayerFails(page);
    QCOMPARE(noticeText(page), DSaveOutcome::partlySavedText());
    QTRY_VERIFY(!notice.lastingNotice()->texts().isEmpty());
    notice.lastingNotice()->closeNotice();
    const QByteArray defaultLayer = readWholeFile(page.m_onboardFilePaths[1]);

    page.m_onboardKeyEditor->onEmptyForKey();
    QCOMPARE(noticeText(page), DSaveOutcome::failureText());
    QCOMPARE(readWholeFile(page.m_onboardFilePaths[1]), defaultLayer);
    QTRY_COMPARE(notice.lastingNotice()->texts(),
                 QStringList{DSaveOutcome::notSavedText({page.m_onboardFilePaths[2]},
                                                       QString::fromLocal8Bit(std::strerror(EPERM)))});
}

void TestOnboardDownload::refusalReachesTheWindowsNotice_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("export") << "export";
    QTest::newRow("download") << "download";
}

// The refusal of an export or download for an owed rename, told by the
// page, stays in the notice of the window the page is in, as the main
// window wires them: the toast alone is gone before its line is read.
void TestOnboardDownload::refusalReachesTheWindowsNotice()
{
    QFETCH(QString, action);
    // A first start of the window turns starting with the system on: its
    // entry goes in a home of the test's own.
    QTemporaryDir config;
    const bool configHomeSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    auto restoreConfigHome = qScopeGuard([&] {
        if (configHomeSet)
            qputenv("XDG_CONFIG_HOME", configHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    });
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    Bench bench;
    bench.add("VR43RGB")->setSerial(kSerial);
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DDevicePage &page = *window.devicePage();
    QCOMPARE(page.getHidList().size(), 1);
    page.onCurIndexChangedSelMode(1);
    setFn1KeyWhileItsLayerFails(page);

    QTemporaryDir out;
    ScriptedDialogProvider dialogs;
    dialogs.answerPath(out.path());
    passOn(page, action);
    g_failRenameOf.clear();
    const QString refused = refusedText(page, action);
    CbLastingNotice *notice = window.findChild<DSaveFailureNotice *>()->lastingNotice();
    QVERIFY2(notice->texts().contains(refused), qPrintable(notice->texts().join(" | ")));
    QVERIFY(notice->isVisible());
}

QTEST_MAIN(TestOnboardDownload)
#include "tst_onboarddownload.moc"
