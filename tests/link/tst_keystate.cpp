/*
 * Checks the host key state that the link keeps from key and mouse changes. The data-driven test
 * applies a list of signed usages to a fresh state and compares its eight-byte snapshot: a
 * modifier byte, a zero byte and six key slots in press order. A second test presses and releases
 * mouse buttons and drives the wheel, checking that buttons combine as bits and the wheel
 * saturates.
 */
#include "device/hostKeyState.h"

#include <QtTest>

// One change of the key state: a usage pressed (positive) or released (negative).
using changeList = QList<int>;

class tst_keystate : public QObject
{
    Q_OBJECT

private slots:
    void keyChanges_data();
    void keyChanges();
    void mouseBitsNeverCarry();
};

void tst_keystate::keyChanges_data()
{
    QTest::addColumn<changeList>("changes");
    QTest::addColumn<QByteArray>("state");
    QTest::newRow("keys in press order") << changeList{4, 5, 6} << QByteArray::fromHex("0000040506000000");
    QTest::newRow("release moves later keys down") << changeList{4, 5, 6, -5} << QByteArray::fromHex("0000040600000000");
    QTest::newRow("release of the first key") << changeList{4, 5, 6, 7, -4} << QByteArray::fromHex("0000050607000000");
    // Key 4 is pressed twice. A single release then clears it entirely, so only 09 is left in the
    // first slot.
    QTest::newRow("a key stored twice leaves at once") << changeList{4, 9, 4, -4} << QByteArray::fromHex("0000090000000000");
    QTest::newRow("release of a key not held") << changeList{4, -7} << QByteArray::fromHex("0000040000000000");
    // Only six slots exist. Usage 10 finds none, so it is dropped rather than queued, as the next
    // row shows.
    QTest::newRow("seventh key dropped") << changeList{4, 5, 6, 7, 8, 9, 10} << QByteArray::fromHex("0000040506070809");
    // After 6 is released the freed slot goes to 11 (0x0b), not to the earlier dropped 10; the
    // keys behind 6 move down.
    QTest::newRow("room again after a release") << changeList{4, 5, 6, 7, 8, 9, 10, -6, 11}
                                                << QByteArray::fromHex("000004050708090b");
    // Usage 224 sets bit 0x01 and 231 sets bit 0x80, giving 0x81 in the first byte. Only 4 takes a
    // key slot.
    QTest::newRow("modifiers are bits") << changeList{224, 231, 4} << QByteArray::fromHex("8100040000000000");
    QTest::newRow("modifier release") << changeList{224, 225, -224} << QByteArray::fromHex("0200000000000000");
    // Usage 0 and the values 256 and 1000 leave no trace; 5 lands in the first slot.
    QTest::newRow("usage 0 and out of range ignored") << changeList{0, 256, 1000, 5} << QByteArray::fromHex("0000050000000000");
}

void tst_keystate::keyChanges()
{
    QFETCH(changeList, changes);
    QFETCH(QByteArray, state);
    hostKeyState keys;
    for (int change : changes)
        keys.setKey(change > 0 ? change : -change, change > 0);
    unsigned char out[hostKeyState::reportBytes];
    keys.keySnapshot(out);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), hostKeyState::reportBytes).toHex(), state.toHex());
}

void tst_keystate::mouseBitsNeverCarry()
{
    hostKeyState keys;
    keys.pressMouse(1, 0);
    // Pressing button 1 twice still gives 1, so buttons combine as bits rather than being added.
    keys.pressMouse(1, 0); // two assignments of the same button
    QCOMPARE(keys.mouseButtons(), static_cast<unsigned char>(1));
    keys.releaseMouse(16, 0); // never pressed
    QCOMPARE(keys.mouseButtons(), static_cast<unsigned char>(1));
    keys.releaseMouse(1, 0);
    QCOMPARE(keys.mouseButtons(), static_cast<unsigned char>(0));
    // 300 wheel steps of -1 stop at -127 instead of wrapping past the signed byte range.
    for (int i = 0; i < 300; ++i)
        keys.pressMouse(0, -1);
    QCOMPARE(static_cast<int>(keys.mouseWheel()), -127);
    // Once the wheel is reset, with every button already released, the mouse reads as idle.
    keys.resetMouseWheel();
    QVERIFY(keys.mouseIdle());
}

QTEST_GUILESS_MAIN(tst_keystate)
#include "tst_keystate.moc"
