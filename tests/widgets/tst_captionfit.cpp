#include "widgets/CaptionElide.h"
#include "widgets/WrapCheckBox.h"
#include "widgets/WrapRadioButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// Captions that meet a room too narrow for them: option buttons take more
// lines, one-line captions are drawn cut short with the whole text in the
// tool tip. In both the widget's text stays whole.
class TestCaptionFit : public QObject
{
    Q_OBJECT
private slots:
    void optionWrapsToItsRoom_data();
    void optionWrapsToItsRoom();
    void optionInAColumnGetsItsLines();
    void oneLineCaptionIsCutWithTip_data();
    void oneLineCaptionIsCutWithTip();
    void ownersTipStays_data();
    void ownersTipStays();
    void captionsShrinkTogether();
    void captionsToldApartKeepTheirOwnWords_data();
    void captionsToldApartKeepTheirOwnWords();
};

namespace {

const QString kCaption = QStringLiteral("Play while assigned key is pressed");

int widestLine(const QString &lines, const QFont &font)
{
    int widest = 0;
    for (const QString &line : lines.split(QLatin1Char('\n')))
        widest = qMax(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

// The option at a width that leaves room for roomText beside the indicator.
template<typename Option>
void checkWrap(const QString &roomText, int minLines, int maxLines)
{
    Option option;
    option.setText(kCaption);
    const QFontMetrics fm(option.font());
    const int room = fm.horizontalAdvance(roomText) + 1;
    const int beside = option.sizeHint().width() - fm.horizontalAdvance(kCaption);
    const int width = beside + room;
    option.resize(width, option.heightForWidth(width));
    const QString shown = option.shownCaption();
    const int lines = shown.count(QLatin1Char('\n')) + 1;
    QVERIFY2(lines >= minLines && lines <= maxLines, qPrintable(shown));
    // The same words in the same order, only the breaks are new.
    QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), kCaption);
    QCOMPARE(option.text(), kCaption);
    QVERIFY2(widestLine(shown, option.font()) <= room, qPrintable(shown));
    // Taller by whole lines; never narrower than its longest word.
    QVERIFY(option.heightForWidth(width) >= lines * fm.height());
    QVERIFY(option.minimumSizeHint().width() + fm.horizontalAdvance(kCaption) - fm.horizontalAdvance(QStringLiteral("assigned"))
            >= option.sizeHint().width());
}

} // namespace

void TestCaptionFit::optionWrapsToItsRoom_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<QString>("room"); // the text whose width is the room
    QTest::addColumn<int>("minLines");
    QTest::addColumn<int>("maxLines");
    for (bool radio : {true, false}) {
        const char *kind = radio ? "radio" : "check box";
        QTest::addRow("%s, wide", kind) << radio << kCaption << 1 << 1;
        QTest::addRow("%s, two lines", kind) << radio << QStringLiteral("Play while assigned key") << 2 << 2;
        QTest::addRow("%s, longest word", kind) << radio << QStringLiteral("assigned") << 4 << 6;
    }
}

void TestCaptionFit::optionWrapsToItsRoom()
{
    QFETCH(bool, radio);
    QFETCH(QString, room);
    QFETCH(int, minLines);
    QFETCH(int, maxLines);
    if (radio)
        checkWrap<WrapRadioButton>(room, minLines, maxLines);
    else
        checkWrap<WrapCheckBox>(room, minLines, maxLines);
}

// A column narrower than the caption gives the option the height of its
// lines, and the options below it move down.
void TestCaptionFit::optionInAColumnGetsItsLines()
{
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *first = new WrapRadioButton(&column);
    first->setText(kCaption);
    auto *second = new WrapRadioButton(&column);
    second->setText(QStringLiteral("Once"));
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch();
    column.setFixedWidth(first->sizeHint().width() / 2);
    column.resize(column.width(), 400);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    QVERIFY(first->shownCaption().contains(QLatin1Char('\n')));
    QVERIFY(first->width() <= column.width());
    QCOMPARE(first->height(), first->heightForWidth(first->width()));
    QVERIFY(second->y() >= first->geometry().bottom());
    QCOMPARE(second->shownCaption(), QStringLiteral("Once"));
}

void TestCaptionFit::oneLineCaptionIsCutWithTip_data()
{
    QTest::addColumn<bool>("label");
    QTest::newRow("label") << true;
    QTest::newRow("push button") << false;
}

