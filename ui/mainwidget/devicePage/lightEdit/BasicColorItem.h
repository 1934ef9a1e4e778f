/*
 * Declares the palette's swatch label: its colour, its custom slot number and the signals it
 * raises for clicks and hover.
 */
#pragma once

#include <QColor>
#include <QLabel>

// One 12 x 12 colour swatch of the palette. Preset swatches keep slot -1.
class BasicColorItem : public QLabel
{
    Q_OBJECT
public:
    explicit BasicColorItem(const QColor &color, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor getColor() const { return m_color; }
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }

signals:
    void itemClickedSignal(QColor color);
    void sigBasicColorItemMouseRightButtonPress();
    void sigBasicColorItemMouseEnter();
    void sigBasicColorItemMouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_color;
    // The palette sets 0 to 8 on custom swatches and uses the value to find the slot whose add
    // button returns on delete.
    int m_index = -1;
};
