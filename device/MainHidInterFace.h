#pragma once

#include "device/hidDeviceInfo.h"
#include "device/hidStructInfo.h"
#include "device/hidVersionEntry.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>

class HidBackend;
class HidHandle;
class QTimer;
class Timer;

// The transport of one device interface: owns the open handle, a command
// queue and a light-frame queue, and a thread that alternately reads one
// input report and writes one output report. A second instance that is
// never opened serves as the device enumerator.
//
// The object lives on the thread that created it (slots and timers run
// there); only run() runs on the transport thread. Input reports leave by
// queued signals carrying 64-byte heap copies that the (single) receiver frees
// with delete[].
class MainHidInterFace : public QThread
{
    Q_OBJECT
public:
    MainHidInterFace(int threadIndex, QString strHidName, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    int hidOpenPath(int vid, int pid, QString path);
    int sendHidData(unsigned char *data, int length = 64);
    int sendLightData(unsigned char *data, int length = 64);
    int closeHid();
    bool isOpen() const { return m_isOpen; }

    void setDeviceType(int type) { m_deviceType = type; }
    void setAppMode(bool appMode) { m_appMode = appMode; }
    void setLightDataEnable(bool enable);
    void setDeviceSN(QString sn);
    QString getDeviceSN() const;
    // Drops the light packets not yet written: an effect switch calls it
    // before the new effect's first frame, which then goes out whole.
    void clearLightData();
    // Light packets waiting to be written.
    int lightQueueSize() const;
    // Commands queued and not yet handed to the device.
    int commandQueueSize() const;

    // Enumeration (the main window's instance).
    void getHidList(int type);
    QString getHidDeviceInfo(QString path);
    void setSupportModelList(QList<QString> list);
    QList<hidStructInfo> getHidStructList() const;
    QList<hidDeviceInfo> getHidInfoList() const;
    QMap<QString, QString> getVersionMap() const;
    QMap<QString, QString> getFirmwareInfoMap() const { return getVersionMap(); }
    // Supported interfaces found that this user has no permission to open.
    QStringList getAccessDeniedList() const;
    bool isGettingHidList() const { return m_enumerating; }

    // Enumeration types of getHidList: a full enumeration, or a run after a
    // device arrived or left. A run after a change brings the lists in line
    // with what is present, arrivals and removals alike.
    enum { ListAll = 10, ListArrived = 11, ListLeft = 12 };
    // Times a stale information reply (one holding ":") is answered by
    // asking again before the device counts as silent.
    static constexpr int infoRetryBound = 3;
    // Packets of one light frame beyond the first, by device.
    int lightFrameExtraPackets() const;

signals:
    void sigOpenHidSuccessful();
    void sigHidDataArrived(unsigned char *data, int length, int threadIndex);
    void sigHidSnGetOver(void *handle, unsigned char *data, QString strHidName);
    void sigHidWriteErrorInfo(QString errorInfo);
    void sigGetHidListSuccessful();
    void sigClickButton();

public slots:
    void onShakeHandsRuning();
    void onTimeout();

protected:
    void run() override;
    // Appends a light packet past the frame gate; the queue limit of the
    // transport loop is what stands behind it.
    void queueLightPacketUngated(const unsigned char *data);

private slots:
    void onTransportFinished();

private:
    bool writeStep();
    void readStep(bool mayWait, unsigned char *buffer);
    void deliver(const unsigned char *report, int length);
    void wakeTransport();
    void releaseHandle();
    void clearLightQueueLocked();
    void appendLightLocked(const unsigned char *data);

    HidBackend *m_backend = nullptr;
    bool m_backendReady = false;

    HidHandle *m_hidDevice = nullptr;
    std::atomic<bool> m_isOpen{false};
    QString m_hidPath;
    Timer *m_timer = nullptr;
    int m_threadIndex = 0;
    QString m_strHidName;
    std::atomic<int> m_deviceType{0};
    QString m_deviceSN;
    std::atomic<bool> m_lightDataEnable{false};
    QTimer *m_shakeHandsTimer = nullptr;
    int m_ShakeHandsRunNum = 0;
    std::atomic<bool> m_appMode{true};
    qint64 m_lastTickMSecs = 0;
    bool m_readStepNext = false;
    // The read ended in an error: the device is gone and the loop has stopped.
    std::atomic<bool> m_deviceLost{false};

    QList<hidStructInfo> m_hidStructList;
    QList<hidDeviceInfo> m_hidInfoList;
    QList<QString> m_hidPathList;
    QMap<QString, hidStructInfo> m_hidStructMap;
    int m_infoQueryCount = 0;
    QMap<QString, QString> m_versionMap;
    QMap<QString, hidVersionEntry> m_versionEntryMap;
    QMap<QString, hidDeviceInfo> m_hidInfoMap;
    QList<QString> m_supportModelList;
    QStringList m_accessDeniedPaths;
    QStringList m_accessDeniedList;
    std::atomic<bool> m_enumerating{false};

    mutable QMutex m_commandLock;
    mutable QMutex m_lightLock;
    // Guards the handle against close while another thread wakes the transport.
    mutable QMutex m_handleLock;
    // Guards the enumeration results the getters copy out.
    mutable QMutex m_listLock;
    mutable QMutex m_snLock;
    QList<unsigned char *> m_commandQueue;
    QList<unsigned char *> m_lightQueue;
    bool m_lightFrameOpen = false;
    // Where the engine is within its frame: the next packet's place in it.
    int m_lightSenderPosition = 0;
};
