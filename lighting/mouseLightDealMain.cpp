/*
 * Builds the mouse engine and routes its ticks. The constructor creates five pacing threads: each
 * zone thread's tick calls stepZone, the UI tick repaints the around dots, and the send tick
 * streams one frame. Effect families register their effect ids in a per-zone table. Setting a
 * zone's record stores it, sets that zone thread's interval and inits the chosen effect; later
 * ticks step the same effect on m_state. m_zoneRunning is set only by startZoneThreads and cleared
 * only by stopAllThread, and it gates steps, refreshes, DPI cycling and clicks.
 */
#include "lighting/mouseLightDealMain.h"

#include "device/MainHidInterFace.h"
#include "lighting/lightEffectFamily.h"
#include "lighting/lightSynchronizeLink.h"
#include "lighting/lightViewWatcher.h"
#include "lighting/mouseAroundEffects.h"
#include "lighting/mouseAroundMotionEffects.h"
#include "lighting/mouseLightView.h"
#include "lighting/mouseZoneLedEffects.h"
#include "lighting/sendMouseLightUpdataThread.h"
#include "lighting/updateLightMainThreadAround.h"
#include "lighting/updateLightMainThreadLogo.h"
#include "lighting/updateLightMainThreadScroll.h"
#include "lighting/updateMouseLightMainThreadUI.h"

#include <QDebug>

namespace {

// nextDpiStage wraps at this count whatever the size of the DPI colour list; a stage with no entry
// in the list shows black through dpiColor.
constexpr int dpiStages = 5;
// Zone indices into the m_state arrays, m_zoneRunning and m_zoneEffects.
constexpr int around = mouseLightEngineState::Around;
constexpr int scroll = mouseLightEngineState::Scroll;
constexpr int logo = mouseLightEngineState::Logo;

} // namespace

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
    , m_sender(m_state)
{
    // Each tick of this thread sends one whole frame to the device.
    m_sendThread = new sendMouseLightUpdataThread;
    connect(m_sendThread, SIGNAL(sigDviceUpdateAllMouseKeyColorSendKeyboardHid()), this,
            SLOT(onDviceUpdateAllMouseKeyColorSendKeyboardHid()));
    m_uiThread = new updateMouseLightMainThreadUI;
    // One UI tick reaches all three slots, but only the around slot paints, and it paints every
    // dot, the scroll and logo LEDs included.
    connect(m_uiThread, SIGNAL(sigDviceUpdateMouseAllColorUI()), this, SLOT(onDviceUpdateMouseAllColorUIAround()));
    connect(m_uiThread, SIGNAL(sigDviceUpdateMouseAllColorUI()), this, SLOT(onDviceUpdateMouseAllColorUIScroll()));
    connect(m_uiThread, SIGNAL(sigDviceUpdateMouseAllColorUI()), this, SLOT(onDviceUpdateMouseAllColorUILogo()));
    m_aroundThread = new updateLightMainThreadAround;
    connect(m_aroundThread, SIGNAL(sigDviceUpdateMouseAroundColor()), this, SLOT(onDviceUpdateMouseAroundColor()));
    m_scrollThread = new updateLightMainThreadScroll;
    connect(m_scrollThread, SIGNAL(sigDviceUpdateMouseScrollColor()), this, SLOT(onDviceUpdateMouseScrollColor()));
    m_logoThread = new updateLightMainThreadLogo;
    connect(m_logoThread, SIGNAL(sigDviceUpdateMouseLogoColor()), this, SLOT(onDviceUpdateMouseLogoColor()));

    // The watcher gets every pacing thread except the send thread; when the view is shown again it
    // asks for one refresh at once.
    m_view = new lightViewWatcher({m_aroundThread, m_scrollThread, m_logoThread}, m_uiThread, this);
    connect(m_view, SIGNAL(shownAgain()), this, SLOT(onDviceUpdateMouseAllColorUIAround()));
    // The link holds the HID pointer and controls the send thread; each reportDue becomes one
    // synchronize report.
    m_link = new lightSynchronizeLink(m_sendThread, m_view, this);
    connect(m_link, SIGNAL(reportDue()), this, SLOT(onSendLightSynchronize0x17Cmd()));

    // Both around families share zone 0's table. An id served by both goes to the family added
    // later, because QHash::insert replaces the earlier entry.
    addZoneEffects(around, new mouseAroundEffects(m_state));
    addZoneEffects(around, new mouseAroundMotionEffects(m_state));
    addZoneEffects(scroll, new mouseZoneLedEffects(m_state, scroll));
    addZoneEffects(logo, new mouseZoneLedEffects(m_state, logo));
}

// The families go with m_families after this body; m_view and m_link are children of this QObject.
mouseLightDealMain::~mouseLightDealMain()
{
    // Each thread is stopped and waited for before it goes.
    delete m_aroundThread;
    delete m_scrollThread;
    delete m_logoThread;
    delete m_uiThread;
    delete m_sendThread;
}

