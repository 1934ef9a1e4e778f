/*
 * One key cap of the on-screen keyboard. It keeps its key's code, caption, size, matrix cell and
 * place, and paintEvent picks one of three looks: the custom-light editor, the marks of the
 * key-assignment view, or the key's light colour. For the light look, buildLightEdge draws the
 * face and rim once in white into a coverage table. lightPicture and composeLit tint that table
 * with the current colour, and litCaption prints the caption over it. Setters that change size,
 * key or shape call forgetLightPicture, so those caches and the shape serial start over.
 * syncPaintOwner decides whether the cap paints itself or, with its updates off, leaves that to a
 * keyboardPictureFrame sibling beneath it; every repaint request goes through capRepaintBatch.
 */
#include "ui/mainwidget/devicePage/keyboardButCustom.h"

#include "ui/mainwidget/devicePage/capRepaintBatch.h"
#include "ui/mainwidget/devicePage/keyCapCaption.h"
#include "ui/mainwidget/devicePage/keyLayoutReader.h"
#include "ui/mainwidget/devicePage/keyboardPictureFrame.h"
#include "ui/mainwidget/devicePage/ledPixel.h"

#include <QEvent>

#include <QPainter>
#include <QPolygon>

namespace {

// Takes the colour by value, so the caller's colour keeps its alpha; for example (255, 128, 0)
// with 50 gives a faint fill of the same hue.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Alpha is not looked at, so a see-through (0, 0, 0, 180) counts as black here too.
bool isBlack(const QColor &color)
{
    // An invalid colour (none given yet) reads as black as well.
    return color.red() == 0 && color.green() == 0 && color.blue() == 0;
}

} // namespace

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    // Reached through the keyboard it lies on, with the arrow keys.
    setFocusPolicy(Qt::NoFocus);
    // Starts at the default 34 x 38 until setSize gives the layout's size.
    setFixedSize(m_width, m_height);
    // A default clicked/custom pair, so the mark colours hold values before the page applies the
    // theme's pair.
    setThemeColors(QColor(255, 128, 0), QColor(255, 49, 53));
}

// A zero width or height keeps the cap painting itself (see syncPaintOwner), and a new size makes
// the cached coverage and picture stale.
void keyboardButCustom::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
    forgetLightPicture();
    syncPaintOwner();
}

// Only stored; the widget is moved by the page's setGeometry, and the page's drag band tests these
// values.
void keyboardButCustom::setPosition(int x, int y)
{
    m_x = x;
    m_y = y;
}

// The caption is derived once here, and the cached caption picture is dropped with the light
// picture.
void keyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    m_captionText = keyLayoutReader::keyName(keyDec, keyCharacter);
    forgetLightPicture();
}

void keyboardButCustom::setRowColumn(int row, int column)
{
    m_row = row;
    m_column = column;
}

// A two-level Enter is never painted by the frame and has no light shape, so both the caches and
// the paint owner must follow this switch.
void keyboardButCustom::setSpecialEnter(bool on)
{
    m_specialEnter = on;
    forgetLightPicture();
    syncPaintOwner();
}

void keyboardButCustom::setSpecialEnterShape(int shape)
{
    m_specialEnterShape = shape;
    forgetLightPicture();
}

// Must follow setSpecialEnter and setSpecialEnterShape, since the mask is only set when both
// already hold.
void keyboardButCustom::setEnterNotch(int notchWidth, int notchHeight)
{
    m_notchWidth = notchWidth;
    m_notchHeight = notchHeight;
    forgetLightPicture();
    // The shape takes clicks and hover from the first paint on, so the key
    // in the notch below is reachable even before this cap is drawn.
    if (m_specialEnter && m_specialEnterShape == 1)
        setMask(twoLevelShape());
}

// The outline keeps the full-width top band down to the notch height b, and the lower body from x
// = a - 3 down to h. For example, with a = 10 and b = 30, every point left of x 7 and below y 33
// lies outside, which is the notch.
QRegion keyboardButCustom::twoLevelShape() const
{
    const int w = m_width;
    const int h = m_height;
    const int a = m_notchWidth;
    const int b = m_notchHeight;
    return QRegion(QPolygon({QPoint(0, b + 3), QPoint(a - 3, b + 3), QPoint(a - 3, h), QPoint(w, h), QPoint(w, 0),
                             QPoint(0, 0), QPoint(0, b)}));
}

