/*
 * Drives DDevicePage through first and repeated loads of emulated keyboards and mice, and checks
 * what reaches disk and screen. Each case starts from an emptied test-mode user folder, builds a
 * Bench with one or two devices under fixed serials, and hands the page the shared macro path and
 * xmlInterface. setDeviceList then writes or reads the profile at model/serial/zandroProFile.xml.
 * Some cases switch devices through sigHomePageDeviceItemClicked, or call the slot onInitLoadHid
 * by name to reload after the serial changes. The Bench is always declared before the page, so it
 * is destroyed after it.
 */
#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"
#include "deviceform/markingTranslator.h"
#include "devicepage/deviceLoadFixture.h"
#include "devicepage/emulatedDevices.h"
#include "devicepage/pageChild.h"
#include "lighting/lightDealMain.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DDevicePageTheme.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// 32 characters; the improper-serial rows step one character below and one above this length.
const char *const kSerialB = "Zz9Yy8Xx7Ww6Vv5Uu4Tt3Ss2Rr1Qq0Pp";

QString profileFileOf(const QString &model, const QString &serial)
{
    // Spells out the folder layout the page must use; cases compare it with getProfileFilePath, so
    // the two have to agree.
    return userConfigDir() + "/" + model + "/" + serial + "/zandroProFile.xml";
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, so later compares fail instead of
    // crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The profile every new device starts with, as the store writes it.
QByteArray lightItems()
{
    QByteArray text;
    for (int zone = 0; zone < 3; ++zone) {
        // Builds light zones 0 to 2, and only zone 0 carries the open and synchronize attributes.
        // The literal LINK marks where each tag closes: keyboards drop it, and mice turn it into
        // an attribute, so zone 1 becomes <light1 usingIndex="2" linkStatus="0">.
        text += QByteArray("        <light") + QByteArray::number(zone) + " usingIndex=\"2\"";
        if (zone == 0)
            text += " ledOpenOrClose=\"0\" SynchronizeStatus=\"0\"";
        text += "LINK>\n";
        text += "            <item ledKeyboardOrSide=\"" + QByteArray::number(zone)
            + "\" ledType=\"2\" ledBrightness=\"3\" ledSpeed=\"3\" ledModeR=\"255\" ledModeG=\"0\" "
              "ledModeB=\"0\" ledBgR=\"0\" ledBgG=\"0\" ledBgB=\"0\" ledDirection=\"0\" ledModeType=\"1\" "
              "ledOpenOrClose=\"0\" ledUpdate=\"0\" />\n";
        text += "        </light" + QByteArray::number(zone) + ">\n";
    }
    return text;
}

} // namespace

class TestDeviceLoad : public QObject, protected DevicePageFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpFixture(); }
    void init() { clearProfiles(); }

    // Load.
    void firstKeyboardLoad();
    void firstMouseLoad();
    void secondLoadWritesNothing_data();
    void secondLoadWritesNothing();
    void sameModelSeparateFolders();
    void keyPressAfterItsViewWent();
    void linkReadsTheLoadedFile();
    void improperSerialLoadsNothing_data();
    void improperSerialLoadsNothing();
    void onboardControls_data();
    void onboardControls();
    void lightOffPicture();
};

