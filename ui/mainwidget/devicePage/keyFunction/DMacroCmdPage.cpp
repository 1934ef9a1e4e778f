#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
