#pragma once

#include "platform/lowLevelHookTypes.h"

#include <QObject>

// A process-wide source of every keyboard and mouse event of the desktop,
// also those meant for other programs. Each event is handed to the hook
// procedure set for its kind, on the GUI thread, one at a time.
//
// The source observes; it cannot keep an event from other programs. A
// keyboard procedure's non-zero result is therefore advisory here: callers
// that must keep a key from their own windows do that inside the process.
class LowLevelInputSource : public QObject
{
    Q_OBJECT
public:
    explicit LowLevelInputSource(QObject *parent = nullptr);
    ~LowLevelInputSource() override;

    // WH_KEYBOARD_LL or WH_MOUSE_LL. False (with lastError()) when the
    // events cannot be observed; setting a kind again replaces its procedure.
    virtual bool setHook(int idHook, HookProcedure procedure) = 0;
    virtual void removeHook(int idHook) = 0;
    virtual bool isHookSet(int idHook) const = 0;
    // Code of the last failure of setHook, 0 when none.
    virtual long lastError() const = 0;

    // The virtual-key code the source would report for a key event that
    // reached one of our own windows (Qt's native scan code and native
    // virtual key of that event); 0 when unknown.
    virtual int virtualKeyFromNative(quint32 nativeScanCode, quint32 nativeVirtualKey) const = 0;

    // The source the hooks use: the one set with setCurrent(), otherwise a
    // source over the desktop's own mechanism, created on first use as a
    // child of the application object.
    static LowLevelInputSource *current();
    // Makes `source` (not owned; null restores the default) the current one.
    static void setCurrent(LowLevelInputSource *source);
};
