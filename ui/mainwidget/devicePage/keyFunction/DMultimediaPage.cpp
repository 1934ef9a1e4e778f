#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
}