void TestDeviceLoad::firstKeyboardLoad()
{
    Bench bench;
    bench.add("VR43RGB")->setSerial(kSerialA);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));

    const QString file = profileFileOf("VR43RGB", kSerialA);
    QCOMPARE(page.getProfileFilePath(), file);
    const QByteArray text = readFile(file);
    // For a keyboard every LINK goes, so each zone tag closes right after its attributes. Only the
    // head through the light zones is compared exactly; the rest is checked by fragments.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                            "<Parameters profileIndex=\"1\">\n"
                            "    <config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
        + QByteArray(lightItems()).replace("LINK", "");
    QVERIFY2(text.startsWith(head), text.constData());
    QVERIFY(text.contains("        <customColor />\n        <customLight>\n"));
    QVERIFY(text.contains("        <dpi />\n"));
    QCOMPARE(text.count("<config "), 1);
    QVERIFY(text.endsWith("        <bindMacro />\n    </config>\n</Parameters>\n"));
    QVERIFY(text.contains("<Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />"));

    // The five layouts: two in use with their keys, three empty.
    std::list<customLedInfo> layouts;
    // Each layout is rendered as index, name, using flag and usingFlagIndex. Only layouts 0 and 1
    // are in use.
    m_xml.GetCustomLeds(file.toStdString(), "1", &layouts);
    QStringList shown;
    for (const customLedInfo &led : layouts)
        shown << QString("%1 %2 %3 %4").arg(fixedTextRead(led.index), fixedTextRead(led.name),
                                            fixedTextRead(led.isUsing)).arg(led.usingFlagIndex);
    QCOMPARE(shown, QStringList({"0 Alphabets Using 0", "1 WASD+Arrows Using 1", "2 Custom 3 UnUsing -1",
                                 "3 Custom 4 UnUsing -1", "4 Custom 5 UnUsing -1"}));
    // Layout 0 holds the keys of the resource's first layout, every value as it stands there.
    QTemporaryDir folder;
    const QString resource = folder.path() + "/defaults.xml";
    // The default layouts are read from a copy of the resource in a temporary folder, through the
    // same xmlInterface that reads the profile.
    QVERIFY(QFile::copy(":/images/configDir/customLightDefaultConfig.xml", resource));
    auto describe = [](const customLightItemInfo &key) {
        return QString("%1 %2 %3,%4 %5,%6,%7 %8")
            .arg(fixedTextRead(key.keyCode), fixedTextRead(key.codeName))
            .arg(key.indexX)
            .arg(key.indexY)
            .arg(key.colorR)
            .arg(key.colorG)
            .arg(key.colorB)
            .arg(key.transparentNum);
    };
    QStringList names[2];
    for (int led = 0; led < 2; ++led) {
        const QByteArray index = QByteArray::number(led);
        std::list<customLightItemInfo> defaults;
        m_xml.GetDefaultCustomLightItems(resource.toStdString(), index.constData(), &defaults);
        std::list<customLightItemInfo> keys;
        m_xml.GetCustomLightItems(file.toStdString(), "1", index.constData(), &keys);
        QCOMPARE(keys.size(), defaults.size());
        // Keys are compared pair by pair, so the profile must hold the defaults in the resource's
        // order with every field equal, not just the same set of keys.
        for (auto a = keys.begin(), b = defaults.begin(); a != keys.end(); ++a, ++b) {
            QCOMPARE(describe(*a), describe(*b));
            names[led] << fixedTextRead(a->codeName);
        }
    }
    // Layout 0 is checked by its first three names and at least 33 keys, and layout 1 by its whole
    // eight-key list.
    QCOMPARE(names[0].mid(0, 3), QStringList({"Q", "W", "E"}));
    QVERIFY(names[0].size() >= 33);
    QCOMPARE(names[1], QStringList({"W", "A", "S", "D", "Up", "Left", "Down", "Right"}));
    std::list<customLightItemInfo> keys;
    // Layouts 2 to 4 exist but hold no keys.
    for (int led = 2; led < 5; ++led) {
        keys.clear();
        m_xml.GetCustomLightItems(file.toStdString(), "1", QByteArray::number(led).constData(), &keys);
        QVERIFY(keys.empty());
    }

    auto *label = page.findChild<QLabel *>("label_currentProfileName");
    QCOMPARE(label->text(), QString("Profile1"));
    QCOMPARE(page.getProfileIndex(), 1);
    QCOMPARE(page.m_profileName, QString("Profile1"));
    QCOMPARE(page.m_profileIndexText, QString("1"));
    // The load ends on the key view with the custom key list.
    QCOMPARE(page.m_mainViewIndex, 0);
    QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), QString("page_CustomKey"));
    // The load also leaves the page in application mode, not on-board mode.
    QVERIFY(page.findChild<QPushButton *>("pushButton_AppMode")->isChecked());
}

