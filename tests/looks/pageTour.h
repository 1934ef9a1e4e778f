#pragma once

#include "config/DDataManager.h"
#include "device/HidBackend.h"
#include "eventWaits.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDeviceNotifier.h"
#include "ui/firmware/DFirmwareUpgrade.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/settings/DSettingsDia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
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

    PageTour()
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
        if (!backend.addDevices(devices()))
            return false;
        HidBackend::setInstance(&backend);
        DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&backend));
        window = std::make_unique<DMainWidget>();
        window->resize(1280, 715);
        window->show();
        QTest::qWait(50);
        if (!QTest::qWaitForWindowExposed(window.get())
            || !QTest::qWaitFor([this] { return deviceItems().size() == 3; }, 10000))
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
};
