#pragma once

#include "device/hidStructInfo.h"
#include "device/hostKeyState.h"
#include "device/keyAssignment.h"
#include "device/keyMatrixPosition.h"
#include "device/lightTypeInfo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <string>

class DDeviceHidCmdSend;
class MainHidInterFace;
class keyLightReaction;
class mouseLightReaction;
class playMacroThread;
class xmlInterface;

// One opened keyboard or mouse. Owns the device's transport and command
// builder, makes the device ready (serial, light capabilities), turns its
// input reports into key and button events and, in App mode, carries out
// the current profile's assignments and answers every report. Lives on the
// GUI thread; only the macro player runs elsewhere.
class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceKeyboardLink(int linkIndex, QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    void openHidDevice(hidStructInfo hidInfo);

    void setXmlInterface(xmlInterface *xml, const QString &xmlPath);
    void setProfileIndex(int profileIndex);
    int currentProfileIndex() const;
    std::string profilePath() const;
    // The store, the profile file and the current profile's key, read
    // together under the lock; null when the link has no profile file.
    xmlInterface *profileStore(std::string *path, QByteArray *profileKey) const;
    void setOnboardStatus(int status);
    void setKeyboardLightType(int ledType);
    void setMouseAroundLightType(int ledType);
    void setMouseScrollLightType(int ledType);
    void setMouseLogoLightType(int ledType);
    // The lighting engines that take the key and button reactions.
    void setLightDealMain(keyLightReaction *engine);
    void setMouseLightDealMain(mouseLightReaction *engine);
    void setMouseLightEngine(mouseLightReaction *engine) { setMouseLightDealMain(engine); }
    // Where each key sits in the lighting matrix, by key code.
    void setKeyButtonMap(const QMap<int, keyMatrixPosition> &keyButtonMap);
    // A serial to write back when the device reports none (after a firmware update).
    void setDeviceSN(const QString &sn);

    MainHidInterFace *getHidInterface() const { return m_hidInterface; }
    QString getDeviceSN() const { return m_deviceSN; }
    bool isDeviceReady() const { return m_deviceReady; }
    bool isLightTypeReady() const { return m_lightTypeReady; }
    lightTypeInfo getKeyboardLightTypeInfo() const { return m_keyboardLightTypeInfo; }
    lightTypeInfo getSideLightTypeInfo() const { return m_sideLightTypeInfo; }
    lightTypeInfo getMouseAroundLightTypeInfo() const { return m_mouseAroundLightTypeInfo; }
    lightTypeInfo getMouseScrollLightTypeInfo() const { return m_mouseScrollLightTypeInfo; }
    lightTypeInfo getMouseLogoLightTypeInfo() const { return m_mouseLogoLightTypeInfo; }

    // Only a serial of exactly 32 letters and digits may name a folder.
    static bool isValidSerial(const QString &sn);
    // HID usage of a modifier bit value (1, 2, 4 ... 128); -1 for anything else.
    static int modifierBitToUsage(int bitValue);

    // ---- assignment engine ----
    void dealKeyboardCustomEvent(int command, int group, int code, bool press);
    void dealMouseCustomEvent(int buttonBit, bool press);
    void setKeyState(int usage, bool press);
    void sendKeyCombination(const QString &value, bool press);
    void sendMultimedia(int value, bool press);
    void setKeyboardMouseKeyState(int value, bool press);
    void setMouseKeyState(int value, bool press);
    void sendTextByClipboard(const QString &text, bool press);
    void changeProfile(int profileIndex, bool press);
    void openProgram(const QString &path, bool press);
    void sendSystemShortcut(int systemIndex, bool press);

    // ---- macro player ----
    void startPlayMacro(int mode, int count, int macroIndex, bool press);
    // Both run on the player thread.
    void runMacroLoop(int mode, int count, int macroIndex);
    void playMacro(int mode, int count, int macroIndex);
    bool isMacroPlaying() const { return m_macroPlaying; }

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigMouseTriggeredDPIkey();
    void sigMouseActivatesSniperKey(bool active);
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningMouse0x47Cmd();

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    void onHidDataArrived(unsigned char *data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, unsigned char *data, QString strHidName);

private slots:
    void onMacroThreadFinished();

private:
    struct macroRequest
    {
        int mode = 0;
        int count = 0;
        int macroIndex = 0;
    };

    void dealKeyboardHidData(const unsigned char *report);
    void dealMouseHidData(const unsigned char *report);
    void diffKeyReport(const unsigned char *report);
    void diffMediaReport(const unsigned char *report);
    void readLightTypeReply(const unsigned char *report);
    void readMouseLightTypeReply(const unsigned char *report);
    void applyKeyLocks();
    void sendKeyStateReport();
    void sendMouseStateReport();

    void keyboardEvent(int command, int group, int code, unsigned char bit, bool press);
    void triggerKeyLight(int code, bool press);
    // Carries out an assignment. A mouse button sends the key
    // state at once and takes mouse functions into the button report.
    void actOnAssignment(const keyAssignment &a, bool press, int passThroughUsage, bool mouseButton);
    keyAssignment lookUpAssignment(int code);
    // The assignment a press took, or on a release the one its press took.
    keyAssignment assignmentFor(quint32 heldKey, int code, bool press);
    unsigned char *mediaMaskOf(int group);

    void stopPlayback();
    void startPlayback(const macroRequest &request);
    void releaseMacroKeys();

    int m_linkIndex = 0;
    MainHidInterFace *m_hidInterface = nullptr;
    hidStructInfo m_hidInfo;
    DDeviceHidCmdSend *m_cmdSend = nullptr;
    xmlInterface *m_xml = nullptr;
    std::string m_xmlPath;
    int m_profileIndex = 1;
    mutable QMutex m_profileLock; // path and profile, read by the player thread
    bool m_deviceReady = false;
    QString m_deviceSN;
    // A 0x15 reply counts only while our own inquiry of this open awaits
    // it, so a serial is written at most once per open and a report the
    // device sends on its own never changes the serial.
    bool m_serialInquiryPending = false;
    bool m_closing = false; // destructor running: queued reports are only freed
    bool m_keyLockActive = false;
    bool m_lightTypeReady = false;
    QList<int> m_mouseButtonList;
    unsigned char m_lastKeyReport[8] = {};
    unsigned char m_mediaLast = 0;
    unsigned char m_browserLast = 0;
    unsigned char m_toolsLast = 0;
    QList<int> m_mediaKeyCodes;
    QList<int> m_browserKeyCodes;
    QList<int> m_toolsKeyCodes;
    lightTypeInfo m_keyboardLightTypeInfo;
    lightTypeInfo m_sideLightTypeInfo;
    lightTypeInfo m_mouseAroundLightTypeInfo;
    lightTypeInfo m_mouseScrollLightTypeInfo;
    lightTypeInfo m_mouseLogoLightTypeInfo;
    int m_onboardStatus = 0;
    QString m_restoreSN;

    // Engine state.
    QList<int> m_modifierUsageList;
    // Bits of the held mouse buttons that carry an assignment; taken out
    // of the button byte sent back.
    unsigned char m_temporaryNum = 0;
    hostKeyState m_keyState;
    unsigned char m_mediaState[3] = {};
    // Per multimedia byte, the bits of held media keys that carry an
    // assignment; taken out of the multimedia answer.
    unsigned char m_mediaTemporaryNum = 0;
    unsigned char m_browserTemporaryNum = 0;
    unsigned char m_toolsTemporaryNum = 0;
    bool m_mouseFunctionActive = false;
    int m_keyboardLightType = -1;
    keyLightReaction *m_lightDealMain = nullptr;
    QMap<int, keyMatrixPosition> m_keyButtonMap;
    mouseLightReaction *m_mouseLightDealMain = nullptr;
    int m_mouseAroundLightType = 2;
    int m_mouseScrollLightType = 2;
    int m_mouseLogoLightType = 2;
    // What each held key's press did, by key (see heldKey* in the .cpp).
    QHash<quint32, keyAssignment> m_heldActions;

    // Player state.
    playMacroThread *m_macroThread = nullptr;
    std::atomic<bool> m_macroPlaying{false};
    std::atomic<bool> m_macroHeld{false};
    std::atomic<bool> m_macroToggled{false};
    bool m_startPending = false;
    macroRequest m_pendingRequest;
};