void TestDeviceLoad::firstMouseLoad()
{
    Bench bench;
    bench.add("MQ70")->setSerial(kSerialB);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));

    // For a mouse the whole file is compared byte for byte. Zone 0 gets no linkStatus, while zones
    // 1 and 2 get linkStatus="0". There are six DPI stages with stage 3 in use, and feature1 is 2
    // where the keyboard writes 0.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
        "<Parameters profileIndex=\"1\">\n"
        "    <config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
        + QByteArray(lightItems())
              .replace("<light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\"LINK>",
                       "<light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\">")
              .replace("LINK", " linkStatus=\"0\"")
        + "        <customColor />\n"
          "        <customLight />\n"
          "        <ribbon />\n"
          "        <onboardBinding />\n"
          "        <macro />\n"
          "        <dpi usingIndex=\"3\">\n"
          "            <item index=\"1\" selectStatus=\"1\" isXY=\"0\" dpiX=\"800\" dpiY=\"800\" dpiColorR=\"255\" dpiColorG=\"0\" dpiColorB=\"0\" />\n"
          "            <item index=\"2\" selectStatus=\"1\" isXY=\"0\" dpiX=\"1500\" dpiY=\"1500\" dpiColorR=\"255\" dpiColorG=\"255\" dpiColorB=\"0\" />\n"
          "            <item index=\"3\" selectStatus=\"1\" isXY=\"0\" dpiX=\"2200\" dpiY=\"2200\" dpiColorR=\"0\" dpiColorG=\"255\" dpiColorB=\"0\" />\n"
          "            <item index=\"4\" selectStatus=\"1\" isXY=\"0\" dpiX=\"2900\" dpiY=\"2900\" dpiColorR=\"0\" dpiColorG=\"255\" dpiColorB=\"255\" />\n"
          "            <item index=\"5\" selectStatus=\"1\" isXY=\"0\" dpiX=\"3600\" dpiY=\"3600\" dpiColorR=\"0\" dpiColorG=\"0\" dpiColorB=\"255\" />\n"
          "            <item index=\"6\" selectStatus=\"1\" isXY=\"0\" dpiX=\"600\" dpiY=\"600\" dpiColorR=\"128\" dpiColorG=\"0\" dpiColorB=\"255\" />\n"
          "        </dpi>\n"
          "        <function>\n"
          "            <Setting feature1=\"2\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
          "        </function>\n"
          "        <bindMacro />\n"
          "    </config>\n"
          "</Parameters>\n";
    QCOMPARE(readFile(profileFileOf("MQ70", kSerialB)), expected);
    QCOMPARE(page.findChild<QLabel *>("label_currentProfileName")->text(), QString("Profile1"));
    QVERIFY(page.m_mouseLightReady);
    // A mouse load ends on the DPI page of the tool stack, with its light view ready.
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_MouseDpiConfig"));
}

void TestDeviceLoad::secondLoadWritesNothing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("kind");
    QTest::newRow("keyboard") << "VR43RGB" << 0;
    QTest::newRow("mouse") << "MQ70" << 1;
}

