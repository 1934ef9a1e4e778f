#include "storewrites/storeWriteBench.h"

#include <QtTest>

// Every user action that stores something writes each file it changes at
// most once, whole, and leaves every other file alone. The file system
// counts the writes; the store's own counters are not asked.
class TestStoreWrites : public QObject
{
    Q_OBJECT
private slots:
    void oneWritePerAction_data();
    void oneWritePerAction();
};

Q_DECLARE_METATYPE(std::function<void(StoreWriteBench &)>)

void TestStoreWrites::oneWritePerAction_data()
{
    QTest::addColumn<std::function<void(StoreWriteBench &)>>("actions");
    QTest::newRow("profiles") << std::function<void(StoreWriteBench &)>(runProfileActions);
    QTest::newRow("keyboard") << std::function<void(StoreWriteBench &)>(runKeyboardActions);
    QTest::newRow("mouse") << std::function<void(StoreWriteBench &)>(runMouseActions);
    QTest::newRow("on-board") << std::function<void(StoreWriteBench &)>(runOnboardActions);
    QTest::newRow("macros") << std::function<void(StoreWriteBench &)>(runMacroActions);
    QTest::newRow("settings") << std::function<void(StoreWriteBench &)>(runSettingsActions);
}

void TestStoreWrites::oneWritePerAction()
{
    QFETCH(std::function<void(StoreWriteBench &)>, actions);
    StoreWriteBench bench;
    QString why;
    QVERIFY2(bench.ready(&why), qPrintable(why));
    actions(bench);
    QVERIFY(!bench.rows().isEmpty());
    const QStringList faults = bench.faults();
    if (!faults.isEmpty())
        bench.printTable(stdout);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestStoreWrites)
#include "tst_storewrites.moc"
