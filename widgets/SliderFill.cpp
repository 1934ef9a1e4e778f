#include "widgets/SliderFill.h"

#include "widgets/styleSheetColours.h"

#include <QEvent>
#include <QSlider>

SliderFill::SliderFill(QSlider *slider)
    : QObject(slider), m_slider(slider)
{
    slider->installEventFilter(this);
}

void SliderFill::apply(QSlider *slider, const QString &chosen, const QString &rest, const QString &others)
{
    if (!slider)
        return;
    auto *fill = slider->findChild<SliderFill *>(QString(), Qt::FindDirectChildrenOnly);
    if (!fill)
        fill = new SliderFill(slider);
    fill->m_chosen = chosen;
    fill->m_rest = rest;
    fill->m_others = others;
    fill->refresh();
}

QString SliderFill::sheet(bool rightToLeft, const QString &chosen, const QString &rest, const QString &others)
{
    const QString &left = rightToLeft ? rest : chosen;
    const QString &right = rightToLeft ? chosen : rest;
    return styleSheetColours::normalise(QStringLiteral("QSlider::add-page:horizontal{%1}QSlider::sub-page:horizontal{%2}%3")
                                            .arg(right, left, others));
}

void SliderFill::refresh()
{
    if (!m_slider)
        return;
    const QString wanted = sheet(m_slider->isRightToLeft(), m_chosen, m_rest, m_others);
    if (m_slider->styleSheet() != wanted)
        m_slider->setStyleSheet(wanted);
}

bool SliderFill::eventFilter(QObject *watched, QEvent *event)
{
    // The type first, and the slider known by its place as parent: a focused
    // slider being destroyed sends its focus-out through here when only its
    // QWidget part is left, and QPointer<QSlider> would cast what is no
    // longer a slider.
    if (event->type() == QEvent::LayoutDirectionChange && watched == parent())
        refresh();
    return QObject::eventFilter(watched, event);
}
