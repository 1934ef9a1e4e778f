/*
 * Runs the light effect editor: it builds the colour wheel, gradient bar, speed and brightness
 * sliders, direction and colour-target buttons and palette, and edits one working record, m_work,
 * for the chosen device, zone and effect. Choosing a zone or effect loads that record from the
 * profile store, or a default, and shows the controls the effect uses. Each live change copies
 * m_work into m_savedRecord, emits sigLightConfigHaveChanged and updates an existing store entry.
 * OK saves the record, asks the page to send the zone's data and marks the effect in use in one
 * store batch; palette colours use the same store.
 */
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "ui/mainwidget/devicePage/lightEdit/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorBuildUpToolArea.h"
#include "ui/mainwidget/devicePage/lightEdit/LightEffectControls.h"
#include "ui/mainwidget/devicePage/lightEdit/SVColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/SliderToolArea.h"
#include "ui_ColorWheelTool.h"

#include <QButtonGroup>
#include <QDebug>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <optional>

namespace {

// Filled by applyTheme: %1 text colour, %2 font, %3 edit background, %4 hover and pressed border.
const char *const panelSheet =
    "QLabel{color:rgb(%1);font-weight:bold;font-size:11pt;font-family:\"%2\";}"
    "QLineEdit{color:rgb(%1);border:1px solid rgb(%1);background-color:rgb(%3);font-size:8pt;}"
    "QLineEdit:hover{border:1px solid rgb(%4);}"
    "QLineEdit:pressed{border:1px solid rgb(%4);}";

// %5 takes bare "r,g,b" components because it sits inside rgba() with a fixed alpha of 130; the
// other placeholders take whole theme colour strings.
const char *const okCancelSheet =
    "QPushButton{border-radius:8px;border:1px solid rgb(%1);background-color:rgb(%2);color:rgb(%3);"
    "font-weight:bold;font-size:10pt;font-family:\"%4\";}"
    "QPushButton:hover{background-color:rgba(%5,130);border:1px solid rgb(%6);}"
    "QPushButton:pressed{color:rgb(%6);background-color:rgb(%7);border:1px solid rgb(%6);}";

} // namespace

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
    , m_form(new Ui::ColorWheelTool)
{
    // Start with a red foreground and full colour mode on, 1 being the value the checkbox maps to
    // when checked.
    m_work.ledModeR = 255;
    m_work.ledModeType = 1;
    m_form->setupUi(this);
    buildParts();

    m_form->lineEdit_R->installEventFilter(this);
    m_form->lineEdit_G->installEventFilter(this);
    m_form->lineEdit_B->installEventFilter(this);
    // The panel filters its own events too, so a press on it outside the edits takes their focus
    // away.
    installEventFilter(this);
    m_form->lineEdit_R->clearFocus();
    m_form->lineEdit_G->clearFocus();
    m_form->lineEdit_B->clearFocus();

    emit sigInitColorOver();
    qDebug() << "------------------------------------------- [ ColorWheelTool Init OVER ] "
                "-------------------------------------------------";
    m_accentColor = DDataManager::getInstance()->getThemeColor().TextCheckedColor;
}

ColorWheelTool::~ColorWheelTool()
{
    delete m_form;
}

