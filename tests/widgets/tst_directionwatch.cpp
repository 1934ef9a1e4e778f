#include "widgets/ComboSides.h"
#include "widgets/SliderFill.h"

#include <QComboBox>
#include <QSlider>
#include <QtTest>

#include <functional>

// The helpers that watch a widget for a turn of its layout direction (the
// slider's two stretches, the combo box's padding): they follow the turn,
// and a widget that has the focus when it is destroyed (a page closed under
// the keyboard's focus) goes without a cast of what is left of it: its
// focus-out passes their filter when only its QWidget part remains, which
// the undefined-behaviour sanitizer reports.
class TestDirectionWatch : public QObject
{
    Q_OBJECT
private slots:
    void followsTurnAndDiesFocused_data();
    void followsTurnAndDiesFocused();
};

using Make = std::function<QWidget *(QWidget *parent)>;
using Turned = std::function<bool(QWidget *widget)>;
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Turned)

void TestDirectionWatch::followsTurnAndDiesFocused_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<Turned>("turned");
    QTest::newRow("slider's fill") << Make([](QWidget *parent) -> QWidget * {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        SliderFill::apply(slider, "background:red;", "background:blue;");
        return slider;
    }) << Turned([](QWidget *widget) {
        // Right to left the chosen stretch (red) is the add-page.
        return widget->styleSheet().contains("add-page:horizontal{background:red;}");
    });
    QTest::newRow("combo box's sides") << Make([](QWidget *parent) -> QWidget * {
        auto *box = new QComboBox(parent);
        box->addItems({"one", "two"});
        ComboSides::keep(box);
        return box;
    }) << Turned([](QWidget *widget) { return widget->property("mirrored").toBool(); });
}

void TestDirectionWatch::followsTurnAndDiesFocused()
{
    QFETCH(Make, make);
    QFETCH(Turned, turned);
    QWidget window;
    window.resize(200, 80);
    QPointer<QWidget> widget = make(&window);
    widget->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!turned(widget));
    window.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(turned(widget));
    window.setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!turned(widget));

    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    delete widget.data();
    QVERIFY(widget.isNull());
}

QTEST_MAIN(TestDirectionWatch)
#include "tst_directionwatch.moc"
