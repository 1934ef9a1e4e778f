/*
 * Qt Test cases for the home page, its device list widget and cards, and the main window opened
 * over emulated HID devices. initTestCase points the XDG data and config folders into a temporary
 * directory and seeds model-name maps that the card rows depend on. record builds every device
 * record the tests use. cleanup clears the default config path and the HID backend after each
 * test, because both may refer to objects that the test owned. WindowOverDevices installs the
 * emulated backend and notifier before it builds the window, then waits until both cards are
 * shown.
 */
#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "device/HidBackend.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuDeviceNotifier.h"
#include "ui/firmware/DFirmwareUpgrade.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/homePage/DHomeDeviceListItem.h"
#include "ui/mainwidget/homePage/DHomeDeviceListWidget.h"
#include "ui/mainwidget/homePage/DHomePage.h"
#include "fileSizeLimit.h"
#include "testFile.h"
#include "urlCatcher.h"
#include "widgets/ArrowWidget.h"
#include "widgets/dragShowArea.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

// The home page: its cards, tip page, links and QR pop-ups.
class TestHome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void deviceCount_data();
    void deviceCount();
    void themeBeforeAnyList();
    void cardPress();
    void cardPicture_data();
    void cardPicture();
    void rebuildMakesNewCards();
    void links_data();
    void links();
    void qrPopups();
    void cardOpensDevicePage();
    void cardReleaseSelectsNoKey_data();
    void cardReleaseSelectsNoKey();
    void devicesKnownWithoutRoomToWrite();

private:
    // Model and path become hidName and hidPath; type follows the rows' use, 0 for a keyboard and
    // 1 for a mouse.
    static hidStructInfo record(const QByteArray &model, int type, const QByteArray &path);
    // Lives for the whole run, so the XDG folders set in initTestCase stay valid for every test.
    QTemporaryDir m_home;
};

void TestHome::initTestCase()
{
    // Set before DDataManager::getInstance below, so files the program reads or writes under these
    // folders land in the temporary directory.
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    DDataManager *dm = DDataManager::getInstance();
    // Card names come from this map: VR43RGB shows as "VR43 RGB" and MQ70 as "MQ70 Mouse", while
    // an unmapped model such as QL7730VRGB shows as itself. Only VR43RGB has a product name, which
    // is why only its row shows the product label.
    dm->setLikeNameMap({{"VR43RGB", "VR43 RGB"}, {"MQ70", "MQ70 Mouse"}});
    dm->setProductNameMap({{"VR43RGB", "Gamer"}});
    // Dialogs are only shown, a call that returns at once, so no test waits on one.
    DFirmwareUpgrade::setDialogRunner([](QDialog *d) { d->show(); });
}

void TestHome::cleanup()
{
    // links may set a config path, and the window tests set a backend that lives on their stack
    // and is gone when they return.
    DHomePage::setDefaultConfigPath(QString());
    HidBackend::setInstance(nullptr);
}

hidStructInfo TestHome::record(const QByteArray &model, int type, const QByteArray &path)
{
    hidStructInfo r;
    r.vendorId = 0x0416;
    r.productId = 0xB23C;
    r.type = type;
    // Fields filled to the end, without a terminator, as a hostile record would.
    std::memcpy(r.hidName, model.leftJustified(sizeof r.hidName, '\0').constData(), sizeof r.hidName);
    std::memcpy(r.hidPath, path.leftJustified(sizeof r.hidPath, '\0').constData(), sizeof r.hidPath);
    // product gets no terminator at all.
    std::memset(r.product, 'P', sizeof r.product);
    return r;
}

// topBottom and leftRight tell whether the padding frames around the list are visible: one card
// keeps all four, two keep only top and bottom, three or more keep none.
void TestHome::deviceCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("topBottom");
    QTest::addColumn<bool>("leftRight");
    QTest::newRow("one") << 1 << true << true;
    QTest::newRow("two") << 2 << true << false;
    QTest::newRow("three") << 3 << false << false;
    QTest::newRow("five") << 5 << false << false;
}

