#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

DKeyFunctionPageBase::DKeyFunctionPageBase(QWidget *parent)
    : QWidget(parent)
{
}
