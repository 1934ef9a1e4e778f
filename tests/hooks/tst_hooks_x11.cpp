#include "platform/WindowsHookInterface.h"
#include "platform/LowLevelInputSource.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// The real desktop source under a private X server: keys and buttons are
// typed through XTEST (xdotool) and must reach the registered hook object
// with the Windows codes and flags.
class TestHooksX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedKeys_data();
    void typedKeys();
    void heldKeyAutoRepeatsOnce();
    void mouseButtonsAndWheel_data();
    void mouseButtonsAndWheel();
    void uninstallStopsEvents();
    void withheldKeysDoNotReachOwnWindow();

private:
    WindowsHookInterface *hook = nullptr;
    QVector<int> keys;   // triples keyCode, flag, hookFlag
    struct Mouse
    {
        int message;
        QPoint position;
        quint32 mouseData;
    };
    QVector<Mouse> mouse; // without moves

    // Readable triples, so a mismatch shows what arrived.
    static QString text(const QVector<int> &t)
    {
        QStringList out;
        for (int i = 0; i + 2 < t.size(); i += 3)
            out << QStringLiteral("%1/%2/%3").arg(t[i], 2, 16, QLatin1Char('0')).arg(t[i + 1]).arg(t[i + 2], 2, 16, QLatin1Char('0'));
        return out.join(QLatin1Char(' '));
    }
    static void xdotool(const QStringList &args)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
    }
    // Lets the rest of the recorded stream arrive, so extra events show.
    static void settle() { QTest::qWait(150); }
};

void TestHooksX11::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QFAIL("xdotool is needed to type through XTEST");
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server");
}

void TestHooksX11::init()
{
    keys.clear();
    mouse.clear();
    hook = new WindowsHookInterface(this);
    connect(hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
            [this](int k, int f, int hf) { keys << k << f << hf; });
    connect(hook, &WindowsHookInterface::sigMouseRecviveStream, this,
            [this](int, WPARAM wParam, LPARAM lParam) {
                if (wParam == WM_MOUSEMOVE)
                    return;
                const auto *r = reinterpret_cast<const LowLevelMouseRecord *>(lParam);
                mouse.append({int(wParam), QPoint(r->x, r->y), r->mouseData});
            });
    QCOMPARE(hook->installHook(WindowsHookInterface::MacroRecord), 1);
}

void TestHooksX11::cleanup()
{
    hook->uninstallHook();
    delete hook;
    hook = nullptr;
}

void TestHooksX11::typedKeys_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QVector<int>>("expected");

    QTest::newRow("a") << QStringList{"key", "a"} << QVector<int>{0x41, 1, 0x00, 0x41, 0, 0x80};
    QTest::newRow("shift+a") << QStringList{"keydown", "shift", "keydown", "a", "keyup", "a", "keyup", "shift"}
                             << QVector<int>{0xA0, 1, 0x00, 0x41, 1, 0x00, 0x41, 0, 0x80, 0xA0, 0, 0x80};
    QTest::newRow("keypad enter") << QStringList{"key", "KP_Enter"} << QVector<int>{0x0D, 1, 0x01, 0x0D, 0, 0x81};
    QTest::newRow("enter") << QStringList{"key", "Return"} << QVector<int>{0x0D, 1, 0x00, 0x0D, 0, 0x80};
    QTest::newRow("alt+a") << QStringList{"keydown", "alt", "keydown", "a", "keyup", "a", "keyup", "alt"}
                           << QVector<int>{0xA4, 1, 0x20, 0x41, 1, 0x20, 0x41, 0, 0xA0, 0xA4, 0, 0x80};
    QTest::newRow("left arrow") << QStringList{"key", "Left"} << QVector<int>{0x25, 1, 0x01, 0x25, 0, 0x81};
    QTest::newRow("delete") << QStringList{"key", "Delete"} << QVector<int>{0x2E, 1, 0x01, 0x2E, 0, 0x81};
    QTest::newRow("F5") << QStringList{"key", "F5"} << QVector<int>{0x74, 1, 0x00, 0x74, 0, 0x80};
    // By keycode: by name, xdotool also presses the left Ctrl.
    QTest::newRow("right ctrl") << QStringList{"key", "105"} << QVector<int>{0xA3, 1, 0x01, 0xA3, 0, 0x81};
    QTest::newRow("right alt") << QStringList{"key", "108"} << QVector<int>{0xA5, 1, 0x21, 0xA5, 0, 0x81};
    QTest::newRow("alt released first") << QStringList{"key", "alt+a"}
                                        << QVector<int>{0xA4, 1, 0x20, 0x41, 1, 0x20, 0xA4, 0, 0x80, 0x41, 0, 0x80};
    QTest::newRow("left ctrl") << QStringList{"key", "Control_L"} << QVector<int>{0xA2, 1, 0x00, 0xA2, 0, 0x80};
    // Pressed twice to leave the lock states as they were.
    QTest::newRow("caps lock") << QStringList{"key", "Caps_Lock", "Caps_Lock"}
                               << QVector<int>{0x14, 1, 0, 0x14, 0, 0x80, 0x14, 1, 0, 0x14, 0, 0x80};
    QTest::newRow("num lock") << QStringList{"key", "Num_Lock", "Num_Lock"}
                              << QVector<int>{0x90, 1, 1, 0x90, 0, 0x81, 0x90, 1, 1, 0x90, 0, 0x81};
    QTest::newRow("scroll lock") << QStringList{"key", "Scroll_Lock"} << QVector<int>{0x91, 1, 0, 0x91, 0, 0x80};
    QTest::newRow("b then c") << QStringList{"key", "b", "c"}
                              << QVector<int>{0x42, 1, 0, 0x42, 0, 0x80, 0x43, 1, 0, 0x43, 0, 0x80};
}