void ColorWheelTool::buildParts()
{
    m_wheel = new SVColorArea(m_form->frame_Color);
    connect(m_wheel, &SVColorArea::svChangedSignal, this, &ColorWheelTool::onSvChangedSlot);
    connect(m_wheel, &SVColorArea::sigGetRGB, this, &ColorWheelTool::onGetRGB);
    connect(m_wheel, &SVColorArea::sigGetHexRGB, this, &ColorWheelTool::onGetHexRGB);
    connect(m_wheel, &SVColorArea::sigMoveingStatus, this, &ColorWheelTool::onMoveingStatus);
    connect(m_wheel, &SVColorArea::sigMouseIsPress, this, &ColorWheelTool::onSVColorAreaMouseIsPress);
    m_form->horizontalLayout_9->addWidget(m_wheel);

    QList<colorBuildUpStop> stops;
    // Six stops sharing one handle colour, each with its own stop colour.
    for (const QColor &stop : {QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                               QColor(255, 0, 255), QColor(0, 255, 255)})
        stops.append({QColor(204, 0, 0, 255), stop});
    m_buildUp = new ColorBuildUpToolArea(m_form->frame_colorBuildUp);
    // The size is fixed before the stops are set, because setBuildUpStops spaces its handles by
    // the current width.
    m_buildUp->setFixedSize(185, 65);
    m_buildUp->setBuildUpStops(stops, stops.size());
    // The gradient goes both out to the owner and into this panel's own handler.
    connect(m_buildUp, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this, &ColorWheelTool::sigSendUpdataColorBuildUp);
    connect(m_buildUp, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this, &ColorWheelTool::onUpdataColorBuildUp);
    m_form->horizontalLayout->addWidget(m_buildUp);
    m_form->frame_colorBuildUp->hide();

    // Both sliders start at maximum 4, value 3, until setLedSelMode sets the zone's maxima.
    const auto slider = [this](QFrame *frame, QLayout *layout, void (ColorWheelTool::*handler)(int)) {
        auto *s = new SliderToolArea(frame);
        s->setFixedSize(165, 55);
        s->setMaximum(4);
        s->setValue(3);
        layout->addWidget(s);
        connect(s, &SliderToolArea::sigValueChanged, this, handler);
        return s;
    };
    m_brightnessSlider = slider(m_form->frame_SliderBrightness, m_form->horizontalLayout_5,
                                &ColorWheelTool::onBrightnessSliderValueChanged);
    m_speedSlider = slider(m_form->frame_SliderSpeed, m_form->horizontalLayout_4,
                           &ColorWheelTool::onSpeedSliderValueChanged);
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));

    m_directionGroup = new QButtonGroup(this);
    // The button ids are the direction values, so buttonClicked delivers a direction straight to
    // onCurIndexChanged_LedDirection, and button(id) finds the button again when a record is
    // loaded.
    m_directionGroup->addButton(m_form->pushButton_Right, LightEffectControls::Right);
    m_directionGroup->addButton(m_form->pushButton_Left, LightEffectControls::Left);
    m_directionGroup->addButton(m_form->pushButton_Up, LightEffectControls::Up);
    m_directionGroup->addButton(m_form->pushButton_Down, LightEffectControls::Down);
    m_directionGroup->addButton(m_form->pushButton_Dispersion, LightEffectControls::Dispersion);
    m_directionGroup->addButton(m_form->pushButton_Gather, LightEffectControls::Gather);
    m_directionGroup->addButton(m_form->pushButton_CW, LightEffectControls::CW);
    m_directionGroup->addButton(m_form->pushButton_UnCW, LightEffectControls::UnCW);
    connect(m_directionGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &ColorWheelTool::onCurIndexChanged_LedDirection);
    m_form->pushButton_Left->setChecked(true);

    m_colorGroup = new QButtonGroup(this);
    // Ids 0 and 1 become m_colorTarget: 0 edits the foreground colour, 1 the background colour.
    m_colorGroup->addButton(m_form->pushButton_beforeColor, 0);
    m_colorGroup->addButton(m_form->pushButton_afterColor, 1);
    connect(m_colorGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor);
    m_form->pushButton_beforeColor->setChecked(true);

    BasicColorArea *colors = palette();
    // Mode 1 gives nine custom slots, numbered 0 to 8 in the store.
    colors->setMode(1);
    connect(colors, &BasicColorArea::colorItemSelcSignal, this, &ColorWheelTool::onColorItemSelcSignal);
    connect(colors, &BasicColorArea::sigAddColor, this, &ColorWheelTool::onAddColor);
    connect(colors, &BasicColorArea::sigDeleteColor, this, &ColorWheelTool::onDeleteColor);
}

BasicColorArea *ColorWheelTool::palette() const
{
    return m_form->widget_BasicColor;
}

// ---- zone maxima -----------------------------------------------------------

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    // m_maxima slots: 0 keyboard, 1 side, 2 mouse around, 3 mouse scroll, 4 mouse logo, matching
    // zoneMaximaIndex.
    m_maxima[0] = {speedMax, brightnessMax};
    qDebug() << "-------------------- *** setSpeedAndBrightnessMaxNum [Keyboard] *** -------------------";
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[1] = {speedMax, brightnessMax};
    qDebug() << "-------------------- *** setSideLightSpeedAndBrightnessMaxNum [Side] *** -------------------";
    // The keyboard values reported are whatever slot 0 holds now, so both are current only if the
    // keyboard setter ran first.
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(m_maxima[0].speed, m_maxima[0].brightness, speedMax,
                                                       brightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[2] = {speedMax, brightnessMax};
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[3] = {speedMax, brightnessMax};
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_maxima[4] = {speedMax, brightnessMax};
}

int ColorWheelTool::zoneMaximaIndex() const
{
    // Keyboard (device 0) zones 0 and 1 map to slots 0 and 1; mouse (device 1) zones 0 to 2 map to
    // slots 2 to 4, e.g. mouse scroll zone 1 gives 3; any other pair gives -1.
    if (m_deviceType == 0 && (m_ledSelMode == 0 || m_ledSelMode == 1))
        return m_ledSelMode;
    if (m_deviceType == 1 && m_ledSelMode >= 0 && m_ledSelMode <= 2)
        return 2 + m_ledSelMode;
    return -1;
}

