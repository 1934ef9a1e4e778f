#include <QtTest>
class tst_softkeyboard : public QObject { Q_OBJECT };
QTEST_MAIN(tst_softkeyboard)
#include "tst_softkeyboard.moc"
