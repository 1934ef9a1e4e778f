#pragma once

#include <QPointer>

class QEvent;
class QObject;
class QWidget;

// The widget that stands for a painted light view on screen (the container
// of its caps or dots) and whether anybody can see it.
class paintedViewWatch
{
public:
    // Watches the container of painted (one cap or dot is enough); filter
    // gets its events. True when the watched container changed.
    bool watch(QWidget *painted, QObject *filter);
    bool isUnseen() const;
    // The watched container was put on screen.
    bool isShow(const QObject *watched, const QEvent *event) const;

private:
    QPointer<QWidget> m_view;
    bool m_viewInWindow = false;
};
