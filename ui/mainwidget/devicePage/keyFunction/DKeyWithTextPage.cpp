#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
