#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
