/*
 * A Qt Test suite for DTipInfoDia. It checks the dialog's fixed form, the result code each way of
 * closing it leaves, and that clearResult resets that code between exec runs. It also checks the
 * sheets setThemeStyle applies for the current theme. Every test that runs the dialog goes through
 * exec, with a single-shot timer doing the click, key press or close from inside the dialog's own
 * event loop. The theme rows set DDataManager's background-image flag and theme before building
 * any sheet.
 */
#include "widgets/styleSheetColours.h"
#include "config/DDataManager.h"
#include "widgets/DTipInfoDia.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

class TestTipInfoDia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void form();
    void results_data();
    void results();
    void resultClearedBetweenRuns();
    void themeRestoresTexts();
    void themeSheets_data();
    void themeSheets();

private:
    // Lives as long as the test object, so the location stays valid for every test and is removed
    // when the object is destroyed.
    QTemporaryDir home;
};

void TestTipInfoDia::initTestCase()
{
    QVERIFY(home.isValid());
    // Set before any test creates a dialog or touches DDataManager, so paths resolved from
    // XDG_DATA_HOME during the run point into the temporary directory.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
}

void TestTipInfoDia::form()
{
    DTipInfoDia dia;
    QCOMPARE(dia.objectName(), QStringLiteral("DTipInfoDia"));
    QCOMPARE(dia.size(), QSize(450, 180));
    QCOMPARE(dia.minimumSize(), QSize(450, 180));
    QCOMPARE(dia.maximumSize(), QSize(450, 180));
    QVERIFY(dia.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The mask keeps only the window-type bits, so the frameless hint set alongside does not upset
    // the comparison with Qt::Tool.
    QCOMPARE(dia.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(dia.windowTitle(), QStringLiteral("DTipInfoDia"));
    QCOMPARE(dia.findChild<QLabel *>("label_Title")->text(), QStringLiteral("Tip"));
    auto *message = dia.findChild<QLabel *>("label_TipMessage");
    QCOMPARE(message->text(), QStringLiteral("Do you want to save the current light mode to the device?"));
    QVERIFY(message->wordWrap());
    QCOMPARE(message->alignment(), Qt::AlignCenter);
    QCOMPARE(dia.findChild<QPushButton *>("pushButton_SaveChanged")->text(), QStringLiteral("Save"));
    QCOMPARE(dia.findChild<QPushButton *>("pushButton_Discard")->text(), QStringLiteral("Discard"));
    auto *close = dia.findChild<QPushButton *>("pushButton_Close");
    QCOMPARE(close->text(), QString());
    QCOMPARE(close->maximumSize(), QSize(16, 16));
    QVERIFY(close->styleSheet().contains(":/images/mainpage/closeWindowDef.png"));
    QVERIFY(close->styleSheet().contains("hover{border-image: url(:/images/mainpage/closeWindowSel.png)"));
    QCOMPARE(dia.findChild<QFrame *>("frame_Title")->maximumHeight(), 35);
    // A freshly built dialog reports 0, the same code as every dismissal that is neither Save nor
    // Discard.
    QCOMPARE(dia.getResult(), 0);
    // The close button's sheet names these resource pictures, so the test also proves they load.
    QVERIFY(!QPixmap(":/images/mainpage/closeWindowDef.png").isNull());
    QVERIFY(!QPixmap(":/images/mainpage/closeWindowSel.png").isNull());
}

void TestTipInfoDia::results_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    // Only Save (1) and Discard (2) store a nonzero result; the title close button, Escape and a
    // plain close all leave 0.
    QTest::newRow("save") << "pushButton_SaveChanged" << 1;
    QTest::newRow("discard") << "pushButton_Discard" << 2;
    QTest::newRow("title close button") << "pushButton_Close" << 0;
    QTest::newRow("escape") << "escape" << 0;
    QTest::newRow("window closed") << "close" << 0;
}

void TestTipInfoDia::results()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    // The owner's wiring: the dimming overlay goes on every close signal.
    QWidget window;
    window.resize(800, 600);
    QWidget overlay(&window);
    window.show();
    overlay.show();
    DTipInfoDia dia(&window);
    int closeSignals = 0;
    int resultSeen = -1;
    connect(&dia, &DTipInfoDia::sigTipInfoDiaClose, &overlay, [&] {
        ++closeSignals;
        resultSeen = dia.getResult();
        overlay.hide();
    });

    // exec blocks until the dialog closes, so the action is queued to fire 50 ms into the dialog's
    // modal loop.
    QTimer::singleShot(50, &dia, [&] {
        if (how == QLatin1String("escape"))
            QTest::keyClick(&dia, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            dia.close();
        else
            QTest::mouseClick(dia.findChild<QPushButton *>(how), Qt::LeftButton);
    });
    dia.setThemeStyle();
    dia.setWindowModality(Qt::WindowModal);
    dia.clearResult();
    dia.exec();

    QCOMPARE(dia.getResult(), result);
    // Whichever way the dialog is closed, the signal must go out exactly once.
    QCOMPARE(closeSignals, 1);
    QCOMPARE(resultSeen, 0); // the signal goes out before the result is stored
    QVERIFY(!overlay.isVisible());
    QVERIFY(!dia.isVisible());
}

void TestTipInfoDia::resultClearedBetweenRuns()
{
    DTipInfoDia dia;
    // A first run through Discard leaves 2, so the later runs prove clearResult brings the code
    // back to 0 instead of keeping the old value.
    QTimer::singleShot(50, &dia, [&] { QTest::mouseClick(dia.findChild<QPushButton *>("pushButton_Discard"), Qt::LeftButton); });
    dia.clearResult();
    dia.exec();
    QCOMPARE(dia.getResult(), 2);

    for (int run = 0; run < 2; ++run) {
        int closeSignals = 0;
        // Connected per run and disconnected after exec, so each count covers one run only.
        auto c = connect(&dia, &DTipInfoDia::sigTipInfoDiaClose, this, [&] { ++closeSignals; });
        QTimer::singleShot(50, &dia, [&] { QTest::keyClick(&dia, Qt::Key_Escape); });
        dia.clearResult();
        dia.exec();
        disconnect(c);
        QCOMPARE(dia.getResult(), 0);
        QCOMPARE(closeSignals, 1);
    }
}

void TestTipInfoDia::themeRestoresTexts()
{
    DTipInfoDia dia;
    dia.setTipMessage(QStringLiteral("Something else"));
    QCOMPARE(dia.findChild<QLabel *>("label_TipMessage")->text(), QStringLiteral("Something else"));
    // setThemeStyle also puts the default message text back, overwriting what setTipMessage set.
    dia.setThemeStyle();
    QCOMPARE(dia.findChild<QLabel *>("label_TipMessage")->text(),
             QStringLiteral("Do you want to save the current light mode to the device?"));
}

void TestTipInfoDia::themeSheets_data()
{
    QTest::addColumn<bool>("bgImage");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("sheet");

    QTest::newRow("dialog") << false << "DTipInfoDia" << "QDialog#DTipInfoDia{background-color: rgb(30,30,30);}";
    QTest::newRow("title")
        << false << "frame_Title"
        << "QFrame#frame_Title{background-color: rgb(30,30,30); border: none; border-bottom: 3px solid "
           "rgb(55,55,55);}\nQLabel#label_Title{color: rgb(255,115,115); font: bold 13pt \"Microsoft YaHei\";}";
    QTest::newRow("body") << false << "frame_Bottom" << "QFrame#frame_Bottom{background-color: rgb(30,30,30);}";
    QTest::newRow("message") << false << "label_TipMessage"
                             << "QLabel#label_TipMessage{color: rgb(255,115,115); font: bold 10pt \"Microsoft YaHei\";}";
    QTest::newRow("buttons")
        << false << "frame_3"
        << "QPushButton{border-radius: 8px; border: 1px solid rgb(55,55,55); background-color: rgb(40,40,40); "
           "color: rgb(240,240,240); font: bold 10pt \"Microsoft YaHei\";}\n"
           "QPushButton:hover{background-color: rgba(34,34,34, 130); border: 1px solid rgb(255,115,115);}\n"
           "QPushButton:pressed{color: rgb(255,115,115); background-color: rgb(34,34,34); border: 1px solid "
           "rgb(255,115,115);}";
    // With the background image the theme's colours carry an alpha; the
    // hover rule's own alpha replaces it rather than making a fifth number.
    QTest::newRow("buttons, background image")
        << true << "frame_3"
        << "QPushButton{border-radius: 8px; border: 1px solid rgb(55,55,55,128); background-color: "
           "rgb(40,40,40,128); color: rgb(240,240,240); font: bold 10pt \"Microsoft YaHei\";}\n"
           "QPushButton:hover{background-color: rgba(34,34,34, 130); border: 1px solid rgb(255,115,115);}\n"
           "QPushButton:pressed{color: rgb(255,115,115); background-color: rgb(34,34,34,128); border: 1px solid "
           "rgb(255,115,115);}";
}

void TestTipInfoDia::themeSheets()
{
    QFETCH(bool, bgImage);
    QFETCH(QString, object);
    QFETCH(QString, sheet);

    DDataManager *data = DDataManager::getInstance();
    // The background-image flag is set before the theme is loaded, since the expected sheets
    // differ with it, e.g. rgb(40,40,40) becomes rgb(40,40,40,128).
    data->setBgImageUsing(bgImage);
    data->loadThemeConfig(0);

    QCOMPARE(DTipInfoDia::themeStyleSheet(object), sheet);
    DTipInfoDia dia;
    dia.setThemeStyle();
    // findChild searches only children, so the row naming the dialog's own object name must target
    // the dialog itself.
    QWidget *target = object == QLatin1String("DTipInfoDia") ? &dia : dia.findChild<QWidget *>(object);
    QVERIFY(target);
    // The widget holds the sheet after styleSheetColours::normalise, while themeStyleSheet returns
    // it before that step, so the expected text goes through the same function.
    QCOMPARE(target->styleSheet(), styleSheetColours::normalise(sheet));
    // The close button keeps its pictures.
    QVERIFY(dia.findChild<QPushButton *>("pushButton_Close")->styleSheet().contains("closeWindowDef.png"));
}

QTEST_MAIN(TestTipInfoDia)
#include "tst_tipinfodia.moc"
