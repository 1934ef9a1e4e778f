#include "ui/mainwidget/devicePage/capRepaintBatch.h"
#include "ui/mainwidget/devicePage/keyCapCaption.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPictureFrame.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"
#include "wcagContrast.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const QColor backdrop(40, 70, 110);

// Counts the paint events a widget receives.
class paintCounter : public QObject
{
public:
    int count = 0;
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
    void reset()
    {
        count = 0;
        painted = QRegion();
    }
};

// What the widget paints over the backdrop, without its own background.
QImage rendered(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(backdrop);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The lit cap drawn straight, stroke over fill, as it was drawn before the
// pictures were tinted.
QImage drawnCap(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(backdrop);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(1, 1, width - 2, height - 2), color);
    painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, width, height), 6, 6, Qt::AbsoluteSize);
    return image;
}

QImage drawnGlow(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(backdrop);
    QPainter painter(&image);
    QLinearGradient gradient = width > height ? QLinearGradient(0, 0, width, 0) : QLinearGradient(0, 0, 0, height);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, color);
    gradient.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(0, 0, width, height), gradient);
    return image;
}

// The largest difference of any channel of any pixel.
int difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

// What the window shows on screen (its backing store), not a fresh render.
QImage onScreen(QWidget *window, const QRect &area)
{
    return window->windowHandle()->screen()->grabWindow(window->winId()).toImage().copy(area);
}

keyboardButCustom *lightCap(QWidget *parent, int width, int height)
{
    auto *cap = new keyboardButCustom(parent);
    cap->setSize(width, height);
    cap->setKeyView(false);
    cap->setLightColorEnabled(true);
    return cap;
}

// A window of the given size filled with the backdrop colour.
void fillWithBackdrop(QWidget *window, const QSize &size)
{
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, backdrop);
    window->setPalette(palette);
    window->resize(size);
}

// The pixels the caption of a key of that size covers, where the keyboard
// picture prints it.
QVector<QPoint> captionPixels(const QSize &size, const QString &caption)
{
    QImage strokes(size, QImage::Format_ARGB32_Premultiplied);
    strokes.fill(Qt::transparent);
    QPainter painter(&strokes);
    keyCapCaption::draw(&painter, QRectF(QPointF(), QSizeF(size)), caption, Qt::white);
    painter.end();
    QVector<QPoint> pixels;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(strokes.pixel(x, y)))
                pixels << QPoint(x, y);
    return pixels;
}

} // namespace

class tst_capspaint : public QObject
{
    Q_OBJECT
private slots:
    void litCapLooksAsDrawn_data();
    void litCapLooksAsDrawn();
    void capPictureFollowsColourAndSize();
    void sideGlowLooksAsDrawn_data();
    void sideGlowLooksAsDrawn();
    void takeLightColorTellsAChange();
    void frameRepaintsChangedCaps_data();
    void frameRepaintsChangedCaps();
    void pictureFramePaintsLitCapsOnly();
    void keptCapsLookAsPaintedByThemselves_data();
    void keptCapsLookAsPaintedByThemselves();
    void sideSegmentsPaintedBeneath();
    void capsAddedAndRemovedOverPicture();
    void litCaptionStandsOutOfItsLight_data();
    void litCaptionStandsOutOfItsLight();
};

void tst_capspaint::litCapLooksAsDrawn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    QTest::newRow("opaque red") << QSize(34, 38) << QColor(255, 0, 0, 255);
    QTest::newRow("trail alpha 180") << QSize(34, 38) << QColor(20, 200, 90, 180);
    QTest::newRow("faint wide") << QSize(73, 38) << QColor(250, 250, 10, 37);
    QTest::newRow("white tall") << QSize(34, 80) << QColor(255, 255, 255, 200);
    QTest::newRow("invisible") << QSize(34, 38) << QColor(255, 0, 0, 0);
    QTest::newRow("black") << QSize(40, 38) << QColor(0, 0, 0, 255);
}

void tst_capspaint::litCapLooksAsDrawn()
{
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    QWidget parent;
    keyboardButCustom *cap = lightCap(&parent, size.width(), size.height());
    cap->setLightColor(color);
    const int worst = difference(rendered(cap), drawnCap(size.width(), size.height(), color));
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
}

