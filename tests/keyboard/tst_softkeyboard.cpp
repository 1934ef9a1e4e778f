/*
 * Tests the soft keyboard page and its key-cap buttons, built from the shipped layout. Loading
 * creates one cap per usage in getKeyButtonMap and a usage-to-name map. Each click is reported
 * through sigSoftKeyboardClicked. In select mode 1 with combination focus, the page also marks the
 * picked caps itself and takes at most two modifiers. Other cases drive a lone cap through its
 * select statuses, shown text, hover and right press, and check that a failed parse builds
 * nothing. Every test builds its own page, and loadKeyboardInfo or parseKeyboardInfo must run
 * before any cap exists.
 */
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"

#include <QApplication>
#include <QFrame>
#include <QFontInfo>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// The soft keyboard built from the shipped soft layout, and its key caps.
class tst_softkeyboard : public QObject
{
    Q_OBJECT
private slots:
    void loads();
    void keyNames_data();
    void keyNames();
    void capTexts_data();
    void capTexts();
    void clickSignals();
    void clickLeavesTheFocus();
    void combination_data();
    void combination();
    void clearSelectedKeys();
    void resetKeyStatus();
    void themeKeepsSelection();
    void notJson();
    void koreanKeys();
    void capStatus_data();
    void capStatus();
    void capShowText_data();
    void capShowText();
    void capHover();
    void capRightClick();
};

namespace {

// Looks a cap up by usage and left-clicks it. A failed QVERIFY2 here returns only from this
// helper, so the missing usage is reported by its number while the calling test carries on.
void click(DSoftKeyboardPage &page, int usage)
{
    SoftKeyboardButCustom *cap = page.getKeyButtonMap().value(usage);
    QVERIFY2(cap, qPrintable(QString::number(usage)));
    QTest::mouseClick(cap, Qt::LeftButton);
}

} // namespace

void tst_softkeyboard::loads()
{
    DSoftKeyboardPage page;
    // The page has its fixed 700 by 150 size before any layout is loaded.
    QCOMPARE(page.size(), QSize(700, 150));
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    QVERIFY(page.loadKeyboardInfo());
    QCOMPARE(loaded.count(), 1);
    // Loading emits sigSoftKeyboardAlreadyLoad once. The child count matching the map size shows
    // that every cap widget on the page is in the map.
    QCOMPARE(page.getKeyButtonMap().size(), 103);
    QCOMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), 103);
    // 103 caps and the four names that have no cap.
    QCOMPARE(page.getKeyNameMap().size(), 107);

    // Usage 41 is the Esc key (see keyNames_data). Its cap takes the layout position as its
    // geometry inside the page, 1,1 with size 29 by 23.
    SoftKeyboardButCustom *esc = page.getKeyButtonMap().value(41);
    QCOMPARE(esc->parentWidget(), &page);
    QCOMPARE(esc->geometry(), QRect(1, 1, 29, 23));
    // The icon font comes from the system's Font Awesome package.
    QVERIFY(!page.getIconFont().family().isEmpty());
    // The QFontInfo comparison checks that the family the cap actually resolved is the icon
    // family, not only that it was requested.
    QCOMPARE(esc->font().family(), page.getIconFont().family());
    QCOMPARE(QFontInfo(esc->font()).family(), page.getIconFont().family());
}

void tst_softkeyboard::keyNames_data()
{
    // Rows give a usage and the name the layout's name map must hold for it. This includes
    // negative usages such as Fn (-10) and FN1 (-20), and names that differ from the cap caption,
    // such as "L-Alt".
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("name");

    QTest::newRow("Esc") << 41 << QStringLiteral("Esc");
    QTest::newRow("A") << 4 << QStringLiteral("A");
    QTest::newRow("7") << 36 << QStringLiteral("7&");
    QTest::newRow("quote key") << 52 << QStringLiteral("' \"");
    QTest::newRow("backslash key") << 49 << QStringLiteral("\\|");
    QTest::newRow("left Alt") << 226 << QStringLiteral("L-Alt");
    QTest::newRow("Fn") << -10 << QStringLiteral("Fn");
    QTest::newRow("FN1") << -20 << QStringLiteral("FN1");
    QTest::newRow("right GUI") << 231 << QStringLiteral("Win/Command");
    QTest::newRow("calculator") << 215 << QStringLiteral("Calculator");
}