void mouseLightDealMain::addZoneEffects(int zone, lightEffectFamily *family)
{
    // Ownership is taken first, so a family given a zone out of range is still kept and freed,
    // only never reached.
    m_families.emplace_back(family);
    if (zone < 0 || zone >= mouseLightEngineState::zones)
        return;
    for (int id : family->effectIds())
        m_zoneEffects[zone].insert(id, family);
}

void mouseLightDealMain::setHidInterface(MainHidInterFace *hid)
{
    m_link->setHid(hid);
}

MainHidInterFace *mouseLightDealMain::hidInterface() const
{
    return m_link->hid();
}

void mouseLightDealMain::setView(mouseLightView *view)
{
    m_state.view = view;
    m_view->watch(view);
}

mouseLightView *mouseLightDealMain::view() const
{
    return m_state.view.data();
}

bool mouseLightDealMain::isResting() const
{
    return m_view->isResting();
}

void mouseLightDealMain::setScrollLinkStatus(bool linked)
{
    m_state.scrollLinked = linked;
}

void mouseLightDealMain::setLogoLinkStatus(bool linked)
{
    m_state.logoLinked = linked;
}

void mouseLightDealMain::setUiUpdateEnabled(bool enabled)
{
    m_uiUpdate = enabled;
}

void mouseLightDealMain::setSpeedAndBrightnessMaxNum(int aroundSpeedMax, int aroundBrightnessMax, int scrollSpeedMax,
                                                     int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax)
{
    m_state.zoneLevels[around].setMaxima(aroundSpeedMax, aroundBrightnessMax);
    m_state.zoneLevels[scroll].setMaxima(scrollSpeedMax, scrollBrightnessMax);
    m_state.zoneLevels[logo].setMaxima(logoSpeedMax, logoBrightnessMax);
}

void mouseLightDealMain::storeRecord(int zone, const colorInfoData &info)
{
    m_state.zoneRecord[zone] = lightWorkingRecord::fromColorInfo(info);
    lightZoneLevels &levels = m_state.zoneLevels[zone];
    levels.updateBrightnessStep();
    // The five-step speed table goes with four brightness levels, the ten-step
    // one with any other count, whatever the zone's speed maximum says: the
    // side light's rule on the level count gives exactly that.
    const int ms = lightZoneLevels::sideIntervalMs(levels.levels(), info.ledSpeed);
    // Any zone other than around and scroll sets the logo thread's pace.
    switch (zone) {
    case around: m_aroundThread->setInterval(ms); break;
    case scroll: m_scrollThread->setInterval(ms); break;
    default: m_logoThread->setInterval(ms); break;
    }
}

void mouseLightDealMain::initZone(int zone, int effect)
{
    // An id with no family is still stored; stepZone then finds nothing and that zone's colours
    // stay as they were.
    m_state.zoneEffect[zone] = effect;
    if (lightEffectFamily *family = m_zoneEffects[zone].value(effect))
        family->init(effect);
}

void mouseLightDealMain::setAroundColorInfo(const colorInfoData &info)
{
    storeRecord(around, info);
    // The blank reaches only the first dotCount() LEDs; with no view, nothing is blanked. It comes
    // before initZone so the effect's init paints over it.
    const QColor blank(0, 0, 0, 180);
    for (int i = 0; i < m_state.dotCount(); ++i) {
        m_state.ledColor[i] = blank;
        m_state.paintDot(i, blank);
    }
    initZone(around, info.ledType);
    // Threads start after the init, so the first step finds the effect set up; the scroll and logo
    // setters start nothing.
    startZoneThreads();
}

void mouseLightDealMain::setScrollColorInfo(const colorInfoData &info)
{
    storeRecord(scroll, info);
    initZone(scroll, info.ledType);
}

void mouseLightDealMain::setLogoColorInfo(const colorInfoData &info)
{
    storeRecord(logo, info);
    initZone(logo, info.ledType);
}

void mouseLightDealMain::updateAroundColorInfo(const colorInfoData &info)
{
    storeRecord(around, info);
}

void mouseLightDealMain::updateScrollColorInfo(const colorInfoData &info)
{
    storeRecord(scroll, info);
}

void mouseLightDealMain::updateLogoColorInfo(const colorInfoData &info)
{
    storeRecord(logo, info);
}

void mouseLightDealMain::setDpiColorList(const QList<QColor> &dpiColors, int currentStage)
{
    m_state.dpiColors = dpiColors;
    // Stages count from 1 here: stage 1 becomes index 0, and stage 0 becomes -1, which dpiColor
    // shows as black.
    m_state.dpiStage = currentStage - 1;
}

void mouseLightDealMain::nextDpiStage()
{
    if (!m_zoneRunning[around])
        return;
    // Cycling happens only while some zone runs a DPI effect (around 7, scroll or logo 3).
    // Example: stage 4 gives 4+1 >= 5, so the next stage is 0.
    if (m_state.zoneRecord[around].ledType == 7 || m_state.zoneRecord[scroll].ledType == 3
        || m_state.zoneRecord[logo].ledType == 3)
        m_state.dpiStage = m_state.dpiStage + 1 >= dpiStages ? 0 : m_state.dpiStage + 1;
}

