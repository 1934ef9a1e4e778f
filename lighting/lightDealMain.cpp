/*
 * Connects four pacing threads to GUI-thread slots that step and paint the key and side effects,
 * files the effect families by id, and routes key presses to reactions or ripples. A record given
 * through setKeyboardColorInfo or setSideColorInfo is stored, its interval applied to the zone's
 * thread, the zone blanked and the chosen family's init run; each key tick then runs that family's
 * step, and the side step as well when both intervals match. The UI tick paints the colours held
 * in m_state onto the view unless the watcher rests it, and the send tick streams a key frame
 * through the link's HID interface. stopAllThread clears the running flags, so ticks that still
 * arrive do nothing.
 */
#include "lighting/lightDealMain.h"

#include "device/MainHidInterFace.h"
#include "lighting/keyLightView.h"
#include "lighting/keyPlainEffects.h"
#include "lighting/keyReactiveEffects.h"
#include "lighting/keyRippleEffects.h"
#include "lighting/keyWalkEffects.h"
#include "lighting/keyWaveEffects.h"
#include "lighting/ledColorTable.h"
#include "lighting/lightEffectFamily.h"
#include "lighting/lightSynchronizeLink.h"
#include "lighting/lightViewWatcher.h"
#include "lighting/music/keyMusicEffects.h"
#include "lighting/music/lightMusicRhythm.h"
#include "lighting/sendLightUpdataThread.h"
#include "lighting/sideMovingEffects.h"
#include "lighting/sidePlainEffects.h"
#include "lighting/updateLightMainThread.h"
#include "lighting/updateLightMainThreadSide.h"
#include "lighting/updateLightMainThreadUI.h"

#include <QDebug>
#include <algorithm>

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
    , m_sender(m_state)
{
    m_keyThread = new updateLightMainThread;
    m_sideThread = new updateLightMainThreadSide;
    m_uiThread = new updateLightMainThreadUI;
    m_sendThread = new sendLightUpdataThread(this);
    // Key ticks go through onKeyStepTick so that side steps can ride in the same wake-up.
    connect(m_keyThread, SIGNAL(sigDviceUpdateAllKeyColor()), this, SLOT(onKeyStepTick()));
    connect(m_sideThread, SIGNAL(sigDviceUpdateAllKeyColorSide()), this, SLOT(onDviceUpdateAllSideLightColor()));
    // One UI signal paints both zones.
    connect(m_uiThread, SIGNAL(sigDviceUpdateAllKeyColorUI()), this, SLOT(onDviceUpdateAllKeyColorUI()));
    connect(m_uiThread, SIGNAL(sigDviceUpdateAllKeyColorUI()), this, SLOT(onDviceUpdateAllSideLightColorUI()));
    connect(m_sendThread, SIGNAL(sigDviceUpdateAllKeyColorSendKeyboardHid()), this,
            SLOT(onDviceUpdateAllKeyColorSendKeyboardHid()));

    m_view = new lightViewWatcher({m_keyThread, m_sideThread}, m_uiThread, this);
    // A view shown again is painted at once, both zones, without waiting for the next UI tick.
    connect(m_view, SIGNAL(shownAgain()), this, SLOT(onDviceUpdateAllKeyColorUI()));
    connect(m_view, SIGNAL(shownAgain()), this, SLOT(onDviceUpdateAllSideLightColorUI()));
    m_link = new lightSynchronizeLink(m_sendThread, m_view, this);
    connect(m_link, SIGNAL(reportDue()), this, SLOT(onSendLightSynchronize0x17Cmd()));

    addKeyEffects(new keyPlainEffects(m_state));
    addKeyEffects(new keyWaveEffects(m_state));
    addKeyEffects(new keyReactiveEffects(m_state));
    addKeyEffects(new keyRippleEffects(m_state));
    addKeyEffects(new keyWalkEffects(m_state));
    // The music families read m_music's bands, so m_music has to exist before they are added.
    m_music = new lightMusicRhythm(m_state, [this] { clearLed_WaveFullColor_TabSaveUpdateAll(); }, this);
    addKeyEffects(new keyMusicEffects(m_state, m_music->bands()));
    addSideEffects(new sidePlainEffects(m_state));
    addSideEffects(new sideMovingEffects(m_state));
}

lightDealMain::~lightDealMain()
{
    // A running QThread must not be destroyed: each one is stopped and
    // waited for before it goes.
    delete m_keyThread;
    delete m_sideThread;
    delete m_uiThread;
    delete m_sendThread;
}

void lightDealMain::addKeyEffects(lightEffectFamily *family)
{
    // m_families owns every family; the two hashes only point into it, and a later family that
    // names an id already filed takes that id over.
    m_families.emplace_back(family);
    for (int id : family->effectIds())
        m_keyEffects.insert(id, family);
}

