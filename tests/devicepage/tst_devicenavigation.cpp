/*
 * Qt Test suite that drives DDevicePage through the shared device-page fixture and checks how the
 * page answers navigation. It builds bare pages or pages loaded with an emulated keyboard
 * (VR43RGB) or mouse (MQ70). It then clicks buttons, sends events straight to eventFilter, or
 * calls slots by name through QMetaObject::invokeMethod. Each test checks which page every stacked
 * widget shows, which frames are visible, layout margins, and the text and position of the toast.
 * initTestCase sets up the fixture once, and init clears stored profiles before every test
 * function and data row.
 */
#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"
#include "deviceform/markingTranslator.h"
#include "platform/SettingsToolLauncher.h"
#include "devicepage/deviceLoadFixture.h"
#include "devicepage/emulatedDevices.h"
#include "devicepage/pageChild.h"
#include "lightcommands/lightReportLog.h"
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
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// Inherits the fixture protectedly so the test slots can use its helpers, such as load,
// clearProfiles and m_xml, without exposing them.
class TestDeviceNavigation : public QObject, protected DevicePageFixture
{
    Q_OBJECT
private slots:
    // Runs once, before the first test function.
    void initTestCase() { setUpFixture(); }
    // Runs before every test function and every data row, so a profile added in one row does not
    // carry into the next.
    void init() { clearProfiles(); }

    // Navigation.
    void noticePoint_data();
    void noticePoint();
    void noticeBesideSidePanels_data();
    void noticeBesideSidePanels();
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
    void propertiesButtons_data();
    void propertiesButtons();
};

void TestDeviceNavigation::noticePoint_data()
{
    // The odd widths make the integer halving in the expected position round down.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sidePanel");
    QTest::newRow("1200, panel hidden") << 1200 << false;
    QTest::newRow("1200, panel shown") << 1200 << true;
    QTest::newRow("1500, panel shown") << 1500 << true;
    QTest::newRow("1001, panel hidden") << 1001 << false;
}

// The toast is centred 125 pixels down, at the page centre moved right by
// half the left column and, when it is shown, half the side panel.
void TestDeviceNavigation::noticePoint()
{
    QFETCH(int, width);
    QFETCH(bool, sidePanel);
    DDevicePage page;
    page.resize(width, 790);
    page.show();
    // Geometry is only final once the window is exposed, so widths are read after this.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget *panel = page.findChild<QWidget *>("frame_Custom");
    panel->setVisible(sidePanel);
    // Lets the layout react to the panel's new visibility before widths are read.
    QCoreApplication::processEvents();
    const int column = pageChild<QWidget>(page, "frame")->width();
    // For example, width 1200 with a 200 pixel column and the panel hidden gives 599 + 100 = 699;
    // width 1001 contributes 500 before the column term.
    const int expectedX = (width - 1) / 2 + column / 2 + (sidePanel ? panel->width() / 2 : 0);
    QCOMPARE(page.getNoticePoint(), QPoint(expectedX, 125));

    // Without a device the view buttons answer with a toast there.
    page.findChild<QPushButton *>("pushButton_Led")->click();
    // Without a loaded device, the Led button shows the toast and does not switch views.
    auto *notice = page.findChild<CbNotice *>();
    QCOMPARE(notice->getNoticeText(), QString("Please open hid first!"));
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->y() + notice->height() / 2, 125);
    // The horizontal centre may be off by one pixel because halving the notice's width rounds
    // down.
    QVERIFY(qAbs(notice->x() + notice->width() / 2 - expectedX) <= 1);
    // -1 means no main view was ever selected.
    QCOMPARE(page.m_mainViewIndex, -1);
}

