/*
 * Builds the profile operations pop-up from its form, watches its three labels and themes them
 * with the device page's colours. A mouse release on any of those labels first asks the owner to
 * close the pop-up, then emits the matching profile action.
 */
#include "widgets/proFileOperateMenuToolWidget.h"

#include "config/DDataManager.h"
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

    // The colours are taken once at construction and are not refreshed afterwards.
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    menuToolStyleSheet::apply(this, theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor,
                              theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor,
                              theme.TextFont);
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
    // The base result is returned, so the labels' own release handling still runs after the
    // signals.
    return QWidget::eventFilter(watched, event);
}
