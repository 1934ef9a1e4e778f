/*
 * Tests the key-function pages of a device page: disabling a key, resetting it, the list of custom
 * key functions, the mouse, multimedia and shortcut choice pages, the key-lock page and the
 * profile-switch page. Each test builds a KeyPageFixture, which holds a profile file and its store
 * f.xml, and seeds key items with addItem in the order key code, caption, kind and value, with an
 * optional mode. The store and files reach the page through prepare or through setDeviceAndStore
 * and setXmlFiles, and the test then clicks the page's buttons. Each test then reads the profile
 * file's text back, or queries the store through storedValue, and counts the page's signals with
 * QSignalSpy. Pages write only after the store and files are handed over, as keyLocks checks.
 */
#include "config/fixedText.h"
#include "keyfunction/keyPageFixture.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include <QComboBox>
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "platform/SettingsToolLauncher.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "widgets/CaptionElide.h"
#include "widgets/FlowLayout.h"

#include <QLabel>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Key-code-to-caption table handed to loadCustomEventList; remap and combination rows take their
// target text from it, so value 5 shows as "B", and the negative code -20 checks that a code below
// zero is looked up too.
QMap<int, QString> keyNames()
{
    return {{4, "A"}, {5, "B"}, {30, "1"}, {224, "L_CTRL"}, {225, "L_SHIFT"}, {-20, "FN1"}};
}

// Reads the shown list in flow-layout order and joins each row's key caption and function text
// with "|", so a whole list compares as strings such as "A|Disable"; with no list widget the
// result is empty.
QStringList rowTexts(const DCustomEventListPage &page)
{
    QStringList rows;
    DCustomEventWidget *widget = page.getCustomEventWidget();
    // The widget check in the loop condition makes a page that never built a list give no rows
    // instead of dereferencing null.
    for (int n = 0; widget && n < widget->getFlowLayout()->count(); ++n) {
        auto *row = qobject_cast<DCustomEventListItem *>(widget->getFlowLayout()->itemAt(n)->widget());
        rows << row->findChild<QLabel *>("label_Key")->text() + "|"
                    + row->findChild<QLabel *>("label_CustomEvent")->text();
    }
    return rows;
}

} // namespace

// Qt Test runs each private slot as one test, and a slot ending in _data feeds its rows to the
// slot of the same name without the suffix, once per row.
class TestKeyPages : public QObject
{
    Q_OBJECT
private slots:
    void disableWritesOneItem();
    void disableTwiceAndCancel();
    void disableKeepsTranslatedCaption();
    void resetRemovesCopyOfLastUser();
    void resetWithoutKeyWritesNothing();
    void listRows_data();
    void listRows();
    void listEmptyAndBadInput();
    void listSavedAgainMovesLast();
    void listProfileSwitchMissingTarget();
    void listCaptionElided_data();
    void listCaptionElided();
    void listFunctionShownAsItStands();
    void listRowClickRebuildsSafely();
    void choicePages_data();
    void choicePages();
    void choiceKeepsPreviousForUnknownValue_data();
    void choiceKeepsPreviousForUnknownValue();
    void choiceOnboardSavesEachClick();
    void sniperKeyOnMouseOnly();
    void shortcuts_data();
    void shortcuts();
    void keyLocks();
    void keyLocksWithoutFunction();
    void keyboardPropertiesStartsDetached();
    void profileSwitch();
};

// Key 4 starts as a remap to value 5; OK on the disable page must replace that item, not add a
// second one.
void TestKeyPages::disableWritesOneItem()
{
    KeyPageFixture f;
    f.addItem("4", "A", "0", "5");
    DKeyDisablePage page;
    prepare(page, f, 4, "A");
    QCOMPARE(page.findChild<QLabel *>("label_KeyChar")->text(), QString("A"));
    QSignalSpy update(&page, SIGNAL(sigShoudUpdateKeyboard(int)));
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    page.findChild<QPushButton *>("pushButton_OK")->click();

    const QByteArray text = f.profileText();
    // Everything before the config element with index 2 is profile 1, so finding the item here
    // proves it went to profile 1 and not to profile 2.
    const QByteArray profile1 = text.left(text.indexOf("<config index=\"2\""));
    QVERIFY(profile1.contains("<macro>\n            <item keyCode=\"4\" keyChar=\"A\" operateType=\"5\" repeatNum=\"1\" "
                              "mode=\"1\" Value=\"-1\" />\n        </macro>"));
    // A single keyCode="4" in the whole file proves the old remap was replaced.
    QCOMPARE(text.count("keyCode=\"4\""), 1);
    QCOMPARE(update.count(), 1);
    // The update signal carries the key code the page was prepared with.
    QCOMPARE(update.at(0).at(0).toInt(), 4);
    QCOMPARE(saved.count(), 1);
}

