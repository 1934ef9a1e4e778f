/*
 * Remaps a key onto another key, on a form described by remapForm and built by the capture base
 * class. The target comes in through setTargetKey and is held in m_TargetKeyDec, and OK writes it
 * with the remap kind. loadKeyFunction only shows a stored target and resets the held one to -1,
 * so OK after a load alone writes nothing.
 */
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"

#include "platform/WindowsHookInterface.h"
#include "config/fixedText.h"
#include "device/KeyOperateType.h"

#include <QLineEdit>

namespace {

const DKeyCapturePageBase::Form remapForm = {
    "DChangeKeyPage", QSize(208, 551), "frame_6", "verticalLayout_7", "label_4", "lineEdit_changForKey",
    327, "Chang Key", WindowsHookInterface::KeyRemapCapture,
};

} // namespace

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : DKeyCapturePageBase(remapForm, parent)
{
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

void DChangeKeyPage::retranslate()
{
    // The question mark is the full-width one.
    retranslateCaptureForm(tr("Remap Key"), tr("Remap with key ？"));
}

void DChangeKeyPage::loadKeyFunction()
{
    m_TargetKeyDec = -1;
    m_edit->clear();
    const customKeyInfo item = readKeyItem();
    // A key code of -1 or any kind other than remap leaves the edit empty and does not take focus.
    if (fixedTextRead(item.keyCode).trimmed() == QLatin1String("-1")
        || fixedTextRead(item.operateType).trimmed() != QString::number(OperateRemapKey))
        return;
    bool ok = false;
    const int target = fixedTextRead(item.Value).trimmed().toInt(&ok);
    if (ok && m_keyNameMap.contains(target))
        m_edit->setText(m_keyNameMap.value(target));
    m_edit->setFocus();
}

void DChangeKeyPage::setTargetKey(int hidUsage)
{
    // A repeat of the held target does nothing.
    if (hidUsage == m_TargetKeyDec || !m_keyNameMap.contains(hidUsage))
        return;
    m_edit->clear();
    m_edit->setText(m_keyNameMap.value(hidUsage));
    m_TargetKeyDec = hidUsage;
    // In mode 1 the choice is saved at once, without OK.
    if (m_onboardMode == 1)
        on_pushButton_OK_clicked();
}

void DChangeKeyPage::on_pushButton_OK_clicked()
{
    if (m_TargetKeyDec == -1)
        return;
    const int target = m_TargetKeyDec;
    // Reset first: a receiver of the save signals may hand in the next key.
    m_TargetKeyDec = -1;
    // The target saved was read before the reset, so the value written is the chosen usage, e.g. 4
    // as "4".
    saveKeyItem(OperateRemapKey, QStringLiteral("%1").arg(target));
}
