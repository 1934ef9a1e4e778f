#include "ui/mainwidget/devicePage/lightDeal/mouseLightDealMain.h"

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
{
}

void mouseLightDealMain::setHidInterface(MainHidInterFace *hid)
{
    m_hid = hid;
}

void mouseLightDealMain::setLedButtonList(const QList<mouseLightButtonCustom *> &dots)
{
    // The mouse has 18 LEDs; a longer list is never taken.
    m_dots = dots.mid(0, 18);
}

void mouseLightDealMain::setScrollLinkStatus(bool linked)
{
    m_scrollLinked = linked;
}

void mouseLightDealMain::setLogoLinkStatus(bool linked)
{
    m_logoLinked = linked;
}

void mouseLightDealMain::setUiUpdateEnabled(bool enabled)
{
    m_uiUpdate = enabled;
}

void mouseLightDealMain::stopAllThread()
{
    // No zone threads exist yet, so there is nothing to stop.
}

void mouseLightDealMain::setLightSynchronize(bool on)
{
    // Only remembered until the light frames are streamed.
    m_synchronize = on;
}

// The zone effects are only kept; they start running once the zone threads exist.
void mouseLightDealMain::setAroundColorInfo(const colorInfoData &info)
{
    m_around = info;
}

void mouseLightDealMain::setScrollColorInfo(const colorInfoData &info)
{
    m_scroll = info;
}

void mouseLightDealMain::setLogoColorInfo(const colorInfoData &info)
{
    m_logo = info;
}

void mouseLightDealMain::setDpiColorList(const QList<QColor> &dpiColors, int currentStage)
{
    m_dpiColors = dpiColors;
    m_dpiStage = currentStage - 1;
}

void mouseLightDealMain::nextDpiStage()
{
    // The DPI stage only advances while the around-zone thread runs.
}

void mouseLightDealMain::triggerClickLight()
{
    // The click reaction only starts while the around-zone thread runs.
}