void tst_softkeyboard::keyNames()
{
    QFETCH(int, usage);
    QFETCH(QString, name);
    DSoftKeyboardPage page;
    // The name map stays empty until a layout is loaded.
    QVERIFY(page.getKeyNameMap().isEmpty());
    QVERIFY(page.loadKeyboardInfo());
    QCOMPARE(page.getKeyNameMap().value(usage, QStringLiteral("<none>")), name);
}

void tst_softkeyboard::capTexts_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("text");

    // A cap doubles '&' because a button treats a single '&' as a mnemonic marker; "7&" from the
    // layout becomes "7&&", so one ampersand is drawn.
    QTest::newRow("7 shows one ampersand") << 36 << QStringLiteral("7&&");
    // For usages 227 and 101, the cap text is a single icon-font code point in place of the name.
    QTest::newRow("left GUI glyph") << 227 << QString(QChar(0xF17A));
    QTest::newRow("application glyph") << 101 << QString(QChar(0xF15C));
    QTest::newRow("left Alt") << 226 << QStringLiteral("Alt");
    QTest::newRow("right Alt") << 230 << QStringLiteral("Alt");
    QTest::newRow("shift") << 225 << QStringLiteral("L-Shift");
}

void tst_softkeyboard::capTexts()
{
    QFETCH(int, usage);
    QFETCH(QString, text);
    DSoftKeyboardPage page;
    // Each ignoreMessage absorbs one matching debug line, and one that is never met fails the row.
    // Registering two means loading must log at least two "Dec:" lines for these glyph caps.
    if (usage == 227 || usage == 101) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^-+Dec: (101|227)$")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^-+Dec: (101|227)$")));
    }
    // Every load logs this line for the "7&" key; ignoring it keeps it out of the output and
    // requires that it appear.
    QTest::ignoreMessage(QtDebugMsg, "------------------------------------------ Soft strChar: 7&");
    QVERIFY(page.loadKeyboardInfo());
    QCOMPARE(page.getKeyButtonMap().value(usage)->text(), text);
}

void tst_softkeyboard::clickSignals()
{
    DSoftKeyboardPage page;
    QVERIFY(page.loadKeyboardInfo());
    page.show();
    // Clicks report the usage and the layout's caption, not the cap text. 36 reports "7&" rather
    // than "7&&", and 227 reports "Win" although its cap shows a glyph.
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    click(page, 36);
    click(page, 227);
    click(page, 52);
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.at(0), (QList<QVariant>{36, QStringLiteral("7&")}));
    QCOMPARE(clicked.at(1), (QList<QVariant>{227, QStringLiteral("Win")}));
    QCOMPARE(clicked.at(2), (QList<QVariant>{52, QStringLiteral("' \"")}));
    // Outside combination mode nothing is marked.
    QVERIFY(page.getSelectedKeys().isEmpty());
    QVERIFY(!page.getKeyButtonMap().value(36)->isSelected());
}

// A combination is built in a text box while keys are clicked: a click on a
// key leaves the focus in the box (the keyboard reaches the soft keyboard
// with Tab, as one stop).
void tst_softkeyboard::clickLeavesTheFocus()
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *box = new QLineEdit(&window);
    auto *page = new DSoftKeyboardPage(&window);
    column->addWidget(box);
    column->addWidget(page);
    QVERIFY(page->loadKeyboardInfo());
    window.show();
    // focusWidget is only meaningful in an active window, so the test waits for activation before
    // moving focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    SoftKeyboardButCustom *cap = page->getKeyButtonMap().value(4);
    QVERIFY(cap);
    // A cap that takes no focus cannot pull it off the box when clicked, while the page itself
    // still accepts Tab focus.
    QCOMPARE(cap->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(cap, Qt::LeftButton, {}, cap->rect().center());
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(page->focusPolicy() & Qt::TabFocus);
}

void tst_softkeyboard::combination_data()
{
    QTest::addColumn<int>("selectMode");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("modifiers");

    // Usages 224, 225, 226 and 228 count as modifiers here, and the page keeps two at most. In the
    // first row Alt (226) is dropped. In the second row Ctrl (224) and Alt (226) are taken, 228 is
    // dropped, and the plain key 4 is still taken, leaving a modifier count of 2.
    QTest::newRow("Ctrl, Shift, Alt: the third modifier is not taken")
        << 1 << true << QList<int>{224, 225, 226} << QList<int>{224, 225} << 2;
    QTest::newRow("keys after two modifiers are taken")
        << 1 << true << QList<int>{224, 226, 228, 4} << QList<int>{224, 226, 4} << 2;
    QTest::newRow("plain keys") << 1 << true << QList<int>{4, 22, 7} << QList<int>{4, 22, 7} << 0;
    // Without combination focus, or in select mode 0, clicks are still signalled but nothing is
    // marked.
    QTest::newRow("no focus") << 1 << false << QList<int>{224, 4} << QList<int>{} << 0;
    QTest::newRow("single key mode") << 0 << true << QList<int>{224, 4} << QList<int>{} << 0;
}

