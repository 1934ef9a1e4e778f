/*
 * Checks that each pop-up opened beside its control stays inside the primary screen's available
 * area and, in right to left, mirrors its left-to-right placement about the control. prepare
 * builds the owner of one named pop-up and returns its control with a callback that opens the
 * pop-up and returns the pop-up's window. openWithControlAt hides any shown pop-ups, moves the
 * owner's window so that the control's top-left lands on a given global point, then runs that
 * callback. insideAndMirrored records a left-to-right reference at the screen's middle, switches
 * the direction and reopens the pop-up at seven places. Owners live in the member pointers, which
 * cleanup resets after closing the pop-ups.
 */
#include "captionRoom.h"
#include "devicepage/deviceLoadFixture.h"
#include "eventWaits.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/lightEdit/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/BasicColorItem.h"
#include "ui/mainwidget/homePage/DHomePage.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/ArrowWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

// Every pop-up that opens beside its control (the explanation panel, the
// arrow pop-ups, the "•••" menus, the drop-downs), opened from its real
// owner in both layout directions with the owner's window placed so that
// the control sits in the middle of the screen and against each of its
// edges. The pop-up always lies inside the screen's available area; right to
// left, away from the edges, it is the mirror image of its left-to-right
// self about the control.
class TestPopupSides : public QObject, protected DevicePageFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { clearProfiles(); }
    void cleanup();
    void insideAndMirrored_data();
    void insideAndMirrored();

private:
    // How a user opens one pop-up: the control, and the action that opens
    // the pop-up from it and gives the pop-up's window.
    struct Opening
    {
        QWidget *control = nullptr;
        // Performs the user's action and returns the pop-up's top-level window; the arrow-pop-up
        // openers return null when no visible ArrowWidget appears.
        std::function<QWidget *()> open;
    };
    Opening prepare(const QString &popup);
    QWidget *openWithControlAt(const Opening &opening, const QPoint &controlAt);
    static void closePopups();
    static void settle();

    // Only the owner that prepare needs for the row is filled; cleanup resets all of them, so each
    // row builds its owner afresh.
    std::unique_ptr<Loaded> m_keyboard;
    std::unique_ptr<DMacroListItem> m_macroRow;
    std::unique_ptr<DHomePage> m_home;
    std::unique_ptr<BasicColorArea> m_palette;
    // A plain parent that owns the settings dialog, so that resetting it destroys the dialog too.
    std::unique_ptr<QWidget> m_settingsOwner;
};

void TestPopupSides::initTestCase()
{
    // Real window placement and screen geometry are needed, so the run fails at once without a
    // display.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server of a desktop's size");
    setUpFixture();
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestPopupSides::cleanup()
{
    // Pop-ups are hidden before their owners are destroyed.
    closePopups();
    m_keyboard.reset();
    m_macroRow.reset();
    m_home.reset();
    m_palette.reset();
    m_settingsOwner.reset();
    // insideAndMirrored switches the application's direction; restoring it here keeps the next
    // row's reference opening left to right.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestPopupSides::settle()
{
    settleEvents();
}

// A user's click elsewhere closes a pop-up; the test closes them itself, so
// that the one shown next is the only one.
void TestPopupSides::closePopups()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<ArrowWidget *>(top) && top->isVisible())
            top->hide();
    }
    // A combo box's list lives in its own window, so a box counts as open when that window is
    // visible.
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *box = qobject_cast<QComboBox *>(w); box && box->view()->window()->isVisible())
            box->hidePopup();
    }
}

