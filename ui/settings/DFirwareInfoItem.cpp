/*
 * Builds one row of the firmware list: a frame with only a bottom border, holding two bold labels,
 * the device's information text above its build date. The colours are read from the theme once,
 * when the row is built, so a later theme change leaves an existing row as it was. setInfo fills
 * both labels.
 */
#include "ui/settings/DFirwareInfoItem.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent)
{
    resize(400, 54);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 5, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->setSpacing(3);
    inner->setContentsMargins(9, 0, 9, 3);
    m_info = new QLabel(QStringLiteral("TextLabel"), frame);
    m_info->setObjectName(QStringLiteral("label_HidInfo"));
    m_date = new QLabel(QStringLiteral("TextLabel"), frame);
    m_date->setObjectName(QStringLiteral("label_DataTimeInfo"));
    inner->addWidget(m_info);
    inner->addWidget(m_date);
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();
    frame->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame{border:none; border-bottom:1px solid rgb(%1);}"
                                        "QLabel{color: rgb(%2); font-weight:bold; font-size:12pt; font-family:'微软雅黑';}")
                             .arg(t.SettingsBorderColor, t.TextDefaultColor)));
}

void DFirwareInfoItem::setInfo(const QString &info, const QString &buildDate)
{
    // Only the first dash counts: "3-USB Keyboard" shows "USB Keyboard", "2-A-B" shows "A-B", and
    // a key with no dash, such as "abc", shows whole.
    const int dash = info.indexOf(QLatin1Char('-'));
    m_info->setText(dash >= 0 ? info.mid(dash + 1) : info);
    m_date->setText(buildDate);
}