ColorWheelTool::Maxima ColorWheelTool::zoneMaxima() const
{
    const int index = zoneMaximaIndex();
    // An unknown device and zone pair gets a default-constructed Maxima.
    return index < 0 ? Maxima() : m_maxima[index];
}

// ---- store -----------------------------------------------------------------

std::string ColorWheelTool::storePath() const
{
    return m_profilePath.toStdString();
}

QByteArray ColorWheelTool::storeKey() const
{
    // The store key is the profile index as decimal text, e.g. 2 becomes "2".
    return QByteArray::number(m_profileIndex);
}

void ColorWheelTool::setProfileFile(const char *profileFilePath, xmlInterface *xml, int profileIndex)
{
    // Kept whole: a cut path would name another file.
    m_profilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
    m_xml = xml;
    m_profileIndex = profileIndex;
    // A new profile always starts on zone 0.
    m_ledSelMode = 0;
    m_form->lineEdit_R->clearFocus();
    m_form->lineEdit_G->clearFocus();
    m_form->lineEdit_B->clearFocus();
    m_form->pushButton_beforeColor->setFocus();

    // The palette is cleared before the store check, so with no store it stays empty.
    palette()->clearCustomColors();
    if (!storeReady())
        return;
    std::list<customColorInfo> colors;
    // Components are clamped into 0 to 255 before reaching the palette, e.g. 300 becomes 255.
    m_xml->GetCustomColors(storePath(), storeKey().constData(), &colors);
    // The palette takes slots 0-8 only, the first colour of a slot wins.
    for (const customColorInfo &c : colors)
        palette()->addCustomColor(c.index, qBound(0, c.colorR, 255), qBound(0, c.colorG, 255),
                                  qBound(0, c.colorB, 255));
}

void ColorWheelTool::clearCustomColors()
{
    palette()->clearCustomColors();
}

void ColorWheelTool::setLightConfig(const colorInfoData &config)
{
    m_savedRecord = config;
    // Only the switch state reaches the working record; the rest of it stays as edited.
    m_work.ledOpenOrClose = config.ledOpenOrClose;
}

// ---- choosing zone and effect ---------------------------------------------

void ColorWheelTool::selectLightType(int ledType, int ledOpenOrClose)
{
    m_work.ledType = ledType;
    m_lightSwitchState = ledOpenOrClose;
    // The colour edits go to the foreground until the other target is picked.
    m_colorTarget = 0;
    // A zone and effect with no entry get a default one built from the zone's maxima, so
    // loadLightConfig finds a record whenever the store is ready.
    if (storeReady() && !m_xml->LightItemExists(storePath(), storeKey().constData(), m_ledSelMode, ledType)) {
        const Maxima max = zoneMaxima();
        m_xml->AddLightItem(storePath(), storeKey().constData(),
                            LightEffectControls::defaultRecord(m_deviceType, m_ledSelMode, ledType, max.speed,
                                                               max.brightness));
    }
    loadLightConfig(m_ledSelMode);
}

void ColorWheelTool::setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose)
{
    m_ledSelMode = ledSelMode;
    m_work.ledType = ledType;
    m_lightSwitchState = ledOpenOrClose;
    // An unknown device and zone pair stops after storing the selection: sliders and record are
    // left as they were.
    if (zoneMaximaIndex() < 0)
        return;
    const Maxima max = zoneMaxima();
    // While false, applyLightConfigChange returns at once, so rescaling the sliders writes no
    // record; each slider then starts at one below its maximum, e.g. 4 for a maximum of 5.
    m_controlsReady = false;
    m_speedSlider->setMaximum(max.speed);
    m_speedSlider->setValue(max.speed - 1);
    m_brightnessSlider->setMaximum(max.brightness);
    m_brightnessSlider->setValue(max.brightness - 1);
    m_controlsReady = true;
    loadLightConfig(ledSelMode);
}

void ColorWheelTool::emitZoneSelection(int ledType)
{
    if (m_deviceType == 0) {
        if (m_ledSelMode == 0)
            emit sigSelectKeyboardLightType(ledType);
        else if (m_ledSelMode == 1)
            emit sigSelectSideLightType(ledType);
    } else if (m_deviceType == 1) {
        if (m_ledSelMode == 0)
            emit sigSelectightTypeMouseAround(ledType);
        else if (m_ledSelMode == 1)
            emit sigSelectightTypeMouseScroll(ledType);
        else if (m_ledSelMode == 2)
            emit sigSelectightTypeMouseLogo(ledType);
    }
}