// Fills are the same hues at alpha 50 and borders are opaque. Hover and assigned marks share the
// custom colour, and the editor's highlight is that colour made fully opaque.
void keyboardButCustom::setThemeColors(const QColor &clickedColor, const QColor &customColor)
{
    m_selectedFill = withAlpha(clickedColor, 50);
    m_selectedBorder = clickedColor;
    m_hoverFill = withAlpha(customColor, 50);
    m_assignedFill = withAlpha(customColor, 50);
    m_hoverBorder = customColor;
    m_assignedBorder = customColor;
    m_highlight = withAlpha(customColor, 255);
    requestRepaint();
}

void keyboardButCustom::setCustomStatus(bool assigned)
{
    m_assigned = assigned;
    requestRepaint();
}

// With repaint false, only the flag changes; the page uses this while it builds caps, before they
// are shown.
void keyboardButCustom::setSelectStatus(bool selected, bool repaint)
{
    m_selected = selected;
    if (repaint)
        requestRepaint();
}

void keyboardButCustom::setKeyView(bool on)
{
    m_keyView = on;
    syncPaintOwner();
}

void keyboardButCustom::setCustomLightView(bool on)
{
    m_customLightView = on;
    syncPaintOwner();
}

// Only stored; the band changes the highlight rule in the editor look on the next paint.
void keyboardButCustom::setInDragBand(bool on)
{
    m_inDragBand = on;
}

void keyboardButCustom::setLightColorEnabled(bool on)
{
    m_lightColorEnabled = on;
}

// Ignored while light colours are off, so the editor's colour then never reaches this cap.
void keyboardButCustom::setLightColor(const QColor &color)
{
    if (!m_lightColorEnabled)
        return;
    m_lightColor = color;
    requestRepaint();
}

// The picture is not rebuilt here: lightPicture compares the colour with m_lightPictureColor and
// retints on its next call.
bool keyboardButCustom::takeLightColor(const QColor &color)
{
    if (!m_lightColorEnabled || m_lightColor == color)
        return false;
    m_lightColor = color;
    return true;
}

// The signal goes out before the base handler, so the page shows the name bubble as the hover
// starts.
void keyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
    requestRepaint();
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
    requestRepaint();
}

// The custom-light editor is checked first, so it wins over both the key view and the light view.
void keyboardButCustom::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    if (m_customLightView) {
        // A lit key fills with its colour and takes the highlight border while it is in the drag
        // band, hovered or selected. An unlit key stays see-through and is marked only when it is
        // selected or hovered.
        if (!isBlack(m_lightColor)) {
            const bool marked = m_inDragBand || m_hovered || m_selected;
            drawKey(&painter, m_lightColor, marked ? m_highlight : m_lightColor);
        } else {
            const bool marked = m_selected || m_hovered;
            drawKey(&painter, QColor(0, 0, 0, 0), marked ? m_highlight : QColor(0, 0, 0, 0));
        }
        paintCaption(&painter, QPoint());
        return;
    }
    if (m_keyView) {
        // The assigned mark is drawn first, so a selection or hover mark lies over it.
        if (m_assigned) {
            painter.setBrush(Qt::transparent);
            drawKey(&painter, m_assignedFill, m_assignedBorder);
        }
        if (m_selected) {
            if (m_hovered)
                drawKey(&painter, m_hoverFill, m_hoverBorder);
            else
                drawKey(&painter, m_selectedFill, m_selectedBorder);
        } else if (m_hovered) {
            drawKey(&painter, m_hoverFill, m_hoverBorder);
        }
        return;
    }
    paintLit(&painter, QPoint());
}

void keyboardButCustom::paintLit(QPainter *painter, const QPoint &at)
{
    // The cached tint at one device pixel per pixel; otherwise the key is drawn live at the offset
    // the frame gives.
    if (const QImage *picture = lightPicture()) {
        painter->drawImage(at, *picture);
    } else {
        painter->save();
        painter->translate(at);
        // The clip is set after the translation, so it bounds the drawing to the cap's own area at
        // that offset.
        painter->setClipRect(rect(), Qt::IntersectClip);
        painter->setRenderHint(QPainter::Antialiasing);
        drawKey(painter, m_lightColor, m_lightColor);
        painter->restore();
    }
    paintCaption(painter, at);
}

// The caption's picture where the light's picture is kept (one device pixel
// per pixel), so that a cap the frame composes looks as one painting itself.
void keyboardButCustom::paintCaption(QPainter *painter, const QPoint &at)
{
    // A cap given no light yet shows the face alone.
    m_caption.take(m_captionText, size(), m_lightColor.isValid() ? m_lightColor.rgba() : 0);
    // The cached caption picture matches device pixels only at ratio 1; at other ratios the text
    // is drawn live in the ink the caption chose.
    if (devicePixelRatioF() == 1.0) {
        const QImage &picture = m_caption.picture();
        if (!picture.isNull())
            painter->drawImage(at, picture);
        return;
    }
    keyCapCaption::draw(painter, QRectF(at, QSizeF(size())), m_captionText, m_caption.ink());
}

