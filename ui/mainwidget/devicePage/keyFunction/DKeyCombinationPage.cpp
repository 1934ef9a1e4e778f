/*
 * Runs combination entry. addCapturedKey takes each key usage, from the hooks or the soft
 * keyboard. Modifier usages 224–231 set bits in the modifier byte and add their names. The first
 * named non-modifier key completes the entry. saveKeyFunction writes "modifiers,usage" under
 * OperateCombinationKey and then clears both values. Cancel resets the entry before asking for the
 * cancel page.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"

#include "platform/WindowsHookInterface.h"
#include "config/fixedText.h"
#include "device/KeyOperateType.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"

#include <QDebug>
#include <QLineEdit>
#include <QPushButton>

namespace {

const DKeyCapturePageBase::Form combinationForm = {
    "DKeyCombinationPage", QSize(251, 550), "frame_7", "verticalLayout_8", "label_5", "lineEdit_keyCombination",
    375, "Combination Key", WindowsHookInterface::KeyCombinationCapture,
};

// HID usages 224 to 231 are the eight modifier keys; the usage minus 224 is the bit number in the
// modifier byte.
constexpr int firstModifierUsage = 224;
constexpr int lastModifierUsage = 231;

} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DKeyCapturePageBase(combinationForm, parent)
{
    // Cancel first drops the entry, then asks for the default page.
    disconnect(m_cancel, &QPushButton::clicked, this, &DKeyFunctionPageBase::sigClickedCancel);
    // Hooks up the OK and Cancel slots by object name.
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

void DKeyCombinationPage::retranslate()
{
    // The question mark is the full-width one.
    retranslateCaptureForm(tr("key combination"), tr("Enter key？"));
}

void DKeyCombinationPage::resetEntry()
{
    m_edit->clear();
    m_KeyNameList.clear();
    m_KeyNameCount = 0;
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
}

void DKeyCombinationPage::clearKeyCombination()
{
    m_edit->clear();
}

void DKeyCombinationPage::loadKeyFunction()
{
    // The soft keyboard and the entry are reset before reading, so a key without a combination
    // shows an empty field.
    emit sigSoftKeyboardClickedKeyReset();
    resetEntry();
    const customKeyInfo item = readKeyItem();
    if (fixedTextRead(item.keyCode).trimmed() == QLatin1String("-1")
        || fixedTextRead(item.operateType).trimmed() != QString::number(OperateCombinationKey))
        return;
    // Only the form this page writes, "<modifier byte>,<key usage>"; an
    // edited file's other texts show nothing rather than a made-up key.
    const QStringList parts = fixedTextRead(item.Value).split(QLatin1Char(','));
    bool modifiersOk = false;
    bool usageOk = false;
    // Example: "3,4" gives modifiers 3 and usage 4. "3", "a,4" and "-1,4" all show nothing.
    const int modifiers = parts.size() == 2 ? parts.at(0).trimmed().toInt(&modifiersOk) : -1;
    const int usage = parts.size() == 2 ? parts.at(1).trimmed().toInt(&usageOk) : -1;
    if (!modifiersOk || !usageOk || modifiers < 0)
        return;
    QStringList names;
    // Example: modifiers 3 shows the names of bits 0 and 1, then the key's name, joined by '+'. A
    // usage missing from the map shows only the modifiers.
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers & (1 << bit))
            names << DCustomEventListItem::modifierName(bit);
    }
    if (m_keyNameMap.contains(usage))
        names << m_keyNameMap.value(usage);
    m_edit->setText(names.join(QLatin1Char('+')));
    m_edit->setFocus();
}

void DKeyCombinationPage::addCapturedKey(int hidUsage)
{
    // The first key after a completed combination starts a fresh entry.
    if (!m_IsRecording)
        resetEntry();
    m_IsRecording = true;
    const bool isModifier = hidUsage >= firstModifierUsage && hidUsage <= lastModifierUsage;
    const int bit = isModifier ? 1 << (hidUsage - firstModifierUsage) : 0;
    // A plain key with no modifier yet is refused, and the soft keyboard is cleared.
    if (m_KeyNameCount == 0 && bit == 0) {
        emit sigSoftKeyboardClickedKeyReset();
        return;
    }
    qDebug().noquote() << "--------------------------charDec:" << hidUsage << " SpeciaKeyDec:" << bit;
    // A plain key without a name still ends recording, so the next key starts over. Meanwhile it
    // falls through to the checks below.
    if (m_KeyNameCount > 0 && bit == 0) {
        m_IsRecording = false;
        if (m_keyNameMap.contains(hidUsage)) {
            const QString caption = m_keyNameMap.value(hidUsage);
            m_NormalKeyDec = hidUsage;
            qDebug().noquote() << "---- KeyCombinationPag => Read usb info data[8]) strKeyChar:" << caption;
            updateCombinationText(caption);
            m_KeyNameCount = 0;
            m_KeyNameList.clear();
            emit sigSoftKeyboardClickedKeyReset();
            if (m_onboardMode == 1)
                saveKeyFunction();
            return;
        }
    }
    // With two names already shown, any further key only unselects its own soft-keyboard cap.
    if (m_KeyNameCount == 2) {
        emit sigResetSoftKeyStatusToDefault(hidUsage);
        return;
    }
    if (bit == 0)
        return;
    // Example: usage 224 sets bit 1 and usage 225 sets bit 2, giving 3. Repeating a modifier ORs
    // the same bit again and adds no name.
    m_SpeciaKeyDec |= bit;
    qDebug().noquote() << "---- KeyCombinationPag => Read usb info data[5]) charDec:" << bit;
    updateCombinationText(DCustomEventListItem::modifierName(hidUsage - firstModifierUsage));
}

void DKeyCombinationPage::updateCombinationText(const QString &keyName)
{
    // A repeated name leaves the list and the count unchanged.
    if (m_KeyNameList.contains(keyName))
        return;
    m_KeyNameList.append(keyName);
    m_KeyNameCount = m_KeyNameList.size();
    m_edit->setText(m_KeyNameList.join(QLatin1Char('+')));
}

void DKeyCombinationPage::saveKeyFunction()
{
    // Both parts are needed. They are zeroed before the write, so a second OK writes nothing.
    if (m_SpeciaKeyDec == 0 || m_NormalKeyDec == 0)
        return;
    const QString value = QStringLiteral("%1,%2").arg(m_SpeciaKeyDec).arg(m_NormalKeyDec);
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
    saveKeyItem(OperateCombinationKey, value);
    emit sigSoftKeyboardClickedKeyReset();
}

void DKeyCombinationPage::on_pushButton_OK_clicked()
{
    saveKeyFunction();
}

void DKeyCombinationPage::on_pushButton_Cancel_clicked()
{
    // Unselects the caps and clears the entry before the cancel signal. The constructor
    // disconnected the button's direct cancel, so this order holds.
    emit sigSoftKeyboardClickedKeyReset();
    resetEntry();
    emit sigClickedCancel();
}
