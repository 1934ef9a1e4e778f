/*
 * Tests MaskForm and MaskWidget, two frameless tool windows that lay a translucent coloured layer
 * over another window. MaskForm must show and hide with a watched widget and copy the geometry of
 * a top widget, which it takes from the active window when it is built. MaskWidget must appear
 * over its main widget while a child dialog whose object name is in its list is shown, and must
 * take activation back while it is visible. After each test, cleanup deletes every top-level
 * window the test left, so active-window checks in later tests start from nothing.
 */
#include "widgets/MaskForm.h"
#include "widgets/MaskWidget.h"

#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QtTest>

// Window opacity is kept in steps of 1/255.
static bool sameOpacity(qreal actual, qreal expected)
{
    // The tolerance is one step of 1/255. For example, 0.7 × 255 = 178.5 is stored as 178 or 179,
    // which reads back as about 0.698 or 0.702; that is within 1/255 ≈ 0.0039 of 0.7.
    return qAbs(actual - expected) <= 1.0 / 255;
}

class TestMasks : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void maskFormDefaults();
    void maskFormColour_data();
    void maskFormColour();
    void maskFormCoversActiveWindowWhileWatchedIsVisible();
    void maskFormTopWidgetIgnoresNull();
    void maskFormForgetsDestroyedWatchedWidget();
    void maskFormFollowsOnlyLatestWatchedWidget();

    void maskWidgetDefaults();
    void maskWidgetFollowsNamedDialog_data();
    void maskWidgetFollowsNamedDialog();
    void maskWidgetReactivatesOverMainWindow();
    void maskWidgetSurvivesDestroyedMainWidget();
};

void TestMasks::cleanup()
{
    // Windows made on the heap by a test go with it; a window that is the
    // child of another goes with its parent.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}

void TestMasks::maskFormDefaults()
{
    MaskForm mask;
    // Alpha in the palette stays 255. The translucency comes only from the window opacity checked
    // on the next line.
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(245, 125, 0, 255));
    QVERIFY(sameOpacity(mask.windowOpacity(), 0.6));
    QVERIFY(mask.windowFlags() & Qt::FramelessWindowHint);
    // Masking with WindowType_Mask isolates the window type, so the comparison needs exactly Tool.
    // A plain bit test would also pass for other types that share bits with Tool.
    QCOMPARE(mask.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!mask.getWatchedWidget());
}

void TestMasks::maskFormColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<float>("opacity");
    QTest::addColumn<QColor>("expectedColour");
    QTest::addColumn<qreal>("expectedOpacity");

    QTest::newRow("valid colour and opacity") << QColor(10, 20, 30) << 0.25f << QColor(10, 20, 30) << qreal(0.25);
    // An invalid colour makes setMaskColor ignore the whole call. The 0.25 opacity is dropped as
    // well, and the default colour and 0.6 opacity remain.
    QTest::newRow("invalid colour keeps both") << QColor() << 0.25f << QColor(245, 125, 0) << qreal(0.6f);
}

void TestMasks::maskFormColour()
{
    QFETCH(QColor, colour);
    QFETCH(float, opacity);
    QFETCH(QColor, expectedColour);
    QFETCH(qreal, expectedOpacity);

    MaskForm mask;
    mask.setMaskColor(colour, opacity);
    QCOMPARE(mask.palette().color(QPalette::Window), expectedColour);
    QVERIFY(sameOpacity(mask.windowOpacity(), expectedOpacity));
}

void TestMasks::maskFormCoversActiveWindowWhileWatchedIsVisible()
{
    auto *top = new QWidget;
    top->setGeometry(120, 80, 400, 300);
    top->show();
    top->activateWindow();
    // Activation goes through the window system asynchronously, so the test polls until top is
    // really active.
    QTRY_COMPARE(QApplication::activeWindow(), top);

    auto *mask = new MaskForm;
    // The top widget is picked up from the active window at construction, which is why top was
    // activated first.
    QCOMPARE(mask->getTopWidget(), top);

    auto *watched = new QWidget;
    mask->setWatchedWidget(watched);
    // Setting a watched widget does not show the mask; only the watched widget being shown does.
    QVERIFY(!mask->isVisible());

    watched->show();
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->geometry(), QRect(120, 80, 400, 300));

    watched->hide();
    QVERIFY(!mask->isVisible());

    // The geometry is copied from the top widget each time the watched widget is shown. Moving top
    // before the second show therefore moves the mask too.
    top->setGeometry(10, 20, 200, 100);
    watched->show();
    QCOMPARE(mask->geometry(), QRect(10, 20, 200, 100));
}

void TestMasks::maskFormTopWidgetIgnoresNull()
{
    QWidget first;
    first.setGeometry(5, 6, 70, 80);
    MaskForm mask;
    mask.setTopWidget(&first);
    // A null top widget is ignored, and the earlier one is kept.
    mask.setTopWidget(nullptr);
    QCOMPARE(mask.getTopWidget(), &first);

    // With no window to cover the mask keeps its own geometry.
    QTRY_VERIFY(!QApplication::activeWindow());
    MaskForm loose;
    // This mask is built while no window is active, so it has no top widget and nothing overrides
    // its own geometry.
    QVERIFY(!loose.getTopWidget());
    loose.setGeometry(1, 2, 30, 40);
    loose.show();
    QCOMPARE(loose.geometry(), QRect(1, 2, 30, 40));
}

