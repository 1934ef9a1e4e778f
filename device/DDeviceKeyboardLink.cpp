/*
 * Runs one device link: it opens the transport, settles the device's serial, asks for the device's
 * light types, and then turns the vendor input reports of a keyboard (type 0) or a mouse (type 1)
 * into press and release events. Each event lights a key, looks up the key's assignment in the
 * profile store, and acts on it. It either changes m_keyState and answers the device through
 * DDeviceHidCmdSend, or starts a macro on playMacroThread. The replies must come in order: the
 * serial reply sends the light inquiry, and only a complete light reply sets m_deviceReady, which
 * key lights wait for. The assignments of held keys and the masks of assigned media keys and
 * buttons are kept between reports, so each release undoes its own press.
 */
#include "device/DDeviceKeyboardLink.h"

#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/DDeviceHidCmdSend.h"
#include "device/KeyModifierBit.h"
#include "device/MacroPlayMode.h"
#include "device/MainHidInterFace.h"
#include "device/MouseKeyFunction.h"
#include "device/MultimediaKey.h"
#include "device/ShortcutAction.h"
#include "device/hidReport.h"
#include "device/keyLightReaction.h"
#include "device/lightTypeListReader.h"
#include "device/mouseLightReaction.h"
#include "device/playMacroThread.h"
#include "platform/ProgramLauncher.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <cstring>
#include <list>
#include <memory>

namespace {

// The serial sits in the reply from byte 6, at most 32 bytes; isValidSerial wants exactly
// serialLength characters.
constexpr int serialFirstByte = 6;
constexpr int serialLength = 32;
// One bit per entry of m_mouseButtonList: bits 0x01 to 0x20 of the button byte.
constexpr int mouseButtonBits = 6;
// Standard HID keyboard usage IDs of Tab, F4 and V, used by the key locks and by the clipboard
// paste.
constexpr int tabUsage = 43;
constexpr int f4Usage = 61;
constexpr int vUsage = 25;
// Bit 0x20 of the mouse's button byte, the button that dealMouseCustomEvent treats as DPI.
constexpr int dpiButton = 32;
// Floor of every wait in playMacro. An item whose delay is 5 ms or less, or cannot be read, waits
// this long, and so does an empty pass.
constexpr int shortestMacroDelayMs = 10;

// Keys of the held-action table: one per key usage, media bit and mouse button.
quint32 heldKeyboardKey(int usage) { return (0x04u << 16) | (static_cast<quint32>(usage) & 0xFFFFu); }
// The top byte keeps the three kinds apart (0x04 keys, 0x06 media, 0x40 mouse), so a key usage and
// a button bit with the same number never share an entry. For example, group 2 with bit 0x04 gives
// 0x060204, and mouse button 0x20 gives 0x400020.
quint32 heldMediaKey(int group, unsigned char bit) { return (0x06u << 16) | (static_cast<quint32>(group & 0xFF) << 8) | bit; }
quint32 heldMouseKey(int bit) { return (0x40u << 16) | (static_cast<quint32>(bit) & 0xFFu); }

// A setting is on only when its text reads exactly "1"; any other text, including empty text, is
// off.
bool featureOn(const char (&field)[8])
{
    return fixedTextRead(field) == QLatin1String("1");
}

// The keyboard light types that react to key presses; triggerKeyLight does nothing under any other
// type.
bool isKeyLightEffect(int type)
{
    return type == 6 || type == 7 || type == 8 || type == 11 || type == 12 || type == 16;
}

// Mouse message numbers of a recorded macro and the button they move.
unsigned char macroMouseDownBit(const QString &code)
{
    // Maps a recorded button-down code to bit 1, 2 or 4 of the mouse state; an unknown code gives
    // 0.
    if (code == QLatin1String("516"))
        return 2;
    if (code == QLatin1String("513"))
        return 1;
    if (code == QLatin1String("519"))
        return 4;
    return 0;
}

// The button-up counterpart of macroMouseDownBit, with its own codes; an unknown code gives 0 here
// as well.
unsigned char macroMouseUpBit(const QString &code)
{
    if (code == QLatin1String("517"))
        return 2;
    if (code == QLatin1String("514"))
        return 1;
    if (code == QLatin1String("520"))
        return 4;
    return 0;
}

// Deleter for the heap copy the transport posts with each report. The slots wrap that copy as they
// enter, so it is freed on every return path.
struct heapReport
{
    void operator()(unsigned char *p) const { delete[] p; }
};

} // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(int linkIndex, QObject *parent)
    : QObject(parent)
    , m_linkIndex(linkIndex)
{
    // The bits of the button byte in order; dealMouseHidData walks them by index up to
    // mouseButtonBits.
    m_mouseButtonList = {1, 2, 4, 8, 16, 32};
    // The codes are the key codes of the dedicated media keys of the key
    // layouts, so those keys carry assignments like any other key.
    m_mediaKeyCodes = {128, 129, 127, 153, 154, 155, 64, 128};
    // Each list is indexed by bit number. diffMediaReport turns a changed bit into the code at its
    // index, and dealKeyboardCustomEvent turns a code back into a bit with indexOf.
    m_browserKeyCodes = {1, 2, 4, 8, 16, 32, 64, 128};
    m_toolsKeyCodes = {1, 2, 215, 8, 16, 32, 64, 128};
    // The eight modifier usages in bit order; sendTextByClipboard presses the first one together
    // with V.
    for (int usage = firstModifierUsage; usage <= lastModifierUsage; ++usage)
        m_modifierUsageList.append(usage);

    // The player is a child of this object, but the destructor deletes it explicitly once it has
    // stopped. Its finished signal is queued, so the slot runs on this object's thread after
    // playback has ended.
    m_macroThread = new playMacroThread(this);
    connect(m_macroThread, &QThread::finished, this, &DDeviceKeyboardLink::onMacroThreadFinished,
            Qt::QueuedConnection);
}

