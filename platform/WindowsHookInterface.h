#pragma once

#include "platform/lowLevelHookTypes.h"

#include <QObject>

// System-wide key and mouse capture for macro recording and key capture.
// While installed, every keyboard and mouse event of the desktop is turned
// into a signal of the object registered last in hookInstanceMap, whichever
// object installed the capture. Keyboard auto-repeat is reported once, and
// captured keys are kept from this program's own windows, except the lock
// keys and the Ctrl keys, which keep working.
class WindowsHookInterface : public QObject
{
    Q_OBJECT
public:
    // Who starts a capture; only KeepPressedKeys keeps the held-key set.
    enum Requester {
        MacroRecord = 1,
        KeyRemapCapture = 2,
        KeyCombinationCapture = 3,
        KeepPressedKeys = 4,
    };

    // The held-key set's capacity.
    static constexpr int pressedKeyCapacity = 128;

    explicit WindowsHookInterface(QObject *parent = nullptr);
    ~WindowsHookInterface() override;

    // 1 when the hooks are (or already were) installed, 0 on failure.
    int installHook(int requester);
    // Removes whichever hook is set, whoever set it; always 1.
    int uninstallHook();

    static LRESULT keyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT mouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);

    static bool isHookInstalled();
    static int pressedKeyCount();
    // Keys that a capture reports but leaves to the system.
    static bool isPassedThrough(int virtualKey);

signals:
    // Declared for receivers written against it; never emitted.
    void sigKeyboardRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    // keyCode: virtual-key code; flag: 1 press, 0 release; hookFlag: the
    // event's low-level flags.
    void sigKeyboardRecviveStreamEX(int keyCode, int flag, int hookFlag);
    // nCode 0; wParam the mouse message; lParam the address of a
    // LowLevelMouseRecord, valid only while the signal is delivered.
    void sigMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
};

// Base address of the loaded module that holds `address`, or null.
void *moduleFromAddress(const void *address);
