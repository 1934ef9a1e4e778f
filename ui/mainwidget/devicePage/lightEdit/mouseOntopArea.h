#pragma once

#include <QWidget>

// A transparent layer over the mouse picture that draws two guide lines and
// keeps mouse events from the picture below.
class mouseOntopArea : public QWidget
{
    Q_OBJECT
public:
    explicit mouseOntopArea(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
