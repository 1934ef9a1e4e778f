/*
 * Confirmation page that, on OK, replaces the key's item with a disable item whose value is -1.
 * The caption form, its texts and its theme come from the base.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"

#include "device/KeyOperateType.h"

#include <QLabel>
#include <QPushButton>

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
    setObjectName(QStringLiteral("DKeyDisablePage"));
    resize(257, 553);
    buildCaptionForm(238);
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    saveKeyItem(OperateDisable, QStringLiteral("%1").arg(-1));
}
