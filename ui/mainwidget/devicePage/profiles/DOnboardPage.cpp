#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
{
}
