/*
 * Shows the on-screen keyboard's caps and side-light segments as a light view: the engine reads
 * and writes colours by matrix position or segment index, and each call goes through capAt or
 * segmentAt, which check the range and return null outside it or once the widget is gone.
 * setKeyButtons fills a fixed rows-by-columns table of guarded pointers, and
 * setSideLightButtonList fills a list cut to the side light's length. The bulk show methods pass
 * changed widgets to one repaint batch. The first cap is handed to a paintedViewWatch, which
 * decides when replaced and, through eventFilter, shown are emitted.
 */
#include "ui/mainwidget/devicePage/keyCapLightView.h"

#include "ui/mainwidget/devicePage/capRepaintBatch.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

keyCapLightView::keyCapLightView(QObject *parent)
    : keyLightView(parent)
{
}

void keyCapLightView::setKeyButtons(const QList<keyboardButCustom *> &caps)
{
    // Every old cap is dropped first, so a position the new list leaves empty reads null rather
    // than keeping a cap of an earlier keyboard.
    for (auto &row : m_caps)
        for (QPointer<keyboardButCustom> &cap : row)
            cap.clear();
    // A null cap, or one whose row and column fall outside the matrix, is skipped; of two caps on
    // one position the later one stays.
    for (keyboardButCustom *cap : caps)
        if (cap && lightEngineState::inMatrix(cap->getRow(), cap->getColumn()))
            m_caps[cap->getRow()][cap->getColumn()] = cap;
    // The first cap stands for the whole keyboard to the watch, and caps.value(0) is null for an
    // empty list; replaced is emitted only when watch reports true.
    if (m_watch.watch(caps.value(0), this))
        emit replaced();
}

void keyCapLightView::setSideLightButtonList(const QList<sideLightButtonCustom *> &buttons)
{
    m_segments.clear();
    // mid keeps at most sideLeds buttons; any further ones are ignored.
    for (sideLightButtonCustom *button : buttons.mid(0, lightEngineState::sideLeds))
        m_segments.append(button);
}

QList<sideLightButtonCustom *> keyCapLightView::sideLightButtonList() const
{
    QList<sideLightButtonCustom *> list;
    // A segment deleted since it was set shows up as null here, so the others keep their indexes.
    for (const QPointer<sideLightButtonCustom> &button : m_segments)
        list.append(button.data());
    return list;
}

QList<lightDealMain::customKeyLight> keyCapLightView::customKeyLights(const QList<keyboardButCustom *> &caps)
{
    QList<lightDealMain::customKeyLight> keys;
    // Null entries are skipped, so the result can be shorter than the list given.
    for (const keyboardButCustom *cap : caps)
        if (cap)
            keys.append({cap->getRow(), cap->getColumn(), cap->getLightColor()});
    return keys;
}

bool keyCapLightView::isUnseen() const
{
    return m_watch.isUnseen();
}

keyboardButCustom *keyCapLightView::capAt(int row, int column) const
{
    // The bound check comes before the table is read; a deleted cap gives null through its
    // QPointer.
    return lightEngineState::inMatrix(row, column) ? m_caps[row][column].data() : nullptr;
}

sideLightButtonCustom *keyCapLightView::segmentAt(int index) const
{
    return index >= 0 && index < m_segments.size() ? m_segments.at(index).data() : nullptr;
}

QColor keyCapLightView::keyLightColor(int row, int column) const
{
    const keyboardButCustom *cap = capAt(row, column);
    // A missing or deleted cap reads as an invalid QColor.
    return cap ? cap->getLightColor() : QColor();
}

void keyCapLightView::setKeyLightColor(int row, int column, const QColor &color)
{
    if (keyboardButCustom *cap = capAt(row, column))
        cap->setLightColor(color);
}

void keyCapLightView::showKeyColors(const QColor (&colors)[lightEngineState::rows][lightEngineState::columns])
{
    // An unchanged cap is not repainted; the changed ones in one go.
    capRepaintBatch repaint;
    for (int r = 0; r < lightEngineState::rows; ++r)
        for (int c = 0; c < lightEngineState::columns; ++c) {
            keyboardButCustom *cap = m_caps[r][c].data();
            // A missing or deleted cap is skipped; a cap whose takeLightColor reports no change is
            // not added.
            if (cap && cap->takeLightColor(colors[r][c]))
                repaint.add(cap);
        }
    repaint.flush();
}

int keyCapLightView::sideSegmentCount() const
{
    return m_segments.size();
}

bool keyCapLightView::isSideSegmentValid(int index) const
{
    const sideLightButtonCustom *segment = segmentAt(index);
    // Only a status of exactly 1 counts as valid; an index with no segment is invalid.
    return segment && segment->getValidStatus() == 1;
}

void keyCapLightView::setSideColor(int index, const QColor &color)
{
    if (sideLightButtonCustom *segment = segmentAt(index))
        segment->setColor(color);
}

void keyCapLightView::showSideColors(const QColor (&colors)[lightEngineState::sideLeds])
{
    capRepaintBatch repaint;
    // Runs over the segments held, never more than sideLeds, so colors[i] stays in range; with
    // fewer segments the trailing colours go unused.
    for (int i = 0; i < m_segments.size(); ++i) {
        sideLightButtonCustom *segment = m_segments.at(i).data();
        if (segment && segment->takeColor(colors[i]))
            repaint.add(segment);
    }
    repaint.flush();
}

bool keyCapLightView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_watch.isShow(watched, event))
        emit shown();
    // The base filter still runs and decides whether the event stops here.
    return keyLightView::eventFilter(watched, event);
}
