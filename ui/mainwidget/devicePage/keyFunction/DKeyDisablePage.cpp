#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
