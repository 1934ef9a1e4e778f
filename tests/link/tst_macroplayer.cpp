#include "LinkTestSupport.h"

#include "device/KeyOperateType.h"
#include "device/MacroPlayMode.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

constexpr int macroKey = 4;  // the key that carries the macro
constexpr int playedKey = 5; // the key the macro presses

bool holdsPlayedKey(const QByteArray &report)
{
    return report.mid(8, 6).contains(static_cast<char>(playedKey));
}

QList<macroItemInfo> tapPlayedKey(int downDelay, int upDelay)
{
    return {LinkBench::item(downDelay, "key", playedKey, true), LinkBench::item(upDelay, "key", playedKey, false)};
}

} // namespace

class tst_macroplayer : public QObject
{
    Q_OBJECT

private slots:
    void playsOnce();
    void playsCountTimesAndIgnoresItsKey();
    void togglePlaysUntilNextPress();
    void holdPlaysWhileHeldAndStopsWithinOneItem();
    void holdCanStartAgainAtOnce();
    void stopDuringLongDelayReturnsAtOnce();
    void keyReportsAnsweredWhilePlaying();
    void delays_data();
    void delays();
    void mouseItems();
    void anotherModeStopsContinuousPlayback();

private:
    // A bench whose key 4 plays macro 1 of profile 1.
    static std::unique_ptr<LinkBench> benchWith(int mode, int repeat, const QList<macroItemInfo> &items);
    static int playedCount(const LinkBench &bench);
    // Opens the bench and taps (or, without release, holds) the macro key.
    static bool pressMacroKey(LinkBench &bench, bool release);
    // Polls closely, so a test reacts while a playback is still under way.
    static bool waitPlayed(const LinkBench &bench, int n, int timeoutMs = 3000);
};

bool tst_macroplayer::pressMacroKey(LinkBench &bench, bool release)
{
    if (!bench.open())
        return false;
    bench.clear();
    bench.inject(sixKey(0, {macroKey}));
    if (release)
        bench.inject(sixKey(0));
    return true;
}