void TestMasks::maskFormForgetsDestroyedWatchedWidget()
{
    MaskForm mask;
    auto *watched = new QWidget;
    mask.setWatchedWidget(watched);
    watched->show();
    QVERIFY(mask.isVisible());
    delete watched;
    // Deleting the watched widget clears the mask's pointer, so the getter returns null instead of
    // a dangling address.
    QVERIFY(!mask.getWatchedWidget());

    // A later widget is followed normally; the dead one is never touched.
    QWidget next;
    mask.setWatchedWidget(&next);
    QCOMPARE(mask.getWatchedWidget(), &next);
    // Hide, show, hide must end with the mask hidden, tracking each change of the new widget in
    // turn.
    next.hide();
    next.show();
    next.hide();
    QVERIFY(!mask.isVisible());
}

void TestMasks::maskFormFollowsOnlyLatestWatchedWidget()
{
    MaskForm mask;
    QWidget first;
    QWidget second;
    mask.setWatchedWidget(&first);
    // A null watched widget is ignored, just as a null top widget is.
    mask.setWatchedWidget(nullptr);
    QCOMPARE(mask.getWatchedWidget(), &first);

    mask.setWatchedWidget(&second);
    first.show();
    // Once second replaces first, first's show no longer reaches the mask.
    QVERIFY(!mask.isVisible());
    second.show();
    QVERIFY(mask.isVisible());
}

void TestMasks::maskWidgetDefaults()
{
    MaskWidget mask;
    QVERIFY(sameOpacity(mask.windowOpacity(), 0.7));
    QCOMPARE(mask.palette().brush(QPalette::Window), QBrush(QColor(0, 0, 0, 255)));
    QCOMPARE(mask.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(mask.windowFlags() & Qt::FramelessWindowHint);
    // By default the mask spans the primary screen's virtual geometry, the whole desktop the
    // screen belongs to.
    QCOMPARE(mask.geometry(), QGuiApplication::primaryScreen()->virtualGeometry());
    QVERIFY(!mask.getMainWidget());
    QVERIFY(mask.getDialogNames().isEmpty());

    mask.setBgColor(QColor(1, 2, 3, 4));
    QCOMPARE(mask.palette().brush(QPalette::Window), QBrush(QColor(1, 2, 3, 4)));
    mask.setOpacity(0.3);
    QVERIFY(sameOpacity(mask.windowOpacity(), 0.3));
}

void TestMasks::maskWidgetFollowsNamedDialog_data()
{
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<bool>("masks");

    QTest::newRow("listed name") << "DTipInfoDia" << true;
    QTest::newRow("second listed name") << "DUpdateDia" << true;
    // Names are matched with case sensitivity, so the lower-case spelling does not show the mask.
    QTest::newRow("letter case differs") << "dtipinfodia" << false;
    QTest::newRow("unlisted name") << "DOther" << false;
    QTest::newRow("no name") << "" << false;
}

void TestMasks::maskWidgetFollowsNamedDialog()
{
    QFETCH(QString, dialogName);
    QFETCH(bool, masks);

    auto *main = new QWidget;
    main->setObjectName("DMainWidget");
    main->setGeometry(50, 60, 640, 480);
    main->show();

    auto *mask = new MaskWidget;
    mask->setMainWidget(main);
    mask->setDialogNames({"DTipInfoDia", "DUpdateDia"});

    // The dialog is a child of main, the widget the mask was given; only its object name decides
    // whether the mask appears.
    auto *dialog = new QDialog(main);
    dialog->setObjectName(dialogName);
    dialog->show();
    QCOMPARE(mask->isVisible(), masks);
    if (masks) {
        // A shown mask covers exactly main's geometry, 640 × 480 at (50, 60).
        QCOMPARE(mask->geometry(), QRect(50, 60, 640, 480));
        // The dialog stays in front of the layer.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
    }

    dialog->hide();
    // Hiding the dialog leaves the mask hidden in every row, including the rows where it never
    // appeared.
    QVERIFY(!mask->isVisible());
}

void TestMasks::maskWidgetReactivatesOverMainWindow()
{
    auto *main = new QWidget;
    main->setObjectName("DMainWidget");
    main->show();
    auto *mask = new MaskWidget;
    mask->setMainWidget(main);

    // Hidden mask: activating the main window leaves it active.
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main);

    mask->show();
    QTRY_COMPARE(QApplication::activeWindow(), mask);
    // While the mask is visible, activating the main window hands activation straight back to the
    // mask.
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), mask);
}

void TestMasks::maskWidgetSurvivesDestroyedMainWidget()
{
    MaskWidget mask;
    auto *main = new QWidget;
    main->setGeometry(1, 2, 300, 200);
    mask.setMainWidget(main);
    QCOMPARE(mask.getMainWidget(), main);
    const QRect before = mask.geometry();
    delete main;
    // Deleting the main widget clears the mask's pointer. When the mask is shown afterwards it
    // keeps its earlier geometry and does not read the deleted widget.
    QVERIFY(!mask.getMainWidget());
    mask.show();
    QCOMPARE(mask.geometry(), before);
}

QTEST_MAIN(TestMasks)
#include "tst_masks.moc"
