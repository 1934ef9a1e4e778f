#pragma once

#include "platform/LowLevelInputSource.h"

#include <QPoint>

// An input source for tests: events are injected by the test and handed to
// the procedures set, exactly as the desktop source would hand them over.
class FakeLowLevelInputSource : public LowLevelInputSource
{
    Q_OBJECT
public:
    explicit FakeLowLevelInputSource(QObject *parent = nullptr);

    bool setHook(int idHook, HookProcedure procedure) override;
    void removeHook(int idHook) override;
    bool isHookSet(int idHook) const override;
    long lastError() const override { return error; }
    // Maps nothing: the native virtual key of the event is taken as is.
    int virtualKeyFromNative(quint32 nativeScanCode, quint32 nativeVirtualKey) const override;

    // The next setHook of this kind fails with `errorCode`.
    void failNextSetHook(int idHook, long errorCode);
    int setHookCalls() const { return setCalls; }

    // Hands one event to the keyboard or mouse procedure; returns the
    // procedure's result, or -1 when no procedure of that kind is set.
    LRESULT injectKey(quint32 vkCode, quint32 flags, quint32 time = 0);
    LRESULT injectMouse(unsigned message, const QPoint &position, quint32 mouseData = 0, quint32 time = 0);

private:
    HookProcedure keyboardProc = nullptr;
    HookProcedure mouseProc = nullptr;
    int failKind = 0;
    long failCode = 0;
    long error = 0;
    int setCalls = 0;
};
