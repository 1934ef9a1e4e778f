#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// A translucent layer over the main window while one of a set of dialogs,
// known by object name, is on screen. It watches every object's events
// through the application, so the dialogs need not know about it.
class MaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaskWidget(QWidget *parent = nullptr);

    QWidget *getMainWidget() const { return mainWidget; }
    QStringList getDialogNames() const { return dialogNames; }

public slots:
    void setMainWidget(QWidget *mainWidget);
    void setDialogNames(const QStringList &dialogNames);
    void setBgColor(const QColor &bgColor);
    void setOpacity(double opacity);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Guarded: the main window may be destroyed while the mask lives on.
    QPointer<QWidget> mainWidget;
    QStringList dialogNames;
};
