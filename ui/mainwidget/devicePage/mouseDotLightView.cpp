/*
 * Feeds the mouse light engine's paint calls to the LED button widgets. Dots are held through
 * QPointer, so a deleted widget reads as null and colour calls on it are skipped. paintedViewWatch
 * follows the container of the dots, emitting replaced() when that container changes and shown()
 * when it is shown.
 */
#include "ui/mainwidget/devicePage/mouseDotLightView.h"

#include "lighting/mouseLightEngineState.h"
#include "ui/mainwidget/devicePage/lightEdit/mouseLightButtonCustom.h"

mouseDotLightView::mouseDotLightView(QObject *parent)
    : mouseLightView(parent)
{
}

void mouseDotLightView::setLedButtonList(const QList<mouseLightButtonCustom *> &dots)
{
    m_dots.clear();
    // Keeps only the first mouseLightEngineState::leds widgets, in the order given.
    for (mouseLightButtonCustom *dot : dots.mid(0, mouseLightEngineState::leds))
        m_dots.append(dot);
    // The container is found from the first dot; an empty list passes null. replaced() fires only
    // when the watched container actually changed.
    if (m_watch.watch(dots.value(0), this))
        emit replaced();
}

QList<mouseLightButtonCustom *> mouseDotLightView::ledButtonList() const
{
    QList<mouseLightButtonCustom *> list;
    for (const QPointer<mouseLightButtonCustom> &dot : m_dots)
        list.append(dot.data());
    return list;
}

bool mouseDotLightView::isUnseen() const
{
    return m_watch.isUnseen();
}

mouseLightButtonCustom *mouseDotLightView::dotAt(int index) const
{
    // Out-of-range indexes and dots whose widget is gone both give nullptr.
    return index >= 0 && index < m_dots.size() ? m_dots.at(index).data() : nullptr;
}

int mouseDotLightView::dotCount() const
{
    return m_dots.size();
}

bool mouseDotLightView::isDotValid(int index) const
{
    const mouseLightButtonCustom *dot = dotAt(index);
    // Only a validStatus of exactly 1 counts as valid.
    return dot && dot->getValidStatus() == 1;
}

void mouseDotLightView::setDotColor(int index, const QColor &color)
{
    if (mouseLightButtonCustom *dot = dotAt(index))
        dot->setColor(color);
}

void mouseDotLightView::showDotColor(int index, const QColor &color)
{
    // An unchanged dot is not repainted.
    mouseLightButtonCustom *dot = dotAt(index);
    if (dot && dot->getColor() != color)
        dot->setColor(color);
}

bool mouseDotLightView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_watch.isShow(watched, event))
        emit shown();
    // The event is always passed on to the base filter, after shown() where it applies.
    return mouseLightView::eventFilter(watched, event);
}