void TestDeviceNavigation::noticeBesideSidePanels_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("notice");
    // Every action is run in both layout directions, so toasts are checked with the panels on
    // either side.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char *const way = direction == Qt::LeftToRight ? "left to right" : "right to left";
        QTest::addRow("profile added, %s", way) << direction << "add profile" << "Add profile successful";
        QTest::addRow("light effect set, %s", way) << direction << "set light effect"
                                                  << "Set light effect successfully";
        QTest::addRow("no device, side panel hidden, %s", way) << direction << "no device"
                                                               << "Please open hid first!";
    }
}

// The page's toasts lie in the part of the page beside its side panels, both
// ways round: over a panel they would hide the profile's name or the colour
// wheel, and the panel's text would show through them.
void TestDeviceNavigation::noticeBesideSidePanels()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, action);
    QFETCH(QString, notice);
    QApplication::setLayoutDirection(direction);
    // Restores left-to-right even when a check fails and returns early, so later tests start from
    // the default direction.
    const auto turnBack = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    // A default-constructed Loaded holds a page with no device; only that bare page is sized and
    // shown here, and the loaded one is waited on as it comes.
    std::unique_ptr<Loaded> loaded = action == "no device" ? std::make_unique<Loaded>() : load("VR43RGB");
    DDevicePage &page = loaded->page;
    if (action == "no device") {
        page.resize(1200, 790);
        page.show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The page takes its direction from the application.
    QCOMPARE(page.layoutDirection(), direction);

    if (action == "add profile") {
        // Clicking the profile name opens the profile operations panel, where Add is pressed.
        QTest::mouseClick(page.findChild<QLabel *>("label_currentProfileName"), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), QString("page_ProfileOperate"));
        QTest::mouseClick(page.findChild<QPushButton *>("pushButton_Add"), Qt::LeftButton);
    } else if (action == "set light effect") {
        // Waits for the emulated device's load reports before pressing anything.
        waitForLoadReports(loaded->bench.backend);
        page.findChild<QPushButton *>("pushButton_Led")->click();
        page.findChild<CustomButton *>("toolButton_Breath")->click();
        // OK on the colour wheel applies the breathing effect chosen above.
        page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();
    } else {
        page.findChild<QPushButton *>("pushButton_Led")->click();
    }
    // QTRY keeps polling because the toast may appear only after further events.
    QTRY_COMPARE(noticeText(page), notice);
    auto *shown = page.findChild<CbNotice *>();
    QVERIFY(shown->isVisible());
    // Lets the toast's geometry settle before it is compared.
    QCoreApplication::processEvents();

    // The panels' area: the page's own, not the panels of like name in the
    // forms it holds.
    QRect panels;
    // A null QRect united with a rectangle gives that rectangle, so the union starts from empty
    // and covers only the visible panels, in page coordinates.
    for (QFrame *panel : {page.m_form->frame, page.m_form->frame_Custom}) {
        if (panel->isVisible())
            panels |= QRect(panel->mapTo(&page, QPoint()), panel->size());
    }
    // The side panel stays hidden only in the row without a device.
    QCOMPARE(page.m_form->frame_Custom->isVisible(), action != "no device");
    const bool leftSide = direction == Qt::LeftToRight;
    // Left to right puts the panels left of the page's middle, and right to left puts them right
    // of it.
    QCOMPARE(panels.center().x() < page.width() / 2, leftSide);
    const QRect place = shown->geometry();
    // Printed with a failed check, so the failure shows the numbers involved.
    const QString where = QString("notice %1..%2, panels %3..%4 of a page %5 wide")
                              .arg(place.left()).arg(place.right()).arg(panels.left()).arg(panels.right())
                              .arg(page.width());
    QVERIFY2(!place.intersects(panels), qPrintable(where));
    // Centred in what is left of the page, to the pixels lost in halving
    // the widths and to the border round the panels' row.
    const int restCentre = leftSide ? (panels.right() + 1 + page.width()) / 2 : panels.left() / 2;
    QVERIFY2(qAbs(place.x() + place.width() / 2 - restCentre) <= 3, qPrintable(where));
    QCOMPARE(place.y() + place.height() / 2, 125);
}

