/*
 * Builds the macro row's pop-up from its form, watches its three labels and themes them with the
 * macro page's colours. A mouse release on a label emits the close request first and then that
 * label's one action signal.
 */
#include "widgets/macroMenuToolWidget.h"

#include "config/DDataManager.h"
#include "ui_macroMenuToolWidget.h"
#include "widgets/menuToolStyleSheet.h"

#include <QEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_Export->installEventFilter(this);
    ui->label_Delete->installEventFilter(this);
    ui->label_ModifyNanme->installEventFilter(this);

    // The theme is read only here, so a later theme change leaves an open or reused menu in its
    // old colours.
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    menuToolStyleSheet::apply(this, theme.MacroListItemTextColor, theme.MacroLeftBgColor,
                              theme.MacroListItemHoverColor, theme.MacroListItemSelectedColor,
                              theme.TextFont);
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The label that took the press gets the release wherever the pointer
    // is, so a release anywhere still chooses the pressed entry.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_Export) {
            emit sigCloseMenuWidow();
            emit sigMacroExport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigMacroDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigMacroModifyNanme();
        }
    }
    // Returning the base result leaves every event unfiltered, so the labels still get their own
    // release handling after the signals.
    return QWidget::eventFilter(watched, event);
}