void TestHome::deviceCount()
{
    QFETCH(int, count);
    QFETCH(bool, topBottom);
    QFETCH(bool, leftRight);
    DHomePage page;
    // Shown because isVisible is false for every child of a hidden window, which would make the
    // frame checks meaningless.
    page.show();
    auto *stack = page.findChild<QStackedWidget *>("stackedWidget");
    QList<hidStructInfo> list;
    for (int i = 0; i < count; ++i)
        list << record("VR43RGB", 0, "/dev/hidraw" + QByteArray::number(i));
    page.updateDeviceList(list);
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_DeviceListShow"));
    QCOMPARE(page.deviceListWidget()->cardCount(), count);
    for (const char *name : {"frame_Top", "frame_Bottom"})
        QCOMPARE(page.findChild<QFrame *>(name)->isVisible(), topBottom);
    for (const char *name : {"frame_Left", "frame_Right"})
        QCOMPARE(page.findChild<QFrame *>(name)->isVisible(), leftRight);

    // No device: the tip page; the old cards stay where they were.
    page.updateDeviceList({});
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_TipShow"));
    QCOMPARE(page.findChild<QLabel *>("label_Tip")->text(), QString("Device not connected"));
    // The tip page's frame keeps its fixed 160 by 160 size.
    QCOMPARE(page.findChild<QFrame *>("frame_30")->size(), QSize(160, 160));
    QCOMPARE(page.deviceListWidget()->cardCount(), count);
}

void TestHome::themeBeforeAnyList()
{
    DHomePage page;
    // A list given straight to updateDeviceList is not kept through applyTheme here, so the tip
    // page is current afterwards.
    page.updateDeviceList({record("VR43RGB", 0, "/dev/hidraw1")});
    page.applyTheme();
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), QString("page_TipShow"));
    // A list sent through the page's own signal is kept, so the next applyTheme shows the device
    // list.
    emit page.sigHidDeviceListUpdateHome({record("VR43RGB", 0, "/dev/hidraw1")});
    page.applyTheme();
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QString("page_DeviceListShow"));
}

void TestHome::cardPress()
{
    DHomePage page;
    page.show();
    page.updateDeviceList({record("VR43RGB", 0, "/dev/hidraw1"), record("MQ70", 1, "/dev/hidraw2")});
    QSignalSpy pressed(&page, &DHomePage::sigHomePage);
    const QList<DHomeDeviceListItem *> cards = page.deviceListWidget()->findChildren<DHomeDeviceListItem *>();
    QCOMPARE(cards.size(), 2);
    // Both buttons count as a press. Each signal carries the card's hidPath first, in click order,
    // so the second card's path comes before the first's.
    QTest::mouseClick(cards.at(1), Qt::LeftButton);
    QTest::mouseClick(cards.at(0), Qt::RightButton);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(0).first().toString(), QString("/dev/hidraw2"));
    QCOMPARE(pressed.at(1).first().toString(), QString("/dev/hidraw1"));
}

void TestHome::cardPicture_data()
{
    // A positive width is the logo's exact fixed width (155, 80); a negative one is a lower bound,
    // so -300 means at least 300. The climbing, empty and 300-character models get no picture, and
    // the long name is cut to 128 characters.
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("productShown");
    QTest::addColumn<QString>("name");
    QTest::newRow("QL7730VRGB keyboard") << QByteArray("QL7730VRGB") << 0 << 155 << true << false << "QL7730VRGB";
    QTest::newRow("mouse") << QByteArray("MQ70") << 1 << 80 << true << false << "MQ70 Mouse";
    QTest::newRow("keyboard") << QByteArray("VR43RGB") << 0 << -300 << true << true << "VR43 RGB";
    QTest::newRow("climbing model") << QByteArray("../x") << 0 << -300 << false << false << "../x";
    QTest::newRow("empty model") << QByteArray() << 0 << -300 << false << false << "";
    QTest::newRow("long model") << QByteArray(300, 'A') << 0 << -300 << false << false << QString(128, 'A');
}