void tst_capspaint::capPictureFollowsColourAndSize()
{
    QWidget parent;
    keyboardButCustom *cap = lightCap(&parent, 34, 38);
    const QColor red(255, 0, 0, 180);
    const QColor blue(0, 0, 255, 180);
    cap->setLightColor(red);
    const QImage first = rendered(cap);
    cap->setLightColor(blue);
    QVERIFY(difference(rendered(cap), drawnCap(34, 38, blue)) <= 2);
    cap->setLightColor(red);
    QCOMPARE(rendered(cap), first);
    // A cap given a new size after it was painted is drawn in its new shape.
    cap->setSize(58, 38);
    QVERIFY(difference(rendered(cap), drawnCap(58, 38, red)) <= 2);
    // Outside the light view the cap is not painted in its light colour.
    cap->setKeyView(true);
    QCOMPARE(rendered(cap).pixel(17, 19), backdrop.rgb());
}

void tst_capspaint::sideGlowLooksAsDrawn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    QTest::newRow("across, opaque") << QSize(40, 6) << QColor(255, 128, 0, 255);
    QTest::newRow("across, half") << QSize(33, 5) << QColor(0, 200, 255, 128);
    QTest::newRow("down, faint") << QSize(6, 50) << QColor(200, 0, 200, 60);
}

void tst_capspaint::sideGlowLooksAsDrawn()
{
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    QWidget parent;
    auto *segment = new sideLightButtonCustom(&parent);
    segment->setSize(size.width(), size.height());
    segment->setColor(QColor(1, 2, 3));
    rendered(segment); // a picture of another colour made first
    segment->setColor(color);
    const int worst = difference(rendered(segment), drawnGlow(size.width(), size.height(), color));
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
}

void tst_capspaint::takeLightColorTellsAChange()
{
    QWidget parent;
    keyboardButCustom *cap = lightCap(&parent, 34, 38);
    QVERIFY(cap->takeLightColor(QColor(1, 2, 3)));
    QCOMPARE(cap->getLightColor(), QColor(1, 2, 3));
    QVERIFY(!cap->takeLightColor(QColor(1, 2, 3)));
    QVERIFY(cap->takeLightColor(QColor(1, 2, 3, 180)));
    // A cap not showing light colours keeps the one it has.
    cap->setLightColorEnabled(false);
    QVERIFY(!cap->takeLightColor(QColor(9, 9, 9)));
    QCOMPARE(cap->getLightColor(), QColor(1, 2, 3, 180));

    sideLightButtonCustom segment;
    QVERIFY(segment.takeColor(QColor(5, 5, 5)));
    QVERIFY(!segment.takeColor(QColor(5, 5, 5)));
    QCOMPARE(segment.getColor(), QColor(5, 5, 5));
}

void tst_capspaint::frameRepaintsChangedCaps_data()
{
    // Caps in a grid of 3 rows of 10, 40 px apart; the changed ones listed
    // as row * 10 + column. The far cap lies outside their area. Over the
    // picture, the caps lie on the keyboard's opaque picture frame, which Qt
    // leaves out of a repaint of their parent.
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<int>("far");
    QTest::addColumn<bool>("overPicture");
    const QList<int> block{0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23};
    QTest::newRow("one cap") << QList<int>{12} << 13 << false;
    QTest::newRow("a few apart, one by one") << QList<int>{0, 9, 29} << 15 << false;
    QTest::newRow("a block, in one go") << block << 9 << false;
    QTest::newRow("one cap over the picture") << QList<int>{12} << 13 << true;
    QTest::newRow("a few apart over the picture") << QList<int>{0, 9, 29} << 15 << true;
    QTest::newRow("a block over the picture") << block << 9 << true;
    QTest::newRow("a row over the picture") << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19} << 0 << true;
}