// A device seen before keeps its file as it is, and its stored profile is
// the one loaded.
void TestDeviceLoad::secondLoadWritesNothing()
{
    QFETCH(QString, model);
    QFETCH(int, kind);
    const QString file = profileFileOf(model, kSerialA);
    QDir().mkpath(QFileInfo(file).path());
    const std::string path = file.toStdString();
    // The file is built by hand with profiles 1 and 3 and profile 3 selected. A load that fell
    // back to defaults would change the bytes and show profile 1.
    m_xml.CreateXmlFile(path);
    m_xml.AddConfigNode(path, "1", "Profile1", "", "", kind);
    m_xml.AddConfigNode(path, "3", "Games", "", "", kind);
    // Gives profile 3 light type 5, which the page must then report as its keyboard or mouse light
    // type.
    m_xml.SetLightUsingIndex(path, "3", 0, 5);
    m_xml.SetProfileIndex(path, 3);
    const QByteArray before = readFile(file);
    const QDateTime written = QFileInfo(file).lastModified();
    // The wait lets any write during the load move the modification time past the recorded one, so
    // even a rewrite with identical bytes is seen.
    QTest::qWait(20);

    Bench bench;
    bench.add(model)->setSerial(kSerialA);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));

    QCOMPARE(readFile(file), before);
    QCOMPARE(QFileInfo(file).lastModified(), written);
    QCOMPARE(page.getProfileIndex(), 3);
    QCOMPARE(page.findChild<QLabel *>("label_currentProfileName")->text(), QString("Games"));
    // The stored profile reaches the link, which answers key reports from it,
    // and the views that read and write it.
    QCOMPARE(page.getCurrentLink()->currentProfileIndex(), 3);
    // A keyboard passes the profile to its performance page; a mouse passes it to its config,
    // performance and light views.
    if (kind == 0) {
        QCOMPARE(page.m_keyboardLightType, 5);
        QCOMPARE(page.m_performancePage->getProfileIndex(), 3);
    } else {
        QCOMPARE(page.m_mouseAroundLightType, 5);
        QCOMPARE(page.m_mouseConfigView->getProfileIndex(), 3);
        QCOMPARE(page.m_mousePerformanceView->getProfileIndex(), 3);
        QCOMPARE(page.m_mouseLightPage->getProfileIndex(), 3);
    }
}

void TestDeviceLoad::sameModelSeparateFolders()
{
    Bench bench;
    bench.add("VR43RGB")->setSerial(kSerialA);
    // Two devices of one model. The page loads only the first listed, so only the first serial
    // gets a folder until the second is picked.
    HidEmuDevice *second = bench.add("VR43RGB");
    second->setSerial(kSerialB);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));
    QVERIFY(QFileInfo(profileFileOf("VR43RGB", kSerialA)).isFile());
    QVERIFY(!QFileInfo(profileFileOf("VR43RGB", kSerialB)).exists());

    // The home page's click signal, carrying the second device's path, switches the page to that
    // device, which writes its own file under its serial.
    emit page.sigHomePageDeviceItemClicked(HidEmuBackend::pathOf(second));
    QCOMPARE(page.getProfileFilePath(), profileFileOf("VR43RGB", kSerialB));
    QVERIFY(QFileInfo(profileFileOf("VR43RGB", kSerialB)).isFile());
    // Both serials end up as sibling folders under the one model folder, listed in name order.
    QCOMPARE(QDir(userConfigDir() + "/VR43RGB").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({kSerialA, kSerialB}));
}

// A keyboard whose on-screen view was taken down (the page shows the other
// keyboard) still lights its key presses at their places in the matrix: its
// link keeps where each key sits, not the caps of a view that has gone.
void TestDeviceLoad::keyPressAfterItsViewWent()
{
    Bench bench;
    HidEmuDevice *first = bench.add("VR43RGB");
    first->setSerial(kSerialA);
    HidEmuDevice *second = bench.add("VR43RGB");
    second->setSerial(kSerialB);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));
    DDeviceKeyboardLink *firstLink = page.getCurrentLink();
    // QTRY_VERIFY runs the event loop until the first link reports the device ready, before its
    // light type is set.
    QTRY_VERIFY(firstLink->isDeviceReady());
    firstLink->setKeyboardLightType(6); // Reactive

    emit page.sigHomePageDeviceItemClicked(HidEmuBackend::pathOf(second));
    QVERIFY(page.getCurrentLink() != firstLink);
    // The key-step handler must still run after the switch, so it handles the first device's
    // report.
    QVERIFY(page.m_lightDealMain->isKeyStepRunning());
    // The same model: key A sits where the new view has its cap.
    const keyboardButCustom *cap = page.m_keyboardView->getKeyButtonMap().value(4);
    QVERIFY(cap);
    // The report comes from the first device, whose view was replaced. Its pressed row and column
    // must match the new view's cap for the same code.
    first->inject(HidEmuDevice::keyReport(0, {4}));
    QTRY_COMPARE(page.m_lightDealMain->state().pressedRow, cap->getRow());
    QCOMPARE(page.m_lightDealMain->state().pressedColumn, cap->getColumn());
}

