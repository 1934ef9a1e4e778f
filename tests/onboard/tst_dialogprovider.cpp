/*
 * Tests DialogProvider in two forms: the Qt one, whose yes/no question box is driven by a timer
 * while askYesNo blocks, and ScriptedDialogProvider, which answers from queued replies and logs
 * each request. The scripted provider becomes DialogProvider::instance() while it lives, so these
 * tests reach it only through instance().
 */
#include "widgets/DialogProvider.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestDialogProvider : public QObject
{
    Q_OBJECT
private slots:
    void questionAnswer_data();
    void questionAnswer();
    void scriptedMenuChoosesByText();
    void scriptedProviderInstallsItself();
};

void TestDialogProvider::questionAnswer_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("yes");
    QTest::newRow("first button") << "Ja" << true;
    QTest::newRow("second button") << "Nein" << false;
    QTest::newRow("closed with Escape") << "" << false;
}

// The Qt question box: the caller's button texts, the first one means yes,
// and any other way out means no.
void TestDialogProvider::questionAnswer()
{
    QFETCH(QString, press);
    QFETCH(bool, yes);
    QStringList seen;
    // askYesNo blocks in the box's modal loop, so the check and the button press are queued before
    // the call and run inside that loop after 50 ms.
    QTimer::singleShot(50, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen << box->windowTitle() << box->text();
        for (QAbstractButton *button : box->buttons())
            seen << button->text();
        if (press.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            // Should Escape not close the box, reject ends the modal loop so askYesNo returns
            // instead of blocking the test.
            if (box->isVisible())
                box->reject();
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == press)
                button->click();
        }
    });
    QWidget parent;
    QCOMPARE(DialogProvider::instance()->askYesNo(&parent, "Tip", "Go on?", "Ja", "Nein"), yes);
    // Title, text, then the buttons in the box's order: "Ja" first is the button that means yes.
    QCOMPARE(seen, QStringList({"Tip", "Go on?", "Ja", "Nein"}));
}

void TestDialogProvider::scriptedMenuChoosesByText()
{
    ScriptedDialogProvider dialogs;
    QMenu menu;
    menu.addAction("Empty");
    menu.addSeparator();
    QAction *other = menu.addAction("Other");
    dialogs.answerMenu("Other");
    QCOMPARE(DialogProvider::instance()->execMenu(&menu, QPoint()), other);
    // The queued "Other" serves one call; the second gets nullptr, yet both calls are logged with
    // the action texts and no separator.
    QCOMPARE(DialogProvider::instance()->execMenu(&menu, QPoint()), nullptr);
    QCOMPARE(dialogs.requests(), QStringList({"menu|Empty,Other", "menu|Empty,Other"}));
}

void TestDialogProvider::scriptedProviderInstallsItself()
{
    DialogProvider *qtDialogs = DialogProvider::instance();
    {
        ScriptedDialogProvider dialogs;
        QCOMPARE(DialogProvider::instance(), &dialogs);
        dialogs.answerYesNo(true);
        QVERIFY(DialogProvider::instance()->askYesNo(nullptr, "t", "q", "Yes", "No"));
        // One queued true answers one question; the next, with nothing queued, gets false.
        QVERIFY(!DialogProvider::instance()->askYesNo(nullptr, "t", "q", "Yes", "No"));
    }
    // Destroying the scripted provider puts back the one that was installed before it.
    QCOMPARE(DialogProvider::instance(), qtDialogs);
}

QTEST_MAIN(TestDialogProvider)
#include "tst_dialogprovider.moc"
