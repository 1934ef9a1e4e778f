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
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    qDebug().noquote() << "--------------- keyDefault -----------------";
    if (m_keyDec == -1)
        return;
    const customKeyInfo item = readKeyItem();
    if (m_xml && fixedTextRead(item.keyCode) != QLatin1String("-1")
        && fixedTextRead(item.operateType).toInt() == OperateMacro) {
        const std::string path = profilePath();
        const QByteArray profile = profileText();
        const QByteArray value = fixedTextRead(item.Value).toUtf8();
        // Counted while the key's own item is still there: 1 means no other
        // key of the profile plays this macro.
        if (m_xml->GetKeyItemUseCount(path, profile.constData(), "1", value.constData()) == 1) {
            const int macroIndex = value.toInt();
            const QByteArray index = QByteArray::number(macroIndex);
            const QByteArray name = QStringLiteral("Macro%1").arg(macroIndex).toUtf8();
            m_xml->DeleteBindMacro(path, profile.constData(), index.constData(), name.constData());
        }
    }
    if (m_xml) {
        const QByteArray keyCode = QByteArray::number(m_keyDec);
        m_xml->DeleteKeyItem(profilePath(), profileText().constData(), keyCode.constData(),
                             m_keyCharacter.toUtf8().constData());
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}
