#include "ui/mainwidget/macroPage/DMacroPage.h"

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
{
}

void DMacroPage::setMacroFile(const char *macroFilePath, xmlInterface *xml)
{
    m_macroFilePath = QString::fromLocal8Bit(macroFilePath ? macroFilePath : "");
    m_xml = xml;
}
