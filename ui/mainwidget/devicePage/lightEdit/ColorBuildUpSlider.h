#pragma once

#include "ui/mainwidget/devicePage/lightEdit/colorBuildUpStop.h"

#include <QWidget>

// One draggable stop handle of the gradient editor bar. It reports press and
// release only; the moves of a drag reach the bar.
class ColorBuildUpSlider : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpSlider(int index, QWidget *parent = nullptr);

    void setStopColors(const colorBuildUpStop &stop);
    QColor getStopColor() const { return m_stopColor; }
    QColor getHandleColor() const { return m_handleColor; }
    int getIndex() const { return m_index; }
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }

signals:
    void sigSelectSliderStatus(bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_handleColor;
    QColor m_stopColor;
    bool m_hovered = false;
    bool m_selected = false;
    int m_index = 0;
};