void tst_softkeyboard::combination()
{
    QFETCH(int, selectMode);
    QFETCH(bool, focus);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, selected);
    QFETCH(int, modifiers);

    DSoftKeyboardPage page;
    QVERIFY(page.loadKeyboardInfo());
    page.show();
    page.setSelectMode(selectMode);
    page.setCombinationKeyFocus(focus);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    for (int usage : clicks)
        click(page, usage);

    // Every click is signalled; the page that receives it decides.
    QCOMPARE(clicked.count(), clicks.size());
    // getSelectedKeys is compared as a list, so the page must keep caps in click order.
    QList<int> taken;
    for (SoftKeyboardButCustom *cap : page.getSelectedKeys())
        taken << cap->getKeyDec();
    QCOMPARE(taken, selected);
    QCOMPARE(page.getModifierCount(), modifiers);
    for (int usage : clicks) {
        SoftKeyboardButCustom *cap = page.getKeyButtonMap().value(usage);
        // A taken cap is selected, has hover restyling turned off and carries the bottom border.
        // Every other clicked cap keeps hover restyling and has no border.
        QCOMPARE(cap->isSelected(), selected.contains(usage));
        QCOMPARE(cap->isHoverRestyle(), !selected.contains(usage));
        QCOMPARE(cap->styleSheet().contains(QLatin1String("border-bottom: 1px solid")), selected.contains(usage));
    }
}

void tst_softkeyboard::clearSelectedKeys()
{
    DSoftKeyboardPage page;
    QVERIFY(page.loadKeyboardInfo());
    page.show();
    page.setSelectMode(1);
    page.setCombinationKeyFocus(true);
    click(page, 224);
    click(page, 225);
    // Clearing also resets the modifier count to zero. So after Ctrl and Shift were taken, a click
    // on Alt is accepted again as the only selected key.
    page.clearSelectedKeys();
    QVERIFY(page.getSelectedKeys().isEmpty());
    QCOMPARE(page.getModifierCount(), 0);
    QVERIFY(!page.getKeyButtonMap().value(224)->isSelected());
    QVERIFY(page.getKeyButtonMap().value(224)->isHoverRestyle());
    click(page, 226);
    QCOMPARE(page.getSelectedKeys().size(), 1);
}

void tst_softkeyboard::resetKeyStatus()
{
    DSoftKeyboardPage page;
    QVERIFY(page.loadKeyboardInfo());
    page.setSelectMode(1);
    page.setCombinationKeyFocus(true);
    SoftKeyboardButCustom *a = page.getKeyButtonMap().value(4);
    SoftKeyboardButCustom *b = page.getKeyButtonMap().value(5);
    // These two calls give cap A the taken look by hand, without putting it in the page's selected
    // list.
    a->setSelectStatus(1);
    a->setHoverRestyle(false);
    // resetKeyStatus restores a marked cap that the page has not recorded as selected.
    page.resetKeyStatus(4);
    QVERIFY(!a->isSelected());
    QVERIFY(a->isHoverRestyle());

    // A key the combination took stays as it is.
    page.show();
    // A real click puts B in the page's selection, so the reset that follows must leave it marked.
    click(page, 5);
    page.resetKeyStatus(5);
    QVERIFY(b->isSelected());
    page.resetKeyStatus(9999);   // no cap: nothing

    // With combination focus off, resetKeyStatus leaves even an unlisted marked cap as it is.
    page.setCombinationKeyFocus(false);
    a->setSelectStatus(1);
    page.resetKeyStatus(4);
    QVERIFY(a->isSelected());
}

void tst_softkeyboard::themeKeepsSelection()
{
    DSoftKeyboardPage page;
    QVERIFY(page.loadKeyboardInfo());
    SoftKeyboardButCustom *cap = page.getKeyButtonMap().value(4);
    cap->setSelectStatus(1);
    // applyTheme rebuilds every stylesheet. A selected cap keeps its selected look, with the
    // colour first and the bottom border kept.
    page.applyTheme();
    QVERIFY(cap->isSelected());
    QVERIFY(cap->styleSheet().startsWith(QLatin1String("color:rgb(")));
    QVERIFY(cap->styleSheet().contains(QLatin1String("border-bottom: 1px solid rgb(")));
    // The background frame is found by its object name, frame_bg, and its style carries the
    // rounded corners.
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame_bg"))->styleSheet().contains(QLatin1String("QFrame#frame_bg{\t\tborder-radius: 8px;")));
}