// The order matters. The flags are cleared first so that the playback loops, which test them
// between items, end. The transport and the sender are deleted only after the player has stopped,
// because a playback in progress still sends through them.
DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // Makes the slots free their report and return, including the slots delivered at the end of
    // this destructor, and makes onMacroThreadFinished start nothing.
    m_closing = true;
    m_macroHeld = false;
    m_macroToggled = false;
    m_startPending = false;
    m_macroThread->requestStop();
    // The sleeps are interruptible, so this wait ends within one item.
    m_macroThread->wait();
    delete m_macroThread;
    delete m_hidInterface;
    delete m_cmdSend;
    // Reports the transport read before it stopped still wait in the event
    // queue, each a heap copy that only its slot frees: let them arrive.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// ---------------------------------------------------------------- set-up

void DDeviceKeyboardLink::openHidDevice(hidStructInfo hidInfo)
{
    // The transport is made on the first call only and kept for later opens, so its connections
    // are never made twice. It has no parent and is deleted by the destructor.
    m_hidInfo = hidInfo;
    const QString name = fixedTextRead(m_hidInfo.hidName);
    const QString path = fixedTextRead(m_hidInfo.hidPath);
    if (!m_hidInterface) {
        m_hidInterface = new MainHidInterFace(m_linkIndex, name, nullptr);
        connect(m_hidInterface, &MainHidInterFace::sigOpenHidSuccessful, this,
                &DDeviceKeyboardLink::onOpenHidSuccessful);
        connect(m_hidInterface, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
        connect(m_hidInterface, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
        connect(m_hidInterface, &MainHidInterFace::sigHidWriteErrorInfo, this,
                &DDeviceKeyboardLink::onHidWriteErrorInfo);
    }
    // The transport sizes its light frames by the kind.
    m_hidInterface->setDeviceType(m_hidInfo.type);
    // Made once, and pointed at the current transport on every call.
    if (!m_cmdSend)
        m_cmdSend = new DDeviceHidCmdSend(nullptr);
    m_cmdSend->setHidInterface(m_hidInterface);

    // The open queues the serial inquiry; its reply is the only 0x15 taken.
    m_serialInquiryPending = true;
    // The transport thread starts only after a successful open. On failure nothing runs, the
    // inquiry stays pending and the link never becomes ready.
    if (m_hidInterface->hidOpenPath(0x0416, 0xB23C, path) == 0) {
        qDebug().noquote() << "------------------------- *** Open hid device successful *** --------------------------hidInfo.hidPath:"
                           << path;
        m_hidInterface->start(QThread::TimeCriticalPriority);
    } else {
        qDebug().noquote() << "------------------------- *** Open hid device failed *** --------------------------";
    }
}

// The path is kept in the file system's encoding as a std::string, the form xmlInterface takes.
// The store and the path change together under the lock.
void DDeviceKeyboardLink::setXmlInterface(xmlInterface *xml, const QString &xmlPath)
{
    QMutexLocker locker(&m_profileLock);
    m_xml = xml;
    m_xmlPath = QFile::encodeName(xmlPath).toStdString();
}

// Takes effect at the next lookup; keys already held keep the action chosen when they were
// pressed.
void DDeviceKeyboardLink::setProfileIndex(int profileIndex)
{
    QMutexLocker locker(&m_profileLock);
    m_profileIndex = profileIndex;
}

std::string DDeviceKeyboardLink::profilePath() const
{
    QMutexLocker locker(&m_profileLock);
    return m_xmlPath;
}

// Copies the path and the profile key under one lock, so the two belong together. Returns null and
// leaves the outputs untouched when no store is set or its path is empty. Profile index 3 gives
// the key "3".
xmlInterface *DDeviceKeyboardLink::profileStore(std::string *path, QByteArray *profileKey) const
{
    QMutexLocker locker(&m_profileLock);
    if (!m_xml || m_xmlPath.empty())
        return nullptr;
    *path = m_xmlPath;
    *profileKey = QByteArray::number(m_profileIndex);
    return m_xml;
}

int DDeviceKeyboardLink::currentProfileIndex() const
{
    QMutexLocker locker(&m_profileLock);
    return m_profileIndex;
}

// Plain setters without the lock; the report handlers of this object read these values.
void DDeviceKeyboardLink::setOnboardStatus(int status) { m_onboardStatus = status; }
void DDeviceKeyboardLink::setKeyboardLightType(int ledType) { m_keyboardLightType = ledType; }
void DDeviceKeyboardLink::setMouseAroundLightType(int ledType) { m_mouseAroundLightType = ledType; }
void DDeviceKeyboardLink::setMouseScrollLightType(int ledType) { m_mouseScrollLightType = ledType; }
void DDeviceKeyboardLink::setMouseLogoLightType(int ledType) { m_mouseLogoLightType = ledType; }
void DDeviceKeyboardLink::setLightDealMain(keyLightReaction *engine) { m_lightDealMain = engine; }
void DDeviceKeyboardLink::setMouseLightDealMain(mouseLightReaction *engine) { m_mouseLightDealMain = engine; }
void DDeviceKeyboardLink::setKeyButtonMap(const QMap<int, keyMatrixPosition> &keyButtonMap) { m_keyButtonMap = keyButtonMap; }
// Kept only as a fallback. onHidSNDataArrived writes it to the device when the device reports an
// invalid serial, and only when this value is valid itself.
void DDeviceKeyboardLink::setDeviceSN(const QString &sn) { m_restoreSN = sn; }

// Accepts exactly serialLength ASCII letters or digits. "../a" fails, and so does any 31-character
// text, while a newSerial result passes.
bool DDeviceKeyboardLink::isValidSerial(const QString &sn)
{
    if (sn.size() != serialLength)
        return false;
    for (const QChar c : sn) {
        const ushort u = c.unicode();
        const bool alnum = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!alnum)
            return false;
    }
    return true;
}

// Only a value with exactly one bit set maps: 0x04 gives firstModifierUsage + 2, while 0 or 0x06
// give -1.
int DDeviceKeyboardLink::modifierBitToUsage(int bitValue)
{
    for (int bit = 0; bit < 8; ++bit) {
        if (bitValue == (1 << bit))
            return firstModifierUsage + bit;
    }
    return -1;
}

// ---------------------------------------------------------------- transport slots

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
    qDebug().noquote() << "USB serial port [Open] successful ..." << " Connect hidName:" << fixedTextRead(m_hidInfo.hidName);
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    qDebug().noquote() << errorInfo;
}

