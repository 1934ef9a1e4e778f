#include "platform/X11KeyMap.h"

#include <QtTest>

// Keysyms are given by value: the X11 headers stay inside platform/.
class TestKeyMap : public QObject
{
    Q_OBJECT
private slots:
    void fromKeysym_data();
    void fromKeysym();
    void followsNumLock_data();
    void followsNumLock();
};

void TestKeyMap::fromKeysym_data()
{
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<bool>("extended");

    QTest::newRow("a") << 0x0061u << 0x41 << false;
    QTest::newRow("z") << 0x007Au << 0x5A << false;
    QTest::newRow("A") << 0x0041u << 0x41 << false;
    QTest::newRow("0") << 0x0030u << 0x30 << false;
    QTest::newRow("9") << 0x0039u << 0x39 << false;
    QTest::newRow("F1") << 0xFFBEu << 0x70 << false;
    QTest::newRow("F12") << 0xFFC9u << 0x7B << false;
    QTest::newRow("F24") << 0xFFD5u << 0x87 << false;
    QTest::newRow("Return") << 0xFF0Du << 0x0D << false;
    QTest::newRow("KP_Enter") << 0xFF8Du << 0x0D << true;
    QTest::newRow("BackSpace") << 0xFF08u << 0x08 << false;
    QTest::newRow("Tab") << 0xFF09u << 0x09 << false;
    QTest::newRow("Escape") << 0xFF1Bu << 0x1B << false;
    QTest::newRow("space") << 0x0020u << 0x20 << false;
    QTest::newRow("Caps_Lock") << 0xFFE5u << 0x14 << false;
    QTest::newRow("Num_Lock") << 0xFF7Fu << 0x90 << true;
    QTest::newRow("Scroll_Lock") << 0xFF14u << 0x91 << false;
    QTest::newRow("Shift_L") << 0xFFE1u << 0xA0 << false;
    QTest::newRow("Shift_R") << 0xFFE2u << 0xA1 << false;
    QTest::newRow("Control_L") << 0xFFE3u << 0xA2 << false;
    QTest::newRow("Control_R") << 0xFFE4u << 0xA3 << true;
    QTest::newRow("Alt_L") << 0xFFE9u << 0xA4 << false;
    QTest::newRow("Alt_R") << 0xFFEAu << 0xA5 << true;
    QTest::newRow("ISO_Level3_Shift") << 0xFE03u << 0xA5 << true;
    QTest::newRow("Super_L") << 0xFFEBu << 0x5B << true;
    QTest::newRow("Super_R") << 0xFFECu << 0x5C << true;
    QTest::newRow("Menu") << 0xFF67u << 0x5D << true;
    QTest::newRow("Insert") << 0xFF63u << 0x2D << true;
    QTest::newRow("Delete") << 0xFFFFu << 0x2E << true;
    QTest::newRow("Home") << 0xFF50u << 0x24 << true;
    QTest::newRow("End") << 0xFF57u << 0x23 << true;
    QTest::newRow("Prior") << 0xFF55u << 0x21 << true;
    QTest::newRow("Next") << 0xFF56u << 0x22 << true;
    QTest::newRow("Left") << 0xFF51u << 0x25 << true;
    QTest::newRow("Up") << 0xFF52u << 0x26 << true;
    QTest::newRow("Right") << 0xFF53u << 0x27 << true;
    QTest::newRow("Down") << 0xFF54u << 0x28 << true;
    QTest::newRow("Print") << 0xFF61u << 0x2C << true;
    QTest::newRow("Pause") << 0xFF13u << 0x13 << false;
    QTest::newRow("KP_Left not extended") << 0xFF96u << 0x25 << false;
    QTest::newRow("KP_Delete not extended") << 0xFF9Fu << 0x2E << false;
    QTest::newRow("KP_Begin") << 0xFF9Du << 0x0C << false;
    QTest::newRow("KP_0") << 0xFFB0u << 0x60 << false;
    QTest::newRow("KP_9") << 0xFFB9u << 0x69 << false;
    QTest::newRow("KP_Multiply") << 0xFFAAu << 0x6A << false;
    QTest::newRow("KP_Add") << 0xFFABu << 0x6B << false;
    QTest::newRow("KP_Subtract") << 0xFFADu << 0x6D << false;
    QTest::newRow("KP_Decimal") << 0xFFAEu << 0x6E << false;
    QTest::newRow("KP_Divide extended") << 0xFFAFu << 0x6F << true;
    QTest::newRow("semicolon") << 0x003Bu << 0xBA << false;
    QTest::newRow("equal") << 0x003Du << 0xBB << false;
    QTest::newRow("comma") << 0x002Cu << 0xBC << false;
    QTest::newRow("minus") << 0x002Du << 0xBD << false;
    QTest::newRow("period") << 0x002Eu << 0xBE << false;
    QTest::newRow("slash") << 0x002Fu << 0xBF << false;
    QTest::newRow("grave") << 0x0060u << 0xC0 << false;
    QTest::newRow("bracketleft") << 0x005Bu << 0xDB << false;
    QTest::newRow("backslash") << 0x005Cu << 0xDC << false;
    QTest::newRow("bracketright") << 0x005Du << 0xDD << false;
    QTest::newRow("apostrophe") << 0x0027u << 0xDE << false;
    QTest::newRow("less (102nd key)") << 0x003Cu << 0xE2 << false;
    QTest::newRow("AudioMute") << 0x1008FF12u << 0xAD << true;
    QTest::newRow("AudioPlay") << 0x1008FF14u << 0xB3 << true;
    QTest::newRow("unknown keysym") << 0x0100FFFFu << 0 << false;
    QTest::newRow("NoSymbol") << 0u << 0 << false;
    QTest::newRow("shifted digit has no code") << 0x0021u << 0 << false;
}

void TestKeyMap::fromKeysym()
{
    QFETCH(quint32, keysym);
    QFETCH(int, virtualKey);
    QFETCH(bool, extended);

    const X11KeyMap::Key key = X11KeyMap::fromKeysym(keysym);
    QCOMPARE(key.virtualKey, virtualKey);
    QCOMPARE(key.extended, extended);
}

void TestKeyMap::followsNumLock_data()
{
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<bool>("follows");

    QTest::newRow("KP_Home") << 0xFF95u << true;
    QTest::newRow("KP_7") << 0xFFB7u << true;
    QTest::newRow("KP_Delete") << 0xFF9Fu << true;
    QTest::newRow("KP_Decimal") << 0xFFAEu << true;
    QTest::newRow("KP_Begin") << 0xFF9Du << true;
    QTest::newRow("KP_Enter") << 0xFF8Du << false;
    QTest::newRow("KP_Add") << 0xFFABu << false;
    QTest::newRow("Home") << 0xFF50u << false;
}

void TestKeyMap::followsNumLock()
{
    QFETCH(quint32, keysym);
    QFETCH(bool, follows);
    QCOMPARE(X11KeyMap::followsNumLock(keysym), follows);
}

QTEST_MAIN(TestKeyMap)
#include "tst_keymap.moc"