// After setProfileIndex(2), two OK clicks must still leave one item, placed inside profile 2,
// while the saved signal fires for each click.
void TestKeyPages::disableTwiceAndCancel()
{
    KeyPageFixture f;
    DKeyDisablePage page;
    prepare(page, f, 4, "A");
    page.setProfileIndex(2);
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    QSignalSpy cancel(&page, SIGNAL(sigClickedCancel()));
    page.findChild<QPushButton *>("pushButton_OK")->click();
    page.findChild<QPushButton *>("pushButton_OK")->click();
    const QByteArray text = f.profileText();
    QCOMPARE(text.count("<item "), 1);
    // The item's position after profile 2's opening tag shows that setProfileIndex redirected the
    // write.
    QVERIFY(text.indexOf("operateType=\"5\"") > text.indexOf("<config index=\"2\""));
    QCOMPARE(saved.count(), 2);

    // Cancel must leave the file byte-for-byte unchanged and emit only sigClickedCancel.
    page.findChild<QPushButton *>("pushButton_Cancel")->click();
    QCOMPARE(f.profileText(), text);
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(saved.count(), 2);
}

// Captions are written as UTF-8, so a translated caption reads back whole.
void TestKeyPages::disableKeepsTranslatedCaption()
{
    KeyPageFixture f;
    DKeyDisablePage page;
    prepare(page, f, 40, QString::fromUtf8("Ввод"));
    page.findChild<QPushButton *>("pushButton_OK")->click();
    customKeyInfo info;
    // Reads key 40 of profile "1" back from the store; fixedTextRead turns the stored caption
    // field into a QString for the comparison.
    f.xml.GetKeyItem(f.profile(), "1", "40", &info);
    QCOMPARE(fixedTextRead(info.keyChar), QString::fromUtf8("Ввод"));
}

// Keys 30 and 31 both play macro 3, with kind 1 and value 3. Resetting 30 must keep the macro,
// because 31 still plays it. Resetting 31 then removes the last user, so the Macro3 definition
// goes while key 32's remap stays.
void TestKeyPages::resetRemovesCopyOfLastUser()
{
    KeyPageFixture f;
    f.addItem("30", "1", "1", "3");
    f.addItem("31", "2", "1", "3");
    f.addItem("32", "3", "0", "3"); // a remap to usage 3 plays no macro
    // One event with mark "abc" gives AddBindMacro a body to store under index 3 and the name
    // Macro3.
    std::list<macroItemInfo> events(1);
    fixedTextCopy(events.front().mark, "abc");
    f.xml.AddBindMacro(f.profile(), "1", events, "3", "Macro3");
    DResetDefaultPage page;
    QSignalSpy update(&page, SIGNAL(sigShoudUpdateKeyboard(int)));
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));

    prepare(page, f, 30, "1");
    page.findChild<QPushButton *>("pushButton_OK")->click();
    QVERIFY(f.profileText().contains("<macro index=\"3\" name=\"Macro3\">"));
    QVERIFY(!f.profileText().contains("keyCode=\"30\""));

    // The same page is prepared again for a second key, so update and saved each count one per
    // reset, two in all.
    prepare(page, f, 31, "2");
    page.findChild<QPushButton *>("pushButton_OK")->click();
    const QByteArray text = f.profileText();
    QVERIFY(!text.contains("name=\"Macro3\""));
    QVERIFY(!text.contains("keyCode=\"31\""));
    QVERIFY(text.contains("keyCode=\"32\""));
    QCOMPARE(update.count(), 2);
    QCOMPARE(saved.count(), 2);
}

// The store and file paths are handed over, but no key is ever set, so OK has nothing to reset and
// must write nothing and announce nothing.
void TestKeyPages::resetWithoutKeyWritesNothing()
{
    KeyPageFixture f;
    f.addItem("30", "1", "5", "-1");
    const QByteArray before = f.profileText();
    DResetDefaultPage page;
    page.setDeviceAndStore(nullptr, &f.xml);
    page.setXmlFiles(f.macroPath, f.profilePath);
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    page.findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(f.profileText(), before);
    QCOMPARE(saved.count(), 0);
    // After a change of language the caption box shows its placeholder.
    page.setKeyInfo(30, "1");
    page.retranslate();
    QCOMPARE(page.findChild<QLabel *>("label_KeyChar")->text(), QString("A"));
}

