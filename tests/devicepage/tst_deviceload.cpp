#include "app/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"
#include "deviceform/markingTranslator.h"
#include "devicepage/emulatedDevices.h"
#include "devicepage/pageChild.h"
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

const char *const kSerialA = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";
const char *const kSerialB = "Zz9Yy8Xx7Ww6Vv5Uu4Tt3Ss2Rr1Qq0Pp";

QString userConfigDir()
{
    return DDataManager::getInstance()->getUserConfigDir();
}

QString profileFileOf(const QString &model, const QString &serial)
{
    return userConfigDir() + "/" + model + "/" + serial + "/zandroProFile.xml";
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The profile every new device starts with, as the store writes it.
QByteArray lightItems()
{
    QByteArray text;
    for (int zone = 0; zone < 3; ++zone) {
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

QString noticeText(const DDevicePage &page)
{
    auto *notice = page.findChild<CbNotice *>();
    return notice ? notice->getNoticeText() : QString();
}

QString currentPage(const DDevicePage &page, const char *stack)
{
    return page.findChild<QStackedWidget *>(stack)->currentWidget()->objectName();
}

} // namespace

class TestDeviceLoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // Load.
    void firstKeyboardLoad();
    void firstMouseLoad();
    void secondLoadWritesNothing_data();
    void secondLoadWritesNothing();
    void sameModelSeparateFolders();
    void linkReadsTheLoadedFile();
    void improperSerialLoadsNothing_data();
    void improperSerialLoadsNothing();
    void onboardControls_data();
    void onboardControls();
    void lightOffPicture();

    // Navigation.
    void noticePoint_data();
    void noticePoint();
    void onboardMargins_data();
    void onboardMargins();
    void keyboardViews();
    void keyboardKeyViewOnboard();
    void mouseViews_data();
    void mouseViews();
    void profileLabel_data();
    void profileLabel();
    void toolArea_data();
    void toolArea();
    void closeButtonsAndPopups();

    // Theme.
    void themeSheets_data();
    void themeSheets();
    void hoverColourKeepsThreeComponents();
    void themeValuesFilledOnce();
    void sideMenuColors_data();
    void sideMenuColors();
    void sideMenuPainted();
    void mouseKeyCodesRebuilt();

    // Language.
    void languageKeepsDeviceAndSelections();
    void languageWithoutDevice();

private:
    // A page showing one emulated device, loaded on its own store.
    struct Loaded
    {
        Bench bench;
        DDevicePage page;
    };
    std::unique_ptr<Loaded> load(const QString &model, bool show = true);
    xmlInterface m_xml;
    QString m_macroPath;
};

void TestDeviceLoad::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}, {"QL7730VRGB", "QL7730 RGB"},
                                                 {"H318RGB", "H318 RGB"}, {"MQ70", "MQ70 Mouse"}});
    m_macroPath = userConfigDir() + "/zandroMacro.xml";
}

// Every case starts without profile files.
void TestDeviceLoad::init()
{
    QDir(userConfigDir()).removeRecursively();
    QDir().mkpath(userConfigDir());
}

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
        for (auto a = keys.begin(), b = defaults.begin(); a != keys.end(); ++a, ++b) {
            QCOMPARE(describe(*a), describe(*b));
            names[led] << fixedTextRead(a->codeName);
        }
    }
    QCOMPARE(names[0].mid(0, 3), QStringList({"Q", "W", "E"}));
    QVERIFY(names[0].size() >= 33);
    QCOMPARE(names[1], QStringList({"W", "A", "S", "D", "Up", "Left", "Down", "Right"}));
    std::list<customLightItemInfo> keys;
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
    QVERIFY(page.findChild<QPushButton *>("pushButton_AppMode")->isChecked());
}

void TestDeviceLoad::firstMouseLoad()
{
    Bench bench;
    bench.add("MQ70")->setSerial(kSerialB);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));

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
    m_xml.CreateXmlFile(path);
    m_xml.AddConfigNode(path, "1", "Profile1", "", "", kind);
    m_xml.AddConfigNode(path, "3", "Games", "", "", kind);
    m_xml.SetLightUsingIndex(path, "3", 0, 5);
    m_xml.SetProfileIndex(path, 3);
    const QByteArray before = readFile(file);
    const QDateTime written = QFileInfo(file).lastModified();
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
    HidEmuDevice *second = bench.add("VR43RGB");
    second->setSerial(kSerialB);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    QVERIFY(page.setDeviceList(bench.plugged()));
    QVERIFY(QFileInfo(profileFileOf("VR43RGB", kSerialA)).isFile());
    QVERIFY(!QFileInfo(profileFileOf("VR43RGB", kSerialB)).exists());

    emit page.sigHomePageDeviceItemClicked(HidEmuBackend::pathOf(second));
    QCOMPARE(page.getProfileFilePath(), profileFileOf("VR43RGB", kSerialB));
    QVERIFY(QFileInfo(profileFileOf("VR43RGB", kSerialB)).isFile());
    QCOMPARE(QDir(userConfigDir() + "/VR43RGB").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({kSerialA, kSerialB}));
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
    QVERIFY(QMetaObject::invokeMethod(&page, "onInitLoadHid", Q_ARG(QString, "VR43RGB"), Q_ARG(int, 2)));
    QCOMPARE(page.getProfileFilePath(), profileFileOf("VR43RGB", kSerialB));
    QCOMPARE(QString::fromStdString(link->profilePath()), page.getProfileFilePath());
}