void mouseLightDealMain::triggerClickLight()
{
    // A click counts only while the around zone runs Speed Respond (8); it reaches that family as
    // a key press at row 0, column 0.
    if (!m_zoneRunning[around] || m_state.zoneRecord[around].ledType != 8)
        return;
    if (lightEffectFamily *family = m_zoneEffects[around].value(8))
        family->keyPress(8, 0, 0);
}

void mouseLightDealMain::startZoneThreads()
{
    lightPaceThread *threads[] = {m_aroundThread, m_scrollThread, m_logoThread};
    for (int zone = 0; zone < mouseLightEngineState::zones; ++zone) {
        // A thread that is already pacing keeps its flag and its pace; the UI thread starts with
        // the zones, the send thread does not.
        if (!threads[zone]->isPacing()) {
            m_zoneRunning[zone] = true;
            threads[zone]->startPacing();
        }
    }
    if (!m_uiThread->isPacing())
        m_uiThread->startPacing();
}

void mouseLightDealMain::stopAllThread()
{
    lightPaceThread *threads[] = {m_aroundThread, m_scrollThread, m_logoThread};
    for (int zone = 0; zone < mouseLightEngineState::zones; ++zone) {
        // Flags are cleared as well, so a tick already queued finds stepZone gated off.
        m_zoneRunning[zone] = false;
        threads[zone]->stopPacing();
    }
    m_uiThread->stopPacing();
    // Streaming stops as well, but only when the send thread is pacing.
    if (m_sendThread->isPacing())
        startSendLightThread(false);
}

void mouseLightDealMain::clearLedColor()
{
    // Only the around LED colours become opaque black; the dots and the scroll and logo colours
    // keep their values.
    for (QColor &c : m_state.ledColor)
        c = QColor(0, 0, 0, 255);
}

bool mouseLightDealMain::isZoneStepRunning(int zone) const
{
    // Range-checked, unlike stepZone, which trusts its caller.
    return zone >= 0 && zone < mouseLightEngineState::zones && m_zoneRunning[zone];
}

int mouseLightDealMain::zoneStepIntervalMs(int zone) const
{
    switch (zone) {
    case around: return m_aroundThread->intervalMs();
    case scroll: return m_scrollThread->intervalMs();
    case logo: return m_logoThread->intervalMs();
    default: return 0;
    }
}

bool mouseLightDealMain::isRefreshRunning() const
{
    return m_uiThread->isPacing();
}

bool mouseLightDealMain::isSendRunning() const
{
    return m_link->isSending();
}

bool mouseLightDealMain::isSynchronizeTimerActive() const
{
    return m_link->isRepeatActive();
}

void mouseLightDealMain::stepZone(int zone)
{
    // The effect is looked up on every tick, so initZone switches it for the next frame.
    if (!m_zoneRunning[zone])
        return;
    const int effect = m_state.zoneEffect[zone];
    if (lightEffectFamily *family = m_zoneEffects[zone].value(effect))
        family->step(effect);
}

void mouseLightDealMain::onDviceUpdateMouseAroundColor()
{
    stepZone(around);
}

void mouseLightDealMain::onDviceUpdateMouseScrollColor()
{
    stepZone(scroll);
}

void mouseLightDealMain::onDviceUpdateMouseLogoColor()
{
    stepZone(logo);
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUIAround()
{
    // The watcher first decides, given whether frames are streaming, whether to rest instead of
    // painting; if it rests, nothing is painted.
    if (m_view->restIfUnseen(m_sendThread->isPacing()))
        return;
    if (!m_zoneRunning[around] || !m_uiUpdate)
        return;
    const int count = m_state.dotCount();
    // frameColor puts the scroll and logo zones' own colours at their LED index unless they are
    // linked; showDotColor repaints only changed dots.
    for (int i = 0; i < count; ++i)
        m_state.view->showDotColor(i, m_state.frameColor(i));
}

// The scroll and logo LEDs are dots of the around zone's refresh.
void mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll() {}
void mouseLightDealMain::onDviceUpdateMouseAllColorUILogo() {}

void mouseLightDealMain::setLightSynchronize(bool on)
{
    m_link->setSynchronize(on);
}

bool mouseLightDealMain::lightSynchronize() const
{
    return m_link->isOn();
}

void mouseLightDealMain::onSendLightSynchronize0x17Cmd()
{
    // A debug line marks a report sent while a device is set and synchronize is off; the report
    // goes out in either case.
    if (m_link->hid() && !m_link->isOn())
        qDebug() << "------------------------------ *** [ Into Mouse Light Synchronous 0x17 buf[6]=0x00 ] *** "
                    "------------------------------";
    m_link->sendReport();
}

void mouseLightDealMain::startSendLightThread(bool on)
{
    m_link->startSending(on);
}

void mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid()
{
    // The frame is built from the shown colours at this moment; the sender drops a call made while
    // one is under way.
    m_sender.sendFrame(m_link->hid());
}

void mouseLightDealMain::writeColorPacket(int zone, int packetIndex, const QList<int> &bytes)
{
    m_sender.writeColorPacket(m_link->hid(), zone, packetIndex, bytes);
}
