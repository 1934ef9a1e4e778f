#include "widgets/proFileOperateMenuToolWidget.h"

#include "app/DDataManager.h"
#include "ui_proFileOperateMenuToolWidget.h"
#include "widgets/menuToolStyleSheet.h"

#include <QEvent>

proFileOperateMenuToolWidget::proFileOperateMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::proFileOperateMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_Export->installEventFilter(this);
    ui->label_Delete->installEventFilter(this);
    ui->label_ModifyNanme->installEventFilter(this);

    // Clearing first makes the labels, already styled by the form's sheet,
    // drop their cached rules; a direct replacement leaves them unchanged.
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(QString());
    setStyleSheet(menuToolStyleSheet::build(theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor,
                                            theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor,
                                            theme.TextFont));
}

proFileOperateMenuToolWidget::~proFileOperateMenuToolWidget()
{
    delete ui;
}

bool proFileOperateMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The label that took the press gets the release wherever the pointer
    // is, so a release anywhere still chooses the pressed entry.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_Export) {
            emit sigCloseMenuWidow();
            emit sigProfileExport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigProfileDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigProfileModifyNanme();
        }
    }
    return QWidget::eventFilter(watched, event);
}