void TestDeviceLoad::improperSerialLoadsNothing_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("model");
    const QString vr43 = "VR43RGB";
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
    QDir(userConfigDir()).removeRecursively();
    QDir().mkpath(userConfigDir());

    page.getCurrentHid()->setDeviceSN(serial);
    QVERIFY(QMetaObject::invokeMethod(&page, "onInitLoadHid", Q_ARG(QString, model), Q_ARG(int, 2)));
    QVERIFY(!page.getCurrentHid());
    QVERIFY(page.m_currentDeviceSnInfo.isEmpty());
    QCOMPARE(QDir(userConfigDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QVERIFY(!QFileInfo(userConfigDir() + "/" + model).exists() || model == "VR43RGB" || model.isEmpty());
    QVERIFY(!QFileInfo(userConfigDir() + "/" + model + "/" + serial).exists());

    const QString stack = currentPage(page, "stackedWidget_CustomAll");
    page.findChild<QPushButton *>("pushButton_Led")->click();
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
    QTest::addColumn<bool>("modesShown");
    QTest::addColumn<bool>("resetShown");
    QTest::newRow("factory reset model") << "QL7730VRGB" << true << false << true;
    QTest::newRow("mode choice") << "VR43RGB" << true << true << false;
    QTest::newRow("mouse") << "MQ70" << false << false << false;
}

void TestDeviceLoad::onboardControls()
{
    QFETCH(QString, model);
    QFETCH(bool, frameShown);
    QFETCH(bool, modesShown);
    QFETCH(bool, resetShown);
    Bench bench;
    bench.add(model)->setSerial(kSerialA);
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    page.resize(1200, 790);
    page.show();
    QVERIFY(page.setDeviceList(bench.plugged()));
    QCOMPARE(page.findChild<QWidget *>("frame_HidDeviceTypeChang")->isVisible(), frameShown);
    if (frameShown) {
        QCOMPARE(!page.findChild<QWidget *>("pushButton_AppMode")->isHidden(), modesShown);
        QCOMPARE(!page.findChild<QWidget *>("pushButton_OnboardMode")->isHidden(), modesShown);
        QCOMPARE(!page.findChild<QWidget *>("toolButton_RestoreFactorySettings")->isHidden(), resetShown);
    }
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

std::unique_ptr<TestDeviceLoad::Loaded> TestDeviceLoad::load(const QString &model, bool show)
{
    auto loaded = std::make_unique<Loaded>();
    loaded->bench.add(model)->setSerial(kSerialA);
    loaded->page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    if (show) {
        loaded->page.resize(1200, 790);
        loaded->page.show();
    }
    loaded->page.setDeviceList(loaded->bench.plugged());
    return loaded;
}

// ---------------------------------------------------------------------------
// Navigation

void TestDeviceLoad::noticePoint_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sidePanel");
    QTest::newRow("1200, panel hidden") << 1200 << false;
    QTest::newRow("1200, panel shown") << 1200 << true;
    QTest::newRow("1500, panel shown") << 1500 << true;
    QTest::newRow("1001, panel hidden") << 1001 << false;
}

// The toast is centred 125 pixels down, at the page centre moved right by
// half the left column and, when it is shown, half the side panel.
void TestDeviceLoad::noticePoint()
{
    QFETCH(int, width);
    QFETCH(bool, sidePanel);
    DDevicePage page;
    page.resize(width, 790);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget *panel = page.findChild<QWidget *>("frame_Custom");
    panel->setVisible(sidePanel);
    QCoreApplication::processEvents();
    const int column = pageChild<QWidget>(page, "frame")->width();
    const int expectedX = (width - 1) / 2 + column / 2 + (sidePanel ? panel->width() / 2 : 0);
    QCOMPARE(page.getNoticePoint(), QPoint(expectedX, 125));

    // Without a device the view buttons answer with a toast there.
    page.findChild<QPushButton *>("pushButton_Led")->click();
    auto *notice = page.findChild<CbNotice *>();
    QCOMPARE(notice->getNoticeText(), QString("Please open hid first!"));
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->y() + notice->height() / 2, 125);
    QVERIFY(qAbs(notice->x() + notice->width() / 2 - expectedX) <= 1);
    QCOMPARE(page.m_mainViewIndex, -1);
}

void TestDeviceLoad::onboardMargins_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("wide") << 1800;
    QTest::newRow("usual") << 1200;
    QTest::newRow("odd") << 1333;
    QTest::newRow("narrow") << 900;
}

// The on-board key rows are centred: their left margin is half the key
// area less 380, recomputed on every resize, whatever the mode.
void TestDeviceLoad::onboardMargins()
{
    QFETCH(int, width);
    DDevicePage page;
    page.resize(1000, 790);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.resize(width, 790);
    QCoreApplication::processEvents();
    const int area = page.findChild<QWidget *>("stackedWidget_KeyboardArea")->width();
    QVERIFY(area > 0);
    const int left = area / 2 - 380;
    auto text = [](const QMargins &m) { return QString("%1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom()); };
    QCOMPARE(text(page.findChild<QHBoxLayout *>("horizontalLayout_32")->contentsMargins()),
             text(QMargins(left, 0, 9, 0)));
    QCOMPARE(text(page.findChild<QHBoxLayout *>("horizontalLayout_35")->contentsMargins()),
             text(QMargins(left, 0, 36, 0)));
    // Narrower than 760 pixels of key area: the margin goes negative as computed.
    if (area < 760)
        QVERIFY(left < 0);
}

void TestDeviceLoad::keyboardViews()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    QVERIFY(page.getCurrentHid());
    page.m_lightChanged = true;

    page.findChild<QPushButton *>("pushButton_Led")->click();
    QCOMPARE(page.m_mainViewIndex, 1);
    QVERIFY(page.m_isKeyboardLightView);
    QVERIFY(!page.getLightChangedStatus());
    QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), QString("page_CustomLed"));
    QVERIFY(!page.findChild<QWidget *>("frame_Custom")->isHidden());
    QVERIFY(page.findChild<QWidget *>("frame_HidDeviceTypeChang")->isHidden());

    // Keys carrying a function are marked when the key view comes back.
    page.m_customKeyCodes = {"4", "22"};
    page.findChild<QPushButton *>("pushButton_Custom")->click();
    QCOMPARE(page.m_mainViewIndex, 0);
    QVERIFY(!page.m_isKeyboardLightView);
    QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), QString("page_CustomKey"));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_CustomList"));
    QCOMPARE(currentPage(page, "stackedWidget_DeviceChang"), QString("page_deviceShow"));
    QVERIFY(page.findChild<QPushButton *>("pushButton_CustomList")->isChecked());
    QCOMPARE(pageChild<QWidget>(page, "frame_6")->maximumHeight(), 200);
    QVERIFY(page.findChild<QWidget *>("lightOperateFrame")->isHidden());
    QVERIFY(!page.findChild<QWidget *>("frame_HidDeviceTypeChang")->isHidden());
    const QMap<int, keyboardButCustom *> caps = page.m_keyboardView->getKeyButtonMap();
    QVERIFY(caps.value(4)->isCustomStatus());
    QVERIFY(caps.value(22)->isCustomStatus());
    QVERIFY(!caps.value(7)->isCustomStatus());
}