void TestDeviceNavigation::onboardMargins_data()
{
    // Covers a wide and a narrow page and an odd width, where the half of the area rounds down.
    QTest::addColumn<int>("width");
    QTest::newRow("wide") << 1800;
    QTest::newRow("usual") << 1200;
    QTest::newRow("odd") << 1333;
    QTest::newRow("narrow") << 900;
}

// The on-board key rows are centred: their left margin is half the key
// area less 380, recomputed on every resize, whatever the mode.
void TestDeviceNavigation::onboardMargins()
{
    QFETCH(int, width);
    DDevicePage page;
    // The page is shown at one width and then resized, so the check covers the recomputation on
    // resize and not just the first layout.
    page.resize(1000, 790);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.resize(width, 790);
    QCoreApplication::processEvents();
    // The margin is derived from the key area's width, not from the page's.
    const int area = page.findChild<QWidget *>("stackedWidget_KeyboardArea")->width();
    QVERIFY(area > 0);
    // For example, a key area 1000 wide gives 500 - 380 = 120.
    const int left = area / 2 - 380;
    // Margins are compared as text so a mismatch prints the four values.
    auto text = [](const QMargins &m) { return QString("%1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom()); };
    // The two rows differ only in their fixed right margin, 9 and 36.
    QCOMPARE(text(page.findChild<QHBoxLayout *>("horizontalLayout_32")->contentsMargins()),
             text(QMargins(left, 0, 9, 0)));
    QCOMPARE(text(page.findChild<QHBoxLayout *>("horizontalLayout_35")->contentsMargins()),
             text(QMargins(left, 0, 36, 0)));
    // Narrower than 760 pixels of key area: the margin goes negative as computed.
    if (area < 760)
        QVERIFY(left < 0);
}

void TestDeviceNavigation::keyboardViews()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    QVERIFY(page.getCurrentHid());
    // Set beforehand so the check below shows that opening the light view clears the flag.
    page.m_lightChanged = true;

    page.findChild<QPushButton *>("pushButton_Led")->click();
    // Index 1 is the light view, and the flag below marks it as the keyboard's.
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
    // The keyboard key view caps this frame at 200, against 240 and 100 in the mouse views.
    QCOMPARE(pageChild<QWidget>(page, "frame_6")->maximumHeight(), 200);
    QVERIFY(page.findChild<QWidget *>("lightOperateFrame")->isHidden());
    QVERIFY(!page.findChild<QWidget *>("frame_HidDeviceTypeChang")->isHidden());
    const QMap<int, keyboardButCustom *> caps = page.m_keyboardView->getKeyButtonMap();
    QVERIFY(caps.value(4)->isCustomStatus());
    QVERIFY(caps.value(22)->isCustomStatus());
    QVERIFY(!caps.value(7)->isCustomStatus());
}

void TestDeviceNavigation::keyboardKeyViewOnboard()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // Turns on on-board mode before the key view is opened.
    page.m_onboardStatus = 1;
    // Placeholder margins, so the check below shows the key view sets the right margin back to 9.
    page.findChild<QHBoxLayout *>("horizontalLayout_32")->setContentsMargins(1, 2, 3, 4);
    page.findChild<QPushButton *>("pushButton_Custom")->click();
    // In on-board mode the key view shows the on-board page and the soft keyboard tool instead of
    // the device picture and the key list.
    QCOMPARE(currentPage(page, "stackedWidget_DeviceChang"), QString("page_Onboard"));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_SoftKeyboard"));
    QVERIFY(page.findChild<QPushButton *>("pushButton_SoftKeyboard")->isChecked());
    QVERIFY(!page.findChild<QWidget *>("frame_OnboardProfile")->isHidden());
    QVERIFY(!page.findChild<QWidget *>("frame_OnboardDownload")->isHidden());
    QCOMPARE(page.findChild<QHBoxLayout *>("horizontalLayout_32")->contentsMargins().right(), 9);
    QCOMPARE(page.m_softKeyboardPage->getModel(), QString("VR43RGB"));
}

