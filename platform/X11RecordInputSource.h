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
// messages 512 to 522. The server's auto-repeat (a release and a press of
// the same key at the same moment) is turned into a repeated press.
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

    // A release followed within this time by a press of the same key is
    // the server's auto-repeat.
    static constexpr int repeatPairMs = 1;
    // How long a release waits for a possible repeat press from the next read.
    static constexpr int releaseHoldMs = 10;

private slots:
    void onReadable();
    void onReleaseHoldEnded();

private:
    struct Private;
    friend struct Private;
    std::unique_ptr<Private> d;

    bool open();
    void close();
    void processBatch();
};