void TestDeviceLoad::keyboardKeyViewOnboard()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    page.m_onboardStatus = 1;
    page.findChild<QHBoxLayout *>("horizontalLayout_32")->setContentsMargins(1, 2, 3, 4);
    page.findChild<QPushButton *>("pushButton_Custom")->click();
    QCOMPARE(currentPage(page, "stackedWidget_DeviceChang"), QString("page_Onboard"));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_SoftKeyboard"));
    QVERIFY(page.findChild<QPushButton *>("pushButton_SoftKeyboard")->isChecked());
    QVERIFY(!page.findChild<QWidget *>("frame_OnboardProfile")->isHidden());
    QVERIFY(!page.findChild<QWidget *>("frame_OnboardDownload")->isHidden());
    QCOMPARE(page.findChild<QHBoxLayout *>("horizontalLayout_32")->contentsMargins().right(), 9);
    QCOMPARE(page.m_softKeyboardPage->getModel(), QString("VR43RGB"));
}

void TestDeviceLoad::mouseViews_data()
{
    QTest::addColumn<int>("lightOpen");
    QTest::newRow("lights on") << 0;
    QTest::newRow("lights off") << 1;
}

void TestDeviceLoad::mouseViews()
{
    QFETCH(int, lightOpen);
    auto loaded = load("MQ70");
    DDevicePage &page = loaded->page;
    m_xml.SetLightOpenStatus(page.getProfileFilePath().toStdString(), "1", lightOpen);
    m_xml.SetLightUsingIndex(page.getProfileFilePath().toStdString(), "1", 0, 4);

    page.findChild<QPushButton *>("pushButton_Led")->click();
    QCOMPARE(page.m_mainViewIndex, 1);
    QCOMPARE(page.m_mouseAroundLightType, 4);
    QCOMPARE(currentPage(page, "stackedWidget_DeviceChang"), QString("page_MouseLight"));
    QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), QString("page_CustomLed"));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_LightOffOrOpen"));
    QCOMPARE(currentPage(page, "stackedWidget"), QString("page_KeyboardLed"));
    QVERIFY(page.findChild<QPushButton *>("pushButton_Led")->isChecked());
    QVERIFY(pageChild<QWidget>(page, "frame_7")->isHidden());
    QCOMPARE(pageChild<QWidget>(page, "frame_6")->maximumHeight(), 100);
    QCOMPARE(page.findChild<QWidget *>("frame_Custom")->isHidden(), lightOpen == 1);
    QCOMPARE(page.findChild<DMouseLightPage *>()->isLightAreaDisabled(), lightOpen == 1);
    QCOMPARE(page.findChild<QPushButton *>("pushButton_LightOnOff")->styleSheet(),
             lightOpen ? QString("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}")
                       : QString("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}"));

    page.findChild<QPushButton *>("pushButton_Custom")->click();
    QCOMPARE(page.m_mainViewIndex, 0);
    QCOMPARE(currentPage(page, "stackedWidget_DeviceChang"), QString("page_deviceShow"));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_MouseDpiConfig"));
    QVERIFY(page.findChild<QPushButton *>("pushButton_MouseDpiConfig")->isChecked());
    QVERIFY(!pageChild<QWidget>(page, "frame_7")->isHidden());
    QVERIFY(!page.findChild<QWidget *>("frame_Custom")->isHidden());
    QCOMPARE(pageChild<QWidget>(page, "frame_6")->maximumHeight(), 240);
}

void TestDeviceLoad::profileLabel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("onboard");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("panel");
    QTest::newRow("no device") << QString() << int(Qt::LeftButton) << 0 << false << "Please open hid first!"
                               << QString();
    QTest::newRow("right button") << "VR43RGB" << int(Qt::RightButton) << 0 << false << QString() << QString();
    QTest::newRow("on-board mode") << "VR43RGB" << int(Qt::LeftButton) << 1 << false
                                   << "Currently in On-board mode, please exit first" << QString();
    QTest::newRow("keyboard") << "VR43RGB" << int(Qt::LeftButton) << 0 << true << QString()
                              << "page_ProfileOperate";
    QTest::newRow("mouse") << "MQ70" << int(Qt::LeftButton) << 0 << true << QString() << "page_ProfileOperate";
}