// Takes the reply to the inquiry the open queued, and only once; a later serial report is dropped.
// It reads at most 32 bytes from byte 6 and stops at the first zero byte. A valid serial is kept;
// otherwise the restore serial or a new one is written to the device. The light inquiry for the
// device's type follows, so the light reply always comes after the serial is settled.
void DDeviceKeyboardLink::onHidSNDataArrived(void *, unsigned char *data, QString)
{
    // Freed on every return below, including the early ones.
    const std::unique_ptr<unsigned char[], heapReport> owned(data);
    if (!data || m_closing)
        return;
    if (!m_serialInquiryPending) {
        qDebug().noquote() << "------------------ [0x15] serial report without an inquiry, ignored ------------------";
        return;
    }
    m_serialInquiryPending = false;
    int length = 0;
    while (length < serialLength && data[serialFirstByte + length] != 0)
        ++length;
    const QString reported = QString::fromLatin1(reinterpret_cast<const char *>(data + serialFirstByte), length);

    if (isValidSerial(reported)) {
        m_deviceSN = reported;
    } else {
        // Anything else could climb out of the device folder or collide
        // with another device's: the device gets a serial of our making.
        const QString restore = isValidSerial(m_restoreSN) ? m_restoreSN : QString();
        // With no sender the text stays empty and fails the check below, so a fresh serial is used
        // locally without being written to the device.
        QString written = m_cmdSend ? m_cmdSend->sendWriteSnData(restore) : QString();
        if (!isValidSerial(written))
            written = DDeviceHidCmdSend::newSerial();
        m_deviceSN = written;
    }
    // Tells the transport the serial the link settled on.
    if (m_hidInterface)
        m_hidInterface->setDeviceSN(m_deviceSN);
    if (!m_cmdSend)
        return;
    if (m_hidInfo.type == 0)
        m_cmdSend->sendInquireLightMode();
    else if (m_hidInfo.type == 1)
        m_cmdSend->sendCheckMouseLightModeList();
}

// Only vendor reports reach the handlers; the copy is freed whichever way this returns.
void DDeviceKeyboardLink::onHidDataArrived(unsigned char *data, int length, int)
{
    const std::unique_ptr<unsigned char[], heapReport> owned(data);
    if (!data || m_closing || !hidReport::isVendorReport(data, length))
        return;
    if (m_hidInfo.type == 0)
        dealKeyboardHidData(data);
    else if (m_hidInfo.type == 1)
        dealMouseHidData(data);
}

// ---------------------------------------------------------------- keyboard reports

void DDeviceKeyboardLink::dealKeyboardHidData(const unsigned char *report)
{
    const unsigned char command = report[1];
    // With onboard mode 1 the device acts on its own. Key reports are still diffed so that keys
    // light (keyboardEvent stops after the light), onboard commands are forwarded, and nothing is
    // answered.
    if (m_onboardStatus == 1) {
        if (command == hidCommand::SixKey)
            diffKeyReport(report);
        else if (command == hidCommand::OnboardMacro)
            emit sigRuningOnboard0x19Cmd();
        else if (command == hidCommand::OnboardData)
            emit sigRuningOnboard0x18Cmd();
        return;
    }

    switch (command) {
    case hidCommand::KeepAlive:
        // A byte 6 of 1 turns the key locks on and any other value turns them off; a zero byte 5
        // leaves the setting as it was.
        if (report[5] != 0)
            m_keyLockActive = report[6] == 1;
        break;
    // The diff updates m_keyState through the assignments, the locks then drop blocked keys, and
    // one report answers the whole input report.
    case hidCommand::SixKey:
        diffKeyReport(report);
        if (m_keyLockActive)
            applyKeyLocks();
        sendKeyStateReport();
        break;
    case hidCommand::InquireLightMode:
    case hidCommand::InquireSideLightMode:
        readLightTypeReply(report);
        break;
    // Echoed back unchanged.
    case hidCommand::FullKey:
        if (m_cmdSend)
            m_cmdSend->sendFullKeyData(report);
        break;
    case hidCommand::Multimedia: {
        // The diff runs before the answer is built, so keys pressed in this very report are
        // already in the masks. For example, a media byte of 0x05 with a mask of 0x04 answers
        // 0x01.
        diffMediaReport(report);
        qDebug().noquote() << "------------------------- [Media] TemporaryNum:" << m_mediaTemporaryNum
                           << " [Browser]TemporaryNum:" << m_browserTemporaryNum
                           << " [Tools] TemporaryNum:" << m_toolsTemporaryNum;
        // Held media keys with an assignment are taken out, so they do not
        // also perform their own function.
        const unsigned char answer[3] = {
            static_cast<unsigned char>(report[6] & ~m_mediaTemporaryNum),
            static_cast<unsigned char>(report[7] & ~m_browserTemporaryNum),
            static_cast<unsigned char>(report[8] & ~m_toolsTemporaryNum),
        };
        if (m_cmdSend)
            m_cmdSend->sendMultimediaWebToolData(answer);
        break;
    }
    case hidCommand::WriteSN:
        qDebug().noquote() << "-------------------------- *** 0x16 write Successful *** -----------------------";
        break;
    case hidCommand::OnboardMacro:
        emit sigRuningOnboard0x19Cmd();
        break;
    case hidCommand::OnboardData:
        emit sigRuningOnboard0x18Cmd();
        break;
    default:
        break;
    }
}

