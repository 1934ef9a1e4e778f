/*
 * Builds the default-function key page on the shared caption form and, on OK, removes the chosen
 * key's item from the profile. When that item plays a macro, the macro's copy in the profile is
 * removed too, but only if no other key still plays it. The removal is handed to saveAndAnnounce
 * from the base page.
 */
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"

#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/KeyOperateType.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
    setObjectName(QStringLiteral("DResetDefaultPage"));
    resize(263, 551);
    buildCaptionForm(295);
    m_buttonFrame->layout()->setObjectName(QStringLiteral("horizontalLayout_9"));
    m_buttonFrame->layout()->setContentsMargins(0, 9, 0, 0);
    // Follows the form build, so on_pushButton_OK_clicked finds the OK button by its object name.
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    qDebug().noquote() << "--------------- keyDefault -----------------";
    // A key code of -1 means no key is chosen, so nothing is removed or saved.
    if (m_keyDec == -1)
        return;
    // The key's item and a macro copy no other key plays go in one write.
    saveAndAnnounce([this] { removeKeyItem(); });
}

void DResetDefaultPage::removeKeyItem()
{
    if (!m_xml)
        return;
    const customKeyInfo item = readKeyItem();
    const std::string path = profilePath();
    const QByteArray profile = profileText();
    // An item whose keyCode reads "-1" is skipped. Only a macro item's Value is read as a macro
    // index.
    if (fixedTextRead(item.keyCode) != QLatin1String("-1") && fixedTextRead(item.operateType).toInt() == OperateMacro) {
        const QByteArray value = fixedTextRead(item.Value).toUtf8();
        // Counted while the key's own item is still there: 1 means no other
        // key of the profile plays this macro.
        if (m_xml->GetKeyItemUseCount(path, profile.constData(), "1", value.constData()) == 1) {
            const int macroIndex = value.toInt();
            const QByteArray index = QByteArray::number(macroIndex);
            // Example: Value "4" gives index "4" and name "Macro4".
            const QByteArray name = QStringLiteral("Macro%1").arg(macroIndex).toUtf8();
            m_xml->DeleteBindMacro(path, profile.constData(), index.constData(), name.constData());
        }
    }
    const QByteArray keyCode = QByteArray::number(m_keyDec);
    // The key's own item is deleted whatever kind it was, after any macro copy is handled.
    m_xml->DeleteKeyItem(path, profile.constData(), keyCode.constData(), m_keyCharacter.toUtf8().constData());
}
