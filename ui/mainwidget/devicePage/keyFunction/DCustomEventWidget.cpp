/*
 * Builds the rows of assigned keys for one profile. loadCustomEvents reads every key code the
 * store holds for the profile, fetches each key's item and passes each usable item to
 * addCustomEventItem, which adds a fixed-size row to the flow layout. A row's click is forwarded
 * unchanged through this widget's own signal. A profile with no key codes emits
 * sigCustomEventListIsEmpty instead of building rows.
 */
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"

#include "config/fixedText.h"
#include "config/profileConfigInfo.h"
#include "config/xmlInterface.h"
#include "device/KeyOperateType.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "widgets/FlowLayout.h"
#include "widgets/LayoutMirror.h"

#include <QFileInfo>

DCustomEventWidget::DCustomEventWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DCustomEventWidget"));
    setWindowTitle(QStringLiteral("DCustomEventWidget"));
    resize(448, 343);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    m_flowLayout->setContentsMargins(30, 2, 0, 0);
    // The rows start as far from the list's edge right to left.
    LayoutMirror::keep(m_flowLayout);
}

void DCustomEventWidget::loadCustomEvents(xmlInterface *xml, const QString &profileXmlPath, int profileIndex,
                                          const QMap<int, QString> &keyNames)
{
    // Stored before the checks, so rows added later through addCustomEventItem use this map even
    // when the load returns early.
    m_keyNameMap = keyNames;
    // With no store or no profile file there are no rows, and the empty signal is not sent either.
    if (!xml || !QFileInfo(profileXmlPath).isFile())
        return;
    const std::string path = profileXmlPath.toLocal8Bit().toStdString();
    const QByteArray profile = QByteArray::number(profileIndex);
    // The codes come back as text; each one is trimmed and parsed below, and a code that is not a
    // number is skipped.
    const std::list<std::string> codes = xml->SelectAllKeyCodes(path, profile.constData());
    if (codes.empty()) {
        emit sigCustomEventListIsEmpty();
        return;
    }
    for (const std::string &code : codes) {
        bool ok = false;
        const int keyDec = QString::fromStdString(code).trimmed().toInt(&ok);
        if (!ok)
            continue;
        customKeyInfo info;
        // Preset to -1 so that a key the store leaves unfilled reads as unassigned and is skipped.
        fixedTextCopy(info.keyCode, "-1");
        xml->GetKeyItem(path, profile.constData(), QByteArray::number(keyDec).constData(), &info);
        if (fixedTextRead(info.keyCode).toInt() == -1)
            continue;
        // For a profile switch the row shows the target profile's name, which is looked up with
        // the item's Value.
        if (fixedTextRead(info.operateType).toInt() == OperateSwitchProfile) {
            // A fresh header each time: a missing target must not show the
            // name read for the row before.
            profileConfigInfo header;
            xml->GetConfigInfo(path, fixedTextRead(info.Value).toUtf8().constData(), &header);
            m_profileName = fixedTextRead(header.name);
        }
        addCustomEventItem(info);
    }
}

void DCustomEventWidget::addCustomEventItem(const customKeyInfo &info)
{
    auto *row = new DCustomEventListItem(this);
    connect(row, &DCustomEventListItem::sigCustomEventItemMouseClicked, this,
            &DCustomEventWidget::sigCustomEventItemMouseClicked);
    // Every row gets the current m_profileName, which is whatever the last profile-switch item
    // read.
    row->setProfileName(m_profileName);
    row->setKeyFunction(info, m_keyNameMap);
    // Rows are a fixed 206 by 32, so the flow layout wraps only between whole rows.
    row->setFixedSize(rowWidth, rowHeight);
    m_flowLayout->addWidget(row);
}