// Each row seeds key 30, caption "1", with a kind, value and mode, and gives the function text the
// list must show. For example, macro mode 2 reads "Macro:Play multiple times" while mode 9 leaves
// only "Macro:". A combination with no comma or with 256 as its first part shows nothing, and so
// do multimedia 7, mouse 7 and shortcut 1.
void TestKeyPages::listRows_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("remap") << "0" << "4" << "1" << "A";
    QTest::newRow("remap unknown target") << "0" << "99" << "1" << "A";
    QTest::newRow("remap to FN1") << "0" << "-20" << "1" << "FN1";
    QTest::newRow("macro mode 2") << "1" << "7" << "2" << "Macro:Play multiple times";
    QTest::newRow("macro mode 9") << "1" << "7" << "9" << "Macro:";
    // Combination text joins the names of its parts with "+", so "3,4" is expected as
    // "L_CTRL+L_SHIFT+A".
    QTest::newRow("combination 3,4") << "2" << "3,4" << "1" << "L_CTRL+L_SHIFT+A";
    QTest::newRow("combination 0,4") << "2" << "0,4" << "1" << "A";
    QTest::newRow("combination unknown key") << "2" << "3,99" << "1" << "L_CTRL+L_SHIFT";
    QTest::newRow("combination no comma") << "2" << "34" << "1" << "";
    QTest::newRow("combination 256") << "2" << "256,4" << "1" << "";
    QTest::newRow("multimedia 11") << "3" << "11" << "1" << "Browser";
    QTest::newRow("multimedia 7") << "3" << "7" << "1" << "";
    QTest::newRow("mouse 5") << "4" << "5" << "1" << "Mouse left side key-Go";
    QTest::newRow("mouse 7") << "4" << "7" << "1" << "";
    QTest::newRow("disable") << "5" << "-1" << "1" << "Disable";
    // Non-ASCII text must come back unchanged through the UTF-8 conversion in listRows and the
    // store.
    QTest::newRow("text") << "6" << QString::fromUtf8("héllo wörld") << "1" << QString::fromUtf8("héllo wörld");
    // The expected text carries the fixture's name for profile 2, the same "Work" that
    // listProfileSwitchMissingTarget expects.
    QTest::newRow("profile") << "7" << "2" << "1" << "Profile:Work";
    QTest::newRow("program") << "8" << "/usr/bin/xterm" << "1" << "/usr/bin/xterm";
    QTest::newRow("shortcut 7") << "9" << "7" << "1" << "Stick";
    QTest::newRow("shortcut 1") << "9" << "1" << "1" << "";
    QTest::newRow("kind 12") << "12" << "1" << "1" << "A";
    QTest::newRow("kind x") << "x" << "1" << "1" << "A";
}

void TestKeyPages::listRows()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, mode);
    QFETCH(QString, text);
    KeyPageFixture f;
    // The QString columns go to addItem as UTF-8 bytes, keeping the text row's accented letters
    // intact.
    f.addItem("30", "1", type.toUtf8().constData(), value.toUtf8().constData(), mode.toUtf8().constData());
    DCustomEventListPage page;
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    // Exactly one row is expected, keyed by the seeded caption "1".
    QCOMPARE(rowTexts(page), QStringList({"1|" + text}));
}

// An empty profile shows page_NoHave with its tip. A stored item switches to page_CustomList even
// when it yields no row. A null store or an empty path must leave the current list widget and its
// rows untouched.
void TestKeyPages::listEmptyAndBadInput()
{
    KeyPageFixture f;
    DCustomEventListPage page;
    auto *stack = page.findChild<QStackedWidget *>("stackedWidget");
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_NoHave"));
    QCOMPARE(page.findChild<QLabel *>("label_Tip")->text(), QString("No custom features added"));

    // A key code that is no number gives no row, and no empty text.
    f.addItem("x4", "A", "5", "-1");
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    // The list page is chosen even though the bad key code produced no row.
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_CustomList"));
    QVERIFY(rowTexts(page).isEmpty());

    // A null store or an empty path changes nothing.
    f.addItem("4", "A", "5", "-1");
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    // The widget pointer is kept so the next checks can prove that neither bad call rebuilt the
    // list.
    DCustomEventWidget *shown = page.getCustomEventWidget();
    page.loadCustomEventList(nullptr, f.profilePath, 1, keyNames());
    page.loadCustomEventList(&f.xml, QString(), 1, keyNames());
    QCOMPARE(page.getCustomEventWidget(), shown);
    // Only key 4 appears; the "x4" item still gives no row.
    QCOMPARE(rowTexts(page), QStringList({"A|Disable"}));
}