void tst_capspaint::frameRepaintsChangedCaps()
{
    QFETCH(QList<int>, changed);
    QFETCH(int, far);
    QFETCH(bool, overPicture);
    QWidget window;
    fillWithBackdrop(&window, QSize(420, 140));
    keyboardPictureFrame *frame = nullptr;
    paintCounter framePaints;
    if (overPicture) {
        frame = new keyboardPictureFrame(&window);
        frame->setGeometry(5, 5, 410, 130);
        frame->installEventFilter(&framePaints);
    }
    std::vector<keyboardButCustom *> caps;
    std::vector<std::unique_ptr<paintCounter>> counters;
    for (int i = 0; i < 30; ++i) {
        keyboardButCustom *cap = lightCap(&window, 34, 38);
        cap->move(10 + (i % 10) * 40, 10 + (i / 10) * 40);
        cap->setLightColor(QColor(0, 0, 80));
        counters.emplace_back(new paintCounter);
        cap->installEventFilter(counters.back().get());
        caps.push_back(cap);
    }
    // Over the picture the frame paints the caps' light, not the caps.
    const auto repainted = [&](int i) {
        if (!frame)
            return counters[i]->count > 0;
        return counters[i]->count == 0 && caps[i]->paintedByFrame()
               && framePaints.painted.intersects(caps[i]->geometry().translated(-frame->pos()));
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(repainted(0));
    QTest::qWait(50);
    for (auto &counter : counters)
        counter->reset();
    framePaints.reset();

    const QColor lit(250, 200, 0);
    capRepaintBatch batch;
    for (int i : changed)
        if (caps[i]->takeLightColor(lit))
            batch.add(caps[i]);
    // An unchanged colour asks for nothing.
    QVERIFY(!caps[far]->takeLightColor(QColor(0, 0, 80)));
    batch.flush();
    QCOMPARE(batch.size(), 0);
    for (int i : changed)
        QTRY_VERIFY2(repainted(i), qPrintable(QString::number(i)));
    QTest::qWait(50);
    QVERIFY(!repainted(far));

    // What the window shows: the new colour in the middle of each changed
    // cap, the old one on the far cap.
    const QImage shown = window.windowHandle()->screen()->grabWindow(window.winId()).toImage();
    auto middle = [&](int i) { return shown.pixel(caps[i]->geometry().center()); };
    for (int i : changed)
        QCOMPARE(QColor(middle(i)), lit);
    QCOMPARE(QColor(middle(far)), QColor(0, 0, 80));
}

// The picture frame paints the light of the caps lying on it in the light
// view only; in the other views, and off the picture, the caps paint
// themselves (their marks, hover and the custom editor's look).
void tst_capspaint::pictureFramePaintsLitCapsOnly()
{
    QWidget window;
    fillWithBackdrop(&window, QSize(200, 100));
    (new keyboardPictureFrame(&window))->setGeometry(0, 0, 100, 100);
    keyboardButCustom *onPicture = lightCap(&window, 34, 38);
    onPicture->move(20, 20);
    keyboardButCustom *offPicture = lightCap(&window, 34, 38);
    offPicture->move(120, 20);
    const QColor lit(250, 200, 0);
    onPicture->setLightColor(lit);
    offPicture->setLightColor(lit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto shown = [&window](keyboardButCustom *cap) {
        QTest::qWait(30);
        return QColor(window.grab().toImage().pixel(cap->geometry().center()));
    };
    QVERIFY(onPicture->paintedByFrame());
    QVERIFY(!offPicture->paintedByFrame());
    QTRY_COMPARE(shown(onPicture), lit);
    QCOMPARE(shown(offPicture), lit);

    onPicture->setKeyView(true);
    QVERIFY(!onPicture->paintedByFrame());
    QTRY_VERIFY(shown(onPicture) != lit);
    onPicture->setKeyView(false);
    QVERIFY(onPicture->paintedByFrame());
    QTRY_COMPARE(shown(onPicture), lit);
    // A colour given to one cap alone reaches the screen through the frame.
    onPicture->setLightColor(QColor(0, 0, 250));
    QTRY_COMPARE(shown(onPicture), QColor(0, 0, 250));
    // Hidden and shown again, it is on screen again.
    const auto onScreenAt = [&window](keyboardButCustom *cap) {
        return QColor(onScreen(&window, cap->geometry()).pixel(cap->width() / 2, cap->height() / 2));
    };
    QTRY_COMPARE(onScreenAt(onPicture), QColor(0, 0, 250));
    onPicture->hide();
    QTRY_COMPARE(onScreenAt(onPicture), backdrop);
    onPicture->show();
    QTRY_COMPARE(onScreenAt(onPicture), QColor(0, 0, 250));

    onPicture->setCustomLightView(true);
    QVERIFY(!onPicture->paintedByFrame());
    onPicture->setCustomLightView(false);
    // Moved off the picture, the cap paints itself again.
    onPicture->move(160, 50);
    QVERIFY(!onPicture->paintedByFrame());
    QTRY_COMPARE(shown(onPicture), QColor(0, 0, 250));
}

// The frame keeps the lit caps lying on it in a picture of its own and
// writes only those whose colour changed: the pixels must be those of the
// same cap painting itself beside the picture, for any colour, after any
// number of changes. Caps that overlap one another are painted in their
// stacking order instead.
void tst_capspaint::keptCapsLookAsPaintedByThemselves_data()
{
    QTest::addColumn<QList<QColor>>("colors"); // given one after the other
    QTest::addColumn<bool>("overlapping");
    QTest::addColumn<QString>("caption"); // printed over the light
    QTest::addColumn<bool>("patterned"); // every pixel beneath the caps another colour
    const QColor red(255, 0, 0);
    const QColor trail(20, 200, 90, 180);
    QTest::newRow("opaque") << QList<QColor>{red} << false << QString() << false;
    QTest::newRow("translucent") << QList<QColor>{trail} << false << QString() << false;
    QTest::newRow("opaque, then translucent, then faint")
        << QList<QColor>{red, trail, QColor(250, 250, 10, 37)} << false << QString() << false;
    QTest::newRow("fading out") << QList<QColor>{QColor(0, 0, 255, 200), QColor(0, 0, 255, 0)} << false << QString()
                                << false;
    QTest::newRow("black, then white") << QList<QColor>{Qt::black, Qt::white} << false << QString() << false;
    QTest::newRow("overlapping caps") << QList<QColor>{red, trail} << true << QString() << false;
    // What shows through a translucent light is the picture's own pixel
    // beneath each of the light's.
    QTest::newRow("translucent, then faint, over a pattern")
        << QList<QColor>{trail, QColor(250, 250, 10, 37)} << false << QString() << true;
    // The caption's ink turns as the light does.
    QTest::newRow("captioned, black, then white, then faint")
        << QList<QColor>{Qt::black, Qt::white, QColor(250, 250, 10, 37)} << false << QStringLiteral("F1") << false;
    QTest::newRow("captioned, on two lines") << QList<QColor>{trail, red} << false << QStringLiteral("Num Lock")
                                             << false;
    QTest::newRow("captioned, overlapping caps") << QList<QColor>{red, Qt::white} << true << QStringLiteral("Esc")
                                                 << false;
    QTest::newRow("captioned, translucent over a pattern") << QList<QColor>{trail} << false << QStringLiteral("F1")
                                                           << true;
}

void tst_capspaint::keptCapsLookAsPaintedByThemselves()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(bool, overlapping);
    QFETCH(QString, caption);
    QFETCH(bool, patterned);
    QWidget window;
    fillWithBackdrop(&window, QSize(400, 100));
    if (patterned) {
        // Tiled ten by ten, so the picture's half and the other look alike.
        QImage tile(10, 10, QImage::Format_RGB32);
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                tile.setPixel(x, y, qRgb(x * 25, y * 25, 255 - (x + y) * 12));
        QPalette palette = window.palette();
        palette.setBrush(QPalette::Window, QBrush(tile));
        window.setPalette(palette);
    }
    (new keyboardPictureFrame(&window))->setGeometry(0, 0, 200, 100);
    // The same three caps on the picture and beside it.
    const QList<QRect> places{QRect(10, 10, 34, 38), QRect(overlapping ? 30 : 50, 20, 73, 38), QRect(130, 30, 34, 60)};
    QList<keyboardButCustom *> onPicture, beside;
    for (const QRect &place : places) {
        onPicture << lightCap(&window, place.width(), place.height());
        onPicture.last()->move(place.topLeft());
        beside << lightCap(&window, place.width(), place.height());
        beside.last()->move(place.topLeft() + QPoint(200, 0));
        if (!caption.isEmpty()) {
            onPicture.last()->setKeyInfo(58, caption);
            beside.last()->setKeyInfo(58, caption);
        }
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (keyboardButCustom *cap : qAsConst(onPicture))
        QVERIFY(cap->paintedByFrame());
    for (const QColor &color : colors) {
        // The middle cap changes alone; the others keep the first colour.
        for (int i = 0; i < places.size(); ++i) {
            if (i == 1 || color == colors.first()) {
                onPicture[i]->setLightColor(color);
                beside[i]->setLightColor(color);
            }
        }
        QTest::qWait(30);
        QTRY_COMPARE(onScreen(&window, QRect(0, 0, 200, 100)), onScreen(&window, QRect(200, 0, 200, 100)));
    }
}

// The side light's ring on the keyboard page is painted by the widgets
// beneath it: the segments lying on the picture by the picture frame, with
// the same pixels as a segment painting itself; a segment shown again or
// given a colour is repainted although its own updates are off.
void tst_capspaint::sideSegmentsPaintedBeneath()
{
    QWidget window;
    fillWithBackdrop(&window, QSize(200, 60));
    (new keyboardPictureFrame(&window))->setGeometry(0, 0, 100, 60);
    auto *onPicture = new sideLightButtonCustom(&window);
    onPicture->setSize(40, 6);
    onPicture->move(20, 20);
    onPicture->setPaintedByParent(true);
    auto *beside = new sideLightButtonCustom(&window);
    beside->setSize(40, 6);
    beside->move(120, 20);
    paintCounter segmentPaints;
    onPicture->installEventFilter(&segmentPaints);
    const QColor orange(255, 128, 0);
    onPicture->setColor(orange);
    beside->setColor(orange);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto same = [&window] {
        return onScreen(&window, QRect(0, 0, 100, 60)) == onScreen(&window, QRect(100, 0, 100, 60));
    };
    const auto lit = [&window] { return onScreen(&window, QRect(40, 22, 1, 1)).pixel(0, 0) != backdrop.rgb(); };
    QTRY_VERIFY(same());
    QVERIFY(!onPicture->updatesEnabled());

    const QColor blue(0, 200, 255, 128);
    onPicture->setColor(blue);
    beside->setColor(blue);
    QTRY_VERIFY(same());

    onPicture->hide();
    beside->hide();
    QTRY_VERIFY(!lit());
    QTRY_VERIFY(same());
    onPicture->show();
    beside->show();
    QTRY_VERIFY(lit());
    QTRY_VERIFY(same());
    QCOMPARE(segmentPaints.count, 0);

    // Given back its painting, the segment paints itself again.
    onPicture->setPaintedByParent(false);
    QVERIFY(onPicture->updatesEnabled());
    QTRY_VERIFY(segmentPaints.count > 0);
    QVERIFY(same());
}

// The frame works out which of its siblings are lights only when their list
// changes: a cap made or deleted after the first paint is shown or gone.
void tst_capspaint::capsAddedAndRemovedOverPicture()
{
    QWidget window;
    fillWithBackdrop(&window, QSize(200, 100));
    (new keyboardPictureFrame(&window))->setGeometry(0, 0, 200, 100);
    keyboardButCustom *first = lightCap(&window, 34, 38);
    first->move(10, 10);
    first->setLightColor(QColor(255, 0, 0));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto middleOf = [&window](const QRect &place) {
        return QColor(onScreen(&window, place).pixel(place.width() / 2, place.height() / 2));
    };
    QTRY_COMPARE(middleOf(first->geometry()), QColor(255, 0, 0));

    auto *added = lightCap(&window, 34, 38);
    added->move(100, 40);
    added->setLightColor(QColor(0, 255, 0));
    added->show();
    QTRY_COMPARE(middleOf(added->geometry()), QColor(0, 255, 0));
    QVERIFY(added->paintedByFrame());

    const QRect place = first->geometry();
    delete first;
    QTRY_COMPARE(middleOf(place), backdrop);
    added->setLightColor(QColor(0, 0, 255));
    QTRY_COMPARE(middleOf(added->geometry()), QColor(0, 0, 255));
}

// A lit cap prints its key's caption over the light in an ink that stands
// out from the light as it shows behind the caption, whatever the light:
// dark on light keys, light on dark ones, and turned as the light changes.
// Read from the cap as painted over the key's face, which the picture shades
// from the key's top to its bottom: every pixel of the caption against the
// light beside it on its own row.
void tst_capspaint::litCaptionStandsOutOfItsLight_data()
{
    QTest::addColumn<QList<QColor>>("colors"); // given one after the other
    QTest::addColumn<QColor>("shows"); // how the last shows behind the caption, where given
    QTest::newRow("unlit") << QList<QColor>{QColor(0, 0, 0, 0)} << QColor();
    QTest::newRow("white") << QList<QColor>{Qt::white} << QColor();
    QTest::newRow("yellow, trail alpha") << QList<QColor>{QColor(255, 255, 0, 180)} << QColor();
    QTest::newRow("dark blue") << QList<QColor>{QColor(0, 0, 160)} << QColor();
    QTest::newRow("red, trail alpha") << QList<QColor>{QColor(255, 0, 0, 180)} << QColor();
    // Either side of where black and white stand out alike.
    QTest::newRow("grey a little lighter than the middle") << QList<QColor>{QColor(125, 125, 125)} << QColor();
    QTest::newRow("grey a little darker than the middle") << QList<QColor>{QColor(112, 112, 112)} << QColor();
    QTest::newRow("green, then dark blue, then white")
        << QList<QColor>{QColor(20, 200, 90, 180), QColor(0, 0, 160), Qt::white} << QColor();
    // Translucent lights of the effects' frames that show just on black's
    // side of the turning point behind the caption, near the key's top, and
    // on white's halfway down the face, where it is darker: there white
    // gives 4.48:1 and 4.497:1 behind the caption.
    QTest::newRow("Twinkle's fading grey, #767779 behind the caption")
        << QList<QColor>{QColor(154, 154, 152, 153)} << QColor(0x76, 0x77, 0x79);
    QTest::newRow("Breath's olive, #7a7b14 behind the caption")
        << QList<QColor>{QColor(142, 142, 1, 190)} << QColor(0x7a, 0x7b, 0x14);
    // A light that shows lighter than the turning point on the caption's
    // first row and darker on its last, five rows further down the face:
    // black would pass on the first (4.59:1) and give 4.481:1 on the last;
    // white gives 4.575:1 on the first.
    QTest::newRow("amber #dba833 at alpha 120, #89723f behind the caption")
        << QList<QColor>{QColor(0xdb, 0xa8, 0x33, 120)} << QColor(0x89, 0x72, 0x3f);
}

void tst_capspaint::litCaptionStandsOutOfItsLight()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(QColor, shows);
    const QSize size(34, 38);
    const QString caption = QStringLiteral("F1");
    const QVector<QPoint> strokes = captionPixels(size, caption);
    QVERIFY(strokes.size() >= 10);
    // The light beside the caption is read on this column, inside the rim.
    const int beside = size.width() - 6;
    int top = size.height();
    int bottom = 0;
    for (const QPoint &p : strokes) {
        QVERIFY(p.x() < beside);
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // The key's face as the picture shows it beneath the cap.
    QImage face(size, QImage::Format_ARGB32_Premultiplied);
    QPainter shading(&face);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, keyCapCaption::faceTop());
    shade.setColorAt(1, keyCapCaption::faceBottom());
    shading.fillRect(face.rect(), shade);
    shading.end();
    QWidget parent;
    keyboardButCustom *cap = lightCap(&parent, size.width(), size.height());
    cap->setKeyInfo(58, caption);
    for (const QColor &color : colors) {
        cap->setLightColor(color);
        QImage painted = face.copy();
        cap->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
        double worst = 21;
        QPoint worstAt;
        for (const QPoint &p : strokes) {
            const double ratio = Wcag::ratio(QColor(painted.pixel(p)), QColor(painted.pixel(beside, p.y())));
            if (ratio < worst) {
                worst = ratio;
                worstAt = p;
            }
        }
        QVERIFY2(worst >= 4.5, qPrintable(QStringLiteral("%1 on light %2 showing %3: %4:1")
                                              .arg(QColor(painted.pixel(worstAt)).name(),
                                                   color.name(QColor::HexArgb),
                                                   QColor(painted.pixel(beside, worstAt.y())).name())
                                              .arg(worst, 0, 'f', 3)));
    }
    if (shows.isValid()) {
        // The row is about the light it names.
        QImage painted = face.copy();
        cap->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
        const QColor behind(painted.pixel(beside, (top + bottom) / 2));
        QVERIFY2(qAbs(behind.red() - shows.red()) <= 1 && qAbs(behind.green() - shows.green()) <= 1
                     && qAbs(behind.blue() - shows.blue()) <= 1,
                 qPrintable(behind.name()));
    }
}

QTEST_MAIN(tst_capspaint)
#include "tst_capspaint.moc"