void ColorWheelTool::loadLightConfig(int ledSelMode)
{
    colorInfoData loaded;
    // With no store the short-circuit leaves found false and the defaults are shown.
    const bool found = storeReady()
        && m_xml->GetLightItem(storePath(), storeKey().constData(), ledSelMode, m_work.ledType, &loaded);
    // No stored record: defaults are shown, the zone is told effect 2 and the direction frame is
    // hidden.
    if (!found) {
        showDefaultLightConfig();
        emitZoneSelection(2);
        m_form->frame_Direction->hide();
        return;
    }
    m_savedRecord = loaded;
    m_ledSelMode = ledSelMode;
    m_work = loaded;

    m_colorTarget = 0;
    m_form->pushButton_beforeColor->setChecked(true);
    if (m_deviceType == 0)
        showKeyboardEffectControls(loaded.ledType);
    else if (m_deviceType == 1)
        showMouseEffectControls(loaded.ledType);
    emitZoneSelection(loaded.ledType);
    m_form->checkBox_FullColorMode->setChecked(loaded.ledModeType == 1);
    emit sigLightOpenOrCloseType(m_lightSwitchState);

    // While m_loading is set the slider handlers leave m_work as loaded, so any change the sliders
    // report here cannot overwrite the loaded brightness and speed; the direction call stores the
    // loaded direction again.
    m_loading = true;
    m_brightnessSlider->setValue(loaded.ledBrightness);
    m_speedSlider->setValue(loaded.ledSpeed);
    if (m_deviceType == 0)
        onCurIndexChanged_LedDirection(loaded.ledDirection);
    m_loading = false;

    // The picked colour, the base for darkening on the wheel, starts as the record's foreground
    // clamped into 0 to 255.
    m_pickedR = qBound(0, m_work.ledModeR, 255);
    m_pickedG = qBound(0, m_work.ledModeG, 255);
    m_pickedB = qBound(0, m_work.ledModeB, 255);
    styleColorButtons();
    showInEdits(m_pickedR, m_pickedG, m_pickedB);
}

void ColorWheelTool::showKeyboardEffectControls(int ledType)
{
    const LightEffectControls::Controls c = LightEffectControls::keyboardControls(m_ledSelMode, ledType);
    // The background colour button, its companion button and the full colour checkbox are shown or
    // hidden together.
    m_form->pushButton_afterColor->setVisible(c.fullColor);
    m_form->pushButton->setVisible(c.fullColor);
    m_form->checkBox_FullColorMode->setVisible(c.fullColor);
    m_form->checkBox_FullColorMode->setChecked(c.fullColor);
    m_form->frame_Direction->setVisible(c.directionFrame);
    if (c.directionFrame) {
        // Only the directions the effect allows stay visible; the group keeps all eight buttons.
        for (QAbstractButton *button : m_directionGroup->buttons())
            button->setVisible(c.directions.contains(m_directionGroup->id(button)));
    }
    m_form->frame_SliderSpeed->setVisible(c.speed);
    // Keyboard effects always show the colour frames; mouse effects take this from the controls
    // table below.
    for (QWidget *frame : {m_form->frame_Color, m_form->frame, m_form->frame_4, m_form->frame_2})
        frame->show();
}

void ColorWheelTool::showMouseEffectControls(int ledType)
{
    const LightEffectControls::Controls c = LightEffectControls::mouseControls(m_ledSelMode, ledType);
    // The mouse has no direction setting, so the frame is hidden on every call.
    m_form->frame_Direction->hide();
    m_form->pushButton_afterColor->setVisible(c.fullColor);
    m_form->pushButton->setVisible(c.fullColor);
    m_form->checkBox_FullColorMode->setVisible(c.fullColor);
    m_form->checkBox_FullColorMode->setChecked(c.fullColor);
    m_form->frame_SliderSpeed->setVisible(c.speed);
    for (QWidget *frame : {m_form->frame_Color, m_form->frame, m_form->frame_4, m_form->frame_2})
        frame->setVisible(c.colorFrames);
}