TestPopupSides::Opening TestPopupSides::prepare(const QString &popup)
{
    // Returns the last visible ArrowWidget among the top-levels after events settle, or null;
    // closePopups has hidden earlier ones, so only the new one is found.
    const auto shownArrowPopup = [] {
        settle();
        QWidget *shown = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<ArrowWidget *>(top) && top->isVisible())
                shown = top;
        }
        return shown;
    };
    const auto dropDown = [](QComboBox *box) {
        // A long entry (a configuration's name, a language's own name) makes
        // the list wider than the box, so that the side it opens on shows.
        box->addItem(QString(40, QLatin1Char('W')));
        // The returned window is the list's container, whose frame geometry is what gets checked.
        return [box] {
            box->showPopup();
            settle();
            return box->view()->window();
        };
    };

    if (popup == "macro row menu") {
        m_macroRow = std::make_unique<DMacroListItem>();
        m_macroRow->setMacroInfo("1", "Macro");
        m_macroRow->show();
        // A missing child gives null here, which the test's check of opening.control catches.
        auto *button = m_macroRow->findChild<QPushButton *>("pushButton_MacroOperate");
        return {button, [this, button] {
                    QTest::mouseClick(button, Qt::LeftButton);
                    settle();
                    return m_macroRow->menuPopup();
                }};
    }
    if (popup == "QR code") {
        m_home = std::make_unique<DHomePage>();
        m_home->resize(1020, 586);
        // The link column, as a default configuration that offers it shows it.
        m_home->findChild<QWidget *>("frame_Link")->show();
        m_home->show();
        auto *button = m_home->findChild<QPushButton *>("pushButton_WeiBo");
        return {button, [this, button] {
                    button->click();
                    settle();
                    return m_home->arrowWidget();
                }};
    }
    if (popup == "colour swatch delete") {
        m_palette = std::make_unique<BasicColorArea>();
        m_palette->setMode(1);
        m_palette->show();
        m_palette->addCustomColor(5, 1, 1, 1);
        settle();
        // value(0) gives null when no custom swatch was added.
        BasicColorItem *swatch = m_palette->customItems().value(0);
        return {swatch, [this, swatch] {
                    QTest::mouseClick(swatch, Qt::RightButton);
                    settle();
                    return m_palette->deletePopup();
                }};
    }
    if (popup == "language drop-down") {
        m_settingsOwner = std::make_unique<QWidget>();
        // Parented to m_settingsOwner, so the dialog has no delete of its own.
        auto *settings = new DSettingsDia(m_settingsOwner.get());
        settings->show();
        settle();
        auto *box = settings->findChild<QComboBox *>("comboBox_Language");
        return {box, dropDown(box)};
    }

    // Every remaining name needs the loaded keyboard page.
    m_keyboard = load("VR43RGB");
    DDevicePage &page = m_keyboard->page;
    settle();
    // Names starting "on-board" switch the page into its on-board mode before their control is
    // looked up.
    const bool onboard = popup.startsWith("on-board");
    if (onboard) {
        QTest::mouseClick(page.findChild<QPushButton *>("pushButton_OnboardMode"), Qt::LeftButton);
        settle();
    }
    if (popup == "explanation panel") {
        auto *button = page.findChild<QWidget *>("toolButton_Explain");
        return {button, [button, shownArrowPopup] {
                    // Hover is sent as an Enter event straight to the control rather than by
                    // moving the mouse, so it works wherever the window was moved.
                    QEvent enter(QEvent::Enter);
                    QApplication::sendEvent(button, &enter);
                    return shownArrowPopup();
                }};
    }
    if (popup == "on-board configuration menu" || popup == "on-board layouts menu") {
        auto *button = page.findChild<QPushButton *>(popup == "on-board configuration menu"
                                                         ? "pushButton_OnboardMoreOperate"
                                                         : "pushButton_OnboardConfigMoreOperate");
        return {button, [button, shownArrowPopup] {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return shownArrowPopup();
                }};
    }
    if (popup == "on-board drop-down")
        return {page.findChild<QComboBox *>("comboBox_OnboardProfile"),
                dropDown(page.findChild<QComboBox *>("comboBox_OnboardProfile"))};
    // The "A" key: its tip opens above it.
    QWidget *key = nullptr;
    if (popup == "on-board key tip") {
        // value(4) gives null when the map has no entry 4.
        key = page.findChild<DOnboardPage *>()->getKeyButtonMap().value(4);
    } else if (popup == "on-board macro key tip") {
        // A macro on the key: its name over its play mode, as the editor shows it.
        auto *cap = page.findChild<DOnboardPage *>()->getKeyButtonMap().value(4);
        // Two lines of text, so the tip is taller and wider than a plain key's.
        cap->setShowText(QStringLiteral("Macro1\n")
                         + QCoreApplication::translate("DDevicePage", "Continous playback on/off"));
        key = cap;
    } else {
        // Takes the last button whose key code is 4.
        for (keyboardButCustom *cap : page.findChild<keyboardPage *>()->findChildren<keyboardButCustom *>()) {
            if (cap->getKeyDec() == 4)
                key = cap;
        }
    }
    return {key, [key, shownArrowPopup] {
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(key, &enter);
                return shownArrowPopup();
            }};
}

QWidget *TestPopupSides::openWithControlAt(const Opening &opening, const QPoint &controlAt)
{
    closePopups();
    QWidget *window = opening.control->window();
    // Shifts the window by the gap between the wanted and the current global position of the
    // control; a control at (300, 200) inside a window at (250, 150) with (0, 200) wanted moves
    // the window to (-50, 150).
    window->move(window->pos() + controlAt - opening.control->mapToGlobal(QPoint(0, 0)));
    settle();
    return opening.open();
}

