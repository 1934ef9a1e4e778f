#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
}

void lightDealMain::setHidInterface(MainHidInterFace *hid)
{
    m_hid = hid;
}

void lightDealMain::setSideLightStatus(bool present)
{
    m_sideLight = present;
}

void lightDealMain::setSideLightButtonList(const QList<sideLightButtonCustom *> &buttons)
{
    m_sideButtons = buttons;
}

void lightDealMain::setUiUpdateEnabled(bool enabled)
{
    m_uiUpdate = enabled;
}

void lightDealMain::stopAllThread()
{
    // No effect threads exist yet, so there is nothing to stop.
}

void lightDealMain::setMusicalRhythmStatus(bool)
{
    // No audio capture exists yet.
}

void lightDealMain::setLightSynchronize(bool on)
{
    // Only remembered: the re-send timer and the synchronize report come with
    // the light frames.
    m_synchronize = on;
}

void lightDealMain::triggerKeyPressLight(int, int)
{
    // Without a running key-step thread a key press has no reaction.
}
