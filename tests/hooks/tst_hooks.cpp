#include "platform/WindowsHookInterface.h"
#include "platform/hookInstanceMap.h"
#include "platform/FakeLowLevelInputSource.h"

#include <QKeyEvent>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

struct KeySignal
{
    int keyCode;
    int flag;
    int hookFlag;
    bool operator==(const KeySignal &o) const
    {
        return keyCode == o.keyCode && flag == o.flag && hookFlag == o.hookFlag;
    }
};

// Collects the keyboard signals of one hook object as flat triples.
QVector<int> flatten(const QVector<KeySignal> &signalList)
{
    QVector<int> out;
    for (const KeySignal &s : signalList)
        out << s.keyCode << s.flag << s.hookFlag;
    return out;
}

// Records the key events that reach it.
class KeySink : public QWidget
{
public:
    QVector<int> pressed;
    QVector<int> released;

protected:
    void keyPressEvent(QKeyEvent *e) override { pressed << int(e->nativeVirtualKey()); }
    void keyReleaseEvent(QKeyEvent *e) override { released << int(e->nativeVirtualKey()); }
};

} // namespace

class TestHooks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keyboardSequences_data();
    void keyboardSequences();
    void requesterCodes_data();
    void requesterCodes();
    void heldKeySetIsBounded();
    void releaseKeepsOrderOfOthers();
    void eventsGoToLastConstructedObject();
    void destroyingRegisteredObjectEndsCapture();
    void secondInstallDoesNotInstallAgain();
    void keyboardHookFailure();
    void mouseHookFailureKeepsKeyboard();
    void uninstallKeepsHeldKeys();
    void mouseEvents_data();
    void mouseEvents();
    void capturesEndAtQuit();
    void withheldKeysDoNotReachOwnWindows_data();
    void withheldKeysDoNotReachOwnWindows();

private:
    std::unique_ptr<FakeLowLevelInputSource> source;
    std::unique_ptr<WindowsHookInterface> hook;
    QVector<KeySignal> received;

    void listen(WindowsHookInterface *h)
    {
        connect(h, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
                [this](int k, int f, int hf) { received.append({k, f, hf}); });
    }
};

void TestHooks::init()
{
    source.reset(new FakeLowLevelInputSource);
    LowLevelInputSource::setCurrent(source.get());
    hook.reset(new WindowsHookInterface);
    received.clear();
    listen(hook.get());
}

void TestHooks::cleanup()
{
    hook.reset();
    WindowsHookInterface probe;
    probe.uninstallHook();
    LowLevelInputSource::setCurrent(nullptr);
    source.reset();
}