// A serial that arrives after the link was made (a slow device, or one
// that was given a new serial) still reaches the link: it answers key
// reports from the file the load wrote, not from a folder of the old serial.
void TestDeviceLoad::linkReadsTheLoadedFile()
{
    Bench bench;
    bench.add("VR43RGB")->setSerial(kSerialA);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));
    DDeviceKeyboardLink *link = page.getCurrentLink();
    QCOMPARE(QString::fromStdString(link->profilePath()), profileFileOf("VR43RGB", kSerialA));

    page.getCurrentHid()->setDeviceSN(kSerialB);
    // invokeMethod returns false when no slot of that name and signature exists, which fails the
    // case instead of silently skipping the reload.
    QVERIFY(QMetaObject::invokeMethod(&page, "onInitLoadHid", Q_ARG(QString, "VR43RGB"), Q_ARG(int, 2)));
    QCOMPARE(page.getProfileFilePath(), profileFileOf("VR43RGB", kSerialB));
    // The link made before the reload must follow the page to the new file rather than keep the
    // path it was created with.
    QCOMPARE(QString::fromStdString(link->profilePath()), page.getProfileFilePath());
}

void TestDeviceLoad::improperSerialLoadsNothing_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("model");
    const QString vr43 = "VR43RGB";
    // Each row breaks one rule. The serial rows vary length, path parts, separators and non-ASCII
    // letters. The last two rows keep a proper serial and break the model code instead.
    QTest::newRow("empty") << QString() << vr43;
    QTest::newRow("31 characters") << QString(kSerialB).left(31) << vr43;
    QTest::newRow("33 characters") << QString(kSerialB) + "Q" << vr43;
    QTest::newRow("path climb") << "../../../../x/../../..//evil/../Q" << vr43;
    QTest::newRow("separator") << "AAAAAAAAAAAAAAAA/BBBBBBBBBBBBBBB" << vr43;
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\xc3\xa9") << vr43;
    QTest::newRow("model code climbing out") << QString(kSerialA) << "../../evil";
    QTest::newRow("empty model code") << QString(kSerialA) << QString();
}

// The serial and the model code name folders: a load on anything but a
// proper serial and a plain model code writes nothing anywhere, and the page
// then asks for an open device.
void TestDeviceLoad::improperSerialLoadsNothing()
{
    QFETCH(QString, serial);
    QFETCH(QString, model);
    Bench bench;
    bench.add("VR43RGB")->setSerial(kSerialA);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));
    // Empties the folder written by the first, proper load, so any entry found afterwards can only
    // come from the improper reload.
    QDir(userConfigDir()).removeRecursively();
    QDir().mkpath(userConfigDir());

    page.getCurrentHid()->setDeviceSN(serial);
    QVERIFY(QMetaObject::invokeMethod(&page, "onInitLoadHid", Q_ARG(QString, model), Q_ARG(int, 2)));
    // On refusal the page drops its current device and that device's serial.
    QVERIFY(!page.getCurrentHid());
    QVERIFY(page.m_currentDeviceSnInfo.isEmpty());
    QCOMPARE(QDir(userConfigDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    // The model-folder check is waived for VR43RGB and the empty code. The empty code names the
    // user folder itself, which exists, and the VR43RGB folder is already ruled out by the empty
    // listing. For "../../evil" the path lies outside the user folder, so it needs its own check.
    QVERIFY(!QFileInfo(userConfigDir() + "/" + model).exists() || model == "VR43RGB" || model.isEmpty());
    QVERIFY(!QFileInfo(userConfigDir() + "/" + model + "/" + serial).exists());

    const QString stack = currentPage(page, "stackedWidget_CustomAll");
    page.findChild<QPushButton *>("pushButton_Led")->click();
    // With no open device the LED button only shows this toast, centred on getNoticePoint, and
    // leaves the stack on its page.
    QCOMPARE(noticeText(page), QString("Please open hid first!"));
    auto *notice = page.findChild<CbNotice *>();
    QCOMPARE(QPoint(notice->x() + notice->width() / 2, notice->y() + notice->height() / 2),
             page.getNoticePoint());
    QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), stack);
}

