/*
 * A frameless, translucent tool window over the main window. The application-wide event filter
 * shows it when a widget with a listed object name shows, and hides it when one hides. While it
 * shows, it takes the activation away from the main window. Each show sizes it to the main
 * window's geometry; before that it spans the primary screen's virtual geometry.
 */
#include "widgets/MaskWidget.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

MaskWidget::MaskWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowOpacity(0.7);
    setBgColor(QColor(0, 0, 0, 255));
    // Until a main window is set and the mask is shown, it covers the whole virtual desktop.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->virtualGeometry());
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    qApp->installEventFilter(this);
}

void MaskWidget::setMainWidget(QWidget *widget)
{
    if (mainWidget != widget)
        mainWidget = widget;
}

void MaskWidget::setDialogNames(const QStringList &names)
{
    if (dialogNames != names)
        dialogNames = names;
}

void MaskWidget::setBgColor(const QColor &bgColor)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(bgColor));
    setPalette(pal);
}

void MaskWidget::setOpacity(double opacity)
{
    setWindowOpacity(opacity);
}

void MaskWidget::showEvent(QShowEvent *event)
{
    if (mainWidget)
        setGeometry(mainWidget->geometry());
    QWidget::showEvent(event);
}

bool MaskWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The mask's own show and hide pass through here too; they must not
    // re-enter the logic below.
    if (watched != this) {
        switch (event->type()) {
        case QEvent::Show:
            if (dialogNames.contains(watched->objectName())) {
                show();
                // The mask is activated first and the dialog's window after it, so the dialog ends
                // up the active window.
                activateWindow();
                if (watched->isWidgetType())
                    static_cast<QWidget *>(watched)->window()->activateWindow();
            }
            break;
        case QEvent::Hide:
            // Any listed name hiding hides the mask, even while another listed dialog still shows.
            if (dialogNames.contains(watched->objectName()))
                hide();
            break;
        case QEvent::WindowActivate:
            // The main window is matched by object name, not by pointer: activating it while the
            // mask shows activates the mask instead.
            if (mainWidget && watched->objectName() == mainWidget->objectName() && isVisible())
                activateWindow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
