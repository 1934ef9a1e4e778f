/*
 * Keeps the home page's cards in a wrapping flow layout. setDeviceList throws away every card and
 * builds one per device, wiring each card's click to this widget's own signal.
 */
#include "ui/mainwidget/homePage/DHomeDeviceListWidget.h"

#include "config/fixedText.h"
#include "ui/mainwidget/homePage/DHomeDeviceListItem.h"
#include "widgets/FlowLayout.h"

DHomeDeviceListWidget::DHomeDeviceListWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DHomeDeviceListWidget"));
    resize(573, 356);
    setWindowTitle(QStringLiteral("DHomeDeviceListWidget"));
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    m_flowLayout->setContentsMargins(5, 0, 0, 0);
}

void DHomeDeviceListWidget::clearDeviceList()
{
    // Taking item 0 n times empties the layout from front to back; a null item ends the loop
    // early.
    const int n = m_flowLayout->count();
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = m_flowLayout->takeAt(0);
        if (!item)
            break;
        if (QWidget *w = item->widget()) {
            // Gone from the list at once; deleted once the press that may
            // have caused the rebuild has returned.
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

int DHomeDeviceListWidget::cardCount() const
{
    return m_flowLayout->count();
}

void DHomeDeviceListWidget::setDeviceList(const QList<hidStructInfo> &list)
{
    clearDeviceList();
    for (const hidStructInfo &info : list) {
        auto *card = new DHomeDeviceListItem(this);
        // Text fields pass through fixedTextRead before the card sees them.
        card->setDeviceInfo(info.vendorId, info.productId, fixedTextRead(info.hidPath), fixedTextRead(info.manufacturer),
                            fixedTextRead(info.product), fixedTextRead(info.hidName), info.type);
        // A signal-to-signal connection: the card's path is passed on unchanged.
        connect(card, &DHomeDeviceListItem::sigHomeDeviceListItemMouseClicked, this,
                &DHomeDeviceListWidget::sigHidStructInfoListWidget);
        // Every card takes the same 460 by 210 size in the flow.
        card->setFixedSize(460, 210);
        m_flowLayout->addWidget(card);
    }
}
