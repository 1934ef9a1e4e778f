#include <QtTest>
class tst_enumeration : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_enumeration)
#include "tst_enumeration.moc"
