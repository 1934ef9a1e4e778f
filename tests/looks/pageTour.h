#pragma once

#include "config/DDataManager.h"
#include "device/HidBackend.h"
#include "eventWaits.h"
#include "platform/FakeLowLevelInputSource.h"
#include "tourQuestions.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuDeviceNotifier.h"
#include "ui/firmware/DFirmwareUpgrade.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/DSaveFailureNotice.h"
#include "ui/mainwidget/DeviceAccessTip.h"
#include "ui/mainwidget/homePage/DHomePage.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/DSaveOutcome.h"
#include "widgets/DTipInfoDia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <functional>
#include <memory>

// The main window over an emulated keyboard, mouse and a keyboard with an
// older firmware, at its default size, walked through every page, view, tab
// and dialog the way a user clicks through them. Each stop calls the
// visitor with its name and the top-level widget to look at.
class PageTour
{
public:
    using Visitor = std::function<void(const QString &stop, QWidget *shown)>;

    // Devices the tour shows: the keyboard and mouse pages, and an older
    // firmware so that the upgrade dialog has a row.
    static QString devices() { return QStringLiteral("keyboard:VR43RGB,mouse:MQ70,keyboard:H661RGB/version=V1.00.02"); }

    // The theme the next window starts in, as the settings dialog leaves it.
    static void useTheme(int theme)
    {
        DDataManager *dm = DDataManager::getInstance();
        QSettings(DDataManager::settingsFilePath(dm->getUserConfigDir()), QSettings::IniFormat)
            .setValue("Theme/selectThemeIndex", theme);
        dm->loadThemeConfig(theme);
    }

    // Where a scroll bar draws its handle, in the bar's coordinates.
    static QRect handleOf(const QScrollBar *bar)
    {
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = bar->orientation();
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.pageStep = bar->pageStep();
        opt.singleStep = bar->singleStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
    }

    // A tour of other devices, as HIDEMU_DEVICES names them.
    explicit PageTour(const QString &shown = devices())
        : m_devices(shown)
    {
        DFirmwareUpgrade::setDialogRunner([](QDialog *d) { d->show(); });
        // The offer a first start makes comes at once, not some while later
        // over whatever page a slow run has reached by then.
        DFirmwareUpgrade::setAutomaticOpenDelayMs(0);
    }
    ~PageTour()
    {
        closeDialogs();
        window.reset();
        HidBackend::setInstance(nullptr);
    }

