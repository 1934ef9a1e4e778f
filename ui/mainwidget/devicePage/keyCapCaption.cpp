#include "ui/mainwidget/devicePage/keyCapCaption.h"

#include <QFontMetricsF>
#include <QPainter>

QRectF keyCapCaption::area(const QRectF &key)
{
    return key.adjusted(3, 2, -3, -5);
}

QFont keyCapCaption::font(const QString &caption, qreal width)
{
    QFont fitted(QStringLiteral("DejaVu Sans"));
    fitted.setPixelSize(8);
    while (fitted.pixelSize() > 6 && QFontMetricsF(fitted).horizontalAdvance(caption) > width)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void keyCapCaption::draw(QPainter *painter, const QRectF &key, const QString &caption, const QColor &ink)
{
    const QRectF where = area(key);
    painter->save();
    painter->setFont(font(caption, where.width()));
    painter->setPen(ink);
    // Printed from the key's left edge whichever way the window runs: the
    // keyboard does not turn round.
    painter->drawText(where, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextWordWrap, caption);
    painter->restore();
}
