#include <QtTest>
class tst_cmdsend : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_cmdsend)
#include "tst_cmdsend.moc"