// The keyboard reply sends the side inquiry, and only the side reply marks the link ready, so
// readiness needs both replies in that order. Both lists are read from
// lightTypeListReader::firstByte.
void DDeviceKeyboardLink::readLightTypeReply(const unsigned char *report)
{
    qDebug().noquote() << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    const lightTypeInfo info = lightTypeListReader::read(report, lightTypeListReader::firstByte);
    const QString name = fixedTextRead(m_hidInfo.hidName);
    if (report[1] == hidCommand::InquireLightMode) {
        m_keyboardLightTypeInfo = info;
        qDebug().noquote() << "-------------[Keyboard] hidName:" << name << " lightTypeList Num:" << info.lightTypeList.size()
                           << "  SpeedMax:" << info.speedMax << "  BrightnessMax:" << info.brightnessMax;
        if (m_cmdSend)
            m_cmdSend->sendInquireSideLightMode();
    } else {
        m_sideLightTypeInfo = info;
        qDebug().noquote() << "-------------[Side] hidName:" << name << "lightTypeList Num:" << info.lightTypeList.size()
                           << "  SpeedMax:" << info.speedMax << "  BrightnessMax:" << info.brightnessMax;
        m_lightTypeReady = true;
        m_deviceReady = true;
    }
}

// Works on bytes 6 to 13 of the report: byte 0 of that slice is the modifier bit mask, and slots
// firstKeySlot to 7 hold key usages. The new state is stored before any event fires, and presses
// (modifiers, then keys) come before releases. A key is matched by usage in any slot, so a key
// that only changes slot is neither pressed nor released. Example: before, modifiers 0x02 with key
// 4; now, modifiers 0 with keys 4 and 5. Key 5 is pressed, then modifier bit 1 is released.
void DDeviceKeyboardLink::diffKeyReport(const unsigned char *report)
{
    unsigned char now[8];
    std::memcpy(now, report + 6, sizeof now);
    unsigned char before[8];
    std::memcpy(before, m_lastKeyReport, sizeof before);
    auto holds = [](const unsigned char *state, unsigned char usage) {
        for (int slot = hostKeyState::firstKeySlot; slot < 8; ++slot) {
            if (state[slot] == usage)
                return true;
        }
        return false;
    };
    std::memcpy(m_lastKeyReport, now, sizeof now);

    for (int bit = 0; bit < 8; ++bit) {
        if ((now[0] & (1 << bit)) && !(before[0] & (1 << bit)))
            keyboardEvent(hidCommand::SixKey, -1, firstModifierUsage + bit, 0, true);
    }
    for (int slot = hostKeyState::firstKeySlot; slot < 8; ++slot) {
        if (now[slot] != 0 && !holds(before, now[slot]))
            keyboardEvent(hidCommand::SixKey, -1, now[slot], 0, true);
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(now[0] & (1 << bit)) && (before[0] & (1 << bit)))
            keyboardEvent(hidCommand::SixKey, -1, firstModifierUsage + bit, 0, false);
    }
    for (int slot = hostKeyState::firstKeySlot; slot < 8; ++slot) {
        if (before[slot] != 0 && !holds(now, before[slot]))
            keyboardEvent(hidCommand::SixKey, -1, before[slot], 0, false);
    }
}

// Bytes 6, 7 and 8 are the media, browser and tools groups, numbered 1 to 3 as mediaMaskOf
// expects. An unchanged byte is skipped; otherwise each new bit is a press and each dropped bit a
// release. For example, media going from 0x00 to 0x02 presses code m_mediaKeyCodes.at(1), which is
// 129, with bit 0x02 in group 1.
void DDeviceKeyboardLink::diffMediaReport(const unsigned char *report)
{
    unsigned char *last[3] = {&m_mediaLast, &m_browserLast, &m_toolsLast};
    const QList<int> *codes[3] = {&m_mediaKeyCodes, &m_browserKeyCodes, &m_toolsKeyCodes};
    for (int g = 0; g < 3; ++g) {
        const unsigned char now = report[6 + g];
        const unsigned char before = *last[g];
        *last[g] = now;
        if (now == before)
            continue;
        for (int bit = 0; bit < 8; ++bit) {
            const unsigned char b = static_cast<unsigned char>(1u << bit);
            if ((now & b) && !(before & b))
                keyboardEvent(hidCommand::Multimedia, g + 1, codes[g]->at(bit), b, true);
        }
        for (int bit = 0; bit < 8; ++bit) {
            const unsigned char b = static_cast<unsigned char>(1u << bit);
            if (!(now & b) && (before & b))
                keyboardEvent(hidCommand::Multimedia, g + 1, codes[g]->at(bit), b, false);
        }
    }
}

// Reads the profile's feature settings at every key report, so a change applies at once; with no
// store nothing is blocked. It edits m_keyState before the answer goes out, so a blocked key never
// reaches the host.
void DDeviceKeyboardLink::applyKeyLocks()
{
    functionSettingInfo features;
    std::string path;
    QByteArray profile;
    xmlInterface *xml = profileStore(&path, &profile);
    if (!xml)
        return;
    xml->GetFunctionSetting(path, profile.constData(), &features);

    const unsigned char modifiers = m_keyState.modifiers();
    // A Win key held alone, with no other modifier, has the modifiers cleared when feature4 is on,
    // and the Alt and Shift checks are then skipped.
    if (modifiers == LeftWin || modifiers == RightWin) {
        if (featureOn(features.feature4))
            m_keyState.setModifiers(0);
        return;
    }
    // Alt with Tab is cleared under feature1 and Alt with F4 under feature2, and Shift with Tab
    // under feature3 below. Either side's Alt or Shift counts.
    if (modifiers & (LeftAlt | RightAlt)) {
        if (featureOn(features.feature1) && m_keyState.keyHeld(tabUsage))
            m_keyState.setKey(tabUsage, false);
        if (featureOn(features.feature2) && m_keyState.keyHeld(f4Usage))
            m_keyState.setKey(f4Usage, false);
    }
    if ((modifiers & (LeftShift | RightShift)) && featureOn(features.feature3) && m_keyState.keyHeld(tabUsage))
        m_keyState.setKey(tabUsage, false);
}