void TestHooks::keyboardSequences_data()
{
    // Input: pairs (virtual key, low-level flags). Output: the triples
    // (keyCode, flag, hookFlag) signalled and each event's result
    // (1 withheld, 0 left to the system).
    QTest::addColumn<QVector<int>>("events");
    QTest::addColumn<QVector<int>>("signalled");
    QTest::addColumn<QVector<int>>("results");

    QTest::newRow("held A: one press, repeats pass unreported")
        << QVector<int>{0x41, 0, 0x41, 0, 0x41, 0, 0x41, 0x80}
        << QVector<int>{0x41, 1, 0, 0x41, 0, 0x80}
        << QVector<int>{1, 0, 0, 1};
    QTest::newRow("caps lock reported and passed")
        << QVector<int>{0x14, 0, 0x14, 0x80}
        << QVector<int>{0x14, 1, 0, 0x14, 0, 0x80}
        << QVector<int>{0, 0};
    QTest::newRow("num lock extended, passed")
        << QVector<int>{0x90, 0x01, 0x90, 0x81}
        << QVector<int>{0x90, 1, 0x01, 0x90, 0, 0x81}
        << QVector<int>{0, 0};
    QTest::newRow("scroll lock passed")
        << QVector<int>{0x91, 0, 0x91, 0x80}
        << QVector<int>{0x91, 1, 0, 0x91, 0, 0x80}
        << QVector<int>{0, 0};
    QTest::newRow("left ctrl passed")
        << QVector<int>{0xA2, 0, 0xA2, 0x80}
        << QVector<int>{0xA2, 1, 0, 0xA2, 0, 0x80}
        << QVector<int>{0, 0};
    QTest::newRow("right ctrl passed")
        << QVector<int>{0xA3, 0x01, 0xA3, 0x81}
        << QVector<int>{0xA3, 1, 0x01, 0xA3, 0, 0x81}
        << QVector<int>{0, 0};
    QTest::newRow("shift withheld")
        << QVector<int>{0xA0, 0, 0xA1, 0, 0xA1, 0x80, 0xA0, 0x80}
        << QVector<int>{0xA0, 1, 0, 0xA1, 1, 0, 0xA1, 0, 0x80, 0xA0, 0, 0x80}
        << QVector<int>{1, 1, 1, 1};
    QTest::newRow("alt with a key: alt flag kept")
        << QVector<int>{0xA4, 0x20, 0x41, 0x20, 0x41, 0xA0, 0xA4, 0x80}
        << QVector<int>{0xA4, 1, 0x20, 0x41, 1, 0x20, 0x41, 0, 0xA0, 0xA4, 0, 0x80}
        << QVector<int>{1, 1, 1, 1};
    QTest::newRow("right alt extended with alt")
        << QVector<int>{0xA5, 0x21, 0xA5, 0x81}
        << QVector<int>{0xA5, 1, 0x21, 0xA5, 0, 0x81}
        << QVector<int>{1, 1};
    QTest::newRow("windows keys withheld")
        << QVector<int>{0x5B, 0x01, 0x5B, 0x81, 0x5C, 0x01, 0x5C, 0x81}
        << QVector<int>{0x5B, 1, 1, 0x5B, 0, 0x81, 0x5C, 1, 1, 0x5C, 0, 0x81}
        << QVector<int>{1, 1, 1, 1};
    QTest::newRow("release of a key pressed before the capture")
        << QVector<int>{0x42, 0x80}
        << QVector<int>{0x42, 0, 0x80}
        << QVector<int>{1};
    QTest::newRow("injected key-down is a press, its repeat is not reported")
        << QVector<int>{0x41, 0x10, 0x41, 0x10, 0x41, 0x90}
        << QVector<int>{0x41, 1, 0x10, 0x41, 0, 0x90}
        << QVector<int>{1, 0, 1};
    QTest::newRow("keypad enter is extended")
        << QVector<int>{0x0D, 0x01, 0x0D, 0x01, 0x0D, 0x81}
        << QVector<int>{0x0D, 1, 0x01, 0x0D, 0, 0x81}
        << QVector<int>{1, 0, 1};
    QTest::newRow("two keys, repeats of each filtered")
        << QVector<int>{0x41, 0, 0x42, 0, 0x41, 0, 0x41, 0x80, 0x42, 0, 0x41, 0, 0x42, 0x80, 0x41, 0x80}
        << QVector<int>{0x41, 1, 0, 0x42, 1, 0, 0x41, 0, 0x80, 0x41, 1, 0, 0x42, 0, 0x80, 0x41, 0, 0x80}
        << QVector<int>{1, 1, 0, 1, 0, 1, 1, 1};
}

void TestHooks::keyboardSequences()
{
    QFETCH(QVector<int>, events);
    QFETCH(QVector<int>, signalled);
    QFETCH(QVector<int>, results);

    QCOMPARE(hook->installHook(WindowsHookInterface::MacroRecord), 1);
    QVector<int> got;
    for (int i = 0; i + 1 < events.size(); i += 2)
        got << int(source->injectKey(quint32(events[i]), quint32(events[i + 1])));
    QCOMPARE(flatten(received), signalled);
    QCOMPARE(got, results);
}

void TestHooks::requesterCodes_data()
{
    QTest::addColumn<int>("requester");
    QTest::addColumn<bool>("pressReported");

    QTest::newRow("macro recording empties the set") << 1 << true;
    QTest::newRow("remap capture empties the set") << 2 << true;
    QTest::newRow("combination capture empties the set") << 3 << true;
    QTest::newRow("keep leaves the set") << 4 << false;
    QTest::newRow("unknown code empties the set") << 7 << true;
}

void TestHooks::requesterCodes()
{
    QFETCH(int, requester);
    QFETCH(bool, pressReported);

    QCOMPARE(hook->installHook(1), 1);
    source->injectKey(0x41, 0);
    hook->uninstallHook();
    received.clear();

    QCOMPARE(hook->installHook(requester), 1);
    const LRESULT r = source->injectKey(0x41, 0);
    QCOMPARE(received.size(), pressReported ? 1 : 0);
    QCOMPARE(int(r), pressReported ? 1 : 0);
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 1);
}