    bool start()
    {
        if (!backend.addDevices(m_devices))
            return false;
        HidBackend::setInstance(&backend);
        DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&backend));
        window = std::make_unique<DMainWidget>();
        window->resize(1280, 715);
        window->show();
        QTest::qWait(50);
        if (!QTest::qWaitForWindowExposed(window.get())
            || !QTest::qWaitFor([this] { return deviceItems().size() == m_devices.count(',') + 1; }, 10000))
            return false;
        return closeUpgradeOffer();
    }

    // A first start offers the older keyboard's upgrade over a dimmed
    // window; a user closes it before going on.
    bool closeUpgradeOffer()
    {
        if (!DDataManager::getInstance()->isVersionChanged())
            return true;
        DFirmwareUpgrade *firmware = window->firmwareUpgrade();
        // The check ran as the device list the tour waited for came in:
        // devices that all carry the newest firmware are offered nothing.
        if (firmware && firmware->upgradeDeviceList().isEmpty())
            return true;
        if (!firmware || !QTest::qWaitFor([firmware] { return firmware->dialog() != nullptr; }, 10000))
            return false;
        firmware->dialog()->close();
        settle();
        return !firmware->maskWidget() || !firmware->maskWidget()->isVisible();
    }

    DDevicePage *page() const { return window->devicePage(); }

    template<typename T = QWidget>
    T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    // Clicks a named button of the window when a user could; false otherwise.
    bool click(const QString &name) const
    {
        auto *button = find<QAbstractButton>(name);
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settle();
        return true;
    }

    QList<DDeviceListItem *> deviceItems() const
    {
        QList<DDeviceListItem *> items;
        if (window->devicePage())
            items = window->devicePage()->findChildren<DDeviceListItem *>();
        return items;
    }

    bool selectDevice(int number) const
    {
        const QString path = HidEmuBackend::pathOf(backend.device(number));
        for (DDeviceListItem *item : deviceItems()) {
            if (item->getHidPath() == path) {
                QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(10, 10));
                settle();
                return true;
            }
        }
        return false;
    }

    // Lets the window take in what a step did: its layouts done and drawn.
    static void settle() { settleEvents(); }

    // A button of that name under root that a user could click now.
    static bool clickShown(QWidget *root, const QString &name)
    {
        for (auto *button : root->findChildren<QAbstractButton *>(name)) {
            if (button->isVisible() && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                settle();
                return true;
            }
        }
        return false;
    }

    // The shown key cap under root that matches.
    static SoftKeyboardButCustom *capWhere(QWidget *root, const std::function<bool(SoftKeyboardButCustom *)> &match)
    {
        if (root) {
            for (auto *cap : root->findChildren<SoftKeyboardButCustom *>())
                if (cap->isVisible() && match(cap))
                    return cap;
        }
        return nullptr;
    }

    static SoftKeyboardButCustom *capOf(QWidget *root, const QString &caption)
    {
        return capWhere(root, [&](SoftKeyboardButCustom *cap) { return cap->text() == caption; });
    }

    static bool clickCap(SoftKeyboardButCustom *cap)
    {
        if (!cap)
            return false;
        QTest::mouseClick(cap, Qt::LeftButton, {}, cap->rect().center());
        settle();
        return true;
    }

    static bool clickCap(QWidget *root, const QString &caption) { return clickCap(capOf(root, caption)); }

    // The cap of a key by its code: an on-board cap shows the function its
    // layer gives the key, none in a new configuration.
    static bool clickKey(QWidget *root, int keyDec)
    {
        return clickCap(capWhere(root, [&](SoftKeyboardButCustom *cap) { return cap->getKeyDec() == keyDec; }));
    }

    // The pop-up a menu button opened: the shown arrow bubble.
    static ArrowWidget *shownPopup()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *popup = qobject_cast<ArrowWidget *>(top); popup && popup->isVisible())
                return popup;
        }
        return nullptr;
    }

    static void closePopup()
    {
        if (ArrowWidget *popup = shownPopup())
            popup->hide();
        settle();
    }

    // The bubble a widget shows while the pointer is over it.
    static void visitBubble(QWidget *over, const QString &stop, const Visitor &visit)
    {
        if (!over)
            return;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(over, &enter);
        settle();
        if (ArrowWidget *popup = shownPopup())
            visit(stop, popup);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(over, &leave);
        closePopup();
    }

    // Every stop of the tour, in the order a user would reach them.
    void walk(const Visitor &visit)
    {
        QWidget *w = window.get();
        click(QStringLiteral("pushButton_Home"));
        visit(QStringLiteral("home"), w);
        click(QStringLiteral("pushButton_Macro"));
        visit(QStringLiteral("macro"), w);
        walkMacroEvents(visit);

        click(QStringLiteral("pushButton_Device"));
        selectDevice(0);
        walkKeyboard(visit);
        selectDevice(1);
        walkMouse(visit);

        click(QStringLiteral("pushButton_Home"));
        walkSettings(visit);
        walkUpgrade(visit);
    }

    // What the pages show once the user has made something in them (a
    // macro with events, keys with functions, a second profile, another
    // on-board configuration), their pop-up menus, prompts and questions,
    // and the notices they give. What it makes it takes away again, the way
    // a user would, so that a later walk starts as this one did.
    void walkFurther(const Visitor &visit)
    {
        TourQuestions questions([&](QWidget *box) { visit(QStringLiteral("question"), box); });
        walkHomeNotices(visit);
        walkMacroContent(visit);
        walkKeyboardContent(visit, questions);
        walkOnboardContent(visit);
        walkMouseContent(visit);
        walkMacroRemoval(visit);
        walkSettingsContent(visit);
        // An upgrade that failed, as the dialog tells it.
        if (DUpdateFirmwareDia *dialog = openUpgrade()) {
            dialog->onUpgradeFirmwareFailed();
            settle();
            visit(QStringLiteral("upgrade failed"), dialog);
            dialog->close();
            settle();
        }
    }

    // Every device plugged in again while this user may open none of them:
    // the home page and the device page say "not connected" and give the
    // fix. Then the devices are plugged in once more as they were. Slow (the
    // window reads the devices twice); once is enough for a language.
    void walkWithoutDevices(const Visitor &visit)
    {
        if (replugAll(true)
            && QTest::qWaitFor([this] { return page()->findChild<DeviceAccessTip *>()->isShowingDenial(); }, 10000)) {
            click(QStringLiteral("pushButton_Home"));
            visit(QStringLiteral("home, devices refused"), window.get());
            click(QStringLiteral("pushButton_Device"));
            visit(QStringLiteral("device page, devices refused"), window.get());
        }
        replugAll(false);
        settle();
        click(QStringLiteral("pushButton_Home"));
    }

    void closeDialogs()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(top) && top->isVisible())
                top->close();
        }
        settle();
    }

