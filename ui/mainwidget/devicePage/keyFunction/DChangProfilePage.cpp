#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