void TestHooks::heldKeySetIsBounded()
{
    QCOMPARE(hook->installHook(1), 1);
    for (int vk = 1; vk <= 130; ++vk)
        source->injectKey(quint32(vk), 0);
    QCOMPARE(received.size(), 130);
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), WindowsHookInterface::pressedKeyCapacity);

    // The 129th and 130th key were never held in the set: a repeat of one
    // of them is reported again, a release changes no count.
    received.clear();
    source->injectKey(130, 0);
    QCOMPARE(flatten(received), (QVector<int>{130, 1, 0}));
    source->injectKey(130, 0x80);
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 128);

    // The last held entry is still found and released.
    received.clear();
    QCOMPARE(int(source->injectKey(128, 0)), 0); // repeat
    QVERIFY(received.isEmpty());
    source->injectKey(128, 0x80);
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 127);
    source->injectKey(129, 0);
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 128);
}

void TestHooks::releaseKeepsOrderOfOthers()
{
    QCOMPARE(hook->installHook(1), 1);
    for (int vk : {0x41, 0x42, 0x43, 0x44})
        source->injectKey(quint32(vk), 0);
    source->injectKey(0x42, 0x80);
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 3);
    // The remaining three are still held (their repeats are filtered); the
    // released one is new again.
    received.clear();
    for (int vk : {0x41, 0x43, 0x44, 0x42})
        source->injectKey(quint32(vk), 0);
    QCOMPARE(flatten(received), (QVector<int>{0x42, 1, 0}));
}

void TestHooks::eventsGoToLastConstructedObject()
{
    WindowsHookInterface second;
    QVector<KeySignal> secondGot;
    connect(&second, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
            [&](int k, int f, int hf) { secondGot.append({k, f, hf}); });
    QCOMPARE(hookInstanceMap.value("HOOK"), &second);
    QCOMPARE(hookInstanceMap.size(), 1);

    // Installed through the first object, reported by the second.
    QCOMPARE(hook->installHook(2), 1);
    source->injectKey(0x41, 0);
    QVERIFY(received.isEmpty());
    QCOMPARE(flatten(secondGot), (QVector<int>{0x41, 1, 0}));

    // Either object's uninstall ends the capture for both.
    second.uninstallHook();
    QVERIFY(!WindowsHookInterface::isHookInstalled());
    QCOMPARE(int(source->injectKey(0x42, 0)), -1);
}

void TestHooks::destroyingRegisteredObjectEndsCapture()
{
    QCOMPARE(hook->installHook(1), 1);
    {
        WindowsHookInterface unregistered;
        WindowsHookInterface registered;
        Q_UNUSED(unregistered)
        QCOMPARE(hookInstanceMap.value("HOOK"), &registered);
    }
    // The registered one went last: no entry is left pointing at it, and
    // with nobody to report to the capture is over.
    QVERIFY(!hookInstanceMap.contains("HOOK"));
    QVERIFY(!WindowsHookInterface::isHookInstalled());
    QVERIFY(!source->isHookSet(WH_KEYBOARD_LL));
    QVERIFY(!source->isHookSet(WH_MOUSE_LL));

    // A later object registers again and can capture.
    WindowsHookInterface again;
    int count = 0;
    connect(&again, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this, [&] { ++count; });
    QCOMPARE(again.installHook(1), 1);
    source->injectKey(0x41, 0);
    QCOMPARE(count, 1);
}

void TestHooks::secondInstallDoesNotInstallAgain()
{
    WindowsHookInterface other;
    QCOMPARE(hook->installHook(2), 1);
    const int calls = source->setHookCalls();
    QCOMPARE(calls, 2);
    QCOMPARE(other.installHook(3), 1);
    QCOMPARE(source->setHookCalls(), calls);
    QVERIFY(source->isHookSet(WH_KEYBOARD_LL));
    QVERIFY(source->isHookSet(WH_MOUSE_LL));
}

void TestHooks::keyboardHookFailure()
{
    source->failNextSetHook(WH_KEYBOARD_LL, 5);
    QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=5");
    QCOMPARE(hook->installHook(1), 0);
    QVERIFY(!WindowsHookInterface::isHookInstalled());
    QVERIFY(!source->isHookSet(WH_MOUSE_LL));
    // The next attempt installs.
    QCOMPARE(hook->installHook(1), 1);
    QVERIFY(source->isHookSet(WH_KEYBOARD_LL));
}

void TestHooks::mouseHookFailureKeepsKeyboard()
{
    source->failNextSetHook(WH_MOUSE_LL, 1428);
    QTest::ignoreMessage(QtDebugMsg, "Set mouse Hook error, error code=1428");
    QCOMPARE(hook->installHook(1), 0);
    QVERIFY(source->isHookSet(WH_KEYBOARD_LL));
    QVERIFY(!source->isHookSet(WH_MOUSE_LL));
    const int calls = source->setHookCalls();
    QCOMPARE(hook->installHook(1), 1);
    QCOMPARE(source->setHookCalls(), calls);
    QCOMPARE(hook->uninstallHook(), 1);
    QVERIFY(!source->isHookSet(WH_KEYBOARD_LL));
    QVERIFY(!WindowsHookInterface::isHookInstalled());
}