void TestDeviceNavigation::mouseViews_data()
{
    // 0 is the lights-on row and 1 the lights-off row.
    QTest::addColumn<int>("lightOpen");
    QTest::newRow("lights on") << 0;
    QTest::newRow("lights off") << 1;
}

void TestDeviceNavigation::mouseViews()
{
    QFETCH(int, lightOpen);
    auto loaded = load("MQ70");
    DDevicePage &page = loaded->page;
    // Written to profile "1" in the loaded profile file before the view opens, so the page reads
    // it when the Led button is clicked.
    m_xml.SetLightOpenStatus(page.getProfileFilePath().toStdString(), "1", lightOpen);
    // The value 4 written here is expected back in m_mouseAroundLightType below.
    m_xml.SetLightUsingIndex(page.getProfileFilePath().toStdString(), "1", 0, 4);

    page.findChild<QPushButton *>("pushButton_Led")->click();
    QCOMPARE(page.m_mainViewIndex, 1);
    QCOMPARE(page.m_mouseAroundLightType, 4);
    QCOMPARE(currentPage(page, "stackedWidget_DeviceChang"), QString("page_MouseLight"));
    QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), QString("page_CustomLed"));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_LightOffOrOpen"));
    QCOMPARE(currentPage(page, "stackedWidget"), QString("page_KeyboardLed"));
    QVERIFY(page.findChild<QPushButton *>("pushButton_Led")->isChecked());
    // The mouse light view hides frame_7 and the key view shows it again below.
    QVERIFY(pageChild<QWidget>(page, "frame_7")->isHidden());
    QCOMPARE(pageChild<QWidget>(page, "frame_6")->maximumHeight(), 100);
    // With the lights off, the side panel is hidden and the light area disabled.
    QCOMPARE(page.findChild<QWidget *>("frame_Custom")->isHidden(), lightOpen == 1);
    QCOMPARE(page.findChild<DMouseLightPage *>()->isLightAreaDisabled(), lightOpen == 1);
    // The switch's image follows the state: the off image when lightOpen is nonzero, the on image
    // otherwise.
    QCOMPARE(page.findChild<QPushButton *>("pushButton_LightOnOff")->styleSheet(),
             lightOpen ? QString("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}")
                       : QString("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}"));

    // Going back to the key view opens the DPI tool, shows the side panel again and widens
    // frame_6.
    page.findChild<QPushButton *>("pushButton_Custom")->click();
    QCOMPARE(page.m_mainViewIndex, 0);
    QCOMPARE(currentPage(page, "stackedWidget_DeviceChang"), QString("page_deviceShow"));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_MouseDpiConfig"));
    QVERIFY(page.findChild<QPushButton *>("pushButton_MouseDpiConfig")->isChecked());
    QVERIFY(!pageChild<QWidget>(page, "frame_7")->isHidden());
    QVERIFY(!page.findChild<QWidget *>("frame_Custom")->isHidden());
    QCOMPARE(pageChild<QWidget>(page, "frame_6")->maximumHeight(), 240);
}

void TestDeviceNavigation::profileLabel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("onboard");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("panel");
    // consumed says whether the page's event filter should swallow the press; an empty notice or
    // panel means none is expected or the panel stays unchanged.
    QTest::newRow("no device") << QString() << int(Qt::LeftButton) << 0 << false << "Please open hid first!"
                               << QString();
    QTest::newRow("right button") << "VR43RGB" << int(Qt::RightButton) << 0 << false << QString() << QString();
    QTest::newRow("on-board mode") << "VR43RGB" << int(Qt::LeftButton) << 1 << false
                                   << "Currently in On-board mode, please exit first" << QString();
    QTest::newRow("keyboard") << "VR43RGB" << int(Qt::LeftButton) << 0 << true << QString()
                              << "page_ProfileOperate";
    QTest::newRow("mouse") << "MQ70" << int(Qt::LeftButton) << 0 << true << QString() << "page_ProfileOperate";
}