void TestPopupSides::insideAndMirrored_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // Eleven pop-ups in two directions give 22 rows.
    for (const char *popup : {"explanation panel", "on-board configuration menu", "on-board layouts menu",
                              "on-board key tip", "on-board macro key tip", "key tip", "on-board drop-down", "macro row menu", "QR code",
                              "colour swatch delete", "language drop-down"}) {
        QTest::addRow("%s, left to right", popup) << QString(popup) << Qt::LeftToRight;
        QTest::addRow("%s, right to left", popup) << QString(popup) << Qt::RightToLeft;
    }
}

void TestPopupSides::insideAndMirrored()
{
    QFETCH(QString, popup);
    QFETCH(Qt::LayoutDirection, direction);

    const Opening opening = prepare(popup);
    QVERIFY(opening.control);
    QVERIFY(opening.control->isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize control = opening.control->size();
    // Centres the control: an area of 1920x1040 from the origin has its centre at (959, 519), so a
    // 100x30 control goes to (909, 504).
    const QPoint middle = area.center() - QPoint(control.width() / 2, control.height() / 2);

    // Left to right first, for the mirror image to compare with.
    QWidget *shown = openWithControlAt(opening, middle);
    QVERIFY(shown && shown->isVisible());
    const QRect leftToRight = shown->frameGeometry();
    // Set only after the reference, so the reference is always left to right.
    QApplication::setLayoutDirection(direction);
    settle();

    // QRect's right() and bottom() are one less than left + width and top + height, hence the + 1:
    // an area 1920 wide has right() 1919, so a 100-wide control starts at 1820 and ends at 1919.
    const QList<QPair<const char *, QPoint>> places{
        {"middle", middle},
        {"left edge", QPoint(area.left(), middle.y())},
        {"right edge", QPoint(area.right() + 1 - control.width(), middle.y())},
        {"top edge", QPoint(middle.x(), area.top())},
        {"bottom edge", QPoint(middle.x(), area.bottom() + 1 - control.height())},
        {"top left corner", area.topLeft()},
        {"bottom right corner", area.bottomRight() + QPoint(1, 1) - QPoint(control.width(), control.height())},
    };
    for (const auto &place : places) {
        shown = openWithControlAt(opening, place.second);
        const QString where = QString("%1 at the %2").arg(popup, place.first);
        QVERIFY2(shown && shown->isVisible(), qPrintable(where + " opens"));
        // Fails if the window did not land where asked, so that a row never passes having checked
        // a place other than the one it names.
        QCOMPARE(opening.control->mapToGlobal(QPoint(0, 0)), place.second);
        const QRect geometry = shown->frameGeometry();
        // frameGeometry includes the window frame, so the frame has to fit as well.
        QVERIFY2(area.contains(geometry), qPrintable(QString("%1: %2,%3 %4x%5 leaves the screen")
                                                         .arg(where)
                                                         .arg(geometry.x())
                                                         .arg(geometry.y())
                                                         .arg(geometry.width())
                                                         .arg(geometry.height())));
        // Whatever it says stands whole inside it.
        const QList<CaptionClip> clips = CaptionRoom::check(shown);
        // value(0) gives a default CaptionClip on an empty list, so the message can also be built
        // when the check passes.
        QVERIFY2(clips.isEmpty(), qPrintable(QString("%1: \"%2\" needs %3 px, has %4: %5")
                                                 .arg(where, clips.value(0).text)
                                                 .arg(clips.value(0).needed)
                                                 .arg(clips.value(0).room)
                                                 .arg(clips.value(0).why)));
        // Near an edge the pop-up may move to stay inside the screen, so the mirror comparison
        // only holds at the middle.
        if (place.second != middle)
            continue;
        const QRect c(place.second, control);
        // Direction must not change the vertical placement or the size.
        QCOMPARE(geometry.top(), leftToRight.top());
        QCOMPARE(geometry.size(), leftToRight.size());
        if (direction == Qt::RightToLeft)
            QCOMPARE(geometry.right() - c.right(), c.left() - leftToRight.left());
        else
            QCOMPARE(geometry, leftToRight);
    }
}

// Creates the QApplication the widgets need and runs every slot and data row.
QTEST_MAIN(TestPopupSides)
#include "tst_popupsides.moc"
