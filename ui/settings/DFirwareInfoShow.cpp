/*
 * Shows a fixed-size dialog with a header strip and a scroll area. The scroll area's content
 * widget holds a vertical layout that ends in a stretch. setData clears the rows and inserts one
 * DFirwareInfoItem per map entry just above that stretch. The rows therefore follow QMap's key
 * order and stay packed at the top. rowCount relies on the stretch being the layout's one non-row
 * item. Theme colours are read once, in the constructor.
 */
#include "ui/settings/DFirwareInfoShow.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "ui/settings/DFirwareInfoItem.h"

#include "widgets/LayoutRows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
{
    setFixedSize(350, 370);
    setWindowTitle(tr("Firmware Info"));
    // Drops the title bar's help button, which this dialog has no use for.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *head = new QFrame(this);
    head->setObjectName(QStringLiteral("frame_26"));
    head->setFixedHeight(35);
    auto *headLayout = new QHBoxLayout(head);
    headLayout->setContentsMargins(10, 6, 9, 6);
    auto *title = new QLabel(tr("Firmware Info"), head);
    title->setObjectName(QStringLiteral("label_10"));
    title->setMinimumHeight(21);
    headLayout->addWidget(title);
    headLayout->addStretch();
    head->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_26{background-color: rgb(%1); border:none; border-bottom:2px solid rgb(%2);}"
                                       "QLabel#label_10{color: rgb(%3); font-weight:bold; font-size:12pt; font-family:'微软雅黑';}")
                            .arg(t.SettingsBgColor, t.SettingsBorderColor, t.TextDefaultColor)));
    outer->addWidget(head);

    auto *body = new QFrame(this);
    body->setObjectName(QStringLiteral("frame_2"));
    body->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_2{border:none; border-top:2px solid rgb(%1);}").arg(t.SettingsBorderColor)));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(body);
    scroll->setObjectName(QStringLiteral("scrollArea_2"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content widget takes the scroll area's width, and with the horizontal bar off, rows are
    // never scrolled sideways.
    scroll->setWidgetResizable(true);
    m_rows = new QWidget();
    m_rows->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    m_rows->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: rgb(%1);}").arg(t.SettingsBgColor)));
    m_itemLayout = new QVBoxLayout(m_rows);
    m_itemLayout->setObjectName(QStringLiteral("verticalLayout_17"));
    m_itemLayout->setSpacing(0);
    m_itemLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch must stay last: setData inserts at count() - 1, and rowCount subtracts one for
    // it.
    m_itemLayout->addStretch();
    scroll->setWidget(m_rows);
    bodyLayout->addWidget(scroll);
    outer->addWidget(body);
}

void DFirwareInfoShow::clearItems()
{
    removeRowsBeforeSpacer(m_itemLayout);
}

void DFirwareInfoShow::setData(const QMap<QString, QString> &map)
{
    clearItems();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        auto *row = new DFirwareInfoItem(m_rows);
        row->setInfo(it.key(), it.value());
        // Inserts each row just above the stretch. With only the stretch in the layout, count() is
        // 1, so the first row goes to index 0, the second to 1, and the stretch stays last.
        m_itemLayout->insertWidget(m_itemLayout->count() - 1, row);
    }
}

int DFirwareInfoShow::rowCount() const
{
    // Three rows plus the stretch give a count of 4, so this returns 3. An empty list returns 0.
    return m_itemLayout->count() - 1;
}