void TestDeviceNavigation::profileLabel()
{
    QFETCH(QString, model);
    QFETCH(int, button);
    QFETCH(int, onboard);
    QFETCH(bool, consumed);
    QFETCH(QString, notice);
    QFETCH(QString, panel);
    // An empty model means a page with no device loaded.
    std::unique_ptr<Loaded> loaded = model.isEmpty() ? std::make_unique<Loaded>() : load(model);
    DDevicePage &page = loaded->page;
    page.m_onboardStatus = onboard;
    QLabel *label = page.findChild<QLabel *>("label_currentProfileName");
    // An empty panel name: the side panel stays as it was.
    if (panel.isEmpty())
        panel = currentPage(page, "stackedWidget_CustomAll");
    // The event is built and passed straight to eventFilter, so its return value can be checked.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), Qt::MouseButton(button), Qt::MouseButton(button),
                      Qt::NoModifier);
    QCOMPARE(page.eventFilter(label, &press), consumed);
    // The toast text is checked in every row, including rows that expect none.
    QCOMPARE(noticeText(page), notice);
    QCOMPARE(currentPage(page, "stackedWidget_CustomAll"), panel);
    // A consumed press switches to the performance view, index 2, with its tool chosen by device
    // kind.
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
    // A release is never consumed, whatever the row.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QVERIFY(!page.eventFilter(label, &release));
}

void TestDeviceNavigation::toolArea_data()
{
    // keyPageKind is the page's stored kind, and selectMode the soft keyboard mode expected for
    // it; -1 falls back to the same mode as 4.
    QTest::addColumn<int>("keyPageKind");
    QTest::addColumn<int>("selectMode");
    QTest::newRow("remap") << 1 << 0;
    QTest::newRow("combination") << 2 << 1;
    QTest::newRow("text") << 4 << 2;
    QTest::newRow("none") << -1 << 2;
}

void TestDeviceNavigation::toolArea()
{
    QFETCH(int, keyPageKind);
    QFETCH(int, selectMode);
    auto loaded = load("VR43RGB", false);
    DDevicePage &page = loaded->page;
    page.m_keyPageKind = keyPageKind;
    // Opening the soft keyboard tool passes the stored kind on as the soft keyboard's select mode.
    page.findChild<QPushButton *>("pushButton_SoftKeyboard")->click();
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), QString("page_SoftKeyboard"));
    QCOMPARE(page.m_softKeyboardPage->getSelectMode(), selectMode);
    QCOMPARE(page.m_softKeyboardPage->getModel(), QString("VR43RGB"));
    const QStringList pages = {"page_Performance", "page_CustomList", "page_SoftKeyboard", "page_MousePerformance",
                               "page_MouseDpiConfig"};
    // Ids 0 to 4 pick the tool pages in the list's order.
    for (int id = 0; id < pages.size(); ++id) {
        QVERIFY(QMetaObject::invokeMethod(&page, "onCurIndexChangedOperate", Q_ARG(int, id)));
        QCOMPARE(currentPage(page, "stackedWidget_Tool"), pages.at(id));
    }
    // An id past the end, 5, leaves the last page shown.
    QVERIFY(QMetaObject::invokeMethod(&page, "onCurIndexChangedOperate", Q_ARG(int, 5)));
    QCOMPARE(currentPage(page, "stackedWidget_Tool"), pages.last());
}