void TestHooksX11::typedKeys()
{
    QFETCH(QStringList, args);
    QFETCH(QVector<int>, expected);

    xdotool(args);
    QTRY_VERIFY_WITH_TIMEOUT(keys.size() >= expected.size(), 5000);
    settle();
    QCOMPARE(text(keys), text(expected));
}

void TestHooksX11::heldKeyAutoRepeatsOnce()
{
    // Held well past the server's repeat delay: the server sends a press
    // about every 40 ms, which must not be reported.
    xdotool({"keydown", "a", "sleep", "1", "keyup", "a"});
    QTRY_VERIFY_WITH_TIMEOUT(keys.size() >= 6, 5000);
    settle();
    QCOMPARE(text(keys), text({0x41, 1, 0, 0x41, 0, 0x80}));
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 0);
}

void TestHooksX11::mouseButtonsAndWheel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVector<int>>("messages");
    QTest::addColumn<quint32>("mouseData");

    QTest::newRow("left") << "1" << QVector<int>{513, 514} << 0u;
    QTest::newRow("middle") << "2" << QVector<int>{519, 520} << 0u;
    QTest::newRow("right") << "3" << QVector<int>{516, 517} << 0u;
    QTest::newRow("wheel forward") << "4" << QVector<int>{522} << 0x00780000u;
    QTest::newRow("wheel back") << "5" << QVector<int>{522} << 0xFF880000u;
}

void TestHooksX11::mouseButtonsAndWheel()
{
    QFETCH(QString, button);
    QFETCH(QVector<int>, messages);
    QFETCH(quint32, mouseData);

    xdotool({"mousemove", "321", "234", "click", button});
    QTRY_COMPARE_WITH_TIMEOUT(mouse.size(), messages.size(), 5000);
    settle();
    QCOMPARE(mouse.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i) {
        QCOMPARE(mouse[i].message, messages[i]);
        QCOMPARE(mouse[i].position, QPoint(321, 234));
        QCOMPARE(mouse[i].mouseData, mouseData);
    }
    QVERIFY(keys.isEmpty());
}

void TestHooksX11::uninstallStopsEvents()
{
    hook->uninstallHook();
    xdotool({"key", "a", "click", "1"});
    settle();
    QVERIFY(keys.isEmpty());
    QVERIFY(mouse.isEmpty());

    // And a new capture starts cleanly on fresh connections.
    QCOMPARE(hook->installHook(WindowsHookInterface::MacroRecord), 1);
    xdotool({"key", "b"});
    QTRY_COMPARE_WITH_TIMEOUT(keys.size(), 6, 5000);
    QCOMPARE(keys, (QVector<int>{0x42, 1, 0, 0x42, 0, 0x80}));
}

void TestHooksX11::withheldKeysDoNotReachOwnWindow()
{
    hook->uninstallHook();
    QLineEdit edit;
    edit.resize(200, 30);
    edit.show();
    edit.activateWindow();
    // Without the focus no key would reach the field whatever the hook did.
    QVERIFY2(QTest::qWaitForWindowActive(&edit), "the window did not get the keyboard focus");
    edit.setFocus();

    QCOMPARE(hook->installHook(WindowsHookInterface::KeyRemapCapture), 1);
    xdotool({"key", "x", "y"});
    QTRY_COMPARE_WITH_TIMEOUT(keys.size(), 12, 5000);
    settle();
    QCOMPARE(edit.text(), QString());

    hook->uninstallHook();
    xdotool({"key", "z"});
    QTRY_COMPARE_WITH_TIMEOUT(edit.text(), QStringLiteral("z"), 5000);
}

QTEST_MAIN(TestHooksX11)
#include "tst_hooks_x11.moc"