// Rows follow the order of items in the file. Rewriting key 30 through the disable page puts its
// item after key 4's, so "1|Disable" moves from first to last.
void TestKeyPages::listSavedAgainMovesLast()
{
    KeyPageFixture f;
    f.addItem("30", "1", "5", "-1");
    f.addItem("4", "A", "0", "5");
    DCustomEventListPage page;
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    QCOMPARE(rowTexts(page), QStringList({"1|Disable", "A|B"}));
    DKeyDisablePage disable;
    prepare(disable, f, 30, "1");
    disable.findChild<QPushButton *>("pushButton_OK")->click();
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    QCOMPARE(rowTexts(page), QStringList({"A|B", "1|Disable"}));
}

// A target the file lacks shows an empty name, not the row before's.
void TestKeyPages::listProfileSwitchMissingTarget()
{
    KeyPageFixture f;
    f.addItem("30", "1", "7", "2");
    f.addItem("31", "2", "7", "9");
    DCustomEventListPage page;
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    // Key 31 points at profile 9, which the file lacks, so its row ends at "Profile:" instead of
    // repeating "Work" from the row above.
    QCOMPARE(rowTexts(page), QStringList({"1|Profile:Work", "2|Profile:"}));
}

// The captions lie below, near and above DCustomEventListItem::captionWidth, so both the shortened
// and the untouched paths are taken.
void TestKeyPages::listCaptionElided_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("short") << "1";
    QTest::newRow("long") << "Delete Forward";
    // Narrower than the cut's width in the application's regular font,
    // wider in the bold one it is drawn in.
    QTest::newRow("wider only as drawn") << "PageUp";
    QTest::newRow("just past the cut's width") << "Escape";
}

// A key caption is measured in the font it is drawn in, its sheet's bold
// one: one as wide as the cut's width or wider is shortened with its whole
// text in the tip, and what shows fits the label, the "…" inside it. They
// were measured in the application's font before the sheet applied.
void TestKeyPages::listCaptionElided()
{
    QFETCH(QString, caption);
    // The program's application font, narrower than the captions' own.
    const QFont before = QApplication::font();
    QFont appFont = before;
    appFont.setFamily(QStringLiteral("Microsoft YaHei"));
    appFont.setPixelSize(12);
    QApplication::setFont(appFont);
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });

    KeyPageFixture f;
    // Key 30 gives a plain first row used to check the fixed row size; key 76 carries the caption
    // under test in the second row.
    f.addItem("30", "1", "5", "-1");
    f.addItem("76", caption.toUtf8().constData(), "5", "-1");
    DCustomEventListPage page;
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    const QList<DCustomEventListItem *> rows = page.getCustomEventWidget()->findChildren<DCustomEventListItem *>();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)->size(), QSize(DCustomEventWidget::rowWidth, DCustomEventWidget::rowHeight));
    DCustomEventListItem *row = rows.at(1);
    auto *key = row->findChild<QLabel *>("label_Key");
    // Showing the page and waiting for exposure gives the labels real geometry before contentsRect
    // is measured.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Metrics come from the label's own font, which must be bold, so the widths match what is
    // drawn and not the narrower application font.
    const QFontMetrics drawn(key->font());
    QVERIFY2(QFontInfo(key->font()).bold(), qPrintable(key->font().toString()));
    // The comparison is >=, so a caption exactly captionWidth wide counts as cut as well.
    const bool cut = drawn.horizontalAdvance(caption) >= DCustomEventListItem::captionWidth;
    QCOMPARE(row->isElided(), cut);
    if (cut) {
        // U+2026 is the single-character horizontal ellipsis the shortened caption must end with.
        QVERIFY2(key->text().endsWith(QChar(0x2026)), qPrintable(key->text()));
        QVERIFY(drawn.horizontalAdvance(key->text()) <= DCustomEventListItem::captionWidth);
    } else {
        QCOMPARE(key->text(), caption);
    }

    // A CaptionElide child, when present, holds the caption as actually shown, which may be
    // shorter again to fit the label; without one, the label's text is what shows.
    auto *elide = key->findChild<CaptionElide *>();
    const QString shown = elide ? elide->shownCaption() : key->text();
    QVERIFY2(drawn.horizontalAdvance(shown) <= key->contentsRect().width(),
             qPrintable(QString("\"%1\" %2 px in %3").arg(shown).arg(drawn.horizontalAdvance(shown))
                            .arg(key->contentsRect().width())));
    // The tooltip is set only when the shown caption differs from the full one, and then holds the
    // full caption.
    if (shown == caption) {
        QVERIFY(key->toolTip().isEmpty());
    } else {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QCOMPARE(key->toolTip(), caption);
    }
}

