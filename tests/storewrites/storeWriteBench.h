#pragma once

#include "storewrites/actionWrites.h"
#include "tests/emulator/HidEmuBackend.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

class DDevicePage;
class DMainWidget;
class FakeLowLevelInputSource;
class DMacroPage;
class HidEmuDevice;
class QWidget;

// The real main window over an emulated keyboard and mouse, with folders of
// its own, in which user actions are made one after another. Each action is
// measured by the files themselves: how often the file system saw each file
// written, and whether its bytes changed (ActionWrites). An action may
// write a file it changes once and a file it leaves as it was not at all.
class StoreWriteBench
{
public:
    StoreWriteBench();
    ~StoreWriteBench();

    // False, with the reason, when the window or the devices are not there.
    bool ready(QString *why) const;

    DMainWidget &window() { return *m_window; }
    DDevicePage &page();
    DMacroPage &macroPage();
    ScriptedDialogProvider &dialogs() { return m_dialogs; }
    HidEmuDevice *keyboard() const { return m_keyboard; }
    HidEmuDevice *mouse() const { return m_mouse; }
    // The desktop's keys and buttons as the hooks see them.
    FakeLowLevelInputSource &input();

    // A folder outside the program's own, for exports and files to import.
    QString outsideFolder() const { return m_outside.path(); }
    QString dataFolder() const;
    // The desktop's configuration (XDG_CONFIG_HOME), where the autostart
    // entry goes.
    static QString configFolder();

    // Shows the device page of the keyboard or the mouse, as a click on its
    // card on the home page does; false when it did not load.
    bool showKeyboard();
    bool showMouse();

    // Runs act, lets timers and device replies run for settleMs, and notes
    // what it did to every file. An action meant to store something that
    // changed no file is a fault too: the bench did not make it. The action
    // is closed when the next one starts (or a device is shown, or the rows
    // are read), once the files have been quiet for settleMs: a write that
    // comes late is the action's all the same.
    using Expect = ActionWrites::Expect;
    static constexpr Expect Changes = ActionWrites::Changes;
    static constexpr Expect ChangesNothing = ActionWrites::ChangesNothing;
    void measure(const QString &action, const std::function<void()> &act, Expect expect = Changes, int settleMs = 300);
    // A step between two measured actions that sets the scene for the next
    // (the bench's own files, the user's desktop, steps of the program not
    // measured here), named in the rows: what it writes is counted as its
    // own, held to the rule of an action that stores nothing.
    void arrange(const QString &step, const std::function<void()> &change);

    // False, noted as a fault, when what a part's actions need is not
    // there: actions left unmade would pass unseen.
    bool found(bool present, const QString &what);

    const QList<StoreWriteRow> &rows();
    // The rows that break the rule, one line each; empty when none does.
    QStringList faults();
    void printTable(std::FILE *out);

    // Runs the event loop for ms milliseconds.
    static void settle(int ms);
    // A click on the button of that name within area, and a press of the
    // left mouse button on a widget; nothing when there is none.
    static void click(QWidget *area, const char *name);
    static void press(QWidget *widget);

private:
    bool showDevice(HidEmuDevice *device);
    QString shortName(const QString &path) const;
    QStringList roots() const;

    QTemporaryDir m_outside;
    HidEmuBackend m_backend;
    HidEmuDevice *m_keyboard = nullptr;
    HidEmuDevice *m_mouse = nullptr;
    ScriptedDialogProvider m_dialogs;
    std::unique_ptr<DMainWidget> m_window;
    std::unique_ptr<ActionWrites> m_writes;
    QStringList m_notFound;
};

// The actions of each part of the program, each measured on the bench.
void runProfileActions(StoreWriteBench &bench);
void runKeyboardActions(StoreWriteBench &bench);
void runMouseActions(StoreWriteBench &bench);
void runOnboardActions(StoreWriteBench &bench);
void runMacroActions(StoreWriteBench &bench);
void runSettingsActions(StoreWriteBench &bench);