void TestDeviceLoad::profileLabel()
{
    QFETCH(QString, model);
    QFETCH(int, button);
    QFETCH(int, onboard);
    QFETCH(bool, consumed);
    QFETCH(QString, notice);
    QFETCH(QString, panel);
    std::unique_ptr<Loaded> loaded = model.isEmpty() ? std::make_unique<Loaded>() : load(model);
    DDevicePage &page = loaded->page;
    page.m_onboardStatus = onboard;
    QLabel *label = page.findChild<QLabel *>("label_currentProfileName");
    // An empty panel name: the side panel stays as it was.
    if (panel.isEmpty())
        panel = currentPage(page, "stackedWidget_CustomAll");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), Qt::MouseButton(button), Qt::MouseButton(button),
                      Qt::NoModifier);
    QCOMPARE(page.eventFilter(label, &press), consumed);
    QCOMPARE(noticeText(page), notice);
    QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), panel);
    if (consumed) {
        QCOMPARE(page.m_mainViewIndex, 2);
        QVERIFY(page.findChild<QPushButton *>("pushButton_PerformanceChang")->isChecked());
        QVERIFY(!page.findChild<QPushButton *>("pushButton_Custom")->isChecked());
        QCOMPARE(currentPage(page, "stackedWidget_DeviceChang"), QString("page_deviceShow"));
        const bool mouse = model == "MQ70";
        QCOMPARE(currentPage(page, "stackedWidget_Tool"), mouse ? QString("page_MouseDpiConfig")
                                                                 : QString("page_Performance"));
        QCOMPARE(pageChild<QWidget>(page, "frame_6")->maximumHeight(), mouse ? 240 : 200);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QVERIFY(!page.eventFilter(label, &release));
}

void TestDeviceLoad::toolArea_data()
{
    QTest::addColumn<int>("keyPageKind");
    QTest::addColumn<int>("selectMode");
    QTest::newRow("remap") << 1 << 0;
    QTest::newRow("combination") << 2 << 1;
    QTest::newRow("text") << 4 << 2;
    QTest::newRow("none") << -1 << 2;
}

void TestDeviceLoad::toolArea()
{
    QFETCH(int, keyPageKind);
    QFETCH(int, selectMode);
    auto loaded = load("VR43RGB", false);
    DDevicePage &page = loaded->page;
    page.m_keyPageKind = keyPageKind;
    page.findChild<QPushButton *>("pushButton_SoftKeyboard")->click();
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_SoftKeyboard"));
    QCOMPARE(page.m_softKeyboardPage->getSelectMode(), selectMode);
    QCOMPARE(page.m_softKeyboardPage->getModel(), QString("VR43RGB"));
    const QStringList pages = {"page_Performance", "page_CustomList", "page_SoftKeyboard", "page_MousePerformance",
                               "page_MouseDpiConfig"};
    for (int id = 0; id < pages.size(); ++id) {
        QVERIFY(QMetaObject::invokeMethod(&page, "onCurIndexChangedOperate", Q_ARG(int, id)));
        QCOMPARE(currentPage(page, "stackedWidget_Tool"), pages.at(id));
    }
    QVERIFY(QMetaObject::invokeMethod(&page, "onCurIndexChangedOperate", Q_ARG(int, 5)));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), pages.last());
}

void TestDeviceLoad::closeButtonsAndPopups()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    QHBoxLayout *rows = page.findChild<QHBoxLayout *>("horizontalLayout_35");
    for (const char *button : {"pushButton_CloseKeyCustom", "pushButton_CloseLedCustom", "pushButton_CloseProfile"}) {
        for (int onboard : {0, 1}) {
            page.m_onboardStatus = onboard;
            page.findChild<QWidget *>("frame_Custom")->show();
            rows->setContentsMargins(1, 2, 3, 4);
            // Clicked, so the slot is reached through its name-made connection.
            page.findChild<QPushButton *>(button)->click();
            QVERIFY2(page.findChild<QWidget *>("frame_Custom")->isHidden(), button);
            QCOMPARE(rows->contentsMargins().right(), onboard ? 36 : 3);
        }
    }
    // Leaving the Explain button and a close request hide the page's pop-up.
    QWidget popup(&page);
    popup.show();
    page.m_popupWidget = &popup;
    QEvent leave(QEvent::Leave);
    page.eventFilter(page.findChild<QWidget *>("toolButton_Explain"), &leave);
    QVERIFY(popup.isHidden());
    popup.show();
    QVERIFY(QMetaObject::invokeMethod(&page, "onCloseMenuWidow"));
    QVERIFY(popup.isHidden());
    page.m_popupWidget = nullptr;
}

// ---------------------------------------------------------------------------
// Theme