bool keyboardButCustom::event(QEvent *event)
{
    // The base handles the event first, so the geometry and parent are already new when the paint
    // owner is checked.
    const bool done = QToolButton::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
    case QEvent::Show:
        syncPaintOwner();
        // Qt asks no paint of a widget whose updates are off when it is
        // shown or hidden; the frame paints the area.
        if (m_byFrame)
            requestRepaint();
        break;
    case QEvent::Hide:
        if (m_byFrame)
            requestRepaint();
        break;
    default:
        break;
    }
    return done;
}

// The picture frame under this cap: a sibling below it in the stacking
// order whose area holds the whole cap.
QWidget *keyboardButCustom::frameBeneath() const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return nullptr;
    // children() lists siblings from the bottom of the stacking order up, so the loop stops at
    // this cap and only frames below it are taken.
    for (QObject *object : parent->children()) {
        if (object == this)
            break;
        auto *frame = qobject_cast<keyboardPictureFrame *>(object);
        // A frame that covers only part of the cap is passed over, so that cap keeps painting
        // itself.
        if (frame && !frame->isWindow() && frame->geometry().contains(geometry()))
            return frame;
    }
    return nullptr;
}

// A cap whose updates are off is left out when Qt paints its parent; the
// frame beneath paints it instead, as the last thing of its own paint.
void keyboardButCustom::syncPaintOwner()
{
    // The key view, the editor, the two-level Enter, a zero-sized placeholder and a cap with no
    // frame beneath all keep painting themselves.
    const bool byFrame = !m_keyView && !m_customLightView && !m_specialEnter && m_width > 0 && m_height > 0
                         && frameBeneath();
    if (byFrame == m_byFrame)
        return;
    m_byFrame = byFrame;
    // Turned back on, updates repaint the cap over the frame.
    setUpdatesEnabled(!byFrame);
    if (byFrame)
        requestRepaint();
}

// Every repaint of the cap, whoever owns its paint, goes through the batch.
void keyboardButCustom::requestRepaint()
{
    capRepaintBatch::repaint(this);
}

// Only the plain cap: the two-level Enter is drawn in many overlapping
// strokes.
bool keyboardButCustom::hasLightShape() const
{
    return !m_specialEnter && m_lightColor.isValid() && m_width > 0 && m_height > 0;
}

// Built once per shape: pixels whose face is fully covered and whose rim is absent are the plain
// inside, which the picture's fill already gives, so only the others are stored, at index y *
// width + x (on a 34-wide cap, pixel (3, 2) is index 71).
void keyboardButCustom::buildLightEdge()
{
    if (m_lightEdgeBuilt)
        return;
    const QImage face = ledPixel::coverage(m_width, m_height, [this](QPainter *p) { drawFace(p, Qt::white); });
    const QImage rim = ledPixel::coverage(m_width, m_height, [this](QPainter *p) { drawRim(p, Qt::white); });
    m_lightEdge.clear();
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const uint f = qAlpha(face.pixel(x, y));
            const uint r = qAlpha(rim.pixel(x, y));
            if (f != 255 || r != 0)
                m_lightEdge.add(y * m_width + x, f, r);
        }
    m_lightEdgeBuilt = true;
}

