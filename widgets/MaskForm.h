#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A translucent layer laid over a window for as long as a watched widget is
// visible, so that the window behind looks disabled while the watched widget
// has the user's attention.
class MaskForm : public QWidget
{
    Q_OBJECT
public:
    explicit MaskForm(QWidget *parent = nullptr);

    void setTopWidget(QWidget *widget);
    void setWatchedWidget(QWidget *widget);
    void setMaskColor(const QColor &colour, float opacity);

    QWidget *getTopWidget() const { return topWidget; }
    QWidget *getWatchedWidget() const { return watchedWidget; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Guarded: the covered window may close before the mask does.
    QPointer<QWidget> topWidget;
    QWidget *watchedWidget = nullptr;
};