namespace {

// The sheets as the theme is meant to fill them, written out here on their own.
const char *const kTitleBarSheet =
    "\t\tQFrame#frame_9\t\t{\t\t\tbackground-color: rgb(%1);\t\t\tborder: none;\t\t\tborder-bottom: 3px solid "
    "rgb(%2);\t\t}\t\t\tQLabel#label_ProductName{ color: rgb(%3); }\t\t\tQLabel#label_DeviceName{  color: "
    "rgb(%4); }\t\t";
const char *const kLineEditSheet =
    "\t\tQLineEdit {\tcolor: rgb(%2);\tfont: 75 10pt \"%4\"; background-color: rgb(%1); border: 1px solid "
    "rgb(%2); }\t\tQLineEdit:hover{ border: 1px solid rgb(%3); }\t\tQLineEdit:pressed {\tborder: 1px solid "
    "rgb(%3); }\t";
const char *const kTabButtonSheet =
    "\t\t\t\tQPushButton\t\t\t\t{\t\t\t\t\tborder-radius:0px;\t\t\t\t\tborder: 0px solid rgb(195, 160, 129);"
    "\t\t\t\t\tbackground-color: rgb(%1);\t\t\t\t\tcolor: rgb(%3);\t\t\t\t\tfont: 75 12pt \"%5\";\t\t\t\t}"
    "\t\t\t\t\t\t\t\tQPushButton:hover\t\t\t\t{\t\t\t\t\tbackground-color: rgb(%6, 130);\t\t\t\t}\t\t\t\t"
    "\t\t\t\tQPushButton:pressed\t\t\t\t{\t\t\t\t\tcolor: rgb(%4);\t\t\t\t\tbackground-color: rgb(%2);\t\t\t"
    "\t}\t\t\t\t\t\t\t\tQPushButton::unchecked\t\t\t\t{\t\t\t\t\tcolor: rgb(%3);\t\t\t\t\tfont: 75 12pt "
    "\"%5\";\t\t\t\t}\t\t\t\t\t\t\t\tQPushButton::checked\t\t\t\t{\t\t\t\t\tcolor: rgb(%4);\t\t\t\t\t"
    "background-color: rgb(%2);\t\t\t\t}\t\t";

const char *const kListAreaSheet =
    "\t\tQFrame#frame_ConfigSelect\t\t{\t\t\tbackground-color: rgb(%1);\t\t}\t\tQFrame#frame_DeviceList\t"
    "\t{\t\t\tbackground-color: rgb(%1);\t\t}\t";
const char *const kLeftColumnSheet =
    "\t\t\tQFrame#frame\t\t\t{\t\t\t\tbackground-color: rgb(%1);\t\t\t\tborder: none;\t\t\t\tborder-right"
    ": 2px solid rgb(%2);\t\t\t}\t\t\t";
const char *const kCheckBoxSheet =
    "\t\t\tQCheckBox\t\t\t{\t\t\t\tcolor: rgb(%1);\t\t\t\t\t\t\t}\t\t\t\t\t\tQCheckBox:unchecked\t\t\t{\t"
    "\t\t\tcolor: rgb(%1);\t\t\t}\t\t\t\t\t\tQCheckBox:checked\t\t\t{\t\t\t\tcolor: rgb(%2);\t\t\t}\t\t\t"
    "\t\t\tQCheckBox::indicator {\t\t\t\twidth: 13px;\t\t\t\theight: 13px;\t\t\t}\t\t\t\t\t\tQCheckBox::i"
    "ndicator:unchecked {\t\t\t\timage: url(:/images/publicIco/checkBoxDef.png);\t\t\t}\t\t\t\t\t\tQCheck"
    "Box::indicator:checked {\t\t\t\timage: url(:/images/publicIco/checkBoxSel.png);\t\t\t}\t\t";
const char *const kUnderlineSheet =
    "\t\tQFrame#frame_27\t\t{\t\t\tborder: none;\t\t\tborder-bottom: 2px solid rgb(%1);\t\t}\t\t";
const char *const kComboBoxSheet =
    "\t\t\tQComboBox\t\t\t{\t\t\t\tbackground-color: rgb(%1);\t\t\t\tpadding-left:5px ;\t\t\t\tborder: 1p"
    "x solid rgb(%2);\t\t\t\tfont: 75 10pt \"%5\";\t\t\t\tcolor: rgb(%3);\t\t\t}\t\t\tQComboBox:hover\t\t"
    "\t{\t\t\t\tborder: 1px solid rgb(%4);\t\t\t}\t\t\tQComboBox QAbstractItemView::item\t\t\t{\t\t\t\the"
    "ight:40px;\t\t\t\tleft:10px;\t\t\t}\t\t\tQComboBox::down-arrow\t\t\t{\t\t\t\tborder-image: url(:/ima"
    "ges/publicIco/comboxDef.png);\t\t\t\twidth:  10px;\t\t\t\theight: 10px;\t\t\t}\t\t\tQComboBox::down-"
    "arrow:hover\t\t\t{\t\t\t\tborder-image: url(:/images/publicIco/comboxDef.png);\t\t\t}\t\t\tQComboBox"
    "::down-arrow:on\t\t\t{\t\t\t\tborder-image: url(:/images/publicIco/comboxSel.png);\t\t\t\tselection-"
    "background-color: rgb(255, 35, 76);\t\t\t}\t\t\tQComboBox::drop-down\t\t\t{\t\t\t\twidth:20px;\t\t\t"
    "\tpadding-right:3px;\t\t\t\tbackground:transparent;\t\t\t\tposition: relative;\t\t\t\ttop: 0px; righ"
    "t: 0px;\t\t\t}\t\t\tQComboBox QAbstractItemView {\t\t\t\toutline:0px;\t\t\t}\t\t";
const char *const kBorderedButtonSheet =
    "\t\t\tQPushButton\t\t\t{\t\t\t\tborder-radius:0px;\t\t\t\tborder: 1px solid rgb(%1);\t\t\t\tbackgrou"
    "nd-color: rgb(%2);\t\t\t\tcolor: rgb(%4);\t\t\t\tfont: 75 10pt \"%6\";\t\t\t}\t\t\tQPushButton:hover"
    "\t\t\t{\t\t\t\tbackground-color: rgb(%3, 130);\t\t\t\tborder: 1px solid rgb(%5);\t\t\t}\t\t\tQPushBu"
    "tton:pressed\t\t\t{\t\t\t\tcolor: rgb(%5);\t\t\t\tbackground-color: rgb(%3);\t\t\t\tborder: 1px soli"
    "d rgb(%5);\t\t\t}\t\t";
const char *const kRoundedButtonSheet =
    "\t\t\tQPushButton\t\t\t{\t\t\t\tborder-radius: 6px;\t\t\t\tborder: 1px solid rgb(%2);\t\t\t\tbackgro"
    "und-color: rgb(%1);\t\t\t\tcolor: rgb(%3);\t\t\t\tfont: 75 10pt \"%6\";\t\t\t}\t\t\t\t\t\tQPushButto"
    "n:hover\t\t\t{\t\t\t\tbackground-color: rgb(%4, 130);\t\t\t\tborder: 1px solid rgb(%5);\t\t\t}\t\t\t"
    "\t\t\tQPushButton:pressed\t\t\t{\t\t\t\tcolor: rgb(%5);\t\t\t\tbackground-color: rgb(%4);\t\t\t\tbor"
    "der: 1px solid rgb(%5);\t\t\t}\t\t";

QString filled(QString text, const QStringList &values)
{
    for (const QString &value : values)
        text = text.arg(value);
    return text;
}

QString firstThree(const QString &colour)
{
    return colour.section(QLatin1Char(','), 0, 2);
}

// A hover rule adds its own alpha to a colour's red, green and blue.
QString hoverCut(QString text, const QString &hover)
{
    return text.replace("rgb(" + hover + ", 130)", "rgb(" + firstThree(hover) + ", 130)");
}

QString sheetOf(const DDevicePage &page, const char *name)
{
    return pageChild<QWidget>(page, name)->styleSheet();
}

} // namespace