// ---------------------------------------------------------------- mouse reports

void DDeviceKeyboardLink::dealMouseHidData(const unsigned char *report)
{
    // The buttons are at byte 6 and the wheel at byte 11. The buttons last seen are kept in
    // m_lastKeyReport[0], which the keyboard path also uses; a link is only one of the two types.
    switch (report[1]) {
    case hidCommand::MouseButtons: {
        const unsigned char buttons = report[6];
        const unsigned char wheel = report[11];
        const unsigned char before = m_lastKeyReport[0];
        // With any button down, changed bits become presses, then releases, and the state is
        // stored. The answer masks out buttons that have assignments: buttons 0x03 with
        // m_temporaryNum 0x02 answer 0x01. While an assigned mouse function is active, the answer
        // is m_keyState's buttons and wheel instead.
        if (buttons != 0) {
            if (buttons != before) {
                for (int bit = 0; bit < mouseButtonBits; ++bit) {
                    const int b = m_mouseButtonList.at(bit);
                    if ((buttons & b) && !(before & b)) {
                        qDebug().noquote() << "-------- 1 Key Press:" << b;
                        dealMouseCustomEvent(b, true);
                    }
                }
                for (int bit = 0; bit < mouseButtonBits; ++bit) {
                    const int b = m_mouseButtonList.at(bit);
                    if (!(buttons & b) && (before & b)) {
                        qDebug().noquote() << "-------- 3 Key Release:" << b;
                        dealMouseCustomEvent(b, false);
                    }
                }
            }
            m_lastKeyReport[0] = buttons;
            qDebug().noquote() << "------------------------- *** [MouseKey] m_temporaryNum:" << m_temporaryNum;
            unsigned char answer[2] = {static_cast<unsigned char>(buttons & ~m_temporaryNum), wheel};
            if (m_mouseFunctionActive) {
                answer[0] = m_keyState.mouseButtons();
                answer[1] = static_cast<unsigned char>(m_keyState.mouseWheel());
            }
            if (m_cmdSend)
                m_cmdSend->sendMouseButtonData(answer);
            return;
        }
        // With no buttons down, a report that carries wheel motion is only logged. Otherwise every
        // button still recorded as down is released and the record is cleared. Either way the
        // report is answered as it came.
        if (wheel != 0) {
            qDebug().noquote() << (wheel == 1 ? "-------------- MouseKey_Scroll Up 0x01 ------------"
                                              : "-------------- MouseKey_Scroll Down 0xff ------------");
        } else if (before != 0) {
            qDebug().noquote() << "-------- End Key release:" << before << "  data[6]:" << 0;
            for (int bit = 0; bit < mouseButtonBits; ++bit) {
                const int b = m_mouseButtonList.at(bit);
                if (before & b)
                    dealMouseCustomEvent(b, false);
            }
            m_lastKeyReport[0] = 0;
        }
        const unsigned char unchanged[2] = {buttons, wheel};
        if (m_cmdSend)
            m_cmdSend->sendMouseButtonData(unchanged);
        break;
    }
    case hidCommand::CheckMouseLightModeList:
        readMouseLightTypeReply(report);
        break;
    case hidCommand::MouseKeyAssign:
        emit sigRuningMouse0x47Cmd();
        break;
    default:
        break;
    }
}

// The three zones' lists follow one another in one reply, in the order around, scroll, logo, each
// read from where the previous one ended. One reply is enough to make a mouse link ready.
void DDeviceKeyboardLink::readMouseLightTypeReply(const unsigned char *report)
{
    int next = lightTypeListReader::firstByte;
    m_mouseAroundLightTypeInfo = lightTypeListReader::read(report, next, &next);
    m_mouseScrollLightTypeInfo = lightTypeListReader::read(report, next, &next);
    m_mouseLogoLightTypeInfo = lightTypeListReader::read(report, next, &next);
    const lightTypeInfo *zones[3] = {&m_mouseAroundLightTypeInfo, &m_mouseScrollLightTypeInfo, &m_mouseLogoLightTypeInfo};
    const char *lines[3] = {"----------------------------------- 01 lightTypeList.size:",
                            "----------------------------------- 02 scrollLightTypeList.size:",
                            "----------------------------------- 03 logoLightTypeList.size:"};
    for (int z = 0; z < 3; ++z) {
        qDebug().noquote() << lines[z] << zones[z]->lightTypeList.size() << " Speed:" << zones[z]->speedMax
                           << "Brightness" << zones[z]->brightnessMax;
    }
    m_lightTypeReady = true;
    m_deviceReady = true;
}

// ---------------------------------------------------------------- engine

keyAssignment DDeviceKeyboardLink::lookUpAssignment(int code)
{
    // Every field starts as "-1", so with no store fromRecord still reads defined text.
    customKeyInfo record;
    for (char *field : {record.keyCode, record.keyChar, record.operateType, record.repeatNum, record.mode})
        std::strcpy(field, "-1");
    std::strcpy(record.Value, "-1");
    std::string path;
    QByteArray profile;
    if (xmlInterface *xml = profileStore(&path, &profile))
        xml->GetKeyItem(path, profile.constData(), QByteArray::number(code).constData(), &record);
    return keyAssignment::fromRecord(record);
}

// A press looks the assignment up and keeps it under the held key; the release uses the kept
// assignment and drops it. So switching profiles while a key is held still releases what the press
// did. A release with nothing kept looks the key up afresh, and a second press replaces the kept
// entry.
keyAssignment DDeviceKeyboardLink::assignmentFor(quint32 heldKey, int code, bool press)
{
    if (press) {
        const keyAssignment a = lookUpAssignment(code);
        m_heldActions.insert(heldKey, a);
        return a;
    }
    const auto it = m_heldActions.find(heldKey);
    if (it == m_heldActions.end())
        return lookUpAssignment(code);
    const keyAssignment a = it.value();
    m_heldActions.erase(it);
    return a;
}