void lightDealMain::addSideEffects(lightEffectFamily *family)
{
    m_families.emplace_back(family);
    for (int id : family->effectIds())
        m_sideEffects.insert(id, family);
}

void lightDealMain::setHidInterface(MainHidInterFace *hid)
{
    m_link->setHid(hid);
}

MainHidInterFace *lightDealMain::hidInterface() const
{
    return m_link->hid();
}

void lightDealMain::storeKeyRecord(const colorInfoData &info)
{
    m_state.keyRecord = lightWorkingRecord::fromColorInfo(info);
    m_state.keyLevels.updateBrightnessStep();
    // The interval comes from the zone's speed maximum and the record's speed, so a changed
    // maximum only takes effect on the next record.
    m_keyThread->setInterval(lightZoneLevels::keyIntervalMs(m_state.keyLevels.speedMax(), info.ledSpeed));
    // A new interval can make the two zones match or part, so the pairing is worked out again.
    pairSideSteps();
}

void lightDealMain::storeSideRecord(const colorInfoData &info)
{
    m_state.sideRecord = lightWorkingRecord::fromColorInfo(info);
    m_state.sideLevels.updateBrightnessStep();
    m_sideThread->setInterval(lightZoneLevels::sideIntervalMs(m_state.sideLevels.speedMax(), info.ledSpeed));
    pairSideSteps();
}

void lightDealMain::pairSideSteps()
{
    // Every wake-up of the program costs more than a step: side steps due
    // as often as the key steps run in the same wake-up, and a keyboard
    // without a side light has none to wake for.
    m_sideWithKeys = m_keyThread->intervalMs() == m_sideThread->intervalMs();
    m_sideThread->setQuiet(m_sideWithKeys || !m_sideLight);
}

void lightDealMain::onKeyStepTick()
{
    // The side step follows the key step when both share one interval.
    onDviceUpdateAllKeyColor();
    if (m_sideWithKeys)
        onDviceUpdateAllSideLightColor();
}

void lightDealMain::setKeyboardColorInfo(const colorInfoData &info)
{
    storeKeyRecord(info);
    // Type 10 keeps its colours, since its keys hold the custom layout; every other type starts
    // from near-opaque black, in the state and on the view.
    if (info.ledType != 10) {
        const QColor blank(0, 0, 0, 250);
        keyLightView *view = m_state.view.data();
        for (int r = 0; r < lightEngineState::rows; ++r)
            for (int c = 0; c < lightEngineState::columns; ++c) {
                m_state.keyColor[r][c] = blank;
                if (view)
                    view->setKeyLightColor(r, c, blank);
            }
    }
    // The effect id is stored even when no family serves it, and then init and every step do
    // nothing.
    m_state.keyEffect = info.ledType;
    if (lightEffectFamily *family = m_keyEffects.value(info.ledType))
        family->init(info.ledType);
    // Step threads already pacing are left alone, so a new record does not restart them.
    startStepThreads();
    m_uiThread->startPacing();
}

void lightDealMain::updateKeyboardColorInfo(const colorInfoData &info)
{
    // Only the record and interval change; the effect goes on from its current state without a new
    // init.
    storeKeyRecord(info);
}

void lightDealMain::setSideColorInfo(const colorInfoData &info)
{
    storeSideRecord(info);
    const QColor blank(0, 0, 0, 180);
    keyLightView *view = m_state.view.data();
    // Without a view the count is 0 and the loop never touches the view; the count is also bounded
    // by the state's side array.
    const int count = view ? std::min<int>(view->sideSegmentCount(), lightEngineState::sideLeds) : 0;
    for (int i = 0; i < count; ++i) {
        m_state.sideColor[i] = blank;
        view->setSideColor(i, blank);
    }
    // Setting a side record starts no pacing; side steps run only after a key record has started
    // the threads.
    m_state.sideEffect = info.ledType;
    if (lightEffectFamily *family = m_sideEffects.value(info.ledType))
        family->init(info.ledType);
}

void lightDealMain::updateSideColorInfo(const colorInfoData &info)
{
    storeSideRecord(info);
}

void lightDealMain::startStepThreads()
{
    if (!m_keyThread->isPacing()) {
        // The running flags are set only here, as a thread starts, and cleared only in
        // stopAllThread.
        m_keyStepRunning = true;
        m_keyThread->startPacing();
    }
    if (!m_sideThread->isPacing()) {
        m_sideStepRunning = true;
        m_sideThread->startPacing();
    }
}

void lightDealMain::loadCustomLightFromKeys()
{
    if (lightEffectFamily *family = m_keyEffects.value(10))
        family->init(10);
}