void tst_softkeyboard::notJson()
{
    DSoftKeyboardPage page;
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    // The text stops after the first key name, so it is not valid JSON. The parse returns false,
    // emits no load signal and leaves both maps empty.
    QVERIFY(!page.parseKeyboardInfo("{\"EveryKeyInfo_Row01\""));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(page.getKeyButtonMap().isEmpty());
    QVERIFY(page.getKeyNameMap().isEmpty());
}

void tst_softkeyboard::koreanKeys()
{
    // The two Korean language keys are named by their usage, whatever the
    // file calls them.
    DSoftKeyboardPage page;
    // Each JSON entry gives position, size, usage ("Dec") and caption ("Character"). PosX and PosY
    // become the cap geometry, as usage 144 at 31,0 with size 30 by 23 shows.
    QVERIFY(page.parseKeyboardInfo(
        "{\"EveryKeyInfo_Row01\": [{\"PosX\": 0, \"PosY\": 0, \"Width\": 30, \"Height\": 23, \"Dec\": 145, \"Character\": \"x\"},"
        " {\"PosX\": 31, \"PosY\": 0, \"Width\": 30, \"Height\": 23, \"Dec\": 144, \"Character\": \"y\"}]}"));
    // The expected names for 145 and 144 are given as UTF-8 bytes and do not depend on the
    // "Character" values x and y.
    QCOMPARE(page.getKeyNameMap().value(145), QString::fromUtf8("\xed\x95\x9c\xec\x9e\x90"));
    QCOMPARE(page.getKeyNameMap().value(144), QString::fromUtf8("\xed\x95\x9c\xec\x98\x81"));
    // A caption too long for its 30-pixel cap is cut short, whole in its tool tip.
    const auto whole = [&page](int usage) {
        // The tool tip is preferred because it holds the full caption of a shortened cap; the text
        // is used otherwise.
        QAbstractButton *cap = page.getKeyButtonMap().value(usage);
        return cap->toolTip().isEmpty() ? cap->text() : cap->toolTip();
    };
    QCOMPARE(whole(145), QStringLiteral("Chinese"));
    QCOMPARE(whole(144), QStringLiteral("Korean/English"));
    QCOMPARE(page.getKeyButtonMap().value(144)->geometry(), QRect(31, 0, 30, 23));
}

void tst_softkeyboard::capStatus_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("style");

    // In mode 0, statuses 2, 3 and 4 change only the background colour, status 1 turns the text
    // and bottom border red, and status 5 keeps the status-0 look. Mode 1 knows only 0 and 1: its
    // status 1 draws a full border rather than a bottom one, and 2 keeps the default.
    const QString text0 = QStringLiteral("color:#c3c3c3; font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;");
    const QString text1 = QStringLiteral("color:#f5f5f5; font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;");
    QTest::newRow("0/0") << 0 << 0 << false << text0 + QStringLiteral("background-color:#4b4b4b;");
    QTest::newRow("0/1") << 0 << 1 << true
                         << QStringLiteral("color:#FF3135; font: bold 8pt; border-bottom: 1px solid #FF3135; border-radius:3px;background-color:#4b4b4b;");
    QTest::newRow("0/2") << 0 << 2 << false << text0 + QStringLiteral("background-color:#2c74c1;");
    QTest::newRow("0/3") << 0 << 3 << false << text0 + QStringLiteral("background-color:#22ba20;");
    QTest::newRow("0/4") << 0 << 4 << false << text0 + QStringLiteral("background-color:#E81122;");
    QTest::newRow("0/5 changes nothing") << 0 << 5 << false << text0 + QStringLiteral("background-color:#4b4b4b;");
    QTest::newRow("1/0") << 1 << 0 << false << text1 + QStringLiteral("background-color:#1e1e1e;");
    QTest::newRow("1/1") << 1 << 1 << true
                         << QStringLiteral("color:#FF3135; font: bold 8pt; border: 1px solid #FF3135; border-radius:3px;background-color:#1e1e1e;");
    QTest::newRow("1/2 changes nothing") << 1 << 2 << false << text1 + QStringLiteral("background-color:#1e1e1e;");
}