// Entry for events that arrive as a code rather than as a report bit. For media groups 1 to 3 the
// bit is recovered from the code's position in the group's list; an unknown code or group leaves
// bit 0.
void DDeviceKeyboardLink::dealKeyboardCustomEvent(int command, int group, int code, bool press)
{
    unsigned char bit = 0;
    if (command == hidCommand::Multimedia) {
        const QList<int> *codes = group == 1 ? &m_mediaKeyCodes : group == 2 ? &m_browserKeyCodes
                                : group == 3 ? &m_toolsKeyCodes : nullptr;
        const int index = codes ? codes->indexOf(code) : -1;
        if (index >= 0)
            bit = static_cast<unsigned char>(1u << index);
    }
    keyboardEvent(command, group, code, bit, press);
}

// The mask of assigned keys held in each media group, used to take those keys out of the device's
// answer; null for any group other than 1 to 3.
unsigned char *DDeviceKeyboardLink::mediaMaskOf(int group)
{
    switch (group) {
    case 1: return &m_mediaTemporaryNum;
    case 2: return &m_browserTemporaryNum;
    case 3: return &m_toolsTemporaryNum;
    default: return nullptr;
    }
}

// Lights only once the link is ready, and only under a key-reactive type. Type 12 lights row 0,
// column 0 on the press of any mapped key and on the release of any key. The other types light the
// key's own row and column, on press only. A code missing from m_keyButtonMap lights nothing on
// press.
void DDeviceKeyboardLink::triggerKeyLight(int code, bool press)
{
    if (!m_lightDealMain || !m_deviceReady || !isKeyLightEffect(m_keyboardLightType))
        return;
    if (press) {
        const auto key = m_keyButtonMap.constFind(code);
        if (key != m_keyButtonMap.constEnd()) {
            if (m_keyboardLightType == 12)
                m_lightDealMain->triggerKeyPressLight(0, 0);
            else
                m_lightDealMain->triggerKeyPressLight(key->row, key->column);
        }
    } else if (m_keyboardLightType == 12) {
        m_lightDealMain->triggerKeyPressLight(0, 0);
    }
}

void DDeviceKeyboardLink::keyboardEvent(int command, int group, int code, unsigned char bit, bool press)
{
    // The light comes first, so keys still light in onboard mode, where nothing else is done.
    triggerKeyLight(code, press);
    if (m_onboardStatus == 1)
        return;

    // Media keys are held by group and bit, every other key by its usage.
    const quint32 held = command == hidCommand::Multimedia ? heldMediaKey(group, bit) : heldKeyboardKey(code);
    const keyAssignment a = assignmentFor(held, code, press);
    // Keys of a key report pass through as themselves; the dispatcher
    // answers once for the whole report.
    actOnAssignment(a, press, command == hidCommand::SixKey ? code : -1, false);

    // Any assigned media key, pressed or released, updates its group's mask and sends the key
    // state, since the media answer does not carry that state.
    if (command == hidCommand::Multimedia && !a.isEmpty()) {
        if (unsigned char *mask = mediaMaskOf(group)) {
            if (press)
                *mask |= bit;
            else
                *mask &= static_cast<unsigned char>(~bit);
        }
        sendKeyStateReport();
    }
}

// passThroughUsage is positive only for keys of a key report, which go to the key state as
// themselves when unassigned; unassigned media keys and buttons do nothing here. Kinds that change
// m_keyState break to the end, where only a mouse button sends the key state; for keyboard paths
// the callers send it. Every other kind returns.
void DDeviceKeyboardLink::actOnAssignment(const keyAssignment &a, bool press, int passThroughUsage, bool mouseButton)
{
    switch (a.kind) {
    case OperateEmpty:
        if (passThroughUsage > 0)
            setKeyState(passThroughUsage, press);
        return;
    case OperateRemapKey:
        setKeyState(a.intValue(), press);
        break;
    case OperateMacro:
        startPlayMacro(a.mode, a.repeatNum, a.intValue(), press);
        return;
    case OperateCombinationKey:
        sendKeyCombination(a.value, press);
        break;
    case OperateMultimedia:
        sendMultimedia(a.intValue(), press);
        return;
    case OperateMouse:
        // From a mouse button, the effect waits for the mouse's next report; from a key, it is
        // sent as a mouse report at once.
        if (mouseButton)
            setMouseKeyState(a.intValue(), press);
        else
            setKeyboardMouseKeyState(a.intValue(), press);
        return;
    case OperateText:
        sendTextByClipboard(a.value, press);
        break;
    case OperateSwitchProfile:
        changeProfile(a.intValue(), press);
        return;
    case OperateOpenApp:
        openProgram(a.value, press);
        return;
    case OperateShortcuts:
        sendSystemShortcut(a.intValue(), press);
        break;
    default: // disabled and unknown kinds swallow the key or button
        return;
    }
    // Only the kinds that change the key state get here.
    if (mouseButton)
        sendKeyStateReport();
}

