#pragma once

#include "ui/mainwidget/devicePage/lightEdit/colorBuildUpStop.h"

#include <QList>
#include <QMap>
#include <QWidget>

class ColorBuildUpSlider;

// The gradient editor bar: the gradient and one draggable handle per stop.
// Dragging a handle moves its stop and reports the whole gradient.
class ColorBuildUpToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpToolArea(QWidget *parent = nullptr);

    // Spaces count stops evenly over the bar; call once the bar has its final
    // size. A gradient needs two stops at least, and one entry per stop:
    // anything less is refused (false) and the bar stays as it was.
    bool setBuildUpStops(const QList<colorBuildUpStop> &stops, int count);

    QList<double> getPositions() const { return m_positions; }
    QList<QColor> getColors() const { return m_colors; }
    ColorBuildUpSlider *getSlider(int index) const { return m_sliders.value(index); }
    int getDraggedIndex() const { return m_draggedIndex; }

signals:
    void sigUpdataColorBuildUp(QList<double> positions, QList<QColor> colors);

public slots:
    void onSelectSliderStatus(bool selStatus);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    static constexpr int sliderTop = 12;
    static constexpr int sideSpace = 12;

    int m_segmentCount = 0;
    QList<colorBuildUpStop> m_stops;
    ColorBuildUpSlider *m_selectedSlider = nullptr;
    bool m_sliderSelected = false;
    QMap<int, ColorBuildUpSlider *> m_sliders;
    QList<double> m_positions;
    QList<QColor> m_colors;
    int m_draggedIndex = -1;
};
