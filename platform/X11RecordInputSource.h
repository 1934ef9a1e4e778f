#pragma once

#include "platform/LowLevelInputSource.h"

#include <memory>

// Observes the desktop's keyboard and mouse through the X RECORD extension.
// Two display connections of its own: one to control the recording context
// and one that the server streams the recorded events to. The stream is
// read on the GUI thread when its socket becomes readable, so hook
// procedures run there, one event at a time.
//
// X keys become Windows virtual-key codes with the low-level flags
// (extended, Alt held, released); buttons and the wheel become the mouse
// messages 512 to 522. The server's auto-repeat arrives as repeated
// presses, which the hook procedure filters.
class X11RecordInputSource : public LowLevelInputSource
{
    Q_OBJECT
public:
    enum Error {
        NoError = 0,
        NoDisplay = 1,          // no X server reachable
        NoRecordExtension = 2,  // the server lacks RECORD
        ContextFailed = 3,      // the recording context could not be made
        EnableFailed = 4,       // the data connection refused to record
        UnknownHook = 5,        // neither keyboard nor mouse
    };

    explicit X11RecordInputSource(QObject *parent = nullptr);
    ~X11RecordInputSource() override;

    bool setHook(int idHook, HookProcedure procedure) override;
    void removeHook(int idHook) override;
    bool isHookSet(int idHook) const override;
    long lastError() const override;
    int virtualKeyFromNative(quint32 nativeScanCode, quint32 nativeVirtualKey) const override;

private slots:
    void onReadable();

private:
    struct Private;
    friend struct Private;
    std::unique_ptr<Private> d;

    bool open();
    void close();
    void processBatch();
};