void TestHooks::uninstallKeepsHeldKeys()
{
    QCOMPARE(hook->installHook(1), 1);
    source->injectKey(0x41, 0);
    source->injectKey(0x42, 0);
    QCOMPARE(hook->uninstallHook(), 1);
    QCOMPARE(hook->uninstallHook(), 1);
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 2);
    QVERIFY(!source->isHookSet(WH_KEYBOARD_LL));
    QVERIFY(!source->isHookSet(WH_MOUSE_LL));
}

void TestHooks::mouseEvents_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<quint32>("mouseData");

    QTest::newRow("move") << 512 << QPoint(3, 4) << 0u;
    QTest::newRow("left down") << 513 << QPoint(100, 200) << 0u;
    QTest::newRow("left up") << 514 << QPoint(100, 200) << 0u;
    QTest::newRow("right down") << 516 << QPoint(-5, 7) << 0u;
    QTest::newRow("middle up") << 520 << QPoint(1919, 1079) << 0u;
    QTest::newRow("wheel back") << 522 << QPoint(0, 0) << 0xFF880000u;
}

void TestHooks::mouseEvents()
{
    QFETCH(int, message);
    QFETCH(QPoint, position);
    QFETCH(quint32, mouseData);

    QCOMPARE(hook->installHook(1), 1);
    int calls = 0;
    connect(hook.get(), &WindowsHookInterface::sigMouseRecviveStream, this,
            [&](int nCode, WPARAM wParam, LPARAM lParam) {
                ++calls;
                QCOMPARE(nCode, 0);
                QCOMPARE(int(wParam), message);
                const auto *r = reinterpret_cast<const LowLevelMouseRecord *>(lParam);
                QVERIFY(r);
                QCOMPARE(QPoint(r->x, r->y), position);
                QCOMPARE(r->mouseData, mouseData);
            });
    // Mouse events always go on to their windows.
    QCOMPARE(int(source->injectMouse(unsigned(message), position, mouseData)), 0);
    QCOMPARE(calls, 1);
    QVERIFY(received.isEmpty());
}

void TestHooks::capturesEndAtQuit()
{
    QCOMPARE(hook->installHook(1), 1);
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!WindowsHookInterface::isHookInstalled());
    QVERIFY(!source->isHookSet(WH_KEYBOARD_LL));
    QVERIFY(!source->isHookSet(WH_MOUSE_LL));
}

void TestHooks::withheldKeysDoNotReachOwnWindows_data()
{
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("reachesWindow");

    QTest::newRow("letter withheld") << 0x41 << false << false;
    QTest::newRow("shift withheld") << 0xA0 << false << false;
    QTest::newRow("enter withheld") << 0x0D << false << false;
    QTest::newRow("letter auto-repeat passes") << 0x41 << true << true;
    QTest::newRow("caps lock passes") << 0x14 << false << true;
    QTest::newRow("num lock passes") << 0x90 << false << true;
    QTest::newRow("scroll lock passes") << 0x91 << false << true;
    QTest::newRow("left ctrl passes") << 0xA2 << false << true;
    QTest::newRow("right ctrl passes") << 0xA3 << false << true;
}

void TestHooks::withheldKeysDoNotReachOwnWindows()
{
    QFETCH(int, virtualKey);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, reachesWindow);

    KeySink sink;
    auto send = [&](QEvent::Type type) {
        QKeyEvent e(type, Qt::Key_A, Qt::NoModifier, 38, quint32(virtualKey), 0, QString(), autoRepeat);
        QApplication::sendEvent(&sink, &e);
    };

    QCOMPARE(hook->installHook(1), 1);
    send(QEvent::KeyPress);
    send(QEvent::KeyRelease);
    const QVector<int> expected = reachesWindow ? QVector<int>{virtualKey} : QVector<int>{};
    QCOMPARE(sink.pressed, expected);
    QCOMPARE(sink.released, expected);

    // The shortcut system is told the key is taken while it is withheld.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier, 38, quint32(virtualKey), 0,
                       QString(), autoRepeat);
    override.ignore();
    QApplication::sendEvent(&sink, &override);
    QCOMPARE(override.isAccepted(), !reachesWindow);

    // Once the capture ends every key reaches the window again.
    hook->uninstallHook();
    sink.pressed.clear();
    send(QEvent::KeyPress);
    QCOMPARE(sink.pressed, QVector<int>{virtualKey});
}

QTEST_MAIN(TestHooks)
#include "tst_hooks.moc"