// Allocated lazily after a forget, and retinted only when the colour differs from the last tint.
const QImage *keyboardButCustom::lightPicture()
{
    // One device pixel per pixel keeps the pictures exact.
    if (!hasLightShape() || devicePixelRatioF() != 1.0)
        return nullptr;
    buildLightEdge();
    if (m_lightPicture.isNull()) {
        m_lightPicture = QImage(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
        m_lightPictureValid = false;
    }
    const QRgb color = m_lightColor.rgba();
    if (!m_lightPictureValid || m_lightPictureColor != color) {
        // The rim laid over the face, as the two are drawn one after the
        // other; that pair then lies over the background as one picture.
        const QRgb premultiplied = qPremultiply(color);
        // The whole picture takes the colour first; the stored edge pixels then overwrite their
        // own places.
        m_lightPicture.fill(premultiplied);
        m_lightEdge.paint(premultiplied, reinterpret_cast<QRgb *>(m_lightPicture.bits()));
        m_lightPictureColor = color;
        m_lightPictureValid = true;
    }
    return &m_lightPicture;
}

// False when the cap has no light shape or the edge refuses to compose; the caption is laid over
// only once the light is in the target.
bool keyboardButCustom::composeLit(QImage *target, const QImage &under, const QPoint &at)
{
    if (!hasLightShape())
        return false;
    buildLightEdge();
    const QRgb light = m_lightColor.rgba();
    if (!m_lightEdge.composeAt(qPremultiply(light), m_width, m_height, target, under, at))
        return false;
    m_caption.take(m_captionText, size(), light);
    m_caption.layOver(target, at);
    return true;
}

// Bumping the serial changes litShape, which tells the frame that any picture it keeps of this cap
// is stale.
void keyboardButCustom::forgetLightPicture()
{
    m_caption.clear();
    m_lightEdge.clear();
    m_lightEdgeBuilt = false;
    ++m_lightShapeSerial;
    m_lightPicture = QImage();
    m_lightPictureValid = false;
}

void keyboardButCustom::drawKey(QPainter *painter, const QColor &fill, const QColor &border)
{
    if (m_specialEnter)
        drawTwoLevel(painter, fill, border);
    else
        drawRounded(painter, fill, border);
}

void keyboardButCustom::drawRounded(QPainter *painter, const QColor &fill, const QColor &border)
{
    drawFace(painter, fill);
    drawRim(painter, border);
}

// The fill lies one pixel inside the contents rectangle, under the rim drawn after it.
void keyboardButCustom::drawFace(QPainter *painter, const QColor &fill)
{
    painter->fillRect(contentsRect().adjusted(1, 1, -1, -1), fill);
}

// A 3 px pen centred on the widget's edge, so part of each stroke falls outside the cap and only
// the inner part shows; corners have a 6 px radius.
void keyboardButCustom::drawRim(QPainter *painter, const QColor &border)
{
    painter->setPen(QPen(border, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRect(0, 0, m_width, m_height), 6, 6, Qt::AbsoluteSize);
}

// Only shape 1 is drawn; any other shape value paints nothing.
void keyboardButCustom::drawTwoLevel(QPainter *painter, const QColor &fill, const QColor &border)
{
    if (m_specialEnterShape != 1)
        return;
    const int w = m_width;
    const int h = m_height;
    const int a = m_notchWidth;
    const int b = m_notchHeight;
    auto pen = [](const QColor &color, int width) {
        return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    };
    painter->setBrush(Qt::NoBrush);

    // The notch's inner edges take a 2 px pen, the outer edges 3 px; each line stops 5 px short of
    // a corner, where an arc closes it.
    painter->setPen(pen(border, 2));
    painter->drawLine(5, b, a - 5, b);
    painter->drawLine(a, b + 5, a, h - 5);

    painter->setPen(pen(border, 3));
    painter->drawLine(a + 5, h, w - 5, h);
    painter->drawLine(w, h - 5, w, 5);
    painter->drawLine(w - 5, 0, 5, 0);
    painter->drawLine(0, b - 5, 0, 5);

    // Qt measures arcs in sixteenths of a degree.
    painter->setPen(pen(border, 2));
    // 180 * 16 starts at the left and 90 * 16 sweeps a quarter turn to the bottom, rounding the
    // band's lower-left corner at (0, b).
    painter->drawArc(QRect(0, b - 10, 10, 10), 180 * 16, 90 * 16);
    painter->drawArc(QRect(a, h - 10, 10, 10), 180 * 16, 90 * 16);
    painter->drawArc(QRect(a - 10, b, 10, 10), 0, 90 * 16);
    painter->drawArc(QRect(w - 10, 0, 10, 10), 0, 90 * 16);
    painter->drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
    painter->drawArc(QRect(w - 10, h - 10, 10, 10), 270 * 16, 90 * 16);

    // A short arc in the fill colour over the inside corner of the notch, drawn before the fills.
    painter->setPen(pen(fill, 2));
    painter->drawArc(QRect(a - 8, b - 1, 10, 10), 0, 90 * 16);

    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    // With RelativeSize the radii 6, 6 are a percentage of half each rectangle's sides; the two
    // rectangles are the top band and the lower body.
    painter->drawRoundedRect(QRect(2, 2, w - 4, b - 3), 6, 6, Qt::RelativeSize);
    painter->drawRoundedRect(QRect(a + 1, b - 1, (w - a) - 3, h - b - 1), 6, 6, Qt::RelativeSize);

    const QRegion shape = twoLevelShape();
    // Compared first, so an unchanged shape is not set again on every paint.
    if (mask() != shape)
        setMask(shape);
}