void TestDeviceLoad::onboardControls_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("frameShown");
    QTest::addColumn<bool>("resetInOnboardMode");
    // QL7730VRGB is the only row whose factory reset appears in on-board mode, and the mouse row
    // has no mode frame at all.
    QTest::newRow("factory reset model") << "QL7730VRGB" << true << true;
    QTest::newRow("mode choice") << "VR43RGB" << true << false;
    QTest::newRow("mouse") << "MQ70" << false << false;
}

// What the user can see and reach: both mode buttons on every on-board
// model, and the factory reset, in on-board mode, on the one model that has
// it.
void TestDeviceLoad::onboardControls()
{
    QFETCH(QString, model);
    QFETCH(bool, frameShown);
    QFETCH(bool, resetInOnboardMode);
    Bench bench;
    bench.add(model)->setSerial(kSerialA);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    // The page is shown at window size because isVisible is true only when every ancestor is
    // shown, so the visibility checks below would fail on a hidden page.
    page.resize(1200, 790);
    page.show();
    QVERIFY(page.setDeviceList(bench.plugged()));
    QCOMPARE(page.findChild<QWidget *>("frame_HidDeviceTypeChang")->isVisible(), frameShown);
    // For the mouse the frame is hidden, so there are no mode buttons to try.
    if (!frameShown)
        return;
    auto *appMode = page.findChild<QPushButton *>("pushButton_AppMode");
    auto *onboardMode = page.findChild<QPushButton *>("pushButton_OnboardMode");
    auto *reset = page.findChild<QWidget *>("toolButton_RestoreFactorySettings");
    QVERIFY(appMode->isVisible());
    QVERIFY(onboardMode->isVisible());
    QVERIFY(!reset->isVisible());

    QTest::mouseClick(onboardMode, Qt::LeftButton);
    // The on-board button sets m_onboardStatus to 1, and the application button sets it back to 0
    // and hides the reset again.
    QCOMPARE(page.m_onboardStatus, 1);
    QCOMPARE(reset->isVisible(), resetInOnboardMode);
    QVERIFY(appMode->isVisible());
    QTest::mouseClick(appMode, Qt::LeftButton);
    QCOMPARE(page.m_onboardStatus, 0);
    QVERIFY(!reset->isVisible());
}

void TestDeviceLoad::lightOffPicture()
{
    const QString file = profileFileOf("VR43RGB", kSerialA);
    {
        Bench bench;
        bench.add("VR43RGB")->setSerial(kSerialA);
        DDevicePage page;
        page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
        QVERIFY(page.setDeviceList(bench.plugged()));
        QCOMPARE(page.findChild<QPushButton *>("pushButton_LightOnOff")->styleSheet(),
                 QString("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}"));
    }
    // With profile 1's light open status set to 1, the reload is expected to show the off picture
    // and a checked synchronize box.
    m_xml.SetLightOpenStatus(file.toStdString(), "1", 1);
    m_xml.SetSynchronizeStatus(file.toStdString(), "1", 1);
    Bench bench;
    bench.add("VR43RGB")->setSerial(kSerialA);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));
    QCOMPARE(page.findChild<QPushButton *>("pushButton_LightOnOff")->styleSheet(),
             QString("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}"));
    QVERIFY(page.findChild<QAbstractButton *>("checkBox_LightSynchronize")->isChecked());
}

QTEST_MAIN(TestDeviceLoad)
#include "tst_deviceload.moc"
