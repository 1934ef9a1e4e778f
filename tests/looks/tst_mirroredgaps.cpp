#include "app/QtLinguist.h"
#include "config/DDataManager.h"
#include "config/themeColorInfo.h"
#include "drawnInk.h"
#include "pageTour.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"

#include <QComboBox>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Right to left, what stands beside what keeps the gaps and the lines it has
// left to right, mirrored. Measured in the drawn pixels of the window, left
// to right and then right to left, in a window made in the language or one
// that the language turned while it was shown.
class TestMirroredGaps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void assignedKeyRowsMirror_data();
    void assignedKeyRowsMirror();
    void comboTextsKeepOffTheirBorders_data();
    void comboTextsKeepOffTheirBorders();

private:
    // The window left to right, handed to look, then right to left: a new
    // window in Arabic, or the same one turned by loading Arabic.
    static void inBothDirections(bool turnedWhileShown, const std::function<void(PageTour &, int turn)> &look);
    QTemporaryDir m_home;
};

void TestMirroredGaps::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

namespace {

void useTheme(int theme)
{
    PageTour::useTheme(theme);
}

void themesByWhen()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("turnedWhileShown");
    for (int theme : {0, 1}) {
        const char *name = theme == 0 ? "Black" : "Light";
        QTest::addRow("%s, made in the language", name) << theme << false;
        QTest::addRow("%s, turned while shown", name) << theme << true;
    }
}

// Ink columns of a text drawn in area (in the image's coordinates): the
// gap from the line at one end, counted in blank columns.
int gapAfter(int line, const QPair<int, int> &ink) { return ink.first - line - 1; }
int gapBefore(int line, const QPair<int, int> &ink) { return line - ink.second - 1; }

// How one row of the assigned-keys list is drawn: the blank columns between
// the key's frame and the function's text, and between the frame's outer
// line and the key's caption; whether the row has a line at its outer end
// and none doubling the key frame's; how far the list's first row stands
// from the list's leading edge.
struct RowLooks
{
    int functionGap = -1;
    int captionGap = -1;
    bool outerLine = false;
    bool innerLine = false;
    int leadingMargin = -1;
    QString seen;
};

RowLooks rowLooks(QWidget *window, DCustomEventListItem *row, const QColor &rowLine)
{
    RowLooks looks;
    auto *key = row->findChild<QWidget *>(QStringLiteral("frame_Left"));
    auto *function = row->findChild<QWidget *>(QStringLiteral("frame_Right"));
    if (!key || !function)
        return looks;
    const bool rtl = row->isRightToLeft();
    const QImage drawn = window->grab(QRect(row->mapTo(window, QPoint()), row->size())).toImage();
    // Inside the lines above and below, and beside, the frames.
    const QRect keyFrame = key->geometry();
    const QRect functionFrame = function->geometry();
    const QPair<int, int> functionInk = inkColumns(drawn, functionFrame.adjusted(1, 2, -1, -2));
    const QPair<int, int> captionInk = inkColumns(drawn, keyFrame.adjusted(1, 2, -1, -2));
    looks.functionGap = rtl ? gapBefore(keyFrame.left(), functionInk) : gapAfter(keyFrame.right(), functionInk);
    looks.captionGap = rtl ? gapBefore(keyFrame.right(), captionInk) : gapAfter(keyFrame.left(), captionInk);
    const int y = functionFrame.center().y();
    const int outer = rtl ? functionFrame.left() : functionFrame.right();
    const int inner = rtl ? functionFrame.right() : functionFrame.left();
    looks.outerLine = drawn.pixelColor(outer, y) == rowLine;
    looks.innerLine = drawn.pixelColor(inner, y) == rowLine;
    const QWidget *list = row->parentWidget();
    looks.leadingMargin = rtl ? list->width() - row->geometry().right() - 1 : row->x();
    looks.seen = QString("function text at %1..%2 beside the key frame at %3..%4: %5 px; caption %6 px from the "
                         "frame's line; outer line %7, inner line %8; %9 px from the list's leading edge")
                     .arg(functionInk.first).arg(functionInk.second).arg(keyFrame.left()).arg(keyFrame.right())
                     .arg(looks.functionGap).arg(looks.captionGap)
                     .arg(looks.outerLine ? "drawn" : "missing", looks.innerLine ? "drawn" : "none")
                     .arg(looks.leadingMargin);
    return looks;
}

// Blank columns between a closed box's border and its text, on the side
// the text starts from; -1 where no text is drawn.
int comboTextGap(QWidget *window, QComboBox *combo)
{
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.currentText = combo->currentText();
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
    const QImage drawn = window->grab(QRect(combo->mapTo(window, QPoint()), combo->size())).toImage();
    const int right = combo->width() - 1;
    const int bottom = combo->height() - 3;
    // Between the border and the arrow: the text alone.
    const bool rtl = combo->isRightToLeft();
    const QRect text = rtl ? QRect(QPoint(arrow.right() + 1, 2), QPoint(right - 1, bottom))
                           : QRect(QPoint(1, 2), QPoint(arrow.left() - 1, bottom));
    const QPair<int, int> ink = inkColumns(drawn, text);
    if (ink.first < 0)
        return -1;
    return rtl ? gapBefore(right, ink) : gapAfter(0, ink);
}

} // namespace