private:
    static const QStringList &keyFunctionButtons()
    {
        static const QStringList names{"toolButton_Default",   "toolButton_Macro",       "toolButton_RemapKey",
                                       "toolButton_Mouse",     "toolButton_Text",        "toolButton_Disable",
                                       "toolButton_Multimedia", "toolButton_CombinationKey", "toolButton_Shortcuts",
                                       "toolButton_SwitchProfile", "toolButton_OpenApp"};
        return names;
    }

    void walkKeyFunctions(const QString &prefix, const Visitor &visit)
    {
        for (const QString &name : keyFunctionButtons()) {
            if (click(name))
                visit(prefix + QStringLiteral(" key function ") + name.mid(11), window.get());
        }
    }

    void walkTabs(const QString &prefix, const QStringList &tabs, const Visitor &visit)
    {
        for (const QString &name : tabs) {
            if (click(name))
                visit(prefix + QStringLiteral(" tab ") + name.mid(11), window.get());
        }
    }

    // The macro page's two event editors show a mouse event's buttons only
    // once the event is chosen as one of the mouse; each is left as the page
    // opens, on a key event.
    void walkMacroEvents(const Visitor &visit)
    {
        if (click(QStringLiteral("radioButton_Mouse")))
            visit(QStringLiteral("macro insert mouse event"), window.get());
        if (click(QStringLiteral("radioButton_MouseEvent")))
            visit(QStringLiteral("macro property mouse event"), window.get());
        click(QStringLiteral("radioButton_Key"));
        click(QStringLiteral("radioButton_KeyboardEvent"));
    }

    void walkKeyboard(const Visitor &visit)
    {
        QWidget *w = window.get();
        click(QStringLiteral("pushButton_Custom"));
        visit(QStringLiteral("keyboard key view"), w);
        QMetaObject::invokeMethod(page(), "onKeyboardClicked", Q_ARG(int, 4), Q_ARG(QString, QStringLiteral("A")));
        settle();
        walkKeyFunctions(QStringLiteral("keyboard"), visit);
        walkTabs(QStringLiteral("keyboard"),
                 {"pushButton_Performance", "pushButton_CustomList", "pushButton_SoftKeyboard"}, visit);

        click(QStringLiteral("pushButton_Led"));
        click(QStringLiteral("pushButton_KeyboardLed"));
        visit(QStringLiteral("keyboard light view"), w);
        static const char *const effects[] = {"Static", "Neon", "Breath", "Wave", "Twinkle", "Snack", "Radar",
                                              "AutoRipple", "Striation", "Aurora", "Ripple", "Reactive", "Cross",
                                              "MouseDPI", "Fireworks", "SpeedRespond", "MusicalRhythm", "CustomLed"};
        for (const char *effect : effects) {
            if (click(QStringLiteral("toolButton_") + QLatin1String(effect)))
                visit(QStringLiteral("keyboard light ") + QLatin1String(effect), w);
        }
        if (click(QStringLiteral("pushButton_SideLed"))) {
            for (const char *effect : {"SideStatic", "SideNeon", "SideBreath", "SideWave", "SideCollision"}) {
                if (click(QStringLiteral("toolButton_") + QLatin1String(effect)))
                    visit(QStringLiteral("keyboard light ") + QLatin1String(effect), w);
            }
        }

        if (auto *profile = find<QLabel>(QStringLiteral("label_currentProfileName"))) {
            click(QStringLiteral("pushButton_Custom"));
            QTest::mouseClick(profile, Qt::LeftButton, {}, QPoint(5, 5));
            settle();
            visit(QStringLiteral("keyboard profile list"), w);
            if (click(QStringLiteral("pushButton_OnboardMode"))) {
                visit(QStringLiteral("keyboard on-board view"), w);
                click(QStringLiteral("pushButton_FN1"));
                visit(QStringLiteral("keyboard on-board FN1"), w);
                click(QStringLiteral("pushButton_AppMode"));
            }
        }
    }

    void walkMouse(const Visitor &visit)
    {
        QWidget *w = window.get();
        click(QStringLiteral("pushButton_Custom"));
        visit(QStringLiteral("mouse key view"), w);
        QMetaObject::invokeMethod(page(), "onMouseButtonClicked", Q_ARG(int, 1));
        settle();
        walkKeyFunctions(QStringLiteral("mouse"), visit);
        walkTabs(QStringLiteral("mouse"),
                 {"pushButton_MousePerformance", "pushButton_MouseDpiConfig", "pushButton_SoftKeyboard"}, visit);
        click(QStringLiteral("pushButton_Led"));
        visit(QStringLiteral("mouse light view"), w);
        for (const char *effect : {"MouseScrollAndLogoStatic", "MouseScrollAndLogoNeon", "MouseScrollAndLogoBreath",
                                   "MouseScrollAndLogoDPI"}) {
            if (click(QStringLiteral("toolButton_") + QLatin1String(effect)))
                visit(QStringLiteral("mouse light ") + QLatin1String(effect).mid(19), w);
        }
        click(QStringLiteral("pushButton_Custom"));
    }

    // Out, and in once the window has seen them go; false when it did not,
    // or did not show them again where they may be opened.
    bool replugAll(bool refused)
    {
        for (int n = 0; n < backend.deviceCount(); ++n) {
            backend.device(n)->setRefuseOpen(refused);
            backend.device(n)->unplug();
        }
        DeviceAccessTip *tip = page()->findChild<DeviceAccessTip *>();
        if (!QTest::qWaitFor([this, tip] { return page()->getHidList().isEmpty() && !tip->isShowingDenial(); }, 10000))
            return false;
        for (int n = 0; n < backend.deviceCount(); ++n)
            backend.device(n)->plug();
        return refused
               || QTest::qWaitFor([this] { return page()->getDeviceItems().size() == backend.deviceCount(); }, 10000);
    }

    // A refused device's fix beside the devices that opened, and a notice
    // that stays until closed over a toast, both with long texts.
    void walkHomeNotices(const Visitor &visit)
    {
        QWidget *w = window.get();
        click(QStringLiteral("pushButton_Home"));
        const QStringList refused{QStringLiteral("/dev/hidraw7")};
        window->homePage()->setAccessDeniedPaths(refused);
        settle();
        visit(QStringLiteral("home access tip"), w);
        window->homePage()->setAccessDeniedPaths({});
        if (auto *told = w->findChild<DSaveFailureNotice *>()) {
            const QString kept = QStringLiteral("/home/user/.local/share/zandroMacro.xml");
            told->tellUntilSeen(DSaveOutcome::setAsideText(kept, kept + QStringLiteral(".bad-1")));
            told->tell(DSaveOutcome::partlySavedText());
            settle();
            visit(QStringLiteral("home notice kept until closed"), w);
            told->lastingNotice()->closeNotice();
            settle();
        }
    }

    DMacroPage *macroPage() const { return window->macroPage(); }

    // A macro made with the page's "+", a key and a mouse button inserted,
    // an event of each chosen, its menu and the rename it offers.
    void walkMacroContent(const Visitor &visit)
    {
        QWidget *w = window.get();
        click(QStringLiteral("pushButton_Macro"));
        DMacroPage *macros = macroPage();
        if (macros->macroRows().isEmpty() && clickShown(macros, QStringLiteral("pushButton_Add")))
            visit(QStringLiteral("macro made"), w);
        if (macros->macroRows().isEmpty())
            return;
        QTest::mouseClick(macros->macroRows().first(), Qt::LeftButton, {}, QPoint(20, 10));
        settle();
        // A key and the left button recorded: pressed while the record
        // button is on, as a user records them.
        if (macros->eventRowsInOrder().isEmpty()) {
            if (QWidget *record = find(QStringLiteral("frame_Record"))) {
                FakeLowLevelInputSource input;
                LowLevelInputSource::setCurrent(&input);
                QTest::mousePress(record, Qt::LeftButton, {}, record->rect().center());
                settle();
                visit(QStringLiteral("macro recording"), w);
                input.injectKey(0x41, 0);
                input.injectKey(0x41, 0x80);
                input.injectMouse(513, QPoint(5, 5));
                input.injectMouse(514, QPoint(5, 5));
                settle();
                QTest::mousePress(record, Qt::LeftButton, {}, record->rect().center());
                settle();
                LowLevelInputSource::setCurrent(nullptr);
            }
        }
        // The first event (a key's) and the last (a mouse button's).
        const QList<DCatchKeyAndMouseItem *> events = macros->eventRowsInOrder();
        if (!events.isEmpty()) {
            for (DCatchKeyAndMouseItem *event : {events.first(), events.last()}) {
                QTest::mousePress(event, Qt::LeftButton);
                settle();
                visit(QStringLiteral("macro event %1 chosen").arg(events.indexOf(event) + 1), w);
            }
        }
        DMacroListItem *row = macros->macroRows().first();
        if (clickShown(row, QStringLiteral("pushButton_MacroOperate"))) {
            if (ArrowWidget *popup = shownPopup())
                visit(QStringLiteral("macro menu"), popup);
            if (chooseEntry(QStringLiteral("label_ModifyNanme"))) {
                visit(QStringLiteral("macro renaming"), w);
                row->onCancelNameClicked();
                settle();
            }
            closePopup();
        }
    }

    // The macro made above deleted from its menu; the toast says so.
    void walkMacroRemoval(const Visitor &visit)
    {
        click(QStringLiteral("pushButton_Macro"));
        for (DMacroListItem *row : macroPage()->macroRows()) {
            if (clickShown(row, QStringLiteral("pushButton_MacroOperate"))
                && chooseEntry(QStringLiteral("label_Delete"))) {
                visit(QStringLiteral("macro deleted"), window.get());
                break;
            }
        }
        closePopup();
    }

    // Clicks the entry of that name in the shown pop-up menu.
    static bool chooseEntry(const QString &name)
    {
        ArrowWidget *popup = shownPopup();
        QWidget *entry = popup ? popup->findChild<QWidget *>(name) : nullptr;
        if (!entry || !entry->isVisible())
            return false;
        QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
        settle();
        return true;
    }

