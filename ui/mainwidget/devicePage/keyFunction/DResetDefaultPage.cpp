#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