// A key's function is shown as it stands however long, a text or a
// program's path: clipped at the row's edge, never shortened, no tip.
void TestKeyPages::listFunctionShownAsItStands()
{
    // Both strings are far wider than a row, so the clipping path is exercised on a shown page.
    const QString text = QStringLiteral("a text far longer than any row of the list is wide");
    const QString program = QStringLiteral("/opt/some/where/deep/below/a/long/folder/program");
    KeyPageFixture f;
    f.addItem("30", "1", "6", text.toUtf8().constData());
    f.addItem("31", "2", "8", program.toUtf8().constData());
    DCustomEventListPage page;
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(rowTexts(page), QStringList({"1|" + text, "2|" + program}));
    for (auto *row : page.getCustomEventWidget()->findChildren<DCustomEventListItem *>()) {
        auto *function = row->findChild<QLabel *>("label_CustomEvent");
        // Text wider than its label proves it was clipped in place rather than shortened.
        QVERIFY(QFontMetrics(function->font()).horizontalAdvance(function->text()) > function->width());
        QVERIFY(function->toolTip().isEmpty());
        QVERIFY(!function->findChild<CaptionElide *>());
    }
}

// A right-button press on a row selects its key; the receiver rebuilds the
// list from inside the row's own handler.
void TestKeyPages::listRowClickRebuildsSafely()
{
    KeyPageFixture f;
    f.addItem("4", "A", "5", "-1");
    DCustomEventListPage page;
    page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    QList<int> clicked;
    QStringList captions;
    // The handler records the key and caption, then reloads the list from inside the row's own
    // click handling, replacing that row.
    connect(&page, &DCustomEventListPage::sigCustomEventItemMouseClicked, &page, [&](int keyDec, QString caption) {
        clicked << keyDec;
        captions << caption;
        page.loadCustomEventList(&f.xml, f.profilePath, 1, keyNames());
    });
    auto *row = page.getCustomEventWidget()->findChild<DCustomEventListItem *>();
    QTest::mouseClick(row, Qt::RightButton);
    QCOMPARE(clicked, QList<int>({4}));
    QCOMPARE(captions, QStringList({"A"}));
    // A left click on the rebuilt row is reported as well, giving a second 4.
    QTest::mouseClick(page.getCustomEventWidget()->findChild<DCustomEventListItem *>(), Qt::LeftButton);
    // Flushing deferred deletions destroys any widgets queued for deletion before the layout and
    // children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(clicked, QList<int>({4, 4}));

    // After two rebuilds the layout must hold exactly the current list widget followed by a
    // spacer, and only one list widget may remain.
    auto *layout = page.findChild<QVBoxLayout *>("verticalLayout");
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget *>(page.getCustomEventWidget()));
    QVERIFY(layout->itemAt(1)->spacerItem());
    QCOMPARE(page.findChildren<DCustomEventWidget *>().size(), 1);
    QCOMPARE(rowTexts(page), QStringList({"A|Disable"}));
}

namespace {

// Returns "kind:value" for a key in profile 1 of the fixture's store. sniperKeyOnMouseOnly expects
// ":" for a key that has no stored item.
QString storedValue(KeyPageFixture &f, const char *key)
{
    customKeyInfo info;
    fixedTextCopy(info.keyCode, "-1");
    f.xml.GetKeyItem(f.profile(), "1", key, &info);
    return fixedTextRead(info.operateType) + ":" + fixedTextRead(info.Value);
}

// Any kind other than "mouse" gives the multimedia page. Both share DKeyChoicePage, so tests reach
// radioOf, loadKeyFunction and setOnboardMode through the base.
std::unique_ptr<DKeyChoicePage> choicePage(const QString &kind)
{
    if (kind == "mouse")
        return std::make_unique<DMouseKeyPage>();
    return std::make_unique<DMultimediaPage>();
}

} // namespace

// An empty radio keeps the page's default choice; stored is the "kind:value" expected after OK,
// such as "4:0" for the mouse default or "3:11" for browser.
void TestKeyPages::choicePages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("stored");
    QTest::newRow("mouse default") << "mouse" << "" << "4:0";
    QTest::newRow("mouse back") << "mouse" << "radioButton_Return" << "4:6";
    QTest::newRow("mouse wheel up") << "mouse" << "radioButton_mouseWheelUp" << "4:3";
    QTest::newRow("multimedia default") << "multimedia" << "" << "3:3";
    QTest::newRow("volume up") << "multimedia" << "radioButton_volAdd" << "3:0";
    QTest::newRow("volume down") << "multimedia" << "radioButton_volLower" << "3:1";
    QTest::newRow("browser") << "multimedia" << "radioButton_Browser" << "3:11";
    QTest::newRow("email") << "multimedia" << "radioButton_Email" << "3:12";
}

