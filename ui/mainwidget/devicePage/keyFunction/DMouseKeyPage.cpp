#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
