#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// A strip that shows a multi-stop gradient it is given; transparent until
// the first one arrives.
class buildUpColorShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit buildUpColorShowArea(QWidget *parent = nullptr);

    void setColorBuildUp(const QList<double> &listColorScale, const QList<QColor> &listColor);
    bool isBuildUpSet() const { return m_buildUpSet; }
    QList<double> getColorScale() const { return m_listColorScale; }
    QList<QColor> getColors() const { return m_listColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_listColorScale;
    QList<QColor> m_listColor;
    bool m_buildUpSet = false;
};
