#include "widgets/CustomButton.h"

#include <QButtonGroup>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage renderButton(CustomButton *b)
{
    QImage image(b->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    b->render(&image);
    return image;
}

// The bounding box of the pixels of one colour.
QRect areaOf(const QImage &image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

const QRgb iconDef = qRgb(0, 200, 0);
const QRgb iconSel = qRgb(0, 0, 230);

} // namespace

class TestCustomButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaults();
    void selectedIconPath_data();
    void selectedIconPath();
    void iconPlacement_data();
    void iconPlacement();
    void backgrounds();
    void longCaptionIsElidedWithTip_data();
    void longCaptionIsElidedWithTip();
    void captionColours();
    void checkedAndPressedLookUnchanged();
    void shippedIconsExist_data();
    void shippedIconsExist();

private:
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/custombutton-XXXXXX")};
    QString defPath;
};

void TestCustomButton::initTestCase()
{
    QVERIFY(dir.isValid());
    // The selected twin is found from the first "." of the path: named from
    // the working folder, the icon's path has no "." before its own, in
    // whatever folder the temporary files are (a TMPDIR from mktemp holds
    // one).
    QVERIFY(QDir::setCurrent(dir.path()));
    QImage def(40, 40, QImage::Format_RGB32);
    def.fill(iconDef);
    QImage sel(40, 40, QImage::Format_RGB32);
    sel.fill(iconSel);
    defPath = QStringLiteral("testDef.png");
    QVERIFY(def.save(defPath));
    QVERIFY(sel.save(QStringLiteral("testSel.png")));
}

void TestCustomButton::defaults()
{
    CustomButton b;
    QCOMPARE(b.getIconPath(), QStringLiteral(":/images/device/defaultDef.png"));
    QCOMPARE(b.getCaption(), QString());
    QCOMPARE(b.focusPolicy(), Qt::NoFocus);
    QVERIFY(!b.isSelected());
    QVERIFY(!b.isHovered());
    b.setIds(3, 17);
    QCOMPARE(b.getFirstId(), 3);
    QCOMPARE(b.getSecondId(), 17);
}

void TestCustomButton::selectedIconPath_data()
{
    QTest::addColumn<QString>("def");
    QTest::addColumn<QString>("sel");

    QTest::newRow("resource") << ":/images/deviceLed/WaveDef.png" << ":/images/deviceLed/WaveSel.png";
    QTest::newRow("first dot decides") << ":/a/xDef.png.bak" << ":/a/xSel.png.bak";
    QTest::newRow("any three characters") << "iconXYZ.png" << "iconSel.png";
    QTest::newRow("no dot") << "iconDef" << "iconDef";
    QTest::newRow("dot too early") << "ab.png" << "ab.png";
    QTest::newRow("dot at three") << "abc.png" << "Sel.png";
    QTest::newRow("empty") << "" << "";
}

void TestCustomButton::selectedIconPath()
{
    QFETCH(QString, def);
    QFETCH(QString, sel);
    QCOMPARE(CustomButton::selectedIconPath(def), sel);
}

void TestCustomButton::iconPlacement_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QRect>("area");

    QTest::newRow("selected: Sel at 16x16") << true << iconSel << QRect(15, 11, 16, 16);
    QTest::newRow("normal: Def at 15x15") << false << iconDef << QRect(15, 11, 15, 15);
}

void TestCustomButton::iconPlacement()
{
    QFETCH(bool, selected);
    QFETCH(QRgb, colour);
    QFETCH(QRect, area);

    CustomButton b;
    b.resize(200, 60);
    b.setIconAndText(defPath, QString());
    b.setSelected(selected);
    const QImage image = renderButton(&b);
    QCOMPARE(areaOf(image, colour), area);
    QCOMPARE(areaOf(image, colour == iconSel ? iconDef : iconSel), QRect());
}

void TestCustomButton::backgrounds()
{
    CustomButton b;
    b.resize(200, 60);
    b.setIconAndText(defPath, QString());
    auto background = [&] { return QColor(renderButton(&b).pixel(5, 50)); };

    QCOMPARE(background(), QColor(35, 35, 35));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&b, &enter);
    QVERIFY(b.isHovered());
    QCOMPARE(background(), QColor(40, 40, 40));

    // Selected while hovered: selected look, hover cleared.
    b.setSelected(true);
    QVERIFY(!b.isHovered());
    QCOMPARE(background(), QColor(25, 25, 25));
    // Leaving and entering change nothing while selected.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &leave);
    QApplication::sendEvent(&b, &enter);
    QVERIFY(!b.isHovered());

    // Unselected with the mouse still on it: normal until it comes back.
    b.setSelected(false);
    QCOMPARE(background(), QColor(35, 35, 35));
    QApplication::sendEvent(&b, &leave);
    QApplication::sendEvent(&b, &enter);
    QCOMPARE(background(), QColor(40, 40, 40));

    b.setButtonColors(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), Qt::white, Qt::red,
                      QStringLiteral("Sans"));
    QCOMPARE(background(), QColor(4, 5, 6));
    b.setSelected(true);
    QCOMPARE(background(), QColor(1, 2, 3));
}

