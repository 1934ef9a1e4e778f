// The engine's key and side steps, paced by its threads and delivered
// through the event loop: both zones move at their own speeds, whether the
// speeds are the same or not.
#include "sideeffects/sideRig.h"

#include <QtTest>

namespace {

QList<QColor> keyColours(const lightDealMain &engine)
{
    QList<QColor> colours;
    for (const auto &row : engine.state().keyColor)
        for (const QColor &c : row)
            colours.append(c);
    return colours;
}

QList<QColor> sideColours(const lightDealMain &engine)
{
    QList<QColor> colours;
    for (const QColor &c : engine.state().sideColor)
        colours.append(c);
    return colours;
}

} // namespace

class tst_steppace : public QObject
{
    Q_OBJECT
private slots:
    void bothZonesMove_data();
    void bothZonesMove();
};

void tst_steppace::bothZonesMove_data()
{
    QTest::addColumn<int>("keySpeed");
    QTest::addColumn<int>("sideSpeed");
    QTest::newRow("same speed") << 3 << 3;
    QTest::newRow("side slower") << 3 << 1;
    QTest::newRow("side faster") << 0 << 4;
    QTest::newRow("speed changed to the same") << -1 << 2;
}

void tst_steppace::bothZonesMove()
{
    QFETCH(int, keySpeed);
    QFETCH(int, sideSpeed);
    sideRig rig;
    colorInfoData keys = sideRig::record(2, ledRgb(255, 0, 0), ledRgb(), true, 0, 4, keySpeed < 0 ? 0 : keySpeed);
    rig.engine.setKeyboardColorInfo(keys);
    rig.start(QStringLiteral("VR43RGB"), sideRig::record(2, ledRgb(0, 0, 255), ledRgb(), true, 0, 4, sideSpeed));
    if (keySpeed < 0) {
        // Running, the keys take the side's speed.
        QTest::qWait(100);
        keys.ledSpeed = sideSpeed;
        rig.engine.updateKeyboardColorInfo(keys);
    }
    QCOMPARE(rig.engine.keyStepIntervalMs() == rig.engine.sideStepIntervalMs(), keySpeed == sideSpeed || keySpeed < 0);

    for (int round = 0; round < 3; ++round) {
        const QList<QColor> key = keyColours(rig.engine);
        const QList<QColor> side = sideColours(rig.engine);
        QTRY_VERIFY_WITH_TIMEOUT(keyColours(rig.engine) != key, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(sideColours(rig.engine) != side, 2000);
    }
}

QTEST_MAIN(tst_steppace)
#include "tst_steppace.moc"
