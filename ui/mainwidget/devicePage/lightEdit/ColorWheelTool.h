/*
 * Declares the editor widget for one zone's lighting effect. It owns the form, a colour wheel, a
 * colour build-up area and two slider areas. It keeps two colour records: the saved one returned
 * by getLightConfig and a working one that the controls show. Profile storage goes through the
 * xmlInterface pointer and path given to setProfileFile, and storeReady() stays false until both
 * are set. Five setters take speed and brightness maxima, and each change leaves through a signal
 * whose first argument is a LightConfigChangedFrom value.
 */
#pragma once

#include "config/colorInfoData.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class BasicColorArea;
class ColorBuildUpToolArea;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class SVColorArea;
class SliderToolArea;
class xmlInterface;
namespace Ui {
class ColorWheelTool;
}

// The lighting effect editor: colours, "Full color", brightness, speed and
// direction of the effect of one zone. Every applied change is written to
// the profile at once and reported, so that the device page can show it; OK
// asks the device page to send the effect to the device.
class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    // What a live change came from (first argument of sigLightConfigHaveChanged).
    enum LightConfigChangedFrom {
        // The values are fixed because the signal carries them as a plain int, so receivers
        // compare against these numbers.
        LightChangedColor = 0,
        LightChangedFullColorMode = 1,
        LightChangedBrightness = 2,
        LightChangedSpeed = 3,
        LightChangedDirection = 4
    };

    explicit ColorWheelTool(QWidget *parent = nullptr);
    ~ColorWheelTool() override;

    // Stored without any check; the zone tables in LightEffectControls read 0 as keyboard and 1 as
    // mouse.
    void setDeviceType(int deviceType) { m_deviceType = deviceType; }
    int getDeviceType() const { return m_deviceType; }
    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setProfileFile(const char *profileFilePath, xmlInterface *xml, int profileIndex);
    QString getProfileFile() const { return m_profilePath; }
    int getProfileIndex() const { return m_profileIndex; }
    void clearCustomColors();
    void setSideLightSelected(bool selected) { m_sideLightSelected = selected; }
    bool isSideLightSelected() const { return m_sideLightSelected; }
    void setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose);
    int getLedSelMode() const { return m_ledSelMode; }
    void selectLightType(int ledType, int ledOpenOrClose);
    // Both getters return the records by value, so a caller cannot change the widget's state
    // through the result.
    colorInfoData getLightConfig() const { return m_savedRecord; }
    void setLightConfig(const colorInfoData &config);
    void saveLightConfig();
    void confirmLightEffect();
    void loadLightConfig(int ledSelMode);
    void retranslate();
    void applyTheme();

    // The working record (what the controls show; its zone is not kept).
    colorInfoData workingRecord() const { return m_work; }
    int colorTarget() const { return m_colorTarget; }
    // These accessors hand out the child widgets and the form themselves, so callers can connect
    // to them or restyle them directly.
    Ui::ColorWheelTool *form() const { return m_form; }
    SVColorArea *wheel() const { return m_wheel; }
    SliderToolArea *brightnessSlider() const { return m_brightnessSlider; }
    SliderToolArea *speedSlider() const { return m_speedSlider; }
    BasicColorArea *palette() const;

    static QString colorButtonSheet(int r, int g, int b, const QString &accent);

signals:
    void sigSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colors);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void sigSelectKeyboardLightType(int lightType);
    void sigSelectSideLightType(int lightType);
    void sigLightOpenOrCloseType(int openOrClose);
    void sigSetLightEffectSuccessful();
    void sigLightCancelSettings(int zone);
    void sigSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                       int sideSpeedMax, int sideBrightnessMax);
    void sigSelectightTypeMouseAround(int lightType);
    void sigSelectightTypeMouseScroll(int lightType);
    void sigSelectightTypeMouseLogo(int lightType);
    void sigSendSetMouseColorData(int zone);

public slots:
    void onSvChangedSlot(int, int, int) {}
    void onGetRGB(int r, int g, int b);
    void onGetHexRGB(QString) {}
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onUpdataColorBuildUp(QList<double>, QList<QColor>) {}
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onSpeedSliderValueChanged(int valueSpeed);
    void onCurIndexChanged_LedBeforeOrAfterColor(int selIndex);
    void onColorItemSelcSignal(QColor color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_checkBox_FullColorMode_clicked();
    void on_lineEdit_R_textChanged(const QString &arg1);
    void on_lineEdit_G_textChanged(const QString &arg1);
    void on_lineEdit_B_textChanged(const QString &arg1);
    void onRedValueChangedSlot(int redNum);
    void onGreenValueChangedSlot(int greenNum);
    void onBlueValueChangedSlot(int blueNum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A speed and brightness range for one zone; 0 in either field means the maximum is not known
    // yet.
    struct Maxima
    {
        int speed = 0;
        int brightness = 0;
    };

    void buildParts();
    void applyLightConfigChange(int lightConfigChangedFrom);
    void showKeyboardEffectControls(int ledType);
    void showMouseEffectControls(int ledType);
    void showDefaultLightConfig();
    void emitZoneSelection(int ledType);
    void showInEdits(int r, int g, int b);
    void storeInTarget(int r, int g, int b);
    void styleColorButtons();
    // apply is a pointer to a member of this class that takes one int, such as the red, green or
    // blue value slots.
    void typedValue(QLineEdit *edit, const QString &text, void (ColorWheelTool::*apply)(int));
    void typedColor(int r, int g, int b);
    int zoneMaximaIndex() const;
    Maxima zoneMaxima() const;
    // True only once an xmlInterface has been set and the profile path is non-empty; before
    // setProfileFile this is false.
    bool storeReady() const { return m_xml && !m_profilePath.isEmpty(); }
    std::string storePath() const;
    QByteArray storeKey() const;
    // Static, so it reads only the given edit and not the widget's state.
    static int editValue(const QLineEdit *edit);

    // Raw pointers that start as nullptr, so nothing may use them before the constructor has built
    // the parts.
    Ui::ColorWheelTool *m_form = nullptr;
    int m_deviceType = 0;
    SVColorArea *m_wheel = nullptr;
    ColorBuildUpToolArea *m_buildUp = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    SliderToolArea *m_speedSlider = nullptr;
    QButtonGroup *m_directionGroup = nullptr;
    QButtonGroup *m_colorGroup = nullptr;
    // The last red, green and blue values the widget holds, each starting at 0.
    int m_pickedR = 0;
    int m_pickedG = 0;
    int m_pickedB = 0;
    bool m_wheelPressed = false;
    QString m_profilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    int m_lastEditValue = 0;
    // Five speed/brightness pairs, which matches the five set…MaxNum setters; zoneMaximaIndex()
    // picks the entry that zoneMaxima() returns.
    Maxima m_maxima[5];
    colorInfoData m_savedRecord;
    // The working copy the controls edit; it can differ from m_savedRecord until it is saved.
    colorInfoData m_work;
    int m_colorTarget = 0;
    // -1 is not one of the zone numbers 0–2, so it means no zone is selected yet.
    int m_ledSelMode = -1;
    int m_lightSwitchState = 0;
    bool m_forcedColorChange = false;
    bool m_sideLightSelected = false;
    bool m_controlsReady = false;
    // While a stored record is shown, the sliders may cut its values to
    // their ranges; the record itself keeps them.
    bool m_loading = false;
    QString m_accentColor;
};