void TestDeviceLoad::themeSheets_data()
{
    QTest::addColumn<int>("themeIndex");
    QTest::addColumn<bool>("bgImage");
    QTest::newRow("dark") << 0 << false;
    QTest::newRow("light") << 1 << false;
    QTest::newRow("dark, background image") << 0 << true;
    QTest::newRow("pink, background image") << 3 << true;
}

void TestDeviceLoad::themeSheets()
{
    QFETCH(int, themeIndex);
    QFETCH(bool, bgImage);
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageUsing(bgImage);
    data->loadThemeConfig(themeIndex);
    const themeColorInfo t = data->getThemeColor();
    QVERIFY(!t.DeviceBorderColor.isEmpty());
    DDevicePage page;
    page.applyTheme();

    QCOMPARE(sheetOf(page, "frame_9"), filled(kTitleBarSheet, {t.MainWidgetBgColor, t.DeviceBorderColor,
                                                               t.TextCheckedColor, t.TextDefaultColor}));
    QCOMPARE(sheetOf(page, "lineEdit_OnboardModifyProfileName"),
             filled(kLineEditSheet, {t.MacroLeftBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont}));
    // The hover rule adds its own alpha to the control colour's red, green and blue.
    QCOMPARE(sheetOf(page, "frame_19"),
             filled(kTabButtonSheet, {t.DeviceControlDefaultColor, t.DeviceControlHoverColor, t.TextDefaultColor,
                                      t.TextCheckedColor, t.TextFont, firstThree(t.DeviceControlHoverColor)}));
    // The list of assigned keys has a label_Tip of its own.
    QCOMPARE(page.m_form->label_Tip->styleSheet(), QString("QLabel#label_Tip { color:rgb(%1); }").arg(t.TextCheckedColor));
    QCOMPARE(sheetOf(page, "frame_16"), QString("QFrame#frame_16{ background-color: rgb(%1); }").arg(t.DeviceRightBgColor));
    QCOMPARE(sheetOf(page, "frame_31"), QString("QFrame#frame_31{ background-color: rgb(%1); }").arg(t.DeviceCenterBgColor));
    QCOMPARE(sheetOf(page, "scrollArea_2"), QString("QScrollArea#scrollArea_2{ background-color: rgb(0,0,0,1);\t}"));
    QCOMPARE(sheetOf(page, "scrollAreaWidgetContents"),
             QString("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }").arg(t.DeviceListAreaDefaultBgColor));
    QCOMPARE(sheetOf(page, "scrollAreaWidgetContents_3"),
             QString("QWidget#scrollAreaWidgetContents_3{\tbackground-color: rgb(0,0,0,1); }"));
    QCOMPARE(sheetOf(page, "label_MacroGroup"),
             QString("\t\tQLabel#label_MacroGroup\t\t{\t\t\tcolor: rgb(%1);\t\t\tfont: 75 12pt \"%2\";\t\t}\t")
                 .arg(t.TextCheckedColor, t.TextFont));
    const QStringList buttonValues = {t.DeviceBorderColor, t.DeviceControlDefaultColor, t.DeviceControlHoverColor,
                                      t.TextDefaultColor, t.TextCheckedColor, t.TextFont};
    const QStringList roundedValues = {t.DeviceControlDefaultColor, t.DeviceBorderColor, t.TextDefaultColor,
                                       t.DeviceControlHoverColor, t.TextCheckedColor, t.TextFont};
    const struct
    {
        const char *widget;
        QString expected;
    } templated[] = {
        {"frame_10", filled(kListAreaSheet, {t.DeviceListAreaDefaultBgColor})},
        {"frame", filled(kLeftColumnSheet, {t.DeviceLeftBgColor, t.DeviceBorderColor})},
        {"lightOperateFrame", filled(kCheckBoxSheet, {t.TextDefaultColor, t.TextCheckedColor})},
        {"frame_27", filled(kUnderlineSheet, {t.DeviceBorderColor})},
        {"comboBox_OnboardProfile", filled(kComboBoxSheet, {t.DeviceControlDefaultColor, t.TextDefaultColor,
                                                            t.TextDefaultColor, t.TextCheckedColor, t.TextFont})},
        {"pushButton_selectAppPath", hoverCut(filled(kBorderedButtonSheet, buttonValues), t.DeviceControlHoverColor)},
        {"pushButton_Fn1Key", hoverCut(filled(kRoundedButtonSheet, roundedValues), t.DeviceControlHoverColor)},
        {"toolButton_OnboardDownload",
         hoverCut(filled(kRoundedButtonSheet, roundedValues), t.DeviceControlHoverColor)
             .replace("QPushButton", "QToolButton")},
    };
    for (const auto &row : templated)
        QVERIFY2(sheetOf(page, row.widget) == row.expected, row.widget);
    const QString tipSheet = sheetOf(page, "toolButton_OnboardDownload");
    QVERIFY(tipSheet.startsWith("\t\t\tQToolButton\t\t\t{\t\t\t\tborder-radius: 6px;\t\t\t\tborder: 1px solid rgb("
                                + t.DeviceBorderColor + ");\t\t\t\tbackground-color: rgb("
                                + t.DeviceControlDefaultColor + ");"));
    QVERIFY(!tipSheet.contains("QPushButton"));
    QVERIFY(sheetOf(page, "pushButton_selectAppPath").contains("border-radius:0px;"));
    QCOMPARE(sheetOf(page, "frame_26"),
             QString(sheetOf(page, "pushButton_selectAppPath")).replace("border-radius:0px;", "border-radius:8px;"));

    // Shared sheets.
    for (const char *name : {"frame_7", "frame_ModeSelect", "frame_Onboard"})
        QCOMPARE(sheetOf(page, name), sheetOf(page, "frame_19"));
    QCOMPARE(sheetOf(page, "toolButton_RestoreFactorySettings"), tipSheet);
    QCOMPARE(sheetOf(page, "widget_profile"), sheetOf(page, "widget_4"));
    QVERIFY(sheetOf(page, "widget_4").contains("background:rgb(" + t.HomeScrollBarBgColor + ");"));
    // Four components stay four wherever no alpha is added.
    QVERIFY(sheetOf(page, "frame_9").contains("background-color: rgb(" + t.MainWidgetBgColor + ");"));
    QVERIFY(!QRegularExpression("rgb\\([^()]*,[^()]*,[^()]*,[^()]*, 130\\)").match(
        sheetOf(page, "frame_19") + tipSheet + sheetOf(page, "frame_26")).hasMatch());

    // Fonts.
    QCOMPARE(page.findChild<QWidget *>("label_currentProfileName")->font().pointSize(), 12);
    QCOMPARE(page.findChild<QWidget *>("label_ProductName")->font().pointSize(), 14);
    QCOMPARE(pageChild<QWidget>(page, "label_2")->font().pointSize(), 11);
    QCOMPARE(page.findChild<QWidget *>("checkBox_LightSynchronize")->font().pointSize(), 11);
    QCOMPARE(page.m_form->label_Tip->font().pointSize(), 22);

    // The toast: theme colours at fixed alphas, the theme's font at 14 pixels.
    auto *notice = page.findChild<CbNotice *>();
    const QStringList bg = t.AllBgColor.split(',');
    QCOMPARE(notice->getBackground(), QColor(bg.at(0).toInt(), bg.at(1).toInt(), bg.at(2).toInt(), 200));
    QCOMPARE(notice->getForeground().alpha(), 255);
    QCOMPARE(notice->getForeground().red(), t.TextCheckedColor.section(',', 0, 0).toInt());
    QCOMPARE(notice->font().pixelSize(), 14);
    QCOMPARE(notice->font().family(), t.TextFont);

    data->setBgImageUsing(false);
    data->loadThemeConfig(0);
}

