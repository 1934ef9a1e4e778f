/*
 * Checks two properties of keyEventClass: the pointer given to its constructor does not become its
 * Qt parent, and a new object shows only zeros even when it is built in memory already filled with
 * a non-zero byte. The cleared helper reads every getter, and also the raw bytes of the key-info
 * struct, the name buffer and the data buffer.
 */
#include "widgets/keyEventClass.h"

#include <QtTest>

#include <cstring>

class TestKeyEvent : public QObject
{
    Q_OBJECT
private slots:
    void madeWithoutParent();
    void startsCleared();

private:
    static bool allZero(const char *data, int size)
    {
        for (int i = 0; i < size; ++i)
            if (data[i] != 0)
                return false;
        return true;
    }
    static bool cleared(const keyEventClass &k)
    {
        const customKeyInfo &info = k.getKeyInfo();
        // The key-info struct is compared byte by byte, padding included, so any byte left over
        // from the 0xA5 fill fails the check.
        return allZero(reinterpret_cast<const char *>(&info), sizeof info) && k.getKeyCode() == 0 && !k.isPressed()
            && k.getPressCount() == 0 && k.getReleaseCount() == 0
            && allZero(k.getKeyName(), keyEventClass::keyNameSize) && k.getDataLength() == 0
            && allZero(k.getData(), keyEventClass::dataSize);
    }
};

void TestKeyEvent::madeWithoutParent()
{
    QObject owner;
    keyEventClass *k = new keyEventClass(&owner);
    QVERIFY(!k->parent());
    QVERIFY(owner.children().isEmpty());
    delete k;
}

void TestKeyEvent::startsCleared()
{
    // Reuse memory that held other bytes: the new object must not show them.
    alignas(keyEventClass) unsigned char storage[sizeof(keyEventClass)];
    std::memset(storage, 0xA5, sizeof storage);
    // Placement new builds the object over the pre-filled buffer. The destructor is then called by
    // hand because the storage is on the stack and must not be deleted.
    auto *k = new (storage) keyEventClass(nullptr);
    QVERIFY(cleared(*k));
    k->~keyEventClass();
}

QTEST_MAIN(TestKeyEvent)
#include "tst_keyevent.moc"