void ColorWheelTool::showDefaultLightConfig()
{
    m_pickedR = 255;
    m_pickedG = 0;
    m_pickedB = 0;
    showInEdits(255, 0, 0);
    // Sliders go to one below the zone's maxima, as in setLedSelMode.
    const Maxima max = zoneMaxima();
    m_speedSlider->setValue(max.speed - 1);
    m_brightnessSlider->setValue(max.brightness - 1);
    m_form->checkBox_FullColorMode->setChecked(true);
    // A fresh record of the effect, keeping its id and direction.
    colorInfoData fresh;
    fresh.ledType = m_work.ledType;
    fresh.ledDirection = m_work.ledDirection;
    fresh.ledBrightness = 3;
    fresh.ledSpeed = 3;
    fresh.ledModeR = 255;
    fresh.ledModeType = 1;
    m_work = fresh;
    styleColorButtons();
    m_savedRecord = m_work;
    // The saved copy also records which zone it belongs to.
    m_savedRecord.ledKeyboardOrSide = m_ledSelMode;
    // The edits show the colour of the current target, foreground or background.
    if (m_colorTarget == 0)
        showInEdits(m_work.ledModeR, m_work.ledModeG, m_work.ledModeB);
    else
        showInEdits(m_work.ledBgR, m_work.ledBgG, m_work.ledBgB);
}

// ---- live changes, save, OK and Cancel ------------------------------------

void ColorWheelTool::applyLightConfigChange(int lightConfigChangedFrom)
{
    // Three gates in turn: controls not yet rescaled, a keyboard side zone whose tab is not shown,
    // and a held wheel press each stop the change before anything is written.
    if (!m_controlsReady)
        return;
    // The side zone's edits wait until its tab is the one shown.
    if (m_deviceType == 0 && m_ledSelMode == 1 && !m_sideLightSelected)
        return;
    // A colour taken on the wheel is applied once, at release.
    if (m_wheelPressed)
        return;
    // The checkbox state is read again here so every change carries the current full colour mode.
    m_work.ledModeType = m_form->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_savedRecord = m_work;
    m_savedRecord.ledKeyboardOrSide = m_ledSelMode;
    emit sigLightConfigHaveChanged(lightConfigChangedFrom, m_ledSelMode);
    if (!storeReady())
        return;
    // Only an existing entry is updated; a missing one is added only by saveLightConfig.
    if (m_xml->LightItemExists(storePath(), storeKey().constData(), m_ledSelMode, m_work.ledType)) {
        qDebug() << "------------------- isHave == true ------------------ m_ledSelMode" << m_ledSelMode
                 << " m_ledType:" << m_work.ledType;
        m_xml->UpdateLightItem(storePath(), storeKey().constData(), m_ledSelMode, m_work.ledType, m_savedRecord);
    } else {
        qDebug() << "------------------- isHave == false ------------------ m_ledType:" << m_work.ledType;
    }
}

void ColorWheelTool::onCurIndexChanged_LedDirection(int selIndex)
{
    qDebug() << "----------------selIndex:" << selIndex;
    m_work.ledDirection = selIndex;
    // An id with no button leaves the checked button as it was but still stores the direction.
    if (QAbstractButton *button = m_directionGroup->button(selIndex))
        button->setChecked(true);
    applyLightConfigChange(LightChangedDirection);
}

void ColorWheelTool::onBrightnessSliderValueChanged(int valueBrightness)
{
    qDebug() << "------------------------------------valueBrightness:" << valueBrightness;
    // The value is still passed on to applyLightConfigChange while loading, with m_work unchanged.
    if (!m_loading)
        m_work.ledBrightness = valueBrightness;
    applyLightConfigChange(LightChangedBrightness);
}

void ColorWheelTool::onSpeedSliderValueChanged(int valueSpeed)
{
    qDebug() << "------------------------------------valueSpeed:" << valueSpeed;
    if (!m_loading)
        m_work.ledSpeed = valueSpeed;
    applyLightConfigChange(LightChangedSpeed);
}

void ColorWheelTool::on_checkBox_FullColorMode_clicked()
{
    m_work.ledModeType = m_form->checkBox_FullColorMode->isChecked() ? 1 : 0;
    applyLightConfigChange(LightChangedFullColorMode);
}

void ColorWheelTool::saveLightConfig()
{
    m_work.ledModeType = m_form->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_savedRecord = m_work;
    m_savedRecord.ledKeyboardOrSide = m_ledSelMode;
    if (storeReady()) {
        // An existing entry for this zone and effect is replaced, otherwise a new one is added.
        if (m_xml->LightItemExists(storePath(), storeKey().constData(), m_ledSelMode, m_work.ledType))
            m_xml->UpdateLightItem(storePath(), storeKey().constData(), m_ledSelMode, m_work.ledType,
                                   m_savedRecord);
        else
            m_xml->AddLightItem(storePath(), storeKey().constData(), m_savedRecord);
    }
    qDebug() << "------------------- Light Config Save OK ------------------";
}