void lightDealMain::updateCustomLightKeys(const QList<customKeyLight> &keys)
{
    // Rows and columns outside the matrix are skipped before they index the key array.
    for (const customKeyLight &k : keys) {
        if (!lightEngineState::inMatrix(k.row, k.column))
            continue;
        m_state.key[k.row][k.column] =
            keyLedData::make(ledRgb(k.color.red(), k.color.green(), k.color.blue()), 255, 0, 0);
    }
    // This also makes custom the current key effect and shows every key, black ones with alpha 0.
    m_state.applyKeyLedData(10);
}

void lightDealMain::setView(keyLightView *view)
{
    m_state.view = view;
    m_view->watch(view);
}

keyLightView *lightDealMain::view() const
{
    return m_state.view.data();
}

void lightDealMain::setKeyCount(int keyCount)
{
    m_state.keyCount = keyCount;
    // Only these counts read a walk from the table: its step count minus one, so a walk of 100
    // steps gives 99. A 34-key or other count keeps the length it had.
    switch (keyCount) {
    case 61:
    case 63:
    case 84:
    case 87:
    case 98:
    case 104:
    case 108:
        m_state.snakeLength = ledColorTable::snakePath(keyCount).size() - 1;
        break;
    default:
        break; // other layouts keep the walk they had
    }
}

void lightDealMain::setChipName(const QString &chipName)
{
    // The match is a case-insensitive substring, so any chip name containing "m252" counts.
    m_state.m252 = chipName.contains(QLatin1String("M252"), Qt::CaseInsensitive);
}

void lightDealMain::setModelName(const QString &modelName)
{
    m_state.modelName = modelName;
}

void lightDealMain::setKeyboardAndSideLightSpeedAndBrightnessMaxNum(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                                    int sideSpeedMax, int sideBrightnessMax)
{
    // The maxima are read when the next record is stored; the running intervals stay as they were.
    m_state.keyLevels.setMaxima(keyboardSpeedMax, keyboardBrightnessMax);
    m_state.sideLevels.setMaxima(sideSpeedMax, sideBrightnessMax);
}

void lightDealMain::setSideLightStatus(bool present)
{
    m_sideLight = present;
    // Gaining or losing the side light changes whether the side thread needs to wake.
    pairSideSteps();
}

void lightDealMain::setUiUpdateEnabled(bool enabled)
{
    m_uiUpdate = enabled;
}

int lightDealMain::keyStepIntervalMs() const
{
    return m_keyThread->intervalMs();
}

int lightDealMain::sideStepIntervalMs() const
{
    return m_sideThread->intervalMs();
}

bool lightDealMain::isRefreshRunning() const
{
    return m_uiThread->isPacing();
}

bool lightDealMain::isSendRunning() const
{
    return m_link->isSending();
}

bool lightDealMain::isSynchronizeTimerActive() const
{
    return m_link->isRepeatActive();
}

bool lightDealMain::isResting() const
{
    return m_view->isResting();
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    // Ticks still queued after stopAllThread are dropped here.
    if (!m_keyStepRunning)
        return;
    if (lightEffectFamily *family = m_keyEffects.value(m_state.keyEffect))
        family->step(m_state.keyEffect);
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    if (!m_sideStepRunning || !m_sideLight)
        return;
    if (lightEffectFamily *family = m_sideEffects.value(m_state.sideEffect))
        family->step(m_state.sideEffect);
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    // The rest check runs first, so an unseen view rests even while the steps are stopped; it is
    // told whether frames are being streamed.
    if (m_view->restIfUnseen(m_sendThread->isPacing()))
        return;
    if (!m_keyStepRunning || !m_uiUpdate)
        return;
    if (keyLightView *view = m_state.view.data())
        view->showKeyColors(m_state.keyColor);
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    if (!m_sideStepRunning || !m_sideLight || !m_uiUpdate)
        return;
    if (keyLightView *view = m_state.view.data())
        view->showSideColors(m_state.sideColor);
}

void lightDealMain::triggerKeyPressLight(int row, int column)
{
    // A press while stopped or outside the matrix is ignored and does not move the pressed
    // position.
    if (!m_keyStepRunning || !lightEngineState::inMatrix(row, column))
        return;
    m_state.pressedRow = row;
    m_state.pressedColumn = column;
    // 12 goes to its family, 6 lights the pressed key, 11 lights its row and column, and 7, 8 and
    // 16 start a ripple.
    switch (m_state.keyEffect) {
    case 12:
        if (lightEffectFamily *family = m_keyEffects.value(12))
            family->keyPress(12, row, column);
        break;
    case 6:
        lightReaction(row, column);
        break;
    case 11:
        for (int r = 0; r < lightEngineState::rows; ++r)
            lightReaction(r, column);
        // Skipping the pressed column keeps the pressed key from being lit twice.
        for (int c = 0; c < lightEngineState::columns; ++c)
            if (c != column)
                lightReaction(row, c);
        break;
    case 7:
    case 8:
    case 16:
        insertRipple(row, column);
        break;
    default:
        break;
    }
}

