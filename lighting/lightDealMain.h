#pragma once

#include "config/colorInfoData.h"
#include "device/keyLightReaction.h"
#include "lighting/keyLightFrameSender.h"
#include "lighting/lightEngineState.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <memory>
#include <vector>

class MainHidInterFace;
class keyLightView;
class lightSynchronizeLink;
class lightEffectFamily;
class lightMusicRhythm;
class lightViewWatcher;
class sendLightUpdataThread;
class updateLightMainThread;
class updateLightMainThreadSide;
class updateLightMainThreadUI;

// The lighting engine of a keyboard: runs the chosen effect of the key matrix
// and of the side light frame by frame, paints the frames onto the on-screen
// keyboard (through keyLightView), reacts to key presses and, with light
// synchronize on, streams the frames to the device. Its threads only pace;
// every frame runs on the GUI thread. The effects live in families of their
// own (see lightEffectFamily).
class lightDealMain : public QObject, public keyLightReaction
{
    Q_OBJECT
public:
    // A key of the custom layout: its place in the matrix and its light colour.
    struct customKeyLight
    {
        int row = 0;
        int column = 0;
        QColor color;
    };

    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    void setHidInterface(MainHidInterFace *hid);
    MainHidInterFace *hidInterface() const;

    void setKeyboardColorInfo(const colorInfoData &info);
    void updateKeyboardColorInfo(const colorInfoData &info);
    void setSideColorInfo(const colorInfoData &info);
    void updateSideColorInfo(const colorInfoData &info);
    void loadCustomLightFromKeys();
    // Keys outside the matrix are left out.
    void updateCustomLightKeys(const QList<customKeyLight> &keys);

    // The on-screen keyboard and side light the frames are painted on, and
    // whose visibility the pacing follows; none paints nothing.
    void setView(keyLightView *view);
    keyLightView *view() const;
    void setKeyCount(int keyCount);
    int keyCount() const { return m_state.keyCount; }
    int snakeLength() const { return m_state.snakeLength; }
    void setChipName(const QString &chipName);
    bool isM252() const { return m_state.m252; }
    void setModelName(const QString &modelName);
    void setKeyboardAndSideLightSpeedAndBrightnessMaxNum(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                         int sideSpeedMax, int sideBrightnessMax);

    void setSideLightStatus(bool present);
    bool sideLightStatus() const { return m_sideLight; }

    void setUiUpdateEnabled(bool enabled);
    bool isUiUpdateEnabled() const { return m_uiUpdate; }

    void triggerKeyPressLight(int row, int column) override;
    void clearLed_WaveFullColor_TabSaveUpdateAll();
    void stopAllThread();
    void setMusicalRhythmStatus(bool on);
    void initMusicalRhythm(int keyCount, int bandCount, double lowFrequency, double highFrequency);
    lightMusicRhythm *musicalRhythm() const { return m_music; }

    void setLightSynchronize(bool on);
    bool lightSynchronize() const;
    void startSendLightThread(bool on);
    void sendKeyColorFrame();
    void writeColorPacket(int zone, int packetIndex, const QByteArray &bytes);

    // What the effects and the tests read: records, colours, levels.
    lightEngineState &state() { return m_state; }
    const lightEngineState &state() const { return m_state; }
    int currentKeyEffect() const { return m_state.keyEffect; }
    int currentSideEffect() const { return m_state.sideEffect; }
    bool isKeyStepRunning() const { return m_keyStepRunning; }
    bool isSideStepRunning() const { return m_sideStepRunning; }
    int keyStepIntervalMs() const;
    int sideStepIntervalMs() const;
    bool isRefreshRunning() const;
    bool isSendRunning() const;
    bool isSynchronizeTimerActive() const;
    bool isResting() const;

    // The families that serve effect ids; an id without one runs nothing.
    void addKeyEffects(lightEffectFamily *family);
    void addSideEffects(lightEffectFamily *family);
    lightEffectFamily *keyEffectFamily(int effect) const { return m_keyEffects.value(effect); }

public slots:
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

private slots:
    void onKeyStepTick();

private:
    void pairSideSteps();
    void storeKeyRecord(const colorInfoData &info);
    void storeSideRecord(const colorInfoData &info);
    void startStepThreads();
    void insertRipple(int row, int column);
    void lightReaction(int row, int column);

    lightEngineState m_state;
    keyLightFrameSender m_sender;
    lightSynchronizeLink *m_link = nullptr;
    updateLightMainThread *m_keyThread = nullptr;
    updateLightMainThreadSide *m_sideThread = nullptr;
    updateLightMainThreadUI *m_uiThread = nullptr;
    sendLightUpdataThread *m_sendThread = nullptr;
    lightMusicRhythm *m_music = nullptr;
    lightViewWatcher *m_view = nullptr;
    std::vector<std::unique_ptr<lightEffectFamily>> m_families;
    QHash<int, lightEffectFamily *> m_keyEffects;
    QHash<int, lightEffectFamily *> m_sideEffects;

    bool m_uiUpdate = true;
    bool m_keyStepRunning = false;
    bool m_sideStepRunning = false;
    bool m_sideLight = false;
    // The side steps run in the key steps' wake-ups (same interval).
    bool m_sideWithKeys = false;
};