void ColorWheelTool::confirmLightEffect()
{
    // Confirming from outside runs the same path as the OK button.
    on_pushButton_OK_clicked();
}

void ColorWheelTool::on_pushButton_OK_clicked()
{
    {
        // The effect's settings, what the effect sends with it (a custom
        // layout) and the zone's effect in use reach the profile in one
        // write, before the page says how it went.
        std::optional<xmlSaveBatch> batch;
        // The batch exists only with a ready store and ends with the inner block, so its write is
        // done before sigSetLightEffectSuccessful goes out.
        if (storeReady())
            batch.emplace(storePath());
        saveLightConfig();
        // Keyboard zone 0 sends keyboard data and any other keyboard zone side data; the mouse
        // passes its zone number.
        if (m_deviceType == 0) {
            if (m_ledSelMode == 0)
                emit sigSendSetKeyboardColorData();
            else
                emit sigSendSetSideColorData();
        } else if (m_deviceType == 1) {
            emit sigSendSetMouseColorData(m_ledSelMode);
        }
        if (storeReady())
            m_xml->SetLightUsingIndex(storePath(), storeKey().constData(), m_ledSelMode, m_savedRecord.ledType);
    }
    emit sigSetLightEffectSuccessful();
}

void ColorWheelTool::on_pushButton_Cancel_clicked()
{
    qDebug() << "------------------- Cancel ------------------";
    emit sigLightCancelSettings(m_ledSelMode);
}

// ---- colour inputs ---------------------------------------------------------

QString ColorWheelTool::colorButtonSheet(int r, int g, int b, const QString &accent)
{
    // %1 to %3 fill the button with the colour; %4, the accent, draws the hover and checked
    // border.
    return QString("QPushButton{background-color:rgb(%1, %2, %3);border:0px solid rgb(65, 115, 130);}"
                   "QPushButton:!checked{border:0px solid rgb(65, 115, 130);}"
                   "QPushButton:hover{border:2px solid rgb(%4);}"
                   "QPushButton:checked{border:2px solid rgb(%4);}")
        .arg(r)
        .arg(g)
        .arg(b)
        .arg(accent);
}

void ColorWheelTool::styleColorButtons()
{
    m_form->pushButton_beforeColor->setStyleSheet(styleSheetColours::normalise(
        colorButtonSheet(m_work.ledModeR, m_work.ledModeG, m_work.ledModeB, m_accentColor)));
    m_form->pushButton_afterColor->setStyleSheet(styleSheetColours::normalise(
        colorButtonSheet(m_work.ledBgR, m_work.ledBgG, m_work.ledBgB, m_accentColor)));
}

void ColorWheelTool::showInEdits(int r, int g, int b)
{
    // The panel's own fills are not the user's typing.
    const QSignalBlocker blockR(m_form->lineEdit_R);
    const QSignalBlocker blockG(m_form->lineEdit_G);
    const QSignalBlocker blockB(m_form->lineEdit_B);
    m_form->lineEdit_R->setText(QString::number(r));
    m_form->lineEdit_G->setText(QString::number(g));
    m_form->lineEdit_B->setText(QString::number(b));
}

void ColorWheelTool::storeInTarget(int r, int g, int b)
{
    // Target 0 stores into the foreground fields and restyles the foreground button; any other
    // target the background ones.
    if (m_colorTarget == 0) {
        m_work.ledModeR = r;
        m_work.ledModeG = g;
        m_work.ledModeB = b;
        m_form->pushButton_beforeColor->setStyleSheet(styleSheetColours::normalise(colorButtonSheet(r, g, b, m_accentColor)));
    } else {
        m_work.ledBgR = r;
        m_work.ledBgG = g;
        m_work.ledBgB = b;
        m_form->pushButton_afterColor->setStyleSheet(styleSheetColours::normalise(colorButtonSheet(r, g, b, m_accentColor)));
    }
}

void ColorWheelTool::onGetRGB(int r, int g, int b)
{
    qDebug() << "----------------onGetRGB --->>> r:" << r << "  g:" << g << "  b:" << b;
    // The picked colour stays at the wheel's colour so later darkening always starts from it.
    m_pickedR = r;
    m_pickedG = g;
    m_pickedB = b;
    showInEdits(r, g, b);
    storeInTarget(r, g, b);
}

void ColorWheelTool::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // A press sets the flag, so this call and any change during the drag are held back; the
    // release clears it and applies the colour once.
    m_wheelPressed = isMousePress;
    applyLightConfigChange(LightChangedColor);
}