void TestHome::cardPicture()
{
    QFETCH(QByteArray, model);
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(bool, picture);
    QFETCH(bool, productShown);
    QFETCH(QString, name);
    DHomeDeviceListWidget list;
    // A path of 300 slashes fills hidPath to its end with no terminator.
    list.setDeviceList({record(model, type, QByteArray(300, '/'))});
    auto *card = list.findChild<DHomeDeviceListItem *>();
    QVERIFY(card);
    // The card's size is fixed, whatever the model.
    QCOMPARE(card->size(), QSize(460, 210));
    auto *logo = card->findChild<QFrame *>("frame_DeviceLogo");
    if (width > 0) {
        QCOMPARE(logo->minimumWidth(), width);
        QCOMPARE(logo->maximumWidth(), width);
    } else {
        QVERIFY(logo->minimumWidth() >= -width);
    }
    const QString sheet = logo->styleSheet();
    QCOMPARE(!sheet.isEmpty(), picture);
    if (picture)
        QVERIFY2(sheet.endsWith("/images/hidImages/Keyboard_" + QString::fromLatin1(model) + ".png);}"), qPrintable(sheet));
    QCOMPARE(!card->findChild<QLabel *>("label_ProductName")->isHidden(), productShown);
    QCOMPARE(card->findChild<QLabel *>("label_DeviceName")->text(), name);
    // Texts end with their fields, terminator or not.
    QCOMPARE(card->hidPath().size(), 256);
}

void TestHome::rebuildMakesNewCards()
{
    DHomeDeviceListWidget list;
    const QList<hidStructInfo> devices = {record("VR43RGB", 0, "/dev/hidraw1")};
    list.setDeviceList(devices);
    // QPointer turns null once the old card is deleted, which lets the test see when that happens.
    QPointer<DHomeDeviceListItem> old = list.findChild<DHomeDeviceListItem *>();
    list.setDeviceList(devices);
    // Rebuilding detaches the old card (no parent) but does not delete it at once.
    QVERIFY(old);
    QVERIFY(old->parent() == nullptr);
    QCOMPARE(list.findChildren<DHomeDeviceListItem *>().size(), 1);
    QVERIFY(list.findChild<DHomeDeviceListItem *>() != old.data());
    // Runs the pending deferred deletions; only after this is the old card gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
}

void TestHome::links_data()
{
    // column and line are whether frame_Link and frame_4 are visible; link is companyLink; shop is
    // the address behind the JD button.
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("column");
    QTest::addColumn<bool>("line");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shop");
    // The shipped configuration has no addresses: nothing points anywhere.
    QTest::newRow("shipped") << QByteArray() << false << false << "" << "";
    // Both frames asked for but no address given: only the column shows, and nothing is opened.
    QTest::newRow("line without address") << QByteArray("[MainPageCompanyLinkFrame]\nshowStatus=true\n[HomeLinkFrame]\nshowStatus=true\n")
                                          << true << false << "" << "";
    QTest::newRow("addresses given")
        << QByteArray("[MainPageCompanyLinkFrame]\nshowStatus=true\n[MainPageCompanyLink]\nComLink=https://a.example.invalid/\n"
                      "[HomeLinkFrame]\nshowStatus=true\n[Jd]\nJdUrl=https://shop-one.example.invalid/\n")
        << true << true << "https://a.example.invalid/" << "https://shop-one.example.invalid/";
    // A section the page doesn't read shows nothing.
    QTest::newRow("nothing") << QByteArray("[x]\ny=1\n") << false << false << "" << "";
}

void TestHome::links()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, column);
    QFETCH(bool, line);
    QFETCH(QString, link);
    QFETCH(QString, shop);
    QTemporaryDir dir;
    // With no config, the path stays empty as cleanup left it.
    if (!config.isEmpty()) {
        QVERIFY(writeWholeFile(dir.path() + "/default.ini", config));
        DHomePage::setDefaultConfigPath(dir.path() + "/default.ini");
    }
    DHomePage page;
    // Shown so that isVisible reflects the frames' own state.
    page.show();
    QCOMPARE(page.findChild<QFrame *>("frame_Link")->isVisible(), column);
    QCOMPARE(page.findChild<QFrame *>("frame_4")->isVisible(), line);
    QCOMPARE(page.companyLink(), link);
    auto *jd = page.findChild<QPushButton *>("pushButton_JD");
    // The shop button shows only when the column does and a shop address exists.
    QCOMPARE(jd->isVisible(), column && !shop.isEmpty());
    auto *label = page.findChild<QLabel *>("label_CompanyLink");
    UrlCatcher catcher;
    // Whatever text the label reports, only configured addresses may be opened: the expected list
    // never holds "elsewhere".
    emit label->linkActivated("Company|elsewhere|");
    jd->click();
    QList<QUrl> opened;
    // Company link first, then shop; empty addresses are left out, so the shipped config expects
    // nothing opened.
    for (const QString &address : {link, shop}) {
        if (!address.isEmpty())
            opened << QUrl(address);
    }
    QCOMPARE(catcher.urls, opened);
}

