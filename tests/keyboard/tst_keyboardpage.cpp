#include <QtTest>
class tst_keyboardpage : public QObject { Q_OBJECT };
QTEST_MAIN(tst_keyboardpage)
#include "tst_keyboardpage.moc"