// Lights react first, whatever the assignment. Type 8 of the around zone flashes on every press
// and release, and under a DPI colour type a press of the DPI button moves to the next stage.
void DDeviceKeyboardLink::dealMouseCustomEvent(int buttonBit, bool press)
{
    if (m_mouseLightDealMain) {
        if (m_mouseAroundLightType == 8)
            m_mouseLightDealMain->triggerClickLight();
        const bool dpiColour = m_mouseAroundLightType == 7 || m_mouseScrollLightType == 3 || m_mouseLogoLightType == 3;
        if (dpiColour && buttonBit == dpiButton && press)
            m_mouseLightDealMain->nextDpiStage();
    }

    const keyAssignment a = assignmentFor(heldMouseKey(buttonBit), buttonBit, press);
    // An unassigned button passes through in the mouse's answer; only a press of the DPI button is
    // signalled.
    if (a.isEmpty()) {
        if (buttonBit == dpiButton && press) {
            qDebug().noquote() << "----------------------- *** [DPI is pressed] *** -----------------------";
            emit sigMouseTriggeredDPIkey();
        }
        return;
    }
    // Assigned buttons are recorded in m_temporaryNum, so dealMouseHidData masks them out of its
    // answer; the 0x3F mask keeps the six button bits.
    const unsigned char bit = static_cast<unsigned char>(buttonBit & 0x3F);
    if (press)
        m_temporaryNum |= bit;
    else
        m_temporaryNum &= static_cast<unsigned char>(~bit);
    actOnAssignment(a, press, -1, true);
}

void DDeviceKeyboardLink::setKeyState(int usage, bool press)
{
    m_keyState.setKey(usage, press);
}

// Hands a callback to m_keyState; each time the callback runs, it queues the given state as a
// SixKey report, if a sender exists.
void DDeviceKeyboardLink::sendKeyStateReport()
{
    m_keyState.sendKeys([this](const unsigned char *state) {
        if (m_cmdSend)
            m_cmdSend->sendSixKeyData(state);
    });
}

void DDeviceKeyboardLink::sendMouseStateReport()
{
    m_keyState.sendMouse([this](const unsigned char *state) {
        if (m_cmdSend)
            m_cmdSend->sendMouseKeyData(state);
    });
}

// Modifier bits map to usages counted from firstModifierUsage. "5,4" sets bits 0 and 2, so usages
// firstModifierUsage and firstModifierUsage + 2, then usage 4; the release clears the same ones.
// Parts past the second are ignored.
void DDeviceKeyboardLink::sendKeyCombination(const QString &value, bool press)
{
    // Written as "<modifier byte>,<usage>"; anything else is ignored.
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() < 2)
        return;
    bool modifiersOk = false;
    bool keyOk = false;
    const int modifiers = parts.at(0).trimmed().toInt(&modifiersOk);
    const int key = parts.at(1).trimmed().toInt(&keyOk);
    if (!modifiersOk || !keyOk)
        return;
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers & (1 << bit))
            setKeyState(firstModifierUsage + bit, press);
    }
    setKeyState(key, press);
}

// The target's byte is replaced whole: it becomes the target bit on press and 0 on release. All
// three bytes are sent every time.
void DDeviceKeyboardLink::sendMultimedia(int value, bool press)
{
    const MultimediaTarget target = multimediaTarget(value);
    m_mediaState[target.byteIndex] = press ? target.bit : 0;
    if (m_cmdSend)
        m_cmdSend->sendMultimediaWebToolData(m_mediaState);
}

// From a keyboard key, the mouse effect goes out as a mouse report straight away.
void DDeviceKeyboardLink::setKeyboardMouseKeyState(int value, bool press)
{
    const MouseKeyEffect effect = mouseKeyEffect(value);
    if (press)
        m_keyState.pressMouse(effect.button, effect.wheel);
    else
        m_keyState.releaseMouse(effect.button, effect.wheel);
    sendMouseStateReport();
}

// From a mouse button nothing is sent here: while m_mouseFunctionActive is set, dealMouseHidData
// answers each button report with m_keyState's buttons and wheel. The flag drops on the release
// that leaves the mouse state idle. SniperKey also signals its press and release.
void DDeviceKeyboardLink::setMouseKeyState(int value, bool press)
{
    const MouseKeyEffect effect = mouseKeyEffect(value);
    if (press) {
        m_mouseFunctionActive = true;
        m_keyState.pressMouse(effect.button, effect.wheel);
        if (value == SniperKey)
            emit sigMouseActivatesSniperKey(true);
        return;
    }
    m_keyState.releaseMouse(effect.button, effect.wheel);
    if (value == SniperKey)
        emit sigMouseActivatesSniperKey(false);
    if (m_keyState.mouseIdle())
        m_mouseFunctionActive = false;
}

// The clipboard is set only on press and only in a GUI application. The first modifier usage and V
// then follow the press and release; no key-state report is sent here.
void DDeviceKeyboardLink::sendTextByClipboard(const QString &text, bool press)
{
    if (press) {
        if (QClipboard *clipboard = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                        ? QGuiApplication::clipboard() : nullptr)
            clipboard->setText(text, QClipboard::Clipboard);
    }
    setKeyState(m_modifierUsageList.at(0), press);
    setKeyState(vUsage, press);
}

// Only the press switches profiles; the release does nothing.
void DDeviceKeyboardLink::changeProfile(int profileIndex, bool press)
{
    if (press)
        emit sigCustomEventChangProfile(profileIndex);
}

void DDeviceKeyboardLink::openProgram(const QString &path, bool press)
{
    if (press)
        ProgramLauncher::instance()->launch(path);
}

// A zero modifier means systemIndex has no chord, so nothing is pressed.
void DDeviceKeyboardLink::sendSystemShortcut(int systemIndex, bool press)
{
    const ShortcutChord chord = shortcutChord(systemIndex);
    if (chord.modifier == 0)
        return;
    setKeyState(chord.modifier, press);
    setKeyState(chord.key, press);
}

// ---------------------------------------------------------------- macro player

void DDeviceKeyboardLink::startPlayMacro(int mode, int count, int macroIndex, bool press)
{
    const bool continuous = m_macroHeld || m_macroToggled;
    if ((mode == playOne || mode == playMany) && m_macroPlaying && !continuous)
        return;
    const macroRequest request{mode, count, macroIndex};
    if (!press) {
        if (mode == playWhellKeyPress) {
            m_macroPlaying = false;
            stopPlayback();
        }
        return;
    }
    switch (mode) {
    case playOne:
    case playMany:
        if (continuous) {
            stopPlayback();
            m_macroPlaying = false;
        } else {
            m_macroPlaying = true;
            startPlayback(request);
        }
        break;
    case playKeyPressRelStop:
        if (m_macroPlaying) {
            m_macroPlaying = false;
            stopPlayback();
        } else {
            m_macroPlaying = true;
            m_macroToggled = true;
            startPlayback(request);
        }
        break;
    case playWhellKeyPress:
        if (m_macroToggled || m_macroPlaying)
            stopPlayback();
        m_macroPlaying = true;
        m_macroHeld = true;
        startPlayback(request);
        break;
    default:
        break;
    }
}

