#include "config/fixedText.h"
#include "device/KeyOperateType.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyboardKeyTool.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyboardKeyTool.h"
#include "widgets/KeyCaption.h"
#include "widgets/KeyCaptionButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

// Key captions and captions made of key names read left to right in a
// right-to-left window: each is drawn exactly as in a left-to-right one,
// no bracket mirrored and no "+" or "=" moved to the other end.
class TestKeyCaptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bidiIsSeenHere();
    void drawnAsLeftToRight_data();
    void drawnAsLeftToRight();
    void translatedCaptionKeepsItsDirection();
    void captionFitsOrShowsItIsCut_data();
    void captionFitsOrShowsItIsCut();

private:
    QTemporaryDir m_home;
};

namespace {

// Builds a caption widget in host showing caption; returns the widget to
// look at.
using Maker = std::function<QWidget *(QWidget *host, const QString &caption)>;

QWidget *softCap(QWidget *host, const QString &caption)
{
    auto *cap = new SoftKeyboardButCustom(0, host);
    cap->setSize(64, 36);
    cap->setKeyInfo(38, caption);
    return cap;
}

QWidget *onboardCap(QWidget *host, const QString &caption)
{
    auto *cap = new SoftKeyboardButCustom(1, host);
    cap->setSize(64, 36);
    cap->setShowText(caption);
    return cap;
}

QWidget *keyTip(QWidget *host, const QString &caption)
{
    auto *tip = new keyboardKeyTool(host);
    tip->setText(caption);
    return tip;
}

QWidget *onboardTip(QWidget *host, const QString &caption)
{
    auto *tip = new onboardKeyboardKeyTool(host);
    tip->setText(caption);
    return tip;
}

customKeyInfo keyItem(const QString &caption, int kind, const QString &value)
{
    customKeyInfo info;
    fixedTextCopy(info.keyCode, "46");
    fixedTextCopy(info.keyChar, caption);
    fixedTextCopy(info.operateType, QByteArray::number(kind).constData());
    fixedTextCopy(info.mode, "1");
    fixedTextCopy(info.Value, value);
    return info;
}

// The entry's key.
QWidget *listKey(QWidget *host, const QString &caption)
{
    auto *row = new DCustomEventListItem(host);
    row->setKeyFunction(keyItem(caption, OperateDisable, QString()), {});
    return row->findChild<QLabel *>(QStringLiteral("label_Key"));
}

// The entry's function: the key it is remapped to, named caption.
QWidget *listFunction(QWidget *host, const QString &caption)
{
    auto *row = new DCustomEventListItem(host);
    row->setKeyFunction(keyItem(QStringLiteral("A"), OperateRemapKey, QStringLiteral("46")), {{46, caption}});
    return row->findChild<QLabel *>(QStringLiteral("label_CustomEvent"));
}

// A button of the mouse view, its caption the function given to it.
QWidget *mouseCaption(QWidget *host, const QString &caption)
{
    auto *button = new KeyCaptionButton(caption, host);
    button->resize(140, 30);
    return button;
}

// The box of the remap page that shows the key captured.
QWidget *captureBox(QWidget *host, const QString &caption)
{
    auto *page = new DChangeKeyPage(host);
    auto *box = page->findChild<QLineEdit *>();
    box->setText(caption);
    return box;
}

// Drawn with the whole application in direction, as the program runs in a
// right-to-left language: made so, or turned so after it was made (the
// language changed in the settings).
QImage drawnIn(Qt::LayoutDirection direction, const Maker &make, const QString &caption, bool turned = false)
{
    QApplication::setLayoutDirection(turned ? Qt::LeftToRight : direction);
    QImage drawn;
    {
        QWidget host;
        host.setStyleSheet(QStringLiteral("QWidget{background:rgb(30,30,30);color:rgb(240,240,240);}"));
        QWidget *shown = make(&host, caption);
        host.resize(420, 260);
        host.show();
        QApplication::processEvents();
        QApplication::setLayoutDirection(direction);
        QApplication::processEvents();
        drawn = shown->grab().toImage();
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    return drawn;
}

} // namespace

Q_DECLARE_METATYPE(Maker)

void TestKeyCaptions::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

// A plain button shows "(9" otherwise right to left (a label draws its
// text in the text's own direction): the comparison below would see a
// mirrored or moved caption.
void TestKeyCaptions::bidiIsSeenHere()
{
    const Maker plainButton = [](QWidget *host, const QString &caption) {
        auto *button = new QToolButton(host);
        button->setText(caption);
        button->resize(120, 30);
        return button;
    };
    QVERIFY(drawnIn(Qt::LeftToRight, plainButton, QStringLiteral("(9"))
            != drawnIn(Qt::RightToLeft, plainButton, QStringLiteral("(9")));
}

void TestKeyCaptions::drawnAsLeftToRight_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("caption");
    const QList<QPair<const char *, Maker>> widgets = {
        {"soft keyboard key", softCap},   {"on-board key", onboardCap},
        {"key view's tip", keyTip},       {"on-board tip", onboardTip},
        {"custom list key", listKey},     {"custom list function", listFunction},
        {"capture box", captureBox},      {"mouse button caption", mouseCaption},
    };
    for (const auto &widget : widgets) {
        for (const char *caption : {"(9", "+=", "[{", "]}", "L_CTRL+=", "L_SHIFT+[", "Num ("}) {
            QTest::addRow("%s %s", widget.first, caption) << widget.second << QString::fromUtf8(caption);
        }
    }
}