// A caption runs from beside the icon to near the button's far edge; one
// longer than that is cut short with "…" and the whole caption goes into
// the tool tip, which a caption that fits leaves alone. Right to left, icon
// and caption change sides.
void TestCustomButton::longCaptionIsElidedWithTip_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestCustomButton::longCaptionIsElidedWithTip()
{
    QFETCH(Qt::LayoutDirection, direction);
    CustomButton b;
    b.setLayoutDirection(direction);
    b.resize(200, 35);
    b.setButtonColors(QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(255, 255, 255),
                      QColor(255, 0, 0), QStringLiteral("Sans"));
    const QString longCaption(60, QLatin1Char('W'));
    b.setIconAndText(defPath, longCaption);
    // The room: 48 px from the near edge to 10 px before the far one.
    const int roomStart = 48;
    const int roomEnd = 200 - 10;
    const auto mirrored = [&](int x0, int x1) {
        return direction == Qt::LeftToRight ? qMakePair(x0, x1) : qMakePair(200 - x1, 200 - x0);
    };
    const QImage image = renderButton(&b);
    auto inkIn = [&](QPair<int, int> xs, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = xs.first; x < xs.second; ++x)
                if (qRed(image.pixel(x, y)) > 100 && qBlue(image.pixel(x, y)) > 100)
                    return true;
        return false;
    };
    QVERIFY(b.shownCaption().endsWith(QChar(0x2026)));
    QCOMPARE(b.toolTip(), longCaption);
    QVERIFY(QFontMetrics(b.captionFont()).horizontalAdvance(b.shownCaption()) <= roomEnd - roomStart);
    // Ink from the caption's start up to near its end, none beyond its room.
    QVERIFY(inkIn(mirrored(roomStart, roomStart + 8), 10, 30));
    QVERIFY(inkIn(mirrored(roomEnd - 30, roomEnd), 10, 30));
    QVERIFY(!inkIn(mirrored(roomEnd, 200), 0, 35));
    // One line only: nothing wraps below it.
    QVERIFY(!inkIn(mirrored(roomStart, roomEnd), 10 + QFontMetrics(b.captionFont()).height(), 35));
    // The icon keeps its side at the caption's start.
    QCOMPARE(areaOf(image, iconDef), QRect(direction == Qt::LeftToRight ? 15 : 200 - 15 - 15, 11, 15, 15));

    // A caption that fits is drawn whole, without a tool tip.
    b.setIconAndText(defPath, QStringLiteral("Wide"));
    QCOMPARE(b.shownCaption(), QStringLiteral("Wide"));
    QVERIFY(b.toolTip().isEmpty());
}

void TestCustomButton::captionColours()
{
    CustomButton b;
    b.resize(300, 60);
    b.setButtonColors(QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 255, 0),
                      QColor(255, 0, 0), QStringLiteral("Sans"));
    b.setIconAndText(defPath, QStringLiteral("MMMM"));
    auto hasColour = [&](QRgb c) { return !areaOf(renderButton(&b), c).isNull(); };
    QVERIFY(hasColour(qRgb(0, 255, 0)));
    QVERIFY(!hasColour(qRgb(255, 0, 0)));
    b.setSelected(true);
    QVERIFY(hasColour(qRgb(255, 0, 0)));
    QVERIFY(!hasColour(qRgb(0, 255, 0)));
}

void TestCustomButton::checkedAndPressedLookUnchanged()
{
    CustomButton b;
    b.resize(200, 60);
    b.setIconAndText(defPath, QStringLiteral("Wave"));
    b.setCheckable(true);
    QButtonGroup group;
    group.addButton(&b, 4);
    const QImage before = renderButton(&b);
    b.setChecked(true);
    QCOMPARE(renderButton(&b), before);
    b.setDown(true);
    QCOMPARE(renderButton(&b), before);
    QSignalSpy clicked(&b, &QAbstractButton::clicked);
    b.setDown(false);
    b.click();
    QCOMPARE(clicked.count(), 1);
}

void TestCustomButton::shippedIconsExist_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("default") << ":/images/device/defaultDef.png";
    QTest::newRow("wave") << ":/images/deviceLed/WaveDef.png";
}

void TestCustomButton::shippedIconsExist()
{
    QFETCH(QString, path);
    QVERIFY(!QPixmap(path).isNull());
    QVERIFY(!QPixmap(CustomButton::selectedIconPath(path)).isNull());
}

QTEST_MAIN(TestCustomButton)
#include "tst_custombutton.moc"