void TestHome::qrPopups()
{
    DHomePage page;
    page.resize(1020, 586);
    // Room around the button: a pop-up with none above it opens below it,
    // one at the screen's edge is pushed in.
    page.move(150, 250);
    page.show();
    auto *button = page.findChild<QPushButton *>("pushButton_WeiBo");
    // Each click makes a new pop-up; the first stays a child of the page, hence two below.
    button->click();
    ArrowWidget *first = page.arrowWidget();
    QVERIFY(first);
    button->click();
    ArrowWidget *second = page.arrowWidget();
    QVERIFY(second && second != first);
    QCOMPARE(page.findChildren<ArrowWidget *>().size(), 2);
    QCOMPARE(second->size(), QSize(200, 200));
    QCOMPARE(second->getArrowPos(), 93);
    QCOMPARE(second->getArrowDirection(), int(ArrowWidget::ArrowDown));
    const QPoint top = button->mapToGlobal(QPoint(0, 0));
    // The pop-up sits directly above the button: its bottom edge meets the button's top, and its
    // centre (x plus 100, half its 200 width) lines up with the button's centre.
    QCOMPARE(second->pos().y() + second->height(), top.y());
    QCOMPARE(second->pos().x() + 100, top.x() + button->width() / 2);
    // Closing hides the latest pop-up.
    page.onCloseMenuWidow();
    QVERIFY(!second->isVisible());
}

namespace {

// The main window over an emulated keyboard (device 0) and mouse (device 1),
// their cards on its home page.
struct WindowOverDevices
{
    // Declared before window, so members are destroyed in reverse order and the window goes first,
    // while the backend it uses still exists.
    HidEmuBackend backend;
    std::unique_ptr<DMainWidget> window;

    bool open()
    {
        if (!backend.addDevices("keyboard:VR43RGB,mouse:MQ70"))
            return false;
        // Installed before DMainWidget is constructed, so the window finds the emulated devices
        // from the start.
        HidBackend::setInstance(&backend);
        DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&backend));
        window = std::make_unique<DMainWidget>();
        window->resize(1280, 715);
        window->show();
        // Fails if the window is not exposed, or the two cards do not appear within qWaitFor's
        // timeout.
        return QTest::qWaitForWindowExposed(window.get())
            && QTest::qWaitFor([this] { return window->homePage()->deviceListWidget()->cardCount() == 2; });
    }
    // Matches a card by its hidPath against the emulator's path for that device; null when no card
    // matches.
    DHomeDeviceListItem *card(int device) const
    {
        for (DHomeDeviceListItem *c : window->homePage()->deviceListWidget()->findChildren<DHomeDeviceListItem *>())
            if (c->hidPath() == HidEmuBackend::pathOf(backend.device(device)))
                return c;
        return nullptr;
    }
    QString currentPath() const { return QString::fromLatin1(window->devicePage()->getCurrentDeviceInfo().hidPath); }
};

} // namespace

void TestHome::cardOpensDevicePage()
{
    WindowOverDevices shown;
    QVERIFY(shown.open());
    DHomeDeviceListItem *mouseCard = shown.card(1);
    QVERIFY(mouseCard);
    QTest::mouseClick(mouseCard, Qt::LeftButton);
    QCOMPARE(shown.window->currentPageIndex(), 11);
    // Polled, since the device page may take on the device only after the click returns.
    QTRY_COMPARE(shown.currentPath(), HidEmuBackend::pathOf(shown.backend.device(1)));
}

void TestHome::cardReleaseSelectsNoKey_data()
{
    QTest::addColumn<bool>("customLight"); // the key view lets keys be dragged over (custom lighting)
    QTest::newRow("key view") << false;
    QTest::newRow("custom lighting view") << true;
}