void ColorWheelTool::onMoveingStatus(int valueRotate, int)
{
    // A rotation of 0 leaves the colour as it is.
    if (valueRotate == 0)
        return;
    // Brightness falls as rotation rises: 40 gives (100 - 40) * 255 / 100 = 153, 100 gives 0, and
    // values outside 0 to 100 clamp to 255 or 0.
    const int v = qBound(0, (100 - valueRotate) * 255 / 100, 255);
    const QColor picked(m_pickedR, m_pickedG, m_pickedB);
    // Hue and saturation come from the picked colour and only the value changes; the picked colour
    // itself is untouched, so repeated moves do not compound.
    const QColor dark = QColor::fromHsv(picked.hsvHue(), picked.hsvSaturation(), v);
    showInEdits(dark.red(), dark.green(), dark.blue());
    storeInTarget(dark.red(), dark.green(), dark.blue());
}

void ColorWheelTool::onColorItemSelcSignal(QColor color)
{
    // An invalid colour, which typedColor makes from an out-of-range component, is read as black.
    const int r = color.isValid() ? color.red() : 0;
    const int g = color.isValid() ? color.green() : 0;
    const int b = color.isValid() ? color.blue() : 0;
    // During a wheel press the picked colour is kept, so the wheel's base colour is not replaced
    // mid-drag.
    if (!m_wheelPressed) {
        m_pickedR = r;
        m_pickedG = g;
        m_pickedB = b;
    }
    showInEdits(r, g, b);
    // Compared before storing, since storeInTarget overwrites the fields being compared.
    const bool changed = m_colorTarget == 0
        ? (m_work.ledModeR != r || m_work.ledModeG != g || m_work.ledModeB != b)
        : (m_work.ledBgR != r || m_work.ledBgG != g || m_work.ledBgB != b);
    storeInTarget(r, g, b);
    // The wheel's ring goes back to its start when the colour comes from outside a press.
    if (!m_wheelPressed)
        m_wheel->resetRingValue();
    // A typed value applies even when the colour is the same; the flag lasts for this one call
    // only.
    if (changed || m_forcedColorChange)
        applyLightConfigChange(LightChangedColor);
    m_forcedColorChange = false;
}

void ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor(int selIndex)
{
    qDebug() << "------------------onCurIndexChanged_LedBeforeOrAfterColor->selIndex:" << selIndex;
    // Switching target loads that target's colour into the picked colour, its button and the
    // edits, without applying anything.
    m_colorTarget = selIndex;
    if (selIndex == 0) {
        m_pickedR = m_work.ledModeR;
        m_pickedG = m_work.ledModeG;
        m_pickedB = m_work.ledModeB;
        m_form->pushButton_beforeColor->setStyleSheet(styleSheetColours::normalise(colorButtonSheet(m_pickedR, m_pickedG, m_pickedB, m_accentColor)));
    } else {
        m_pickedR = m_work.ledBgR;
        m_pickedG = m_work.ledBgG;
        m_pickedB = m_work.ledBgB;
        m_form->pushButton_afterColor->setStyleSheet(styleSheetColours::normalise(colorButtonSheet(m_pickedR, m_pickedG, m_pickedB, m_accentColor)));
    }
    showInEdits(m_pickedR, m_pickedG, m_pickedB);
}

int ColorWheelTool::editValue(const QLineEdit *edit)
{
    // An empty or non-numeric text reads as 0.
    return edit->text().toInt();
}

void ColorWheelTool::typedValue(QLineEdit *edit, const QString &text, void (ColorWheelTool::*apply)(int))
{
    // Non-numeric text reads as 0; above 255 the edit goes back to the last good value under a
    // signal blocker, so the reset does not re-enter this path, e.g. typing 300 after 25 shows 25
    // again.
    const int v = text.toInt();
    if (v > 255) {
        const QSignalBlocker block(edit);
        edit->setText(QString::number(m_lastEditValue));
        return;
    }
    // One last value is shared by all three edits; eventFilter sets it from the edit that was
    // pressed.
    m_lastEditValue = v;
    (this->*apply)(v);
}

void ColorWheelTool::on_lineEdit_R_textChanged(const QString &arg1)
{
    typedValue(m_form->lineEdit_R, arg1, &ColorWheelTool::onRedValueChangedSlot);
}

void ColorWheelTool::on_lineEdit_G_textChanged(const QString &arg1)
{
    typedValue(m_form->lineEdit_G, arg1, &ColorWheelTool::onGreenValueChangedSlot);
}

void ColorWheelTool::on_lineEdit_B_textChanged(const QString &arg1)
{
    typedValue(m_form->lineEdit_B, arg1, &ColorWheelTool::onBlueValueChangedSlot);
}

