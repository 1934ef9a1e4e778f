/*
 * Takes a box layout's items from the front until only its last one is left.
 */
#include "widgets/LayoutRows.h"

#include <QBoxLayout>
#include <QWidget>

void removeRowsBeforeSpacer(QBoxLayout *layout)
{
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}