bool tst_macroplayer::waitPlayed(const LinkBench &bench, int n, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (playedCount(bench) < n && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    return playedCount(bench) >= n;
}

std::unique_ptr<LinkBench> tst_macroplayer::benchWith(int mode, int repeat, const QList<macroItemInfo> &items)
{
    auto bench = std::make_unique<LinkBench>(HidEmuFirmware::Keyboard);
    bench->assign(1, macroKey, OperateMacro, QStringLiteral("1"), mode, repeat);
    bench->bindMacro(1, 1, items);
    return bench;
}

int tst_macroplayer::playedCount(const LinkBench &bench)
{
    // Presses of the played key: answers to key reports sent while the
    // macro holds it carry it too, so only the changes count.
    int n = 0;
    bool held = false;
    for (const QByteArray &r : bench.written(0x04)) {
        const bool now = holdsPlayedKey(r);
        n += now && !held ? 1 : 0;
        held = now;
    }
    return n;
}

void tst_macroplayer::playsOnce()
{
    auto bench = benchWith(playOne, 1, tapPlayedKey(40, 40));
    QVERIFY(pressMacroKey(*bench, true));
    QVERIFY(bench->waitWritten(4));
    QTRY_VERIFY(!bench->link()->isMacroPlaying());
    QTest::qWait(100);

    const QList<HidEmuRecord> writes = bench->writtenRecords();
    QList<QByteArray> bytes;
    for (const HidEmuRecord &r : writes)
        bytes.append(r.bytes);
    // Both key reports are answered before the first item's delay ends.
    QCOMPARE(bytes, (QList<QByteArray>{sixKey(0), sixKey(0), sixKey(0, {playedKey}), sixKey(0)}));
    const qint64 firstDelay = (writes[2].ns - writes[0].ns) / 1000000;
    const qint64 secondDelay = (writes[3].ns - writes[2].ns) / 1000000;
    QVERIFY2(firstDelay >= 30 && firstDelay < 400, qPrintable(QString::number(firstDelay)));
    QVERIFY2(secondDelay >= 30 && secondDelay < 400, qPrintable(QString::number(secondDelay)));
}

void tst_macroplayer::playsCountTimesAndIgnoresItsKey()
{
    auto bench = benchWith(playMany, 3, tapPlayedKey(60, 60));
    QVERIFY(pressMacroKey(*bench, true));
    QVERIFY(waitPlayed(*bench, 1));
    // Pressing again during the playback neither restarts nor stops it.
    bench->inject(sixKey(0, {macroKey}));
    bench->inject(sixKey(0));
    QTRY_VERIFY_WITH_TIMEOUT(!bench->link()->isMacroPlaying(), 3000);
    QTest::qWait(100);
    QCOMPARE(playedCount(*bench), 3);
    QCOMPARE(bench->written(0x04).last(), sixKey(0));
}

void tst_macroplayer::togglePlaysUntilNextPress()
{
    auto bench = benchWith(playKeyPressRelStop, 1, tapPlayedKey(15, 15));
    QVERIFY(pressMacroKey(*bench, true));
    // Still playing after several passes, with the key long released.
    QVERIFY(waitPlayed(*bench, 4));
    QVERIFY(bench->link()->isMacroPlaying());

    bench->inject(sixKey(0, {macroKey}));
    bench->inject(sixKey(0));
    QTRY_VERIFY(!bench->link()->isMacroPlaying());
    QTest::qWait(80);
    const int played = playedCount(*bench);
    const int writes = bench->written().size();
    QTest::qWait(150);
    QCOMPARE(playedCount(*bench), played);
    QCOMPARE(bench->written().size(), writes);
    // Every key is up at the end.
    QCOMPARE(bench->written(0x04).last(), sixKey(0));
}

void tst_macroplayer::holdPlaysWhileHeldAndStopsWithinOneItem()
{
    // Items long enough that a busy machine's scheduling is not mistaken
    // for a late stop.
    auto bench = benchWith(playWhellKeyPress, 1, tapPlayedKey(150, 150));
    QVERIFY(pressMacroKey(*bench, false));
    QVERIFY(waitPlayed(*bench, 3));
    QVERIFY(bench->link()->isMacroPlaying());

    const qint64 releasedAt = bench->recorder()->elapsedNs();
    bench->inject(sixKey(0));
    QTRY_VERIFY(!bench->link()->isMacroPlaying());
    QTest::qWait(200);

    // At most the item under way when the release arrived is still written.
    int itemsAfterRelease = 0;
    for (const HidEmuRecord &r : bench->writtenRecords()) {
        if (r.ns > releasedAt && static_cast<unsigned char>(r.bytes[1]) == 0x04 && holdsPlayedKey(r.bytes))
            ++itemsAfterRelease;
    }
    QVERIFY2(itemsAfterRelease <= 1, qPrintable(QString::number(itemsAfterRelease)));
    const HidEmuRecord last = bench->writtenRecords().last();
    QCOMPARE(last.bytes, sixKey(0));
    // The stop lands well within one 150 ms item.
    QVERIFY2((last.ns - releasedAt) / 1000000 < 120, qPrintable(QString::number((last.ns - releasedAt) / 1000000)));
}

void tst_macroplayer::holdCanStartAgainAtOnce()
{
    auto bench = benchWith(playWhellKeyPress, 1, tapPlayedKey(20, 20));
    QVERIFY(pressMacroKey(*bench, false));
    QVERIFY(waitPlayed(*bench, 1));
    // Released and pressed again before the player has wound down.
    bench->inject(sixKey(0));
    bench->inject(sixKey(0, {macroKey}));
    QTest::qWait(50);
    const int before = playedCount(*bench);
    QVERIFY(waitPlayed(*bench, before + 2));
    QVERIFY(bench->link()->isMacroPlaying());
    bench->inject(sixKey(0));
    QTRY_VERIFY(!bench->link()->isMacroPlaying());
}

void tst_macroplayer::stopDuringLongDelayReturnsAtOnce()
{
    auto bench = benchWith(playKeyPressRelStop, 1, tapPlayedKey(5000, 10));
    QVERIFY(pressMacroKey(*bench, true));
    QVERIFY(bench->waitWritten(2));
    QTRY_VERIFY(bench->link()->isMacroPlaying());
    QTest::qWait(100);

    QElapsedTimer clock;
    clock.start();
    bench->link()->startPlayMacro(playKeyPressRelStop, 1, 1, true);
    QVERIFY2(clock.elapsed() < 30, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!bench->link()->isMacroPlaying());
    // The player releases every key as it leaves, long before the 5 s are up.
    QVERIFY(bench->waitWritten(3, 500));
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(bench->written().last(), sixKey(0));
    QCOMPARE(playedCount(*bench), 0);
}

void tst_macroplayer::keyReportsAnsweredWhilePlaying()
{
    auto bench = benchWith(playKeyPressRelStop, 1, tapPlayedKey(5000, 10));
    QVERIFY(pressMacroKey(*bench, true));
    QVERIFY(bench->waitWritten(2));
    QTRY_VERIFY(bench->link()->isMacroPlaying());
    bench->clear();
    QElapsedTimer clock;
    clock.start();
    bench->inject(sixKey(0x02, {6}));
    QVERIFY(bench->waitWritten(1, 500));
    QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(bench->written() == QList<QByteArray>{sixKey(0x02, {6})}, qPrintable(describe(bench->written())));
    bench->link()->startPlayMacro(playKeyPressRelStop, 1, 1, true);
}

void tst_macroplayer::delays_data()
{
    QTest::addColumn<QByteArray>("delay");
    QTest::addColumn<int>("minimumMs");
    QTest::newRow("3 waits 10") << QByteArray("3") << 10;
    QTest::newRow("0 waits 10") << QByteArray("0") << 10;
    QTest::newRow("not a number waits 10") << QByteArray("soon") << 10;
    QTest::newRow("6 waits 6") << QByteArray("6") << 6;
    QTest::newRow("25 waits 25") << QByteArray("25") << 25;
}

void tst_macroplayer::delays()
{
    QFETCH(QByteArray, delay);
    QFETCH(int, minimumMs);
    QList<macroItemInfo> items;
    for (int i = 0; i < 10; ++i) {
        macroItemInfo item = LinkBench::item(0, "key", playedKey, i % 2 == 0);
        qstrncpy(item.delay, delay.constData(), sizeof item.delay);
        items.append(item);
    }
    auto bench = benchWith(playOne, 1, items);
    QVERIFY(pressMacroKey(*bench, false));
    QVERIFY(bench->waitWritten(11, 3000));
    const QList<HidEmuRecord> writes = bench->writtenRecords();
    // Nine waits lie between the first and the last item.
    // The answer to the key report may come before or after the first
    // item; the items start with the first press of the played key.
    int first = 0;
    while (first < writes.size() && !holdsPlayedKey(writes[first].bytes))
        ++first;
    QVERIFY(bench->waitWritten(first + 10, 3000));
    const QList<HidEmuRecord> played = bench->writtenRecords().mid(first, 10);
    QCOMPARE(played.size(), 10);
    const qint64 spanMs = (played[9].ns - played[0].ns) / 1000000;
    QVERIFY2(spanMs >= 9 * minimumMs - 10, qPrintable(QString::number(spanMs)));
    QVERIFY2(spanMs < 9 * minimumMs * 4 + 200, qPrintable(QString::number(spanMs)));
}

void tst_macroplayer::mouseItems()
{
    auto bench = benchWith(playOne, 1,
                           {LinkBench::item(10, "mouse", 513, true), LinkBench::item(10, "mouse", 516, true),
                            LinkBench::item(10, "mouse", 514, false), LinkBench::item(10, "mouse", 517, false),
                            LinkBench::item(10, "mouse", 513, false)});
    QVERIFY(pressMacroKey(*bench, false));
    QVERIFY(bench->waitWritten(6));
    QTest::qWait(50);
    QCOMPARE(bench->written(0x13), (QList<QByteArray>{mouseKeyState(1), mouseKeyState(3), mouseKeyState(2),
                                                      mouseKeyState(0), mouseKeyState(0)}));
}

void tst_macroplayer::anotherModeStopsContinuousPlayback()
{
    auto bench = benchWith(playKeyPressRelStop, 1, tapPlayedKey(15, 15));
    bench->assign(1, 6, OperateMacro, QStringLiteral("1"), playOne, 1);
    QVERIFY(pressMacroKey(*bench, true));
    QVERIFY(waitPlayed(*bench, 2));
    // A once-key pressed during the toggled playback stops it and starts nothing.
    bench->inject(sixKey(0, {6}));
    bench->inject(sixKey(0));
    QTRY_VERIFY(!bench->link()->isMacroPlaying());
    QTest::qWait(80);
    const int played = playedCount(*bench);
    QTest::qWait(150);
    QCOMPARE(playedCount(*bench), played);
    QCOMPARE(bench->written(0x04).last(), sixKey(0));
}

QTEST_MAIN(tst_macroplayer)
#include "tst_macroplayer.moc"