void TestMirroredGaps::inBothDirections(bool turnedWhileShown,
                                        const std::function<void(PageTour &, int turn)> &look)
{
    QtLinguist linguist;
    std::unique_ptr<PageTour> tour;
    for (int turn = 0; turn < 2; ++turn) {
        const int language = turn == 0 ? QtLinguist::English : QtLinguist::Arabic;
        if (turn == 1 && turnedWhileShown) {
            QVERIFY(linguist.loadLanguage(language));
            PageTour::settle();
        } else {
            tour.reset();
            QVERIFY(linguist.loadLanguage(language));
            tour = std::make_unique<PageTour>();
            QVERIFY(tour->start());
        }
        QCOMPARE(tour->window->isRightToLeft(), turn == 1);
        look(*tour, turn);
        if (QTest::currentTestFailed())
            break;
    }
    tour.reset();
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
}

void TestMirroredGaps::assignedKeyRowsMirror_data()
{
    themesByWhen();
}

// A row of the assigned-keys list right to left: the key's frame at the
// right, its caption against the row's outer edge, the function's text as
// far from the key's frame as left to right, the row's line at its outer
// end (the left) and none beside the key frame's own. Right to left the
// text stood on the key frame's line, a second line beside that one and
// none at the row's end; the rows started on the list's edge.
void TestMirroredGaps::assignedKeyRowsMirror()
{
    QFETCH(int, theme);
    QFETCH(bool, turnedWhileShown);
    useTheme(theme);
    const QColor rowLine = themeColorInfo::colourOf(DDataManager::getInstance()->getThemeColor().TextDefaultColor);
    RowLooks looks[2];
    inBothDirections(turnedWhileShown, [&](PageTour &tour, int turn) {
        if (turn == 0 || !turnedWhileShown) {
            QVERIFY(tour.click(QStringLiteral("pushButton_Device")));
            QVERIFY(tour.selectDevice(0));
            QVERIFY(tour.click(QStringLiteral("pushButton_Custom")));
            QVERIFY(tour.assignKey(7, QStringLiteral("D"), QStringLiteral("toolButton_Disable")));
            QVERIFY(tour.click(QStringLiteral("pushButton_CustomList")));
        }
        DCustomEventListItem *row = nullptr;
        for (DCustomEventListItem *shown : tour.window->findChildren<DCustomEventListItem *>()) {
            if (shown->isVisible() && shown->getKeyCharacter() == QLatin1String("D"))
                row = shown;
        }
        QVERIFY(row);
        looks[turn] = rowLooks(tour.window.get(), row, rowLine);
    });
    if (QTest::currentTestFailed())
        return;
    const QString both = QString("left to right: %1\nright to left: %2").arg(looks[0].seen, looks[1].seen);
    for (const RowLooks &drawn : looks) {
        QVERIFY2(drawn.functionGap >= 3 && drawn.captionGap >= 1, qPrintable(both));
        QVERIFY2(drawn.outerLine && !drawn.innerLine, qPrintable(both));
    }
    // The letters' own sides differ from language to language by a pixel or two.
    QVERIFY2(qAbs(looks[1].functionGap - looks[0].functionGap) <= 2, qPrintable(both));
    QVERIFY2(qAbs(looks[1].captionGap - looks[0].captionGap) <= 2, qPrintable(both));
    QVERIFY2(looks[1].leadingMargin == looks[0].leadingMargin, qPrintable(both));
}

void TestMirroredGaps::comboTextsKeepOffTheirBorders_data()
{
    themesByWhen();
}

// Every drop-down the pages show keeps its text off the border it starts
// from, right to left as far as left to right. The sheets' paddings are
// not mirrored: right to left the texts stood on the right border.
void TestMirroredGaps::comboTextsKeepOffTheirBorders()
{
    QFETCH(int, theme);
    QFETCH(bool, turnedWhileShown);
    useTheme(theme);
    QHash<QString, int> gaps[2];
    inBothDirections(turnedWhileShown, [&](PageTour &tour, int turn) {
        tour.walk([&](const QString &, QWidget *shown) {
            for (QComboBox *combo : shown->findChildren<QComboBox *>()) {
                if (!combo->isVisible() || gaps[turn].contains(combo->objectName()))
                    continue;
                // A box with nothing to show shows a name of a few letters.
                const bool empty = combo->count() == 0;
                if (empty)
                    combo->addItem(QStringLiteral("Ab1"));
                PageTour::settle();
                gaps[turn].insert(combo->objectName(), comboTextGap(shown->window(), combo));
                if (empty)
                    combo->removeItem(0);
            }
        });
    });
    if (QTest::currentTestFailed())
        return;
    QStringList faults;
    for (const char *name : {"comboBox_Language", "comboBox_Theme", "comboBox_Macro", "comboBox_Profile",
                             "comboBox_OnboardProfile"}) {
        const int ltr = gaps[0].value(QLatin1String(name), -1);
        const int rtl = gaps[1].value(QLatin1String(name), -1);
        if (ltr < 3 || rtl < 3 || qAbs(rtl - ltr) > 2)
            faults << QString("%1: %2 px left to right, %3 px right to left").arg(QLatin1String(name)).arg(ltr).arg(rtl);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestMirroredGaps)
#include "tst_mirroredgaps.moc"
