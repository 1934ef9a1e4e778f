#pragma once

#include "config/colorInfoData.h"

#include <QColor>
#include <QList>

class DDeviceCustomLights;
class DDevicePage;

// The lighting commands of the device page: which light-mode buttons a
// device offers, what a mode click, a zone switch, a live edit, OK and
// Cancel of the effect editor do to the on-screen engines and the device,
// the lights on/off button and light synchronize. The page's slots of the
// same names forward here.
class DDeviceLightCommands
{
public:
    explicit DDeviceLightCommands(DDevicePage &page);

    void showSupportedLightModes();
    void showSupportedKeyboardLightModes();
    void showSupportedSideLightModes();
    void showSupportedMouseLightModes();

    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onCurIndexChanged_LedSelect(int selIndex);
    void keyBoardLedType(int ledType);
    void keyBoardSideLedType(int ledType);

    void onSelectKeyboardLightType(int selLedType);
    void onSelectSideLightType(int selLedType);
    void onLightOpenOrCloseType(int ledOpenOrClose);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);

    void onSendSetKeyboardColorData();
    void onSendSetSideColorData();
    int send0x07Cmd(const colorInfoData &colorData);
    void onSetLightEffectSuccessful();
    void onLightCancelSettings(int ledSelMode);
    // An OK path the page does not send itself (the mouse's) tells whether
    // its report was queued, so that the toast tells the truth.
    void noteEffectSent(int result) { m_effectQueued = result >= 0; }

    void showKeyboardLightPage();
    void setAllKeysCustomStatus(bool status);
    void onLightOnOffClicked();
    void onLightSynchronizeClicked();
    // Puts the engines and the device in the given synchronize state without
    // storing it: a profile load applies what the file already holds.
    void applyLightSynchronize(bool on);
    void onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                      int sideSpeedMax, int sideBrightnessMax);
    void onUpdateCustomLight();
    void onSendUpdataColorBuildUp(const QList<double> &listColorScale, const QList<QColor> &listColor);

    bool lightIsOn() const { return m_lightIsOn; }
    // The Custom effect's layouts (owned by the page).
    DDeviceCustomLights *customLights() const { return m_customLights; }

private:
    int sendReport(const QByteArray &report);
    void showNotice(const char *text);
    void setOnOffLook(bool on);

    DDevicePage &m_page;
    DDeviceCustomLights *m_customLights;
    bool m_lightIsOn = true;
    bool m_effectQueued = true;
};