void TestKeyCaptions::drawnAsLeftToRight()
{
    QFETCH(Maker, make);
    QFETCH(QString, caption);
    const QImage leftToRight = drawnIn(Qt::LeftToRight, make, caption);
    // The caption shows.
    QVERIFY(leftToRight != drawnIn(Qt::LeftToRight, make, QStringLiteral(" ")));
    QCOMPARE(drawnIn(Qt::RightToLeft, make, caption), leftToRight);
    QCOMPARE(drawnIn(Qt::RightToLeft, make, caption, true), leftToRight);
}

// A name translated into a right-to-left language reads right to left in
// either window.
void TestKeyCaptions::translatedCaptionKeepsItsDirection()
{
    QCOMPARE(KeyCaption::directionOf(QStringLiteral("L_CTRL+A")), Qt::LeftToRight);
    QCOMPARE(KeyCaption::directionOf(QStringLiteral("(9")), Qt::LeftToRight);
    QCOMPARE(KeyCaption::directionOf(QString::fromUtf8("\u062a\u0634\u063a\u064a\u0644 (1)")), Qt::RightToLeft);
    const QString translated = QString::fromUtf8("\u062a\u0634\u063a\u064a\u0644:");
    const QImage leftToRight = drawnIn(Qt::LeftToRight, onboardCap, translated);
    QCOMPARE(drawnIn(Qt::RightToLeft, onboardCap, translated), leftToRight);
}

// Key captions on the caps of the model's own layout, each in the room of
// its key: whole (on two lines where a space allows), or cut short with "…"
// and whole in the tool tip.
void TestKeyCaptions::captionFitsOrShowsItIsCut_data()
{
    QTest::addColumn<bool>("onboard"); // the on-board view, else the soft keyboard
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("cut");
    QTest::newRow("on-board right GUI: Win/Command") << true << 231 << QStringLiteral("Win/Command") << true;
    QTest::newRow("on-board left GUI given Win/Command") << true << 227 << QStringLiteral("Win/Command") << true;
    QTest::newRow("on-board Application given Win/Command") << true << 101 << QStringLiteral("Win/Command") << true;
    QTest::newRow("on-board A given Korean/English") << true << 4 << QStringLiteral("Korean/English") << true;
    QTest::newRow("on-board Caps Lock") << true << 57 << QStringLiteral("Caps Lock") << false;
    QTest::newRow("on-board left GUI: Win") << true << 227 << QStringLiteral("Win") << false;
    QTest::newRow("on-board Esc") << true << 41 << QStringLiteral("Esc") << false;
    QTest::newRow("soft keyboard A given Korean/English") << false << 4 << QStringLiteral("Korean/English") << true;
    QTest::newRow("soft keyboard Backspace") << false << 42 << QStringLiteral("Backspace") << false;
}

void TestKeyCaptions::captionFitsOrShowsItIsCut()
{
    QFETCH(bool, onboard);
    QFETCH(int, key);
    QFETCH(QString, caption);
    QFETCH(bool, cut);
    QWidget host;
    QMap<int, SoftKeyboardButCustom *> caps;
    if (onboard) {
        auto *view = new DOnboardPage(&host);
        view->loadOnboardLayout(QStringLiteral("VR43RGB"), 104);
        caps = view->getKeyButtonMap();
    } else {
        auto *view = new DSoftKeyboardPage(&host);
        QVERIFY(view->loadKeyboardInfo());
        caps = view->getKeyButtonMap();
    }
    SoftKeyboardButCustom *cap = caps.value(key);
    QVERIFY(cap);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    cap->setShowText(caption);
    cap->ensurePolished();
    QApplication::processEvents();

    const QString shown = QString(cap->text()).replace(QLatin1String("&&"), QLatin1String("&"));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    // Drawn in the cap's font, inside its border.
    const QFontMetrics fm(cap->font());
    for (const QString &line : lines)
        QVERIFY2(fm.horizontalAdvance(line) <= cap->width() - 2,
                 qPrintable(QString("\"%1\" is %2 wide on a cap %3 wide").arg(line).arg(fm.horizontalAdvance(line)).arg(cap->width())));
    if (!cut) {
        QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), caption);
        QVERIFY(cap->toolTip().isEmpty());
        return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(caption.startsWith(shown.chopped(1)), qPrintable(shown));
    QCOMPARE(cap->toolTip(), caption);
}

QTEST_MAIN(TestKeyCaptions)
#include "tst_keycaptions.moc"
