// The device link's key and button reactions, through the interfaces the
// device layer declares for the lighting engines: a key of the keyboard's own
// reports reaches the engine at its place in the matrix, for the effects that
// react to keys only.
#include "LinkTestSupport.h"

#include "device/keyLightReaction.h"
#include "device/mouseLightReaction.h"

#include <QPoint>
#include <QtTest>

namespace {

// Every reaction the link asked for, as (column, row).
struct recordingKeyLight : keyLightReaction
{
    QList<QPoint> presses;
    void triggerKeyPressLight(int row, int column) override { presses << QPoint(column, row); }
};

struct recordingMouseLight : mouseLightReaction
{
    QStringList calls;
    void triggerClickLight() override { calls << QStringLiteral("click"); }
    void nextDpiStage() override { calls << QStringLiteral("dpi"); }
};

} // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class tst_linklight : public QObject
{
    Q_OBJECT

private slots:
    void keyReactions_data();
    void keyReactions();
    void mouseReactions_data();
    void mouseReactions();
};

void tst_linklight::keyReactions_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QList<QByteArray>>("input");
    QTest::addColumn<QList<QPoint>>("reactions");

    // Key A (4) sits at row 3, column 1 and key B (5) at row 3, column 2;
    // key C (6) has no place.
    const QList<QByteArray> pressA{sixKey(0, {4}), sixKey(0)};
    const QPoint a(1, 3);
    const QPoint corner(0, 0);
    for (int effect : {6, 7, 8, 11, 16})
        QTest::addRow("effect %d lights the pressed key", effect) << effect << pressA << QList<QPoint>{a};
    QTest::newRow("two keys, each at its place")
        << 6 << QList<QByteArray>{sixKey(0, {4}), sixKey(0, {4, 5}), sixKey(0)} << QList<QPoint>{a, QPoint(2, 3)};
    QTest::newRow("Speed Respond: press and release, at the corner")
        << 12 << pressA << QList<QPoint>{corner, corner};
    QTest::newRow("Speed Respond: a key without a place only on its release")
        << 12 << QList<QByteArray>{sixKey(0, {6}), sixKey(0)} << QList<QPoint>{corner};
    QTest::newRow("a key without a place") << 6 << QList<QByteArray>{sixKey(0, {6}), sixKey(0)} << QList<QPoint>{};
    for (int effect : {0, 2, 10})
        QTest::addRow("effect %d takes no keys", effect) << effect << pressA << QList<QPoint>{};
}

void tst_linklight::keyReactions()
{
    QFETCH(int, effect);
    QFETCH(QList<QByteArray>, input);
    QFETCH(QList<QPoint>, reactions);

    LinkBench bench(HidEmuFirmware::Keyboard);
    recordingKeyLight engine;
    bench.link()->setLightDealMain(&engine);
    bench.link()->setKeyButtonMap({{4, {3, 1}}, {5, {3, 2}}});
    bench.link()->setKeyboardLightType(effect);
    QVERIFY(bench.open());
    bench.clear();
    for (const QByteArray &report : input)
        bench.inject(report);
    // The keys pass through: one answer per report.
    QVERIFY(bench.waitWritten(input.size()));
    QCOMPARE(engine.presses, reactions);
}

void tst_linklight::mouseReactions_data()
{
    QTest::addColumn<int>("around");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QList<QByteArray>>("input");
    QTest::addColumn<QStringList>("calls");

    // The DPI button is bit 0x20.
    const QList<QByteArray> dpiPress{mouseButtons(0x20), mouseButtons(0)};
    const QList<QByteArray> leftClick{mouseButtons(0x01), mouseButtons(0)};
    QTest::newRow("Speed Respond reacts to every report")
        << 8 << 0 << leftClick << QStringList{"click", "click"};
    QTest::newRow("around DPI moves on at the DPI press") << 7 << 0 << dpiPress << QStringList{"dpi"};
    QTest::newRow("scroll DPI moves on at the DPI press") << 0 << 3 << dpiPress << QStringList{"dpi"};
    QTest::newRow("DPI colours ignore other buttons") << 7 << 0 << leftClick << QStringList{};
    QTest::newRow("Static takes no buttons") << 0 << 0 << dpiPress << QStringList{};
}

void tst_linklight::mouseReactions()
{
    QFETCH(int, around);
    QFETCH(int, scroll);
    QFETCH(QList<QByteArray>, input);
    QFETCH(QStringList, calls);

    LinkBench bench(HidEmuFirmware::Mouse);
    recordingMouseLight engine;
    bench.link()->setMouseLightEngine(&engine);
    bench.link()->setMouseAroundLightType(around);
    bench.link()->setMouseScrollLightType(scroll);
    QVERIFY(bench.open());
    bench.clear();
    for (const QByteArray &report : input)
        bench.inject(report);
    QVERIFY(bench.waitWritten(input.size()));
    QCOMPARE(engine.calls, calls);
}

QTEST_MAIN(tst_linklight)
#include "tst_linklight.moc"
