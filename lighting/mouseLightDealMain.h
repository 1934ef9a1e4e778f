#pragma once

#include "config/colorInfoData.h"
#include "device/mouseLightReaction.h"
#include "lighting/mouseLightEngineState.h"
#include "lighting/mouseLightFrameSender.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class MainHidInterFace;
class lightSynchronizeLink;
class lightEffectFamily;
class lightViewWatcher;
class mouseLightView;
class sendMouseLightUpdataThread;
class updateLightMainThreadAround;
class updateLightMainThreadLogo;
class updateLightMainThreadScroll;
class updateMouseLightMainThreadUI;

// The lighting engine of a mouse: runs the effect of each of the three zones
// (around ring, scroll wheel, logo) frame by frame, each zone at its own
// pace, paints the LED dots of the mouse picture (through mouseLightView),
// reacts to DPI-button and click events and, with light synchronize on,
// streams every frame to the mouse. Its threads only pace; every frame runs
// on the GUI thread.
class mouseLightDealMain : public QObject, public mouseLightReaction
{
    Q_OBJECT
public:
    explicit mouseLightDealMain(QObject *parent = nullptr);
    ~mouseLightDealMain() override;

    void setHidInterface(MainHidInterFace *hid);
    MainHidInterFace *hidInterface() const;
    // The dots the frames are painted on, and whose visibility the pacing
    // follows; none paints nothing.
    void setView(mouseLightView *view);
    mouseLightView *view() const;
    void setScrollLinkStatus(bool linked);
    bool scrollLinkStatus() const { return m_state.scrollLinked; }
    void setLogoLinkStatus(bool linked);
    bool logoLinkStatus() const { return m_state.logoLinked; }

    void setUiUpdateEnabled(bool enabled);
    bool isUiUpdateEnabled() const { return m_uiUpdate; }

    void setSpeedAndBrightnessMaxNum(int aroundSpeedMax, int aroundBrightnessMax, int scrollSpeedMax,
                                     int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax);
    // A new record restarts the zone's effect; the around one also blanks
    // the dots and starts the zone threads.
    void setAroundColorInfo(const colorInfoData &info);
    void setScrollColorInfo(const colorInfoData &info);
    void setLogoColorInfo(const colorInfoData &info);
    // Brightness and speed changes: the running effect goes on.
    void updateAroundColorInfo(const colorInfoData &info);
    void updateScrollColorInfo(const colorInfoData &info);
    void updateLogoColorInfo(const colorInfoData &info);
    colorInfoData aroundColorInfo() const { return m_state.zoneRecord[mouseLightEngineState::Around].raw; }
    colorInfoData scrollColorInfo() const { return m_state.zoneRecord[mouseLightEngineState::Scroll].raw; }
    colorInfoData logoColorInfo() const { return m_state.zoneRecord[mouseLightEngineState::Logo].raw; }

    // The DPI levels' colours and the active level (from 1).
    void setDpiColorList(const QList<QColor> &dpiColors, int currentStage);
    QList<QColor> dpiColorList() const { return m_state.dpiColors; }
    int dpiStage() const { return m_state.dpiStage; }
    void nextDpiStage() override;
    void triggerClickLight() override;

    void startZoneThreads();
    void stopAllThread();
    void clearLedColor();

    void setLightSynchronize(bool on);
    bool lightSynchronize() const;
    bool isResting() const;
    void startSendLightThread(bool on);
    void writeColorPacket(int zone, int packetIndex, const QList<int> &bytes);

    // What the effects and the tests read.
    mouseLightEngineState &state() { return m_state; }
    const mouseLightEngineState &state() const { return m_state; }
    bool isZoneStepRunning(int zone) const;
    int zoneStepIntervalMs(int zone) const;
    bool isRefreshRunning() const;
    bool isSendRunning() const;
    bool isSynchronizeTimerActive() const;

    // The families that serve effect ids of a zone; an id without one runs nothing.
    void addZoneEffects(int zone, lightEffectFamily *family);

public slots:
    void onDviceUpdateMouseAllColorUIAround();
    void onDviceUpdateMouseAllColorUIScroll();
    void onDviceUpdateMouseAllColorUILogo();
    void onDviceUpdateMouseAroundColor();
    void onDviceUpdateMouseScrollColor();
    void onDviceUpdateMouseLogoColor();
    void onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

private:
    void storeRecord(int zone, const colorInfoData &info);
    void initZone(int zone, int effect);
    void stepZone(int zone);

    mouseLightEngineState m_state;
    mouseLightFrameSender m_sender;
    lightSynchronizeLink *m_link = nullptr;
    sendMouseLightUpdataThread *m_sendThread = nullptr;
    updateMouseLightMainThreadUI *m_uiThread = nullptr;
    updateLightMainThreadAround *m_aroundThread = nullptr;
    updateLightMainThreadScroll *m_scrollThread = nullptr;
    updateLightMainThreadLogo *m_logoThread = nullptr;
    lightViewWatcher *m_view = nullptr;
    std::vector<std::unique_ptr<lightEffectFamily>> m_families;
    QHash<int, lightEffectFamily *> m_zoneEffects[mouseLightEngineState::zones];

    bool m_uiUpdate = true;
    bool m_zoneRunning[mouseLightEngineState::zones] = {false, false, false};
};
