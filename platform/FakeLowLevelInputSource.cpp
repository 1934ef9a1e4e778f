/*
 * Keeps at most one keyboard and one mouse procedure, set through setHook and called directly by
 * injectKey and injectMouse with a record built on the stack. failNextSetHook arms a single
 * failure for one hook kind, which the next setHook of that kind uses up.
 */
#include "platform/FakeLowLevelInputSource.h"

FakeLowLevelInputSource::FakeLowLevelInputSource(QObject *parent)
    : LowLevelInputSource(parent)
{
}

bool FakeLowLevelInputSource::setHook(int idHook, HookProcedure procedure)
{
    ++setCalls;
    // The armed failure is spent here, so a retry of the same kind succeeds; error keeps failCode
    // for lastError().
    if (idHook == failKind) {
        error = failCode;
        failKind = 0;
        return false;
    }
    if (idHook == WH_KEYBOARD_LL)
        keyboardProc = procedure;
    else if (idHook == WH_MOUSE_LL)
        mouseProc = procedure;
    else
        return false;
    error = 0;
    return true;
}

void FakeLowLevelInputSource::removeHook(int idHook)
{
    if (idHook == WH_KEYBOARD_LL)
        keyboardProc = nullptr;
    else if (idHook == WH_MOUSE_LL)
        mouseProc = nullptr;
}

bool FakeLowLevelInputSource::isHookSet(int idHook) const
{
    return idHook == WH_KEYBOARD_LL ? keyboardProc != nullptr
           : idHook == WH_MOUSE_LL  ? mouseProc != nullptr
                                    : false;
}

int FakeLowLevelInputSource::virtualKeyFromNative(quint32, quint32 nativeVirtualKey) const
{
    return int(nativeVirtualKey);
}

void FakeLowLevelInputSource::failNextSetHook(int idHook, long errorCode)
{
    failKind = idHook;
    failCode = errorCode;
}

LRESULT FakeLowLevelInputSource::injectKey(quint32 vkCode, quint32 flags, quint32 time)
{
    if (!keyboardProc)
        return -1;
    LowLevelKeyRecord record;
    record.vkCode = vkCode;
    record.flags = flags;
    record.time = time;
    const bool up = flags & LLKHF_UP;
    const bool alt = flags & LLKHF_ALTDOWN;
    // Alt held picks the system messages: LLKHF_UP with LLKHF_ALTDOWN gives WM_SYSKEYUP, neither
    // flag gives WM_KEYDOWN.
    const unsigned message = alt ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
    // record lives only for this call, so the procedure must not keep its address.
    return keyboardProc(0, WPARAM(message), LPARAM(&record));
}

LRESULT FakeLowLevelInputSource::injectMouse(unsigned message, const QPoint &position, quint32 mouseData, quint32 time)
{
    if (!mouseProc)
        return -1;
    LowLevelMouseRecord record;
    record.x = position.x();
    record.y = position.y();
    record.mouseData = mouseData;
    record.time = time;
    return mouseProc(0, WPARAM(message), LPARAM(&record));
}
