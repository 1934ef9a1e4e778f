/*
 * Builds the title-bar menu from its form and watches its two labels. A mouse release on either
 * one emits only the close request, and no signal tells which entry was chosen.
 */
#include "widgets/mainMenuToolWidget.h"

#include "ui_mainMenuToolWidget.h"

#include <QEvent>

mainMenuToolWidget::mainMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::mainMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_Setting->installEventFilter(this);
    ui->label_AboutZandro->installEventFilter(this);
}

mainMenuToolWidget::~mainMenuToolWidget()
{
    delete ui;
}

bool mainMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == ui->label_Setting || watched == ui->label_AboutZandro))
        emit sigCloseMenuWidow();
    return QWidget::eventFilter(watched, event);
}
