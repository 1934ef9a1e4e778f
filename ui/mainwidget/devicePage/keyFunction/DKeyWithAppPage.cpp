#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
