#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
{
}

void DmouseConfigView::setProfileFile(const char *profileFilePath, xmlInterface *xml)
{
    // Kept whole: a cut path would name another file.
    m_profileFilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
    m_xml = xml;
}