void TestDeviceNavigation::closeButtonsAndPopups()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    QHBoxLayout *rows = page.findChild<QHBoxLayout *>("horizontalLayout_35");
    // Every close button is tried both with and without on-board mode.
    for (const char *button : {"pushButton_CloseKeyCustom", "pushButton_CloseLedCustom", "pushButton_CloseProfile"}) {
        for (int onboard : {0, 1}) {
            page.m_onboardStatus = onboard;
            // Shown again before each click so the hiding checked below comes from that click.
            page.findChild<QWidget *>("frame_Custom")->show();
            // Placeholder margins, with a right margin of 3.
            rows->setContentsMargins(1, 2, 3, 4);
            // Clicked, so the slot is reached through its name-made connection.
            page.findChild<QPushButton *>(button)->click();
            QVERIFY2(page.findChild<QWidget *>("frame_Custom")->isHidden(), button);
            // Outside on-board mode the placeholder right margin stays 3; in on-board mode closing
            // sets it to 36.
            QCOMPARE(rows->contentsMargins().right(), onboard ? 36 : 3);
        }
    }
    // Leaving the Explain button and a close request hide the page's pop-up.
    QWidget popup(&page);
    popup.show();
    page.m_popupWidget = &popup;
    QEvent leave(QEvent::Leave);
    // The filter's return value is not checked; only the pop-up's hiding is.
    page.eventFilter(page.findChild<QWidget *>("toolButton_Explain"), &leave);
    QVERIFY(popup.isHidden());
    popup.show();
    QVERIFY(QMetaObject::invokeMethod(&page, "onCloseMenuWidow"));
    QVERIFY(popup.isHidden());
    // Cleared because the local pop-up is destroyed at the end of this function, before the page
    // it is registered with.
    page.m_popupWidget = nullptr;
}

void TestDeviceNavigation::propertiesButtons_data()
{
    QTest::addColumn<QString>("model");
    // toolView is the id passed to onCurIndexChangedOperate: 0 shows page_Performance and 3
    // page_MousePerformance, where each properties button lives.
    QTest::addColumn<int>("toolView");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("notice");
    const QString none = "No desktop settings program was found";
    QTest::newRow("keyboard, no settings program") << "VR43RGB" << 0 << "pushButton_keyboardProperties" << false << none;
    // "-" is the placeholder toast shown before the click; expecting it means the click put up no
    // new toast.
    QTest::newRow("keyboard, settings program") << "VR43RGB" << 0 << "pushButton_keyboardProperties" << true << "-";
    QTest::newRow("mouse, no settings program") << "MQ70" << 3 << "pushButton_MouseProperties" << false << none;
    QTest::newRow("mouse, settings program") << "MQ70" << 3 << "pushButton_MouseProperties" << true << "-";
}

// A properties button always answers: the desktop's settings, or a toast
// saying there are none to open.
void TestDeviceNavigation::propertiesButtons()
{
    QFETCH(QString, model);
    QFETCH(int, toolView);
    QFETCH(QString, button);
    QFETCH(bool, found);
    QFETCH(QString, notice);
    // The recording launcher counts open requests, and setFound decides whether it reports a
    // settings program.
    RecordingSettingsToolLauncher launcher;
    launcher.setFound(found);
    // Installed before the page is loaded and cleared right after the click, because the launcher
    // lives on this function's stack.
    SettingsToolLauncher::setInstance(&launcher);
    auto loaded = load(model);
    DDevicePage &page = loaded->page;
    QVERIFY(QMetaObject::invokeMethod(&page, "onCurIndexChangedOperate", Q_ARG(int, toolView)));
    auto *properties = page.findChild<QPushButton *>(button);
    QVERIFY(properties->isVisible());
    // A placeholder toast, so when the click shows nothing the text stays "-" and the toast stays
    // visible.
    page.m_notice->showNotice("-", QPoint());
    QTest::mouseClick(properties, Qt::LeftButton);
    SettingsToolLauncher::setInstance(nullptr);
    // Exactly one open is attempted whether or not a settings program is found.
    QCOMPARE(launcher.opened().size(), 1);
    QCOMPARE(noticeText(page), notice);
    QVERIFY(page.m_notice->isVisible());
}

// Creates the QApplication the widgets need and runs every private slot above with its data rows.
QTEST_MAIN(TestDeviceNavigation)
#include "tst_devicenavigation.moc"