// Clears the flags the loops test, so a toggle or hold playback ends after its current item, drops
// any start waiting for the thread, and asks the thread to stop. It does not wait for the thread.
void DDeviceKeyboardLink::stopPlayback()
{
    m_macroHeld = false;
    m_macroToggled = false;
    m_startPending = false;
    m_macroThread->requestStop();
}

// Only one playback runs at a time. While the thread still runs, the newest request replaces any
// waiting one and starts from onMacroThreadFinished. The stop request is cleared before a start,
// because a stop left over from the last playback would end this one at once.
void DDeviceKeyboardLink::startPlayback(const macroRequest &request)
{
    if (m_macroThread->isRunning()) {
        // The stopped playback ends within its current item; this one
        // starts when it has.
        m_pendingRequest = request;
        m_startPending = true;
        return;
    }
    m_macroThread->clearStopRequest();
    m_macroThread->setPlayParameters(request.mode, request.count, request.macroIndex);
    m_macroThread->start(QThread::TimeCriticalPriority);
}

void DDeviceKeyboardLink::onMacroThreadFinished()
{
    // The destructor delivers what is still queued; the player is gone then.
    if (m_closing)
        return;
    // A later playback may already run; its own end comes later.
    if (m_macroThread->isRunning())
        return;
    // A request that waited for the thread starts now.
    if (m_startPending) {
        m_startPending = false;
        startPlayback(m_pendingRequest);
        return;
    }
    // One-shot and counted playbacks end by themselves, so their end frees the next press. Toggle
    // and hold playbacks leave m_macroPlaying to the press that stops them.
    const int mode = m_macroThread->mode();
    if (mode == playOne || mode == playMany)
        m_macroPlaying = false;
}

// Runs the chosen mode. In playMany, a count of 3 makes at most three passes, and a count of 0 or
// less makes none. Toggle and hold modes loop for as long as their flag stays set. Every loop
// stops between passes once a stop is requested.
void DDeviceKeyboardLink::runMacroLoop(int mode, int count, int macroIndex)
{
    auto stopped = [this] { return m_macroThread->isStopRequested(); };
    switch (mode) {
    case playOne:
        playMacro(mode, count, macroIndex);
        break;
    case playMany:
        for (int pass = 0; pass < count && !stopped(); ++pass)
            playMacro(mode, count, macroIndex);
        break;
    case playKeyPressRelStop:
        while (m_macroToggled && !stopped())
            playMacro(mode, count, macroIndex);
        break;
    case playWhellKeyPress:
        while (m_macroHeld && !stopped())
            playMacro(mode, count, macroIndex);
        break;
    default:
        break;
    }
}

// Called whenever playback is cut short, so that no key the macro pressed stays held on the host.
void DDeviceKeyboardLink::releaseMacroKeys()
{
    m_keyState.clearKeys();
    sendKeyStateReport();
}

// The items are read from the store on every pass, so an edit applies from the next pass. Before
// each item, the stop request and the mode's flag are checked. A delay that does not parse, or is
// 5 ms or less, becomes 10 ms: "3" waits 10 and "50" waits 50. A false return from sleepFor ends
// the pass with the keys released.
void DDeviceKeyboardLink::playMacro(int mode, int, int macroIndex)
{
    std::list<macroItemInfo> items;
    std::string path;
    QByteArray profile;
    if (xmlInterface *xml = profileStore(&path, &profile)) {
        const QByteArray index = QByteArray::number(macroIndex);
        xml->SelectBindMacroItems(path, profile.constData(), index.constData(), ("Macro" + index).constData(),
                                  &items);
    }
    if (items.empty()) {
        // A missing macro would otherwise make a continuous playback spin
        // on empty passes.
        if (!m_macroThread->sleepFor(shortestMacroDelayMs) && (mode == playKeyPressRelStop || mode == playWhellKeyPress))
            releaseMacroKeys();
        return;
    }

    for (const macroItemInfo &item : items) {
        const bool ended = m_macroThread->isStopRequested() || (mode == playKeyPressRelStop && !m_macroToggled)
                           || (mode == playWhellKeyPress && !m_macroHeld);
        if (ended) {
            releaseMacroKeys();
            return;
        }
        bool ok = false;
        const int delay = fixedTextRead(item.delay).trimmed().toInt(&ok);
        if (!m_macroThread->sleepFor(ok && delay > 5 ? delay : shortestMacroDelayMs)) {
            releaseMacroKeys();
            return;
        }
        const QString type = fixedTextRead(item.type);
        // Any explanation other than "down" counts as a release.
        const bool down = fixedTextRead(item.operateExplain) == QLatin1String("down");
        // An item whose type contains "key" sets the usage from keyCode and sends the key state.
        // Otherwise, one containing "mouse" moves the button its code names, zeroes the wheel and
        // sends the mouse state. Any other type only spends its delay.
        if (type.contains(QLatin1String("key"))) {
            setKeyState(fixedTextRead(item.keyCode).trimmed().toInt(), down);
            sendKeyStateReport();
        } else if (type.contains(QLatin1String("mouse"))) {
            const QString code = fixedTextRead(item.keyCode).trimmed();
            if (down)
                m_keyState.pressMouse(macroMouseDownBit(code), 0);
            else
                m_keyState.releaseMouse(macroMouseUpBit(code), 0);
            m_keyState.resetMouseWheel();
            sendMouseStateReport();
        }
    }
}
