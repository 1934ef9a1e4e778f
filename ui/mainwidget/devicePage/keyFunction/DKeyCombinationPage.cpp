#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