void TestCaptionFit::oneLineCaptionIsCutWithTip()
{
    QFETCH(bool, label);
    const QString whole = QStringLiteral("Side Light Effects");
    QWidget bar;
    auto *layout = new QHBoxLayout(&bar);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *captioned = label ? static_cast<QWidget *>(new QLabel(whole, &bar))
                               : static_cast<QWidget *>(new QPushButton(whole, &bar));
    captioned->setMinimumWidth(10);
    layout->addWidget(captioned);
    CaptionElide *elide = CaptionElide::attach(captioned);
    QVERIFY(elide);
    QCOMPARE(CaptionElide::attach(captioned), elide);
    const int wholeWidth = captioned->sizeHint().width();
    bar.setFixedWidth(wholeWidth / 2);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    auto text = [&] { return label ? static_cast<QLabel *>(captioned)->text() : static_cast<QPushButton *>(captioned)->text(); };
    QTRY_VERIFY(elide->shownCaption().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(captioned->font()).horizontalAdvance(elide->shownCaption()) <= captioned->width());
    QCOMPARE(text(), whole);
    QCOMPARE(captioned->toolTip(), whole);
    // The widget still asks for the room of its whole caption.
    QCOMPARE(captioned->sizeHint().width(), wholeWidth);

    // A new text is taken up at the next paint.
    const QString other = QStringLiteral("Keyboard Light Effects");
    if (label)
        static_cast<QLabel *>(captioned)->setText(other);
    else
        static_cast<QPushButton *>(captioned)->setText(other);
    QTRY_COMPARE(captioned->toolTip(), other);

    // Given the room, the caption shows whole and its tool tip goes.
    bar.setFixedWidth(captioned->sizeHint().width() + 20);
    QTRY_COMPARE(elide->shownCaption(), other);
    QTRY_VERIFY(captioned->toolTip().isEmpty());
}

void TestCaptionFit::ownersTipStays_data()
{
    const QString whole = QStringLiteral("Side Light Effects");
    QTest::addColumn<QString>("tipBefore"); // the owner's tip as the caption is cut; none when empty
    QTest::addColumn<QString>("tipWhileCut");
    QTest::addColumn<QString>("tipAfter"); // the owner's tip with the caption that fits
    QTest::newRow("tip before the cut") << whole << whole << QStringLiteral("F");
    QTest::newRow("no tip before the cut") << QString() << whole << QStringLiteral("F");
    QTest::newRow("no tip before the cut, the owner's after it the same") << QString() << whole << whole;
    // A mouse button's whole assignment under a caption it shortened itself.
    const QString more = QStringLiteral("Side Light Effects: Breathing, Slow");
    QTest::newRow("more than the caption before the cut") << more << more << QStringLiteral("F");
}

