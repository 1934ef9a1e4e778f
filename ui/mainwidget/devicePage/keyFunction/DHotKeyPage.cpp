#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
