#include <QtTest>
class tst_emulator : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_emulator)
#include "tst_emulator.moc"
