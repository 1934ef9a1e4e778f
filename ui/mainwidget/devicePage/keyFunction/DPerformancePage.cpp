#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
{
}

void DPerformancePage::setDeviceAndStore(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

void DPerformancePage::setXmlFiles(const char *macroFilePath, const char *profileFilePath)
{
    // Paths are kept whole: a cut path would name another file.
    m_macroFilePath = QString::fromUtf8(macroFilePath ? macroFilePath : "");
    m_profileFilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
}