// One click on the keyboard's card on a busy machine: the press opens the
// device page and its load runs before the release is read, which then
// falls on the key view now under the pointer. That release has no press of
// its own there and selects no key.
void TestHome::cardReleaseSelectsNoKey()
{
    QFETCH(bool, customLight);
    WindowOverDevices shown;
    QVERIFY(shown.open());
    DMainWidget &window = *shown.window;
    DHomeDeviceListItem *card = shown.card(0);
    QVERIFY(card);
    // Taken before the press, because the device page covers the card once it opens.
    const QRect cardArea(card->mapTo(&window, QPoint()), card->size());

    // Press only: the release is sent later, to whatever widget is then under the pointer.
    QTest::mousePress(card, Qt::LeftButton, {}, card->rect().center());
    QTRY_COMPARE(shown.currentPath(), HidEmuBackend::pathOf(shown.backend.device(0)));
    auto *view = window.findChild<keyboardPage *>();
    QVERIFY(view);
    // Waits until the key buttons have been built.
    QTRY_VERIFY(!view->getKeyButtonMap().isEmpty());
    if (customLight) {
        // Clicked in order to reach the custom lighting view; processEvents lets each click take
        // effect before the next button is looked up.
        for (const char *name : {"pushButton_Led", "pushButton_KeyboardLed", "toolButton_CustomLed"}) {
            auto *button = window.findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QApplication::processEvents();
        }
    }
    // The pointer, still where the card was, over a key, or over the band's
    // layer between the keys of the custom lighting view (looked for from the
    // card's far corner: a band from the layer's corner to there spans keys).
    const auto pointed = [&](QWidget *w) {
        return customLight ? qobject_cast<dragShowArea *>(w) != nullptr : qobject_cast<keyboardButCustom *>(w) != nullptr;
    };
    QWidget *under = nullptr;
    QPoint at;
    // Scans the card's area from its bottom-right corner in 3-pixel steps for a matching widget
    // inside the view. QTRY_VERIFY calls the lambda again on each retry until the layout has put
    // one there.
    QTRY_VERIFY([&] {
        for (int y = cardArea.bottom(); y >= cardArea.top() && !under; y -= 3)
            for (int x = cardArea.right(); x >= cardArea.left() && !under; x -= 3)
                if (QWidget *w = window.childAt(x, y); w && view->isAncestorOf(w) && pointed(w)) {
                    under = w;
                    at = QPoint(x, y);
                }
        return under != nullptr;
    }());
    // The release is given in the found widget's own coordinates.
    QTest::mouseRelease(under, Qt::LeftButton, {}, under->mapFrom(&window, at));
    QApplication::processEvents();

    QStringList selected;
    // The selected keys' characters become the failure message.
    for (keyboardButCustom *cap : view->getKeyButtonMap())
        if (cap->isSelected())
            selected << cap->getKeyCharacter();
    QVERIFY2(selected.isEmpty(), qPrintable(selected.join(' ')));
    QVERIFY(view->getSelectedKeys().isEmpty());
}

// Nothing can be written (a file-size limit of 0 stands for a full disk):
// the device lists come with the program and are read where they are, so
// both devices are still known and shown.
void TestHome::devicesKnownWithoutRoomToWrite()
{
    HidEmuBackend backend;
    QVERIFY(backend.addDevices("keyboard:VR43RGB,mouse:MQ70"));
    // The backend is local; cleanup unsets it after the test returns.
    HidBackend::setInstance(&backend);
    DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&backend));
    // Known only from what this window reads.
    DDataManager *dm = DDataManager::getInstance();
    // Emptied, so that only what this window reads can fill them.
    dm->setModelNameList({});
    dm->setSupportList({});
    FileSizeLimit limit(0);
    DMainWidget window;
    window.show();
    // Checked right after show, before any card appears.
    QVERIFY(dm->getModelNameList().contains("VR43RGB"));
    QVERIFY(dm->getModelNameList().contains("MQ70"));
    QVERIFY(!dm->getSupportList().isEmpty());
    // Given a longer timeout than the default, since nothing can be written while the devices are
    // loaded.
    QTRY_COMPARE_WITH_TIMEOUT(window.homePage()->deviceListWidget()->cardCount(), 2, 15000);
    auto *stack = window.homePage()->findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_DeviceListShow"));
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestHome)
#include "tst_home.moc"