void TestDeviceLoad::hoverColourKeepsThreeComponents()
{
    const QStringList values = {"10,11,12,13", "40,41,42,200", "1,2,3", "4,5,6", "Sans"};
    const QString tab = DDevicePageTheme::sheet(DDevicePageTheme::TabButton, values);
    QVERIFY(tab.contains("background-color: rgb(40,41,42, 130);"));
    QVERIFY(tab.contains("background-color: rgb(40,41,42,200);"));
    QVERIFY(tab.contains("background-color: rgb(10,11,12,13);"));
    const QString rounded = DDevicePageTheme::sheet(DDevicePageTheme::RoundedPushButton,
                                                    {"1,1,1", "2,2,2", "3,3,3", "4,4,4", "5,5,5", "F"});
    QVERIFY(rounded.contains("background-color: rgb(4,4,4, 130);"));
}

// Theme values come from files a user may edit; a value holding "%2" must
// not take the next value's place.
void TestDeviceLoad::themeValuesFilledOnce()
{
    QCOMPARE(DDevicePageTheme::fill("a:rgb(%1);b:rgb(%2);c:%3;a:%1", {"%2", "7,8,9", "F"}),
             QString("a:rgb(%2);b:rgb(7,8,9);c:F;a:%2"));
    // Numbers count from the lowest present; missing values leave the rest.
    QCOMPARE(DDevicePageTheme::fill("%2-%4-%9", {"x", "y"}), QString("x-y-%9"));
}

void TestDeviceLoad::sideMenuColors_data()
{
    QTest::addColumn<bool>("bgImage");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QColor>("expectedSelected");
    QTest::addColumn<QColor>("expectedHover");
    QTest::newRow("image, four components") << true << "25,25,25,90" << "40,41,42,128" << "30,30,30,200"
                                            << QColor(25, 25, 25, 90) << QColor(40, 41, 42, 128);
    QTest::newRow("image, three components") << true << "25,25,25" << "40,41,42" << "30,30,30"
                                             << QColor(25, 25, 25, 0) << QColor(40, 41, 42, 0);
    QTest::newRow("no image") << false << "25,25,25,90" << "40,41,42" << "30,30,30"
                              << QColor(25, 25, 25, 255) << QColor(40, 41, 42, 255);
    QTest::newRow("unreadable") << false << "x,300,-5" << "" << "1" << QColor(0, 255, 0, 255)
                                << QColor(0, 0, 0, 255);
}

