#pragma once

#include "config/colorInfoData.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class xmlInterface;
class SVColorArea;
class SliderToolArea;
namespace Ui {
class ColorWheelTool;
}

// The lighting effect editor.
// For now it shows its controls and keeps what the device page gives it
// (device kind, zone, effect record, profile): it loads and saves no effect
// and sends nothing, so none of its signals is emitted yet.
class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);
    ~ColorWheelTool() override;

    Ui::ColorWheelTool *form() const { return m_form; }
    SVColorArea *wheel() const { return m_wheel; }
    SliderToolArea *brightnessSlider() const { return m_brightnessSlider; }
    SliderToolArea *speedSlider() const { return m_speedSlider; }

    void setDeviceType(int deviceType) { m_deviceType = deviceType; }
    int getDeviceType() const { return m_deviceType; }
    void setSideLightSelected(bool selected) { m_sideLightSelected = selected; }
    bool isSideLightSelected() const { return m_sideLightSelected; }
    void setLightConfig(const colorInfoData &config) { m_lightConfig = config; }
    colorInfoData getLightConfig() const { return m_lightConfig; }
    void setProfileFile(const char *profileFilePath, xmlInterface *xml, int profileIndex);
    QString getProfileFile() const { return m_profileFilePath; }
    int getProfileIndex() const { return m_profileIndex; }

    // Empties the custom colour swatches; none are kept yet.
    void clearCustomColors() {}
    // Loads no effect yet.
    void setLedSelMode(int, int, int) {}
    // Saves and sends nothing yet.
    void confirmLightEffect() {}
    void retranslate() {}
    void applyTheme() {}

signals:
    void sigSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colors);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigSelectKeyboardLightType(int lightType);
    void sigSelectSideLightType(int lightType);
    void sigLightOpenOrCloseType(int openOrClose);
    void sigSetLightEffectSuccessful();
    void sigLightCancelSettings(int zone);
    void sigLightConfigHaveChanged(int zone, int lightType);
    void sigSelectightTypeMouseAround(int lightType);
    void sigSelectightTypeMouseScroll(int lightType);
    void sigSelectightTypeMouseLogo(int lightType);
    void sigSendSetMouseColorData(int zone);

private:
    Ui::ColorWheelTool *m_form = nullptr;
    SVColorArea *m_wheel = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    SliderToolArea *m_speedSlider = nullptr;
    int m_deviceType = 0;
    bool m_sideLightSelected = false;
    colorInfoData m_lightConfig;
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
};