public:
    // Gives the key of that code and caption a function from the left
    // panel's page of that name, as chosen on it, and saves it.
    bool assignKey(int keyDec, const QString &caption, const QString &function, const QString &choice = QString())
    {
        QMetaObject::invokeMethod(page(), "onKeyboardClicked", Q_ARG(int, keyDec), Q_ARG(QString, caption));
        settle();
        if (!click(function))
            return false;
        if (!choice.isEmpty())
            clickShown(page(), choice);
        return clickShown(page(), QStringLiteral("pushButton_OK"));
    }

private:

    // Keys with functions (the longest a key can show), the assigned-keys
    // list and a key's bubble listing them; the light prompt on leaving a
    // changed effect; a second profile and its menu; the question that
    // resets the profile, answered yes, which takes the functions away.
    void walkKeyboardContent(const Visitor &visit, TourQuestions &questions)
    {
        QWidget *w = window.get();
        click(QStringLiteral("pushButton_Device"));
        selectDevice(0);
        click(QStringLiteral("pushButton_Custom"));
        assignKey(4, QStringLiteral("A"), QStringLiteral("toolButton_Macro"),
                  QStringLiteral("radioButton_playWhellKeyPress"));
        assignKey(22, QStringLiteral("S"), QStringLiteral("toolButton_Mouse"), QStringLiteral("radioButton_Return"));
        assignKey(7, QStringLiteral("D"), QStringLiteral("toolButton_Disable"));
        if (click(QStringLiteral("pushButton_CustomList")))
            visit(QStringLiteral("keyboard tab CustomList with keys"), w);
        // The bubble of a key with a long name.
        for (keyboardButCustom *cap : page()->findChildren<keyboardButCustom *>()) {
            if (cap->isVisible() && cap->getKeyDec() == 42)
                visitBubble(cap, QStringLiteral("keyboard key view, a key's bubble"), visit);
        }

        click(QStringLiteral("pushButton_Led"));
        click(QStringLiteral("pushButton_KeyboardLed"));
        click(QStringLiteral("toolButton_Neon"));
        {
            QObject waiting;
            TourQuestions::whenShown<DTipInfoDia>(&waiting, [&](DTipInfoDia *prompt) {
                visit(QStringLiteral("keyboard light save prompt"), prompt);
                clickShown(prompt, QStringLiteral("pushButton_Discard"));
            });
            click(QStringLiteral("pushButton_Home"));
        }
        click(QStringLiteral("pushButton_Device"));
        selectDevice(0);

        click(QStringLiteral("pushButton_Custom"));
        if (auto *profile = find<QLabel>(QStringLiteral("label_currentProfileName"))) {
            QTest::mouseClick(profile, Qt::LeftButton, {}, QPoint(5, 5));
            settle();
            if (clickShown(page(), QStringLiteral("pushButton_Add")))
                visit(QStringLiteral("keyboard profile list of two"), w);
            // The menu of the row just added.
            const auto menus = page()->findChildren<QAbstractButton *>(QStringLiteral("pushButton_ProfileOperate"));
            if (!menus.isEmpty() && menus.last()->isVisible()) {
                QTest::mouseClick(menus.last(), Qt::LeftButton, {}, menus.last()->rect().center());
                settle();
                if (ArrowWidget *popup = shownPopup())
                    visit(QStringLiteral("keyboard profile menu"), popup);
                if (chooseEntry(QStringLiteral("label_Delete")))
                    visit(QStringLiteral("keyboard profile deleted"), w);
                closePopup();
            }
        }
        click(QStringLiteral("pushButton_Custom"));
        click(QStringLiteral("pushButton_Performance"));
        questions.answerYes();
        clickShown(page(), QStringLiteral("pushButton_Restore"));
        settle();
    }

    // The on-board editor as a user works in it: each left-panel page with
    // a key of the Default layer chosen, the two "•••" menus, a new
    // configuration renamed, given an FN1 key, then deleted.
    void walkOnboardContent(const Visitor &visit)
    {
        QWidget *w = window.get();
        click(QStringLiteral("pushButton_Custom"));
        if (!click(QStringLiteral("pushButton_OnboardMode")))
            return;
        click(QStringLiteral("pushButton_Default"));
        clickKey(page()->findChild<DOnboardPage *>(), 4);
        // A narrower window (a smaller screen) cuts the layer tabs' names:
        // their row is looked at alone, as the rest of the page is not
        // made for so narrow a window.
        const QSize size = window->size();
        window->resize(900, size.height());
        settle();
        if (QWidget *row = find(QStringLiteral("frame_OnboardProfile")); row && window->width() == 900)
            visit(QStringLiteral("keyboard on-board layer tabs, narrow window"), row);
        window->resize(size);
        settle();
        for (const QString &name : keyFunctionButtons()) {
            if (click(name))
                visit(QStringLiteral("keyboard on-board key function ") + name.mid(11), w);
        }
        if (clickShown(page(), QStringLiteral("pushButton_OnboardConfigMoreOperate"))) {
            if (ArrowWidget *popup = shownPopup())
                visit(QStringLiteral("keyboard on-board layouts menu"), popup);
            closePopup();
        }
        if (clickShown(page(), QStringLiteral("pushButton_OnboardMoreOperate"))) {
            if (ArrowWidget *popup = shownPopup())
                visit(QStringLiteral("keyboard on-board configurations menu"), popup);
            if (chooseEntry(QStringLiteral("label_CreateNew"))) {
                visit(QStringLiteral("keyboard on-board configuration made"), w);
                if (clickShown(page(), QStringLiteral("pushButton_OnboardMoreOperate"))
                    && chooseEntry(QStringLiteral("label_ModifyNanme"))) {
                    visit(QStringLiteral("keyboard on-board renaming"), w);
                    click(QStringLiteral("pushButton_OnboardCancel"));
                }
                clickKey(page()->findChild<DOnboardPage *>(), 4);
                if (click(QStringLiteral("pushButton_Fn1Key")))
                    visit(QStringLiteral("keyboard on-board FN1 key set"), w);
                if (clickShown(page(), QStringLiteral("pushButton_OnboardMoreOperate"))
                    && chooseEntry(QStringLiteral("label_Delete")))
                    visit(QStringLiteral("keyboard on-board configuration deleted"), w);
            }
            closePopup();
        }
        click(QStringLiteral("pushButton_AppMode"));
    }

    // The devices' firmware versions a double click on the logo lists.
    void walkSettingsContent(const Visitor &visit)
    {
        click(QStringLiteral("pushButton_Home"));
        click(QStringLiteral("pushButton_Setting"));
        auto *settings = window->findChild<DSettingsDia *>();
        if (!settings)
            return;
        // The logo takes double clicks half a second after the dialog opens;
        // the tour does not wait for that.
        QMetaObject::invokeMethod(settings, "onInstallEventFilterOpen");
        if (auto *logo = settings->findChild<QWidget *>(QStringLiteral("frame_LogoSet"))) {
            QObject waiting;
            TourQuestions::whenShown<DFirwareInfoShow>(&waiting, [&](DFirwareInfoShow *list) {
                visit(QStringLiteral("firmware list"), list);
                list->close();
            });
            QTest::mouseDClick(logo, Qt::LeftButton, {}, logo->rect().center());
            settle();
        }
        settings->close();
        settle();
    }

    // The DPI levels with X and Y apart.
    void walkMouseContent(const Visitor &visit)
    {
        selectDevice(1);
        click(QStringLiteral("pushButton_Custom"));
        if (click(QStringLiteral("pushButton_MouseDpiConfig")) && click(QStringLiteral("checkBox_EnableXY"))) {
            visit(QStringLiteral("mouse tab MouseDpiConfig, X and Y apart"), window.get());
            click(QStringLiteral("checkBox_EnableXY"));
        }
    }

    void walkSettings(const Visitor &visit)
    {
        click(QStringLiteral("pushButton_Setting"));
        auto *settings = window->findChild<DSettingsDia *>();
        if (!settings)
            return;
        visit(QStringLiteral("settings"), settings);
        if (auto *about = settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_About"))) {
            QTest::mouseClick(about, Qt::LeftButton, {}, about->rect().center());
            settle();
            visit(QStringLiteral("about"), settings);
        }
        settings->close();
        settle();
    }

    void walkUpgrade(const Visitor &visit)
    {
        if (DUpdateFirmwareDia *dialog = openUpgrade()) {
            visit(QStringLiteral("upgrade"), dialog);
            // The row as an upgrade under way and then done shows it (the
            // dialog passes on progress only to a row it is upgrading).
            if (auto *row = dialog->findChild<UpdateFirmwareInfoItem *>()) {
                row->setProgress(40);
                settle();
                visit(QStringLiteral("upgrade progress"), dialog);
                row->showUpgradeSuccess();
                settle();
                visit(QStringLiteral("upgrade complete"), dialog);
            }
            dialog->close();
            settle();
        }
    }

public:
    // The upgrade dialog the firmware check opens for the keyboard at an
    // old version, or null where none opened.
    DUpdateFirmwareDia *openUpgrade()
    {
        DFirmwareUpgrade *firmware = window->firmwareUpgrade();
        if (!firmware || !firmware->firmwareUpgradeCheck(1))
            return nullptr;
        settle();
        return firmware->dialog();
    }

    HidEmuBackend backend;
    std::unique_ptr<DMainWidget> window;

private:
    QString m_devices;
};