void tst_softkeyboard::capStatus()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(bool, selected);
    QFETCH(QString, style);
    // The constructor argument is the mode. Whatever the mode, the cap lays its text under its
    // icon.
    SoftKeyboardButCustom cap(mode);
    QCOMPARE(cap.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    cap.setSelectStatus(status);
    // Only status 1 counts as selected.
    QCOMPARE(cap.isSelected(), selected);
    QCOMPARE(cap.styleSheet(), style);
}

void tst_softkeyboard::capShowText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");

    // In mode 0 the usage set by setKeyInfo can replace the given text, as 227 turns "Win" into a
    // glyph. Mode 1 keeps the given text and only doubles '&'. Empty text stays empty.
    QTest::newRow("mode 0 text") << 0 << 4 << QStringLiteral("A") << QStringLiteral("A");
    QTest::newRow("mode 0 glyph") << 0 << 227 << QStringLiteral("Win") << QString(QChar(0xF17A));
    QTest::newRow("mode 0 empty") << 0 << 4 << QString() << QString();
    QTest::newRow("mode 1 ampersand") << 1 << 36 << QStringLiteral("7&") << QStringLiteral("7&&");
    QTest::newRow("mode 1 no glyph") << 1 << 227 << QStringLiteral("Win") << QStringLiteral("Win");
}

void tst_softkeyboard::capShowText()
{
    QFETCH(int, mode);
    QFETCH(int, usage);
    QFETCH(QString, given);
    QFETCH(QString, shown);
    SoftKeyboardButCustom cap(mode);
    // For usage 227, mode 0 logs the "Dec: 227" line twice and mode 1 once, matched by the same
    // number of registrations.
    if (usage == 227) {
        for (int i = mode == 0 ? 2 : 1; i > 0; --i)
            QTest::ignoreMessage(QtDebugMsg, "--------------------------Dec: 227");
    }
    cap.setKeyInfo(usage, QStringLiteral("name"));
    cap.setShowText(given);
    QCOMPARE(cap.text(), shown);
}

void tst_softkeyboard::capHover()
{
    SoftKeyboardButCustom cap(1);
    QSignalSpy entered(&cap, &SoftKeyboardButCustom::sigCustomButMouseEnter);
    QSignalSpy left(&cap, &SoftKeyboardButCustom::sigCustomButMouseLeave);
    // Enter and Leave are delivered with sendEvent, so no real pointer or shown window is needed.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&cap, &enter);
    QCOMPARE(entered.count(), 1);
    // A mode-1 cap draws the full red border while hovered and drops it on leave.
    QVERIFY(cap.styleSheet().contains(QLatin1String("border: 1px solid #FF3135")));
    QApplication::sendEvent(&cap, &leave);
    QCOMPARE(left.count(), 1);
    QVERIFY(!cap.styleSheet().contains(QLatin1String("border: 1px solid")));

    // Mode 0 keeps a taken key's look when the pointer leaves.
    SoftKeyboardButCustom taken(0);
    QSignalSpy quiet(&taken, &SoftKeyboardButCustom::sigCustomButMouseEnter);
    // A cap set to status 1 with hover restyling off emits no enter signal, and the pointer
    // leaving keeps its bottom border.
    taken.setSelectStatus(1);
    taken.setHoverRestyle(false);
    QApplication::sendEvent(&taken, &enter);
    QApplication::sendEvent(&taken, &leave);
    QVERIFY(taken.styleSheet().contains(QLatin1String("border-bottom: 1px solid")));
    QCOMPARE(quiet.count(), 0);
}

void tst_softkeyboard::capRightClick()
{
    SoftKeyboardButCustom onboard(1);
    // The size gives mousePress, which presses at the widget's centre by default, a point inside
    // the cap.
    onboard.resize(30, 20);
    onboard.setKeyInfo(4, QStringLiteral("A"));
    QSignalSpy right(&onboard, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    // A right press on a mode-1 cap emits the usage and name set by setKeyInfo. A left press adds
    // nothing to this signal.
    QTest::mousePress(&onboard, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0), (QList<QVariant>{4, QStringLiteral("A")}));
    QTest::mousePress(&onboard, Qt::LeftButton);
    QCOMPARE(right.count(), 1);

    SoftKeyboardButCustom soft(0);
    soft.resize(30, 20);
    QSignalSpy none(&soft, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    // A mode-0 cap emits nothing on a right press.
    QTest::mousePress(&soft, Qt::RightButton);
    QCOMPARE(none.count(), 0);
}

// QTEST_MAIN creates the application object and runs every private slot in turn. The moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_softkeyboard)
#include "tst_softkeyboard.moc"