void lightDealMain::lightReaction(int row, int column)
{
    keyLedData &d = m_state.key[row][column];
    // Phase follows stepLevel's modes, 1 rising and 2 falling. Full colour at level 255 rising
    // meets the edge on the first step with a step above 0, so trailCycle drops the counter from 9
    // to 8, keeps the colour at even 8 and turns the phase to falling.
    d.level = 255;
    if (m_state.keyRecord.fullColor) {
        d.setColour(ledColorTable::randomPalette.at(9));
        d.phase = 1;
        d.counter = 9;
    } else {
        d.setColour(m_state.keyRecord.foreground());
        d.phase = 2;
        // Reactive marks its key in both modes; a single-colour Cross key
        // keeps the counter it had.
        if (m_state.keyEffect == 6)
            d.counter = 9;
    }
}

void lightDealMain::insertRipple(int row, int column)
{
    rippleQueue &q = m_state.ripples;
    // With no free slot left and slot 0 still in use, the press is dropped.
    if (q.freeSlots == 0 && !q.isEmpty(0))
        return;
    // freeSlots names the slot to fill and counts down: 5 fills slot 5 and leaves 4. At 0 with
    // slot 0 empty, slot 0 is reused and the count stays at 0.
    const int s = std::clamp(q.freeSlots, 0, rippleQueue::slotCount - 1);
    q.row[s] = static_cast<unsigned char>(row);
    q.column[s] = static_cast<unsigned char>(column);
    // One of the seven ripple colours, chosen by the state's random source.
    q.colourIndex[s] = static_cast<unsigned char>(m_state.random() % 7);
    const bool even = m_state.keyRecord.ledDirection % 2 == 0;
    // An odd direction, outside effect 16, starts at the distance to the farther matrix edge:
    // column 5 gives max(5, 16) = 16; otherwise the ripple starts at 0.
    q.radius[s] = static_cast<unsigned char>(even || m_state.keyEffect == 16 ? 0 : std::max(column, 21 - column));
    q.order[s] = static_cast<unsigned char>(s);
    if (q.freeSlots != 0)
        --q.freeSlots;
}

void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll()
{
    // Every key becomes transparent black; the music engine calls this through the callback handed
    // to it in the constructor.
    for (auto &row : m_state.keyColor)
        for (QColor &c : row)
            c = QColor(0, 0, 0, 0);
    qDebug() << "--------------------------------------- ************ "
                "lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll [End] ************ "
                "---------------------------------------";
}

void lightDealMain::stopAllThread()
{
    if (m_uiThread->isPacing())
        m_uiThread->stopPacing();
    if (m_keyThread->isPacing() || m_sideThread->isPacing()) {
        // The flags are cleared before the threads stop, so a tick already queued finds them false
        // and does nothing.
        m_keyStepRunning = false;
        m_sideStepRunning = false;
        m_keyThread->stopPacing();
        m_sideThread->stopPacing();
    }
    // Through the link, as the mouse engine does: an unseen view whose
    // repaint rested for the stream rests altogether.
    if (m_sendThread->isPacing())
        startSendLightThread(false);
}

void lightDealMain::setMusicalRhythmStatus(bool on)
{
    m_music->setMusicalRhythmStatus(on);
}

void lightDealMain::initMusicalRhythm(int keyCount, int bandCount, double lowFrequency, double highFrequency)
{
    m_music->initMusicalRhythm(keyCount, bandCount, lowFrequency, highFrequency);
}

void lightDealMain::setLightSynchronize(bool on)
{
    m_link->setSynchronize(on);
}

bool lightDealMain::lightSynchronize() const
{
    return m_link->isOn();
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    // Only a report that was sent is logged.
    if (m_link->sendReport())
        qDebug() << "------------------------------ *** USB serial port [ Into Light Synchronous ] Successful ...";
}

void lightDealMain::startSendLightThread(bool on)
{
    m_link->startSending(on);
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    sendKeyColorFrame();
}

void lightDealMain::sendKeyColorFrame()
{
    // The frame is built from m_state by the sender, which m_state's colours feed.
    m_sender.sendKeyColorFrame(m_link->hid());
}

void lightDealMain::writeColorPacket(int zone, int packetIndex, const QByteArray &bytes)
{
    // The packet goes out through the HID interface the link currently holds.
    m_sender.writeColorPacket(m_link->hid(), zone, packetIndex, bytes);
}