// A key holding another kind shows the default; OK replaces that item.
void TestKeyPages::choicePages()
{
    QFETCH(QString, kind);
    QFETCH(QString, radio);
    QFETCH(QString, stored);
    KeyPageFixture f;
    // Key 30 starts as macro kind 1, value 2, mode 2, so the choice page finds a kind it does not
    // show.
    f.addItem("30", "1", "1", "2", "2");
    auto page = choicePage(kind);
    prepare(*page, f, 30, "1");
    page->loadKeyFunction();
    // Loading must not touch the stored macro item.
    QCOMPARE(storedValue(f, "30"), QString("1:2"));
    if (!radio.isEmpty())
        page->findChild<QRadioButton *>(radio)->click();
    QSignalSpy saved(page.get(), SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    page->findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(storedValue(f, "30"), stored);
    // The new item is written with repeatNum 1 and mode 1, replacing the seeded mode 2.
    QVERIFY(f.profileText().contains("operateType=\"" + stored.left(1).toUtf8() + "\" repeatNum=\"1\" mode=\"1\""));
    QCOMPARE(saved.count(), 1);
    // The stored value is shown again.
    page->findChild<QRadioButton *>(kind == "mouse" ? "radioButton_mouseRight" : "radioButton_mute")->setChecked(true);
    page->loadKeyFunction();
    // The value follows the one-digit kind and colon, so "3:11" yields 11.
    const int value = stored.mid(2).toInt();
    QVERIFY(page->radioOf(value)->isChecked());
}

void TestKeyPages::choiceKeepsPreviousForUnknownValue_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::newRow("mouse 9") << "mouse" << "9";
    QTest::newRow("multimedia 7") << "multimedia" << "7";
    QTest::newRow("multimedia 13") << "multimedia" << "13";
    QTest::newRow("multimedia x") << "multimedia" << "x";
}

// A stored value with no matching radio, such as mouse 9, multimedia 7 or 13, or "x", leaves the
// previously checked radio 2 as it was, and OK then writes value 2 under the page's own kind.
void TestKeyPages::choiceKeepsPreviousForUnknownValue()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    KeyPageFixture f;
    f.addItem("30", "1", kind == "mouse" ? "4" : "3", value.toUtf8().constData());
    auto page = choicePage(kind);
    prepare(*page, f, 30, "1");
    page->radioOf(2)->setChecked(true);
    page->loadKeyFunction();
    QVERIFY(page->radioOf(2)->isChecked());
    page->findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(storedValue(f, "30"), QString(kind == "mouse" ? "4:2" : "3:2"));
}

// In onboard mode 1 the frame is hidden and each radio click saves at once, while loading saves
// nothing. Both pages share one fixture, so the multimedia page replaces the mouse page's item and
// key 30 still occurs once. Back in mode 0 the frame returns and clicks stop saving.
void TestKeyPages::choiceOnboardSavesEachClick()
{
    KeyPageFixture f;
    for (const QString kind : {"mouse", "multimedia"}) {
        auto page = choicePage(kind);
        prepare(*page, f, 30, "1");
        page->setOnboardMode(1);
        QVERIFY(page->findChild<QFrame *>("frame")->isHidden());
        QSignalSpy update(page.get(), SIGNAL(sigShoudUpdateKeyboard(int)));
        QSignalSpy saved(page.get(), SIGNAL(sigCustomKeyInfoSaveSuccessful()));
        page->loadKeyFunction();
        QCOMPARE(saved.count(), 0);
        page->radioOf(2)->click();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(update.count(), 1);
        QCOMPARE(storedValue(f, "30"), QString(kind == "mouse" ? "4:2" : "3:2"));
        QCOMPARE(f.profileText().count("keyCode=\"30\""), 1);
        page->setOnboardMode(0);
        QVERIFY(!page->findChild<QFrame *>("frame")->isHidden());
        page->radioOf(1)->click();
        QCOMPARE(saved.count(), 1);
    }
}

