/*
 * Covers the top window with a frameless tool window in a partly transparent colour. An event
 * filter on the watched widget shows the mask when that widget shows and hides it when it hides.
 * On each show, the mask takes the top window's geometry.
 */
#include "widgets/MaskForm.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

MaskForm::MaskForm(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setMaskColor(QColor(245, 125, 0, 255), 0.6f);
    // The window active at construction is the default; setTopWidget replaces it and ignores null.
    topWidget = QApplication::activeWindow();
}

void MaskForm::setTopWidget(QWidget *widget)
{
    if (widget)
        topWidget = widget;
}

void MaskForm::setWatchedWidget(QWidget *widget)
{
    if (!widget)
        return;
    // Only one widget is watched: the old one's filter and destroyed connection are dropped first.
    if (watchedWidget) {
        watchedWidget->removeEventFilter(this);
        disconnect(watchedWidget, &QObject::destroyed, this, nullptr);
    }
    widget->installEventFilter(this);
    watchedWidget = widget;
    // watchedWidget is a plain pointer, so it is cleared here when that widget is destroyed.
    connect(widget, &QObject::destroyed, this, [this](QObject *gone) {
        if (watchedWidget == gone)
            watchedWidget = nullptr;
    });
}

void MaskForm::setMaskColor(const QColor &colour, float opacity)
{
    if (!colour.isValid())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setWindowOpacity(opacity);
}

void MaskForm::showEvent(QShowEvent *event)
{
    if (topWidget)
        setGeometry(topWidget->geometry());
    QWidget::showEvent(event);
}

bool MaskForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watchedWidget && watched == watchedWidget) {
        if (event->type() == QEvent::Show)
            show();
        else if (event->type() == QEvent::Hide)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}
