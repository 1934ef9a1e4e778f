#include "ui/mainwidget/devicePage/mouse/DMousePage.h"

DMousePage::DMousePage(const QString &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
}

void DMousePage::setProfileFile(const char *profileFilePath)
{
    // Kept whole: a cut path would name another file.
    m_profileFilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
}