// The sniper radio can be hidden and shown. Clicking it writes nothing in either mode, and only OK
// in mode 0 stores "4:7".
void TestKeyPages::sniperKeyOnMouseOnly()
{
    KeyPageFixture f;
    DMouseKeyPage page;
    prepare(page, f, 16, "Forward_L");
    page.setSniperKeyVisible(0);
    QVERIFY(!page.isSniperKeyVisible());
    page.setSniperKeyVisible(1);
    QVERIFY(page.isSniperKeyVisible());
    page.findChild<QRadioButton *>("radioButton_SniperKey")->click();
    QCOMPARE(storedValue(f, "16"), QString(":"));
    page.setOnboardMode(1);
    page.findChild<QRadioButton *>("radioButton_SniperKey")->click();
    QCOMPARE(storedValue(f, "16"), QString(":"));
    page.setOnboardMode(0);
    page.findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(storedValue(f, "16"), QString("4:7"));
}

// stored is the item seeded before loading, empty for none; written is the "kind:value" read back
// after OK. A stored value with no number is rewritten as 0, and an absent or other-kind item
// falls back to the default 2.
void TestKeyPages::shortcuts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("written");
    QTest::newRow("none, default") << "" << "" << "9:2";
    QTest::newRow("other kind") << "5:-1" << "" << "9:2";
    QTest::newRow("stick") << "" << "radioButton_Paste" << "9:7";
    QTest::newRow("stored 11") << "9:11" << "" << "9:11";
    QTest::newRow("stored 1") << "9:1" << "" << "9:1";
    QTest::newRow("stored no number") << "9:x" << "" << "9:0";
}

void TestKeyPages::shortcuts()
{
    QFETCH(QString, stored);
    QFETCH(QString, radio);
    QFETCH(QString, written);
    KeyPageFixture f;
    if (!stored.isEmpty())
        f.addItem("30", "1", stored.section(':', 0, 0).toUtf8().constData(), stored.section(':', 1).toUtf8().constData());
    DHotKeyPage page;
    prepare(page, f, 30, "1");
    // Radio 5 is checked beforehand, so each row shows whether loading replaces it with the
    // default, the stored value, or nothing.
    page.radioOf(5)->setChecked(true);
    page.loadKeyFunction();
    if (!radio.isEmpty())
        page.findChild<QRadioButton *>(radio)->click();
    const QByteArray before = f.profileText();
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    page.findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(storedValue(f, "30"), written);
    // Stored value 1 leaves no radio checked after loading, so OK must keep the file identical and
    // emit no saved signal, while storedValue still reads the old "9:1".
    if (stored == "9:1") {
        // Nothing checked: nothing written, nothing announced.
        for (QRadioButton *r : page.findChildren<QRadioButton *>())
            QVERIFY(!r->isChecked());
        QCOMPARE(f.profileText(), before);
        QCOMPARE(saved.count(), 0);
    } else {
        QCOMPARE(saved.count(), 1);
    }
}

void TestKeyPages::keyLocks()
{
    KeyPageFixture f;
    DPerformancePage page;
    // Before the store and files are handed over nothing is written.
    page.findChild<QCheckBox *>("checkBox_disableALT_TAB")->click();
    page.setDeviceAndStore(nullptr, &f.xml);
    page.setXmlFiles(f.macroPath, f.profilePath);
    const QByteArray before = f.profileText();
    // Loading the settings must not write to the file.
    page.loadFunctionSetting();
    QCOMPARE(f.profileText(), before);
    QVERIFY(page.findChild<QCheckBox *>("checkBox_disableWindowsKey")->isChecked());
    QVERIFY(!page.findChild<QCheckBox *>("checkBox_disableALT_F4")->isChecked());
    QVERIFY(!page.findChild<QCheckBox *>("checkBox_disableSHIFT_TAB")->isChecked());
    // Unchecking first makes the click check the box and triggers a write.
    page.findChild<QCheckBox *>("checkBox_disableALT_TAB")->setChecked(false);
    page.findChild<QCheckBox *>("checkBox_disableALT_TAB")->click();
    const QByteArray text = f.profileText();
    // The asserts pair feature1 through feature4 with the ALT_TAB, ALT_F4, SHIFT_TAB and
    // Windows-key boxes, and the section must hold exactly one Setting element.
    QVERIFY(text.contains("<function>\n            <Setting feature1=\"1\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n        </function>"));
    QCOMPARE(text.count("<Setting "), 1);

    // A stored "2" shows checked and goes back as "1"; "abc" is off.
    f.xml.SetFunctionSetting(f.profile(), "1", "2", "abc", "0", "1");
    page.loadFunctionSetting();
    QVERIFY(page.findChild<QCheckBox *>("checkBox_disableALT_TAB")->isChecked());
    QVERIFY(!page.findChild<QCheckBox *>("checkBox_disableALT_F4")->isChecked());
    page.findChild<QCheckBox *>("checkBox_disableSHIFT_TAB")->click();
    QVERIFY(f.profileText().contains("<Setting feature1=\"1\" feature2=\"0\" feature3=\"1\" feature4=\"1\" />"));

    // Restore does not write the file here; it only emits sigResetoreCurrentProfile, once per
    // click.
    QSignalSpy reset(&page, SIGNAL(sigResetoreCurrentProfile()));
    page.findChild<QPushButton *>("pushButton_Restore")->click();
    QCOMPARE(reset.count(), 1);
}