void TestDeviceLoad::sideMenuColors()
{
    QFETCH(bool, bgImage);
    QFETCH(QString, selected);
    QFETCH(QString, hover);
    QFETCH(QString, left);
    QFETCH(QColor, expectedSelected);
    QFETCH(QColor, expectedHover);
    themeColorInfo theme;
    theme.DeviceLeftAreaItemSelectedColor = selected;
    theme.DeviceLeftAreaItemHoverColor = hover;
    theme.DeviceLeftBgColor = left;
    theme.DeviceLeftAreaItemTextDefaultColor = "200,201,202,10";
    theme.DeviceLeftAreaItemTextSelectedColor = "255,49,53";
    theme.TextFont = "Noto Sans";
    const DDevicePageTheme::SideMenuColors colors = DDevicePageTheme::sideMenuColors(theme, bgImage);
    QCOMPARE(colors.selectedBackground, expectedSelected);
    QCOMPARE(colors.hoverBackground, expectedHover);
    QCOMPARE(colors.normalBackground.alpha(), 1);
    QCOMPARE(colors.normalBackground.red(), left.section(',', 0, 0).toInt());
    QCOMPARE(colors.textColor, QColor(200, 201, 202, 255));
    QCOMPARE(colors.selectedTextColor, QColor(255, 49, 53, 255));
    QCOMPARE(colors.fontFamily, QString("Noto Sans"));
}

// A selected side-menu button is filled with the theme's colour, a plain one
// all but transparently.
void TestDeviceLoad::sideMenuPainted()
{
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageUsing(false);
    data->loadThemeConfig(0);
    const QStringList sel = data->getThemeColor().DeviceLeftAreaItemSelectedColor.split(',');
    DDevicePage page;
    page.applyTheme();
    for (const char *name : {"toolButton_Macro", "toolButton_Wave", "toolButton_SideNeon",
                             "toolButton_MouseScrollAndLogoDPI"}) {
        auto *button = page.findChild<CustomButton *>(name);
        button->resize(180, 40);
        // Painted on a clear image, without the window background under it.
        auto paint = [button]() {
            QImage image(button->size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        button->setSelected(true);
        QImage shot = paint();
        QCOMPARE(shot.pixelColor(3, 3), QColor(sel.at(0).toInt(), sel.at(1).toInt(), sel.at(2).toInt()));
        button->setSelected(false);
        shot = paint();
        QVERIFY2(shot.pixelColor(3, 3).alpha() <= 1, qPrintable(QString(name) + " " + shot.pixelColor(3, 3).name(QColor::HexArgb)));
    }
}

void TestDeviceLoad::mouseKeyCodesRebuilt()
{
    auto mouse = load("MQ70", false);
    const std::string path = mouse->page.getProfileFilePath().toStdString();
    m_xml.AddKeyItem(path, "1", "4", "Right", "2", "1", "1", "20");
    m_xml.AddKeyItem(path, "1", "1", "Left", "0", "1", "1", "4");
    mouse->page.m_customKeyCodes = {"9"};
    mouse->page.applyTheme();
    QCOMPARE(mouse->page.m_customKeyCodes, QList<QString>({"4", "1"}));
    mouse->page.m_customKeyCodes = {"9"};
    mouse->page.retranslate();
    QCOMPARE(mouse->page.m_customKeyCodes, QList<QString>({"4", "1"}));

    // A keyboard page leaves its list to the key pages.
    mouse.reset();
    auto keyboard = load("VR43RGB", false);
    keyboard->page.m_customKeyCodes = {"9"};
    keyboard->page.applyTheme();
    keyboard->page.retranslate();
    QCOMPARE(keyboard->page.m_customKeyCodes, QList<QString>({"9"}));
}

// ---------------------------------------------------------------------------
// Language

void TestDeviceLoad::languageKeepsDeviceAndSelections()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // A key menu choice needs a key.
    page.onKeyboardClicked(4, "A");
    page.findChild<CustomButton *>("toolButton_Macro")->click();
    page.findChild<CustomButton *>("toolButton_Aurora")->click();
    // Side buttons are used with the side zone chosen.
    page.findChild<QAbstractButton *>("pushButton_SideLed")->click();
    page.findChild<CustomButton *>("toolButton_SideBreath")->click();

    MarkingTranslator marks;
    QCoreApplication::installTranslator(&marks);
    page.retranslate();
    QCoreApplication::removeTranslator(&marks);

    QCOMPARE(page.findChild<QWidget *>("pushButton_Performance")->property("text").toString(),
             QString("<Performance>"));
    QCOMPARE(page.findChild<QLabel *>("label_DeviceName")->text(), QString("VR43 RGB"));
    QCOMPARE(page.findChild<QLabel *>("label_currentProfileName")->text(), QString("Profile1"));
    QCOMPARE(page.findChild<CustomButton *>("toolButton_Macro")->getCaption(), QString("<Macro>"));

    QStringList selected;
    for (auto menu : {DDeviceButtonCatalogue::KeyFunctions, DDeviceButtonCatalogue::KeyboardLight,
                      DDeviceButtonCatalogue::SideLight, DDeviceButtonCatalogue::ScrollAndLogoLight}) {
        for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(menu)) {
            CustomButton *button = DDeviceButtonCatalogue::button(*page.m_form, entry);
            if (button->isSelected())
                selected << button->objectName();
        }
    }
    QCOMPARE(selected, QStringList({"toolButton_Macro", "toolButton_Aurora", "toolButton_SideBreath"}));
}

void TestDeviceLoad::languageWithoutDevice()
{
    DDevicePage page;
    page.findChild<QLabel *>("label_DeviceName")->setText("old");
    page.findChild<QLabel *>("label_currentProfileName")->setText("old");
    page.retranslate();
    QCOMPARE(page.findChild<QLabel *>("label_ProductName")->text(), QString("Product"));
    QCOMPARE(page.findChild<QLabel *>("label_DeviceName")->text(), QString("Keyboard Name"));
    QCOMPARE(page.findChild<QLabel *>("label_currentProfileName")->text(), QString("Profile 1"));
    for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(DDeviceButtonCatalogue::KeyFunctions))
        QVERIFY(!DDeviceButtonCatalogue::button(*page.m_form, entry)->isSelected());
}

QTEST_MAIN(TestDeviceLoad)
#include "tst_deviceload.moc"
