#include "platform/X11RecordInputSource.h"

#include "platform/X11KeyMap.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QVector>

#include <poll.h>

// X headers last: they define macros (None, Bool, KeyPress …) that clash
// with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

namespace {

// Core protocol event numbers as they appear in recorded data.
constexpr int evKeyPress = 2;
constexpr int evKeyRelease = 3;
constexpr int evButtonPress = 4;
constexpr int evButtonRelease = 5;
constexpr int evMotionNotify = 6;

// Size of one core event in the recorded stream.
constexpr int coreEventBytes = 32;

// Longest wait for the server to confirm that recording has begun; keeps
// installHook below one frame of the GUI thread.
constexpr int startWaitMs = 25;

constexpr int keycodeCount = 256;

struct RawEvent
{
    int type = 0;
    int detail = 0;
    quint32 time = 0;
    int rootX = 0;
    int rootY = 0;
};

quint32 readU32(const unsigned char *p)
{
    quint32 v;
    memcpy(&v, p, sizeof v);
    return v;
}

qint16 readS16(const unsigned char *p)
{
    qint16 v;
    memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

struct X11RecordInputSource::Private
{
    Display *control = nullptr;
    Display *data = nullptr;
    XRecordContext context = 0;
    QSocketNotifier *notifier = nullptr;
    bool started = false;
    bool closing = false;
    bool dispatching = false;
    long error = NoError;

    HookProcedure keyboardProc = nullptr;
    HookProcedure mouseProc = nullptr;

    QVector<RawEvent> batch;

    // Unshifted and shifted keysym of every keycode, read at open.
    KeySym level0[keycodeCount] = {};
    KeySym level1[keycodeCount] = {};
    unsigned numLockMask = 0;
    unsigned altHeld = 0; // bit 0 left Alt, bit 1 right Alt

    static void onRecorded(XPointer closure, XRecordInterceptData *recorded);

    void loadKeymap();
    void seedAltState();
    bool numLockOn() const;
    X11KeyMap::Key translate(int keycode) const;
    void deliver(const RawEvent &event);
};

void X11RecordInputSource::Private::onRecorded(XPointer closure, XRecordInterceptData *recorded)
{
    auto *d = reinterpret_cast<Private *>(closure);
    if (recorded->category == XRecordStartOfData) {
        d->started = true;
    } else if (recorded->category == XRecordFromServer && !d->closing && recorded->data
               && recorded->data_len * 4 >= static_cast<unsigned long>(coreEventBytes)) {
        const unsigned char *bytes = recorded->data;
        RawEvent e;
        e.type = bytes[0] & 0x7F;
        e.detail = bytes[1];
        e.time = readU32(bytes + 4);
        e.rootX = readS16(bytes + 20);
        e.rootY = readS16(bytes + 22);
        if (e.type >= evKeyPress && e.type <= evMotionNotify)
            d->batch.append(e);
    }
    XRecordFreeData(recorded);
}

void X11RecordInputSource::Private::loadKeymap()
{
    std::fill(std::begin(level0), std::end(level0), NoSymbol);
    std::fill(std::begin(level1), std::end(level1), NoSymbol);
    int minKeycode = 0;
    int maxKeycode = 0;
    XDisplayKeycodes(control, &minKeycode, &maxKeycode);
    minKeycode = qBound(0, minKeycode, keycodeCount - 1);
    maxKeycode = qBound(minKeycode, maxKeycode, keycodeCount - 1);
    int perKeycode = 0;
    KeySym *map = XGetKeyboardMapping(control, KeyCode(minKeycode), maxKeycode - minKeycode + 1, &perKeycode);
    if (!map)
        return;
    for (int kc = minKeycode; kc <= maxKeycode; ++kc) {
        const KeySym *syms = map + (kc - minKeycode) * perKeycode;
        if (perKeycode > 0)
            level0[kc] = syms[0];
        if (perKeycode > 1)
            level1[kc] = syms[1];
    }
    XFree(map);
    numLockMask = XkbKeysymToModifiers(control, XK_Num_Lock);
}

void X11RecordInputSource::Private::seedAltState()
{
    char keys[32] = {};
    XQueryKeymap(control, keys);
    altHeld = 0;
    for (int kc = 0; kc < keycodeCount; ++kc) {
        if (!(keys[kc / 8] & (1 << (kc % 8))))
            continue;
        const int vk = X11KeyMap::fromKeysym(quint32(level0[kc])).virtualKey;
        if (vk == 0xA4)
            altHeld |= 1;
        else if (vk == 0xA5)
            altHeld |= 2;
    }
}

bool X11RecordInputSource::Private::numLockOn() const
{
    XkbStateRec state;
    if (!numLockMask || XkbGetState(control, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & numLockMask) != 0;
}

X11KeyMap::Key X11RecordInputSource::Private::translate(int keycode) const
{
    if (keycode < 0 || keycode >= keycodeCount)
        return {};
    KeySym sym = level0[keycode];
    if (X11KeyMap::followsNumLock(quint32(sym)) && numLockOn()
        && X11KeyMap::followsNumLock(quint32(level1[keycode])))
        sym = level1[keycode];
    return X11KeyMap::fromKeysym(quint32(sym));
}

void X11RecordInputSource::Private::deliver(const RawEvent &e)
{
    if (e.type == evKeyPress || e.type == evKeyRelease) {
        if (!keyboardProc)
            return;
        const X11KeyMap::Key key = translate(e.detail);
        if (!key.virtualKey)
            return;
        const bool release = e.type == evKeyRelease;
        const unsigned altBit = key.virtualKey == 0xA4 ? 1u : key.virtualKey == 0xA5 ? 2u : 0u;
        if (altBit)
            altHeld = release ? (altHeld & ~altBit) : (altHeld | altBit);
        LowLevelKeyRecord record;
        record.vkCode = quint32(key.virtualKey);
        record.scanCode = e.detail >= 8 ? quint32(e.detail - 8) : 0;
        record.flags = (key.extended ? LLKHF_EXTENDED : 0) | (altHeld ? LLKHF_ALTDOWN : 0)
                       | (release ? LLKHF_UP : 0);
        record.time = e.time;
        const unsigned message = altHeld ? (release ? WM_SYSKEYUP : WM_SYSKEYDOWN)
                                         : (release ? WM_KEYUP : WM_KEYDOWN);
        keyboardProc(0, WPARAM(message), LPARAM(&record));
        return;
    }

    if (!mouseProc)
        return;
    LowLevelMouseRecord record;
    record.x = e.rootX;
    record.y = e.rootY;
    record.time = e.time;
    unsigned message = 0;
    if (e.type == evMotionNotify) {
        message = WM_MOUSEMOVE;
    } else if (e.type == evButtonPress) {
        switch (e.detail) {
        case 1: message = WM_LBUTTONDOWN; break;
        case 2: message = WM_MBUTTONDOWN; break;
        case 3: message = WM_RBUTTONDOWN; break;
        case 4:
            message = WM_MOUSEWHEEL;
            record.mouseData = quint32(quint16(qint16(WHEEL_DELTA))) << 16;
            break;
        case 5:
            message = WM_MOUSEWHEEL;
            record.mouseData = quint32(quint16(qint16(-WHEEL_DELTA))) << 16;
            break;
        default: return; // side buttons and horizontal wheel have no message here
        }
    } else {
        switch (e.detail) {
        case 1: message = WM_LBUTTONUP; break;
        case 2: message = WM_MBUTTONUP; break;
        case 3: message = WM_RBUTTONUP; break;
        default: return; // wheel "releases" carry nothing
        }
    }
    mouseProc(0, WPARAM(message), LPARAM(&record));
}

X11RecordInputSource::X11RecordInputSource(QObject *parent)
    : LowLevelInputSource(parent)
    , d(new Private)
{
}

X11RecordInputSource::~X11RecordInputSource()
{
    close();
}

bool X11RecordInputSource::setHook(int idHook, HookProcedure procedure)
{
    if (idHook != WH_KEYBOARD_LL && idHook != WH_MOUSE_LL) {
        d->error = UnknownHook;
        return false;
    }
    if (!d->data && !open())
        return false;
    d->error = NoError;
    (idHook == WH_KEYBOARD_LL ? d->keyboardProc : d->mouseProc) = procedure;
    return true;
}

void X11RecordInputSource::removeHook(int idHook)
{
    if (idHook == WH_KEYBOARD_LL)
        d->keyboardProc = nullptr;
    else if (idHook == WH_MOUSE_LL)
        d->mouseProc = nullptr;
    if (!d->keyboardProc && !d->mouseProc)
        close();
}

bool X11RecordInputSource::isHookSet(int idHook) const
{
    if (idHook == WH_KEYBOARD_LL)
        return d->keyboardProc != nullptr;
    if (idHook == WH_MOUSE_LL)
        return d->mouseProc != nullptr;
    return false;
}

long X11RecordInputSource::lastError() const
{
    return d->error;
}

int X11RecordInputSource::virtualKeyFromNative(quint32 nativeScanCode, quint32 nativeVirtualKey) const
{
    // Keypad keys: the keysym of the event already reflects Num Lock.
    if (d->control && nativeScanCode < quint32(keycodeCount)
        && !X11KeyMap::followsNumLock(quint32(d->level0[nativeScanCode]))) {
        const int vk = X11KeyMap::fromKeysym(quint32(d->level0[nativeScanCode])).virtualKey;
        if (vk)
            return vk;
    }
    return X11KeyMap::fromKeysym(nativeVirtualKey).virtualKey;
}

bool X11RecordInputSource::open()
{
    d->control = XOpenDisplay(nullptr);
    if (!d->control) {
        d->error = NoDisplay;
        return false;
    }
    int major = 0;
    int minor = 0;
    if (!XRecordQueryVersion(d->control, &major, &minor)) {
        d->error = NoRecordExtension;
        close();
        return false;
    }
    XRecordRange *range = XRecordAllocRange();
    if (!range) {
        d->error = ContextFailed;
        close();
        return false;
    }
    range->device_events.first = evKeyPress;
    range->device_events.last = evMotionNotify;
    XRecordClientSpec clients = XRecordAllClients;
    d->context = XRecordCreateContext(d->control, 0, &clients, 1, &range, 1);
    XFree(range);
    if (!d->context) {
        d->error = ContextFailed;
        close();
        return false;
    }
    // The context must exist on the server before the other connection
    // enables it.
    XSync(d->control, False);
    d->loadKeymap();
    d->seedAltState();

    d->data = XOpenDisplay(nullptr);
    if (!d->data) {
        d->error = NoDisplay;
        close();
        return false;
    }
    if (!XRecordEnableContextAsync(d->data, d->context, &Private::onRecorded, reinterpret_cast<XPointer>(d.get()))) {
        d->error = EnableFailed;
        close();
        return false;
    }
    XFlush(d->data);

    const int fd = ConnectionNumber(d->data);
    d->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &X11RecordInputSource::onReadable);

    // Wait briefly for the server to confirm, so that events right after
    // installing are not missed.
    QElapsedTimer waited;
    waited.start();
    while (!d->started && waited.elapsed() < startWaitMs) {
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, int(startWaitMs - waited.elapsed()));
        XRecordProcessReplies(d->data);
    }
    if (!d->batch.isEmpty())
        QMetaObject::invokeMethod(this, &X11RecordInputSource::onReadable, Qt::QueuedConnection);
    return true;
}

void X11RecordInputSource::close()
{
    d->batch.clear();
    d->keyboardProc = nullptr;
    d->mouseProc = nullptr;
    if (d->notifier) {
        // May be closing from a slot reached through this notifier.
        d->notifier->setEnabled(false);
        d->notifier->deleteLater();
        d->notifier = nullptr;
    }
    d->closing = true;
    if (d->control && d->context && d->data) {
        XRecordDisableContext(d->control, d->context);
        XSync(d->control, False);
    }
    if (d->data) {
        // Reads the end of the recorded stream before the connection goes.
        XCloseDisplay(d->data);
        d->data = nullptr;
    }
    if (d->control) {
        if (d->context)
            XRecordFreeContext(d->control, d->context);
        XCloseDisplay(d->control);
        d->control = nullptr;
    }
    d->context = 0;
    d->started = false;
    d->closing = false;
    d->altHeld = 0;
}

void X11RecordInputSource::onReadable()
{
    if (!d->data)
        return;
    XRecordProcessReplies(d->data);
    processBatch();
}

void X11RecordInputSource::processBatch()
{
    // A receiver may run a nested event loop; the outer pass keeps the order.
    if (d->dispatching)
        return;
    d->dispatching = true;
    // A receiver may also end the capture, which closes the connections.
    while (d->data && !d->batch.isEmpty())
        d->deliver(d->batch.takeFirst());
    d->dispatching = false;
}
