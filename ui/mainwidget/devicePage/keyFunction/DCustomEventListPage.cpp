#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent)
{
}