void ColorWheelTool::typedColor(int r, int g, int b)
{
    // A component below 0 makes no colour; the common path reads it as black.
    QColor color;
    // Any component outside 0 to 255 leaves color invalid, which onColorItemSelcSignal reads as
    // black.
    if (r >= 0 && g >= 0 && b >= 0 && r <= 255 && g <= 255 && b <= 255)
        color = QColor(r, g, b, 255);
    m_forcedColorChange = true;
    onColorItemSelcSignal(color);
}

void ColorWheelTool::onRedValueChangedSlot(int redNum)
{
    qDebug() << "------------------- *** redNum:" << redNum;
    // The other two components are read from their edits as they stand.
    typedColor(redNum, editValue(m_form->lineEdit_G), editValue(m_form->lineEdit_B));
}

void ColorWheelTool::onGreenValueChangedSlot(int greenNum)
{
    qDebug() << "------------------- *** greenNum:" << greenNum;
    typedColor(editValue(m_form->lineEdit_R), greenNum, editValue(m_form->lineEdit_B));
}

void ColorWheelTool::onBlueValueChangedSlot(int blueNum)
{
    qDebug() << "------------------- *** blueNum:" << blueNum;
    typedColor(editValue(m_form->lineEdit_R), editValue(m_form->lineEdit_G), blueNum);
}

bool ColorWheelTool::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // A press on an edit records its value and focuses it; a press on the panel itself takes
        // focus off all three.
        QLineEdit *edits[] = {m_form->lineEdit_R, m_form->lineEdit_G, m_form->lineEdit_B};
        bool onEdit = false;
        for (QLineEdit *edit : edits) {
            if (watched == edit) {
                m_lastEditValue = editValue(edit);
                edit->setFocus();
                onEdit = true;
            }
        }
        if (!onEdit && watched == this) {
            for (QLineEdit *edit : edits)
                edit->clearFocus();
        }
    }
    // Events are always passed on, never consumed here.
    return QWidget::eventFilter(watched, event);
}

// ---- palette persistence ---------------------------------------------------

void ColorWheelTool::onAddColor(int addIndex)
{
    // Edit values are clamped, so a negative entry is saved as 0.
    const int r = qBound(0, editValue(m_form->lineEdit_R), 255);
    const int g = qBound(0, editValue(m_form->lineEdit_G), 255);
    const int b = qBound(0, editValue(m_form->lineEdit_B), 255);
    // The store is written only when the palette accepts the slot, so a filled or out-of-range
    // slot leaves it untouched.
    if (!palette()->addCustomColor(addIndex, r, g, b) || !storeReady())
        return;
    customColorInfo record;
    record.index = addIndex;
    record.actionStatus = 1;
    record.colorR = r;
    record.colorG = g;
    record.colorB = b;
    record.transparentNum = 128;
    m_xml->AddCustomColor(storePath(), storeKey().constData(), record);
}

void ColorWheelTool::onDeleteColor(int delIndex)
{
    if (storeReady())
        m_xml->DeleteCustomColor(storePath(), storeKey().constData(), QByteArray::number(delIndex).constData());
}

// ---- texts and theme -------------------------------------------------------

void ColorWheelTool::retranslate()
{
    m_form->retranslateUi(this);
    // retranslateUi resets only the form's own texts, so the slider captions are set again.
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
}

void ColorWheelTool::applyTheme()
{
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();
    m_accentColor = t.TextCheckedColor;
    m_wheel->setKnobColor(themeColorInfo::colourOf(t.TextCheckedColor));
    styleColorButtons();
    setStyleSheet(styleSheetColours::normalise(QString(panelSheet).arg(t.TextDefaultColor, t.TextFont, t.DeviceRightBgColor, t.TextCheckedColor)));
    const QColor hover = themeColorInfo::colourOf(t.DeviceControlHoverColor);
    // The hover colour is split into components for the rgba() in the button sheet.
    const QString hoverRgb = QString("%1,%2,%3").arg(hover.red()).arg(hover.green()).arg(hover.blue());
    m_form->frame_5->setStyleSheet(styleSheetColours::normalise(QString(okCancelSheet)
                                       .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.TextDefaultColor,
                                            t.TextFont, hoverRgb, t.TextCheckedColor, t.DeviceControlHoverColor)));
    const QColor text = themeColorInfo::colourOf(t.DeviceColorToolSliderTextColor);
    for (SliderToolArea *slider : {m_brightnessSlider, m_speedSlider})
        slider->applyTheme(text.red(), text.green(), text.blue(), t.DeviceColorToolSliderTopColor,
                           t.DeviceColorToolSliderBottomColor, t.TextFont);
}
