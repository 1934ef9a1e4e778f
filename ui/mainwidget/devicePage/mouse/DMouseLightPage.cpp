#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"

DMouseLightPage::DMouseLightPage(const QString &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
}

void DMouseLightPage::setProfileFile(const char *profileFilePath, xmlInterface *xml)
{
    // Kept whole: a cut path would name another file.
    m_profileFilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
    m_xml = xml;
}