// A button whose owner keeps its own tip (a mouse button's assignment):
// the cut leaves it in place, and once a cut caption is replaced by one
// that fits, the owner's new tip stays. It was cleared at the next paint
// where it read as the one the cut had put in, and replaced by the
// caption where it held more.
void TestCaptionFit::ownersTipStays()
{
    QFETCH(QString, tipBefore);
    QFETCH(QString, tipWhileCut);
    QFETCH(QString, tipAfter);
    const QString whole = QStringLiteral("Side Light Effects");
    QWidget bar;
    auto *layout = new QHBoxLayout(&bar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(whole, &bar);
    if (!tipBefore.isEmpty())
        button->setToolTip(tipBefore);
    button->setMinimumWidth(10);
    layout->addWidget(button);
    CaptionElide *elide = CaptionElide::attach(button);
    bar.setFixedWidth(button->sizeHint().width() / 2);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QTRY_VERIFY(elide->shownCaption().endsWith(QChar(0x2026)));
    QCOMPARE(button->toolTip(), tipWhileCut);

    const QString fits = QStringLiteral("F");
    button->setText(fits);
    button->setToolTip(tipAfter);
    QTRY_COMPARE(elide->shownCaption(), fits);
    button->repaint();
    QCOMPARE(button->toolTip(), tipAfter);
}

// Captions of one row drawn smaller together: the one with room to spare
// takes the size of the one that needs to shrink, and goes back to its own
// with the other once the row has room.
void TestCaptionFit::captionsShrinkTogether()
{
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *roomy = new QLabel(QStringLiteral("Name:"), &row);
    auto *tight = new QLabel(QStringLiteral("Current version:"), &row);
    for (QLabel *label : {roomy, tight}) {
        label->setFixedWidth(QFontMetrics(label->font()).horizontalAdvance(tight->text()) * 9 / 10);
        layout->addWidget(label);
    }
    CaptionElide::shrinkTogether({roomy, tight});
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    auto *roomyElide = roomy->findChild<CaptionElide *>();
    auto *tightElide = tight->findChild<CaptionElide *>();
    QVERIFY(roomyElide && tightElide);
    QVERIFY(tightElide->shownScale() < 1);
    QCOMPARE(roomyElide->shownScale(), tightElide->shownScale());
    QCOMPARE(roomyElide->shownCaption(), roomy->text());

    // One with no room even at the smallest size is cut at full size, the
    // whole caption in its tip, and does not pull the others down.
    auto *cramped = new QLabel(QStringLiteral("Firmware version on the device:"), &row);
    cramped->setFixedWidth(QFontMetrics(cramped->font()).horizontalAdvance(QStringLiteral("Firm")));
    layout->addWidget(cramped);
    CaptionElide::shrinkTogether({roomy, tight, cramped});
    auto *crampedElide = cramped->findChild<CaptionElide *>();
    QVERIFY(crampedElide);
    QTRY_COMPARE(crampedElide->shownScale(), 1.0);
    QVERIFY(crampedElide->shownCaption() != cramped->text());
    QTRY_COMPARE(cramped->toolTip(), cramped->text());
    QCOMPARE(roomyElide->shownScale(), tightElide->shownScale());
    QVERIFY(tightElide->shownScale() < 1);

    tight->setFixedWidth(tight->sizeHint().width());
    QTRY_COMPARE(tightElide->shownScale(), 1.0);
    QCOMPARE(roomyElide->shownScale(), 1.0);
}

void TestCaptionFit::captionsToldApartKeepTheirOwnWords_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("room"); // the text that just fits each caption's room
    QTest::addColumn<QString>("firstOwn");
    QTest::addColumn<QString>("secondOwn");
    QTest::newRow("shared word first") << "Capa predeterminada" << "Capa FN1" << "predeterminada"
                                       << "predeterminada" << "FN1";
    QTest::newRow("shared word first, own words cut too")
        << "Capa predeterminada" << "Capa FN1" << "FN1" << "predeterminada" << "FN1";
    QTest::newRow("shared word last") << "Default layer" << "FN1 layer" << "Default" << "Default" << "FN1";
    QTest::newRow("shared word in another case and place") << "Основной слой" << "Слой FN1" << "Основной"
                                                           << "Основной" << "FN1";
    QTest::newRow("shared word with an article joined to it")
        << "الطبقة الافتراضية" << "طبقة FN1" << "الافتراضية" << "الافتراضية" << "FN1";
    QTest::newRow("no spaces, shared end") << "デフォルトレイヤー" << "FN1レイヤー" << "デフォルト" << "デフォルト" << "FN1";
    QTest::newRow("no spaces, shared end of one character") << "默认层" << "FN1层" << "默认" << "默认" << "FN1";
    QTest::newRow("nothing shared") << "Keyboard light" << "Side glow" << "Keyboard" << "Keyboard light"
                                    << "Side glow";
    QTest::newRow("all of one shared") << "Layer" << "Layer FN1" << "FN1" << "Layer" << "FN1";
}

// Tabs whose names share a word, cut short in a narrow row: each drops
// what it shares with the other first, then cuts what is its own at its
// end; the whole name goes into the tip. Cut at their ends as any caption,
// "Capa predeterminada" and "Capa FN1" read "Capa pre…" and "Capa F…".
void TestCaptionFit::captionsToldApartKeepTheirOwnWords()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, room);
    QFETCH(QString, firstOwn);
    QFETCH(QString, secondOwn);
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    QList<QWidget *> tabs;
    for (const QString &name : {first, second}) {
        auto *tab = new QLabel(name, &row);
        tab->setFixedWidth(QFontMetrics(tab->font()).horizontalAdvance(room) + 1);
        layout->addWidget(tab);
        tabs << tab;
    }
    CaptionElide::tellApart(tabs);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const QStringList own{firstOwn, secondOwn};
    for (int n = 0; n < 2; ++n) {
        auto *tab = static_cast<QLabel *>(tabs.at(n));
        auto *elide = tab->findChild<CaptionElide *>();
        QVERIFY(elide);
        const QFontMetrics fm(tab->font());
        // Each row gives less room than the first name needs: it is shortened.
        const bool whole = n > 0 && fm.horizontalAdvance(tab->text()) <= tab->width();
        QString expected = own.at(n);
        if (whole)
            expected = tab->text();
        else if (fm.horizontalAdvance(expected) > tab->width())
            expected = fm.elidedText(expected, Qt::ElideRight, tab->width());
        QCOMPARE(elide->shownCaption(), expected);
        QTRY_COMPARE(tab->toolTip(), whole ? QString() : tab->text());
    }
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