// For profile index 2, loading leaves every box unchecked, and clicking one must leave the file
// unchanged.
void TestKeyPages::keyLocksWithoutFunction()
{
    KeyPageFixture f;
    DPerformancePage page;
    page.setDeviceAndStore(nullptr, &f.xml);
    page.setXmlFiles(f.macroPath, f.profilePath);
    page.setProfileIndex(2);
    page.loadFunctionSetting();
    for (QCheckBox *box : page.findChildren<QCheckBox *>())
        QVERIFY(!box->isChecked());
    const QByteArray before = f.profileText();
    page.findChild<QCheckBox *>("checkBox_disableALT_F4")->click();
    QCOMPARE(f.profileText(), before);
}

void TestKeyPages::keyboardPropertiesStartsDetached()
{
    // A recording launcher replaces the real one, so the click records its target instead of
    // starting a program.
    RecordingSettingsToolLauncher recorder;
    SettingsToolLauncher::setInstance(&recorder);
    DPerformancePage page;
    QElapsedTimer timer;
    timer.start();
    page.findChild<QPushButton *>("pushButton_keyboardProperties")->click();
    // The click must return within a second, so the settings tool is not waited on.
    QVERIFY(timer.elapsed() < 1000);
    // The instance is cleared before the checks and before the local recorder goes out of scope.
    SettingsToolLauncher::setInstance(nullptr);
    QCOMPARE(recorder.opened(), QVector<SettingsToolLauncher::Target>({SettingsToolLauncher::KeyboardSettings}));
    // Every candidate is a plain program name with fixed arguments.
    for (auto target : {SettingsToolLauncher::KeyboardSettings, SettingsToolLauncher::MouseSettings}) {
        QVERIFY(!SettingsToolLauncher::candidates(target).isEmpty());
        for (const auto &tool : SettingsToolLauncher::candidates(target))
            QVERIFY(!tool.program.contains('/') && !tool.program.contains(' '));
    }
}

void TestKeyPages::profileSwitch()
{
    KeyPageFixture f;
    // Profiles 10, 1 and 2 are written in that order, with 1 and 2 both named "Same", so the
    // combo's order and its choice between names that look alike are both tested.
    KeyPageFixture::write(f.profilePath, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
        "    <config index=\"10\" name=\"Ten\"><macro /></config>\n"
        "    <config index=\"1\" name=\"Same\"><macro /></config>\n"
        "    <config index=\"2\" name=\"Same\"><macro /></config>\n</Parameters>\n");
    f.addItem("30", "1", "7", "2");
    DChangProfilePage page;
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    auto *combo = page.findChild<QComboBox *>("comboBox_Profile");
    QCOMPARE(combo->count(), 3);
    // The item data reads 1, 2, 10: numeric order, neither file order (10 first) nor string order
    // (1, 10, 2).
    QCOMPARE(combo->itemData(0).toString() + combo->itemData(1).toString() + combo->itemData(2).toString(), QString("1210"));
    QCOMPARE(combo->currentIndex(), 0); // the first of two alike names
    combo->setCurrentIndex(2);
    page.findChild<QPushButton *>("pushButton_OK")->click();
    // Picking combo row 2, whose data is 10, and pressing OK stores kind 7 with value 10 for key
    // 30.
    QCOMPARE(storedValue(f, "30"), QString("7:10"));

    // No profiles: nothing is written.
    KeyPageFixture empty;
    // A file with no config elements gives the combo nothing to pick, so OK must keep the file
    // identical and emit no saved signal.
    KeyPageFixture::write(empty.profilePath, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" />\n");
    DChangProfilePage none;
    prepare(none, empty, 30, "1");
    none.loadKeyFunction();
    const QByteArray before = empty.profileText();
    QSignalSpy saved(&none, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    none.findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(empty.profileText(), before);
    QCOMPARE(saved.count(), 0);
}

// QTEST_MAIN builds the application object that the widget pages need and runs every private slot
// of TestKeyPages.
QTEST_MAIN(TestKeyPages)
#include "tst_keypages.moc"
