#include "device/MainHidInterFace.h"

#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "device/HidBackend.h"
#include "device/Timer.h"
#include "device/hidReport.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace {

constexpr int keepAliveMs = 700;
// The longest a light queue may grow before it is dropped (31 or more).
constexpr int lightQueueLimit = 30;
// An idle transport sleeps in a read that new input, a newly queued report
// or closing wakes; the timeout only bounds a lost wake-up.
constexpr int idleWaitMs = 500;
constexpr int infoReplyWaitMs = 250;
constexpr int openAttempts = 4;

unsigned char *heapCopy(const unsigned char *report)
{
    unsigned char *copy = new (std::nothrow) unsigned char[hidReport::size];
    if (copy)
        std::memcpy(copy, report, hidReport::size);
    return copy;
}

void freeAll(QList<unsigned char *> &queue)
{
    for (unsigned char *report : queue)
        delete[] report;
    queue.clear();
}

// Text of a reply: bytes 6-63 up to the first zero byte, never past the report.
QString replyText(const unsigned char *report)
{
    int len = 0;
    while (len < hidReport::payloadSize && report[hidReport::payloadOffset + len] != 0)
        ++len;
    return QString::fromLatin1(reinterpret_cast<const char *>(report + hidReport::payloadOffset), len);
}

QString buildDateText(const QString &t2)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int comma = t2.lastIndexOf(QLatin1Char(','));
    const QString time = comma >= 0 ? t2.mid(comma + 1) : t2;
    const QString date = comma >= 0 ? t2.left(comma) : QString();
    const QString year = date.right(4);
    const QString day = date.mid(4, 2).remove(QLatin1Char(' '));
    QString month = QStringLiteral("1");
    const QString abbreviation = t2.left(3);
    for (int i = 0; i < 12; ++i) {
        if (abbreviation == QLatin1String(months[i])) {
            month = QString::number(i + 1);
            break;
        }
    }
    return year + QLatin1Char('/') + month + QLatin1Char('/') + day + QLatin1Char(' ') + time;
}

void registerReportTypes()
{
    static const bool done = [] {
        qRegisterMetaType<unsigned char *>("unsigned char*");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, QString strHidName, QObject *parent)
    : QThread(parent)
{
    registerReportTypes();
    m_backend = HidBackend::instance();
    if (m_backend->init() != 0)
        return;
    m_backendReady = true;
    m_threadIndex = threadIndex;
    m_strHidName = strHidName;

    m_shakeHandsTimer = new QTimer(this);
    m_shakeHandsTimer->setTimerType(Qt::PreciseTimer);
    connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);

    // The millisecond tick is kept but not started: its work has no effect
    // (it only marks the millisecond it ran in), and at 1 kHz on the GUI
    // thread it cost about 5 % of a core per transport, measured.
    m_timer = new Timer(this);
    connect(m_timer, &Timer::sigTimeout, this, &MainHidInterFace::onTimeout);

    connect(this, &QThread::finished, this, &MainHidInterFace::onTransportFinished);
}

MainHidInterFace::~MainHidInterFace()
{
    qDebug().noquote() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    closeHid();
    // A transport whose device vanished has stopped on its own; make sure of
    // it before its members go.
    wait();
    releaseHandle();
    if (m_backendReady)
        m_backend->exit();
    QMutexLocker commands(&m_commandLock);
    freeAll(m_commandQueue);
    commands.unlock();
    QMutexLocker lights(&m_lightLock);
    freeAll(m_lightQueue);
}

int MainHidInterFace::hidOpenPath(int vid, int pid, QString path)
{
    Q_UNUSED(vid);
    Q_UNUSED(pid);
    // Opened again: the earlier handle and thread go first.
    closeHid();
    releaseHandle();
    m_hidPath = path;
    qDebug().noquote() << QStringLiteral("________________________ MainHidInterFace hidOpenPath:") + path;

    HidHandle *handle = m_backend->openPath(path);
    if (!handle) {
        qDebug().noquote() << "Unable to open device\n";
        m_isOpen = false;
        return -1;
    }
    qDebug().noquote() << "Open device success\n";
    {
        QMutexLocker locker(&m_handleLock);
        m_hidDevice = handle;
    }
    m_deviceLost = false;
    m_readStepNext = false;
    {
        QMutexLocker locker(&m_lightLock);
        m_lightSenderPosition = 0;
        m_lightFrameOpen = false;
    }
    m_isOpen = true;

    hidReport inquiry(hidCommand::InquireSN);
    if (sendHidData(inquiry.data(), hidReport::size) < 0)
        qDebug().noquote() << "---------- *** Inquire [Device SN] Failed *** ----------";
    else
        qDebug().noquote() << "----------------------------------------- *** Inquire [Device SN  0x15] Successful *** ---------- ";

    m_ShakeHandsRunNum = 0;
    if (m_shakeHandsTimer)
        m_shakeHandsTimer->start(keepAliveMs);
    m_backend->setNonBlocking(handle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::sendHidData(unsigned char *data, int length)
{
    Q_UNUSED(length);
    if (!m_isOpen)
        return -1;
    unsigned char *copy = heapCopy(data);
    if (copy) {
        QMutexLocker locker(&m_commandLock);
        m_commandQueue.append(copy);
    }
    wakeTransport();
    return 0;
}

int MainHidInterFace::lightFrameExtraPackets() const
{
    if (m_deviceType == 1)
        return 1;
    if (m_strHidName == QLatin1String("VR43RGB") || m_strHidName == QLatin1String("PX52JDRGB"))
        return 10;
    return 9;
}

int MainHidInterFace::sendLightData(unsigned char *data, int length)
{
    Q_UNUSED(length);
    if (!m_isOpen)
        return -1;
    bool frameComplete = false;
    {
        QMutexLocker locker(&m_lightLock);
        // The engines send every frame whole, packet after packet; counting
        // each packet, taken or not, tells where a frame starts. A frame is
        // taken only from its first packet, when the previous one is out, so
        // that a queue emptied part way through a refused frame (or streaming
        // switched on then) never starts a frame with another's tail.
        const int framePackets = lightFrameExtraPackets() + 1;
        const int position = m_lightSenderPosition % framePackets;
        m_lightSenderPosition = (position + 1) % framePackets;
        if (position == 0)
            m_lightFrameOpen = m_lightDataEnable && m_lightQueue.isEmpty();
        if (!m_lightDataEnable || !m_lightFrameOpen)
            return 0;
        if (position == framePackets - 1)
            m_lightFrameOpen = false;
        appendLightLocked(data);
        frameComplete = !m_lightFrameOpen;
    }
    // Light packets go out only as whole frames: wake the transport once the
    // frame is complete, not for every packet.
    if (frameComplete)
        wakeTransport();
    return 0;
}

int MainHidInterFace::commandQueueSize() const
{
    QMutexLocker locker(&m_commandLock);
    return m_commandQueue.size();
}

int MainHidInterFace::lightQueueSize() const
{
    QMutexLocker locker(&m_lightLock);
    return m_lightQueue.size();
}

void MainHidInterFace::appendLightLocked(const unsigned char *data)
{
    if (unsigned char *copy = heapCopy(data))
        m_lightQueue.append(copy);
}

void MainHidInterFace::queueLightPacketUngated(const unsigned char *data)
{
    {
        QMutexLocker locker(&m_lightLock);
        appendLightLocked(data);
    }
    wakeTransport();
}

void MainHidInterFace::setLightDataEnable(bool enable)
{
    m_lightDataEnable = enable;
    if (enable)
        wakeTransport();
}

void MainHidInterFace::setDeviceSN(QString sn)
{
    QMutexLocker locker(&m_snLock);
    m_deviceSN = sn;
}

QString MainHidInterFace::getDeviceSN() const
{
    QMutexLocker locker(&m_snLock);
    return m_deviceSN;
}

void MainHidInterFace::clearLightData()
{
    QMutexLocker locker(&m_lightLock);
    clearLightQueueLocked();
}

void MainHidInterFace::clearLightQueueLocked()
{
    freeAll(m_lightQueue);
    // The rest of a frame being filled would go out alone.
    m_lightFrameOpen = false;
}

void MainHidInterFace::wakeTransport()
{
    QMutexLocker locker(&m_handleLock);
    if (m_hidDevice)
        m_backend->interruptRead(m_hidDevice);
}

int MainHidInterFace::closeHid()
{
    if (m_isOpen) {
        m_isOpen = false;
        // The loop may sit in its idle read: wake it, and let it finish before
        // the handle goes, so it never touches a closed handle.
        wakeTransport();
        if (QThread::currentThread() != this)
            wait();
        releaseHandle();
        if (m_shakeHandsTimer && m_shakeHandsTimer->isActive()) {
            m_shakeHandsTimer->stop();
            m_ShakeHandsRunNum = 0;
        }
    }
    if (m_timer && m_timer->GetIsCreateFlag())
        m_timer->stop();
    return 0;
}

void MainHidInterFace::releaseHandle()
{
    QMutexLocker locker(&m_handleLock);
    if (m_hidDevice) {
        m_backend->close(m_hidDevice);
        m_hidDevice = nullptr;
    }
}

void MainHidInterFace::onTransportFinished()
{
    // A transport that stopped because its device vanished gives back its
    // handle and stops keeping the device alive.
    if (!m_deviceLost || m_isOpen)
        return;
    releaseHandle();
    if (m_shakeHandsTimer && m_shakeHandsTimer->isActive()) {
        m_shakeHandsTimer->stop();
        m_ShakeHandsRunNum = 0;
    }
}

void MainHidInterFace::onShakeHandsRuning()
{
    hidReport report(hidCommand::KeepAlive);
    report[5] = 0x01;
    report[6] = m_appMode ? 0x00 : 0x01;
    if (sendHidData(report.data(), hidReport::size) < 0) {
        qDebug().noquote() << QStringLiteral("---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:")
                                  + m_strHidName + QStringLiteral("  Stop_m_ShakeHandsRunNum:")
                                  + QString::number(m_ShakeHandsRunNum);
        return;
    }
    ++m_ShakeHandsRunNum;
}

void MainHidInterFace::onTimeout()
{
    if (!m_isOpen)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now != m_lastTickMSecs)
        m_lastTickMSecs = now;
}

void MainHidInterFace::run()
{
    unsigned char buffer[hidReport::size];
    bool idle = false;
    while (m_isOpen) {
        if (!m_readStepNext) {
            idle = !writeStep();
            m_readStepNext = true;
        } else {
            // After a write step that found nothing to write, the read is the
            // wait: it returns on new input or when a report is queued.
            readStep(idle, buffer);
            m_readStepNext = false;
        }
    }
}

bool MainHidInterFace::writeStep()
{
    unsigned char *command = nullptr;
    {
        QMutexLocker locker(&m_commandLock);
        if (!m_commandQueue.isEmpty())
            command = m_commandQueue.takeFirst();
    }
    if (command) {
        m_backend->write(m_hidDevice, command, hidReport::size);
        delete[] command;
        return true;
    }

    unsigned char *packet = nullptr;
    {
        QMutexLocker locker(&m_lightLock);
        if (!m_lightQueue.isEmpty() && m_lightDataEnable && !m_lightFrameOpen)
            packet = m_lightQueue.takeFirst();
    }
    if (!packet)
        return false;

    const int result = m_backend->write(m_hidDevice, packet, hidReport::size);
    delete[] packet;
    {
        QMutexLocker locker(&m_lightLock);
        if (m_lightQueue.size() > lightQueueLimit)
            clearLightQueueLocked();
    }
    if (result < 0)
        emit sigHidWriteErrorInfo(QStringLiteral("hid_write lightData ERROR:[%1] %2")
                                      .arg(result)
                                      .arg(m_backend->error(m_hidDevice)));
    return true;
}

void MainHidInterFace::readStep(bool mayWait, unsigned char *buffer)
{
    // A short read must not leave bytes of an earlier report behind.
    std::memset(buffer, 0, hidReport::size);
    const int bytesRead = m_backend->readTimeout(m_hidDevice, buffer, hidReport::size, mayWait ? idleWaitMs : 0);
    if (bytesRead < 0) {
        // hidraw reports a vanished device as a read error on every later
        // read; spinning on it would only burn a core until the close.
        m_deviceLost = true;
        m_isOpen = false;
        return;
    }
    if (bytesRead > 0)
        deliver(buffer, bytesRead > hidReport::size ? hidReport::size : bytesRead);
}

void MainHidInterFace::deliver(const unsigned char *report, int length)
{
    hidReport bounded;
    std::memcpy(bounded.bytes, report, hidReport::size);
    // A length or count byte beyond the report is cut to what the report holds.
    bounded[5] = static_cast<unsigned char>(hidReport::boundedLength(bounded.bytes));

    // The serial signal has no length to judge by: only a whole report of
    // ours may carry a serial.
    if (bounded[1] == hidCommand::InquireSN && hidReport::isVendorReport(report, length)) {
        qDebug().noquote() << "------------------------------------ *** [hid_read  Read  0x15] *** ------------------------------------";
        static const QMetaMethod snSignal = QMetaMethod::fromSignal(&MainHidInterFace::sigHidSnGetOver);
        if (isSignalConnected(snSignal)) {
            if (unsigned char *copy = heapCopy(bounded.bytes))
                emit sigHidSnGetOver(this, copy, m_strHidName);
        }
    }
    static const QMetaMethod dataSignal = QMetaMethod::fromSignal(&MainHidInterFace::sigHidDataArrived);
    if (isSignalConnected(dataSignal)) {
        if (unsigned char *copy = heapCopy(bounded.bytes))
            emit sigHidDataArrived(copy, length, m_threadIndex);
    }
}

// ---------------------------------------------------------------- enumeration

void MainHidInterFace::setSupportModelList(QList<QString> list)
{
    m_supportModelList = list;
}

QList<hidStructInfo> MainHidInterFace::getHidStructList() const
{
    QMutexLocker locker(&m_listLock);
    return m_hidStructList;
}

QList<hidDeviceInfo> MainHidInterFace::getHidInfoList() const
{
    QMutexLocker locker(&m_listLock);
    return m_hidInfoList;
}

QMap<QString, QString> MainHidInterFace::getVersionMap() const
{
    QMutexLocker locker(&m_listLock);
    return m_versionMap;
}

QStringList MainHidInterFace::getAccessDeniedList() const
{
    QMutexLocker locker(&m_listLock);
    return m_accessDeniedList;
}

void MainHidInterFace::getHidList(int type)
{
    m_enumerating = true;
    if (type == ListAll) {
        m_hidStructMap.clear();
        m_versionEntryMap.clear();
        m_hidInfoMap.clear();
        m_accessDeniedPaths.clear();
    }

    const QList<hidSupportInfo> supportList = DDataManager::getInstance()->getSupportList();
    QList<QString> runPaths;
    const QList<HidDeviceEntry> interfaces = m_backend->enumerate(0, 0);
    for (const HidDeviceEntry &entry : interfaces) {
        for (const hidSupportInfo &row : supportList) {
            bool vidOk = false;
            bool pidOk = false;
            const int vid = fixedTextRead(row.Vid).toInt(&vidOk, 16);
            const int pid = fixedTextRead(row.Pid).toInt(&pidOk, 16);
            if (!vidOk || !pidOk || vid != entry.vendorId || pid != entry.productId)
                continue;
            if (!entry.path.contains(QLatin1String("mi_02")))
                continue;
            qDebug().noquote() << QStringLiteral("-------------------------- ************** vidNum:")
                                      + QString::number(entry.vendorId) + QStringLiteral(" pidNum : ")
                                      + QString::number(entry.productId) + QStringLiteral("  nucName:")
                                      + fixedTextRead(row.nucName);
            runPaths.append(entry.path);
            // A run after a change takes in every path that is new since the
            // last run, whichever change its notice told of.
            const bool add = type == ListAll || !m_hidPathList.contains(entry.path);
            if (add) {
                hidStructInfo info;
                info.vendorId = entry.vendorId;
                info.productId = entry.productId;
                fixedTextCopy(info.hidPath, entry.path);
                fixedTextCopy(info.manufacturer, entry.manufacturer);
                fixedTextCopy(info.product, entry.product);
                fixedTextCopy(info.hidName, "Hid Name");
                info.type = row.type;
                m_hidStructMap.insert(entry.path, info);
            }
            break;
        }
    }

    auto queryAndKeep = [this](const QString &path) {
        const QString model = getHidDeviceInfo(path);
        if (!m_supportModelList.contains(model)) {
            m_hidStructMap.remove(path);
            return;
        }
        const QString key = fixedTextRead(m_versionEntryMap.value(path).key);
        const QString chip = key.section(QLatin1Char('-'), 1).section(QLatin1Char(','), 0, 0);
        auto it = m_hidStructMap.find(path);
        if (it == m_hidStructMap.end())
            return;
        fixedTextCopy(it->hidName, model);
        fixedTextCopy(it->chipName, chip);
    };

    if (type == ListAll) {
        for (const QString &path : runPaths) {
            ++m_infoQueryCount;
            queryAndKeep(path);
        }
    } else {
        // The devices behind one hub, or a receiver's interfaces, come and go
        // in the same instant, and a run can follow several notices: every
        // path that left is taken out and every one that arrived is asked.
        for (const QString &path : qAsConst(m_hidPathList)) {
            if (!runPaths.contains(path)) {
                m_hidStructMap.remove(path);
                m_versionEntryMap.remove(path);
                m_hidInfoMap.remove(path);
                m_accessDeniedPaths.removeAll(path);
            }
        }
        for (const QString &path : qAsConst(runPaths)) {
            if (m_hidPathList.contains(path))
                continue;
            ++m_infoQueryCount;
            queryAndKeep(path);
        }
    }

    {
        QMutexLocker locker(&m_listLock);
        m_hidStructList = m_hidStructMap.values();
        m_versionMap.clear();
        for (const hidVersionEntry &entry : qAsConst(m_versionEntryMap))
            m_versionMap.insert(fixedTextRead(entry.key), fixedTextRead(entry.value));
        m_hidInfoList = m_hidInfoMap.values();
        m_hidPathList = runPaths;
        m_accessDeniedList = m_accessDeniedPaths;
    }

    // Free again before anyone hears of the result, so a device change
    // handled in answer to it is not refused as still running.
    m_enumerating = false;
    emit sigGetHidListSuccessful();
    qDebug().noquote() << "\n\n---------------------------------------------------- ***** [ Main_thread Get hid list over ] ****** ----------------------------------------------------\n\n";
}

QString MainHidInterFace::getHidDeviceInfo(QString path)
{
    QString result = QStringLiteral("Keyboard Name");
    HidHandle *handle = nullptr;
    for (int attempt = 0; attempt < openAttempts && !handle; ++attempt)
        handle = m_backend->openPath(path);
    m_accessDeniedPaths.removeAll(path);
    if (!handle) {
        qDebug().noquote() << "\nUnable to open Hid\n";
        const int error = m_backend->openError(path);
        qDebug().noquote() << QStringLiteral("Cannot open %1: %2")
                                  .arg(path, error ? qt_error_string(error) : QStringLiteral("unknown error"));
        // Only a refusal has a fix the user can make; a device that went
        // away meanwhile is simply not listed.
        if (error == EACCES || error == EPERM)
            m_accessDeniedPaths.append(path);
        DDataManager::getInstance()->writeLog(QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));
        return QStringLiteral("Open error");
    }

    unsigned char reply[hidReport::size];
    QString y;
    QElapsedTimer sinceRequest;
    for (int repeats = 0;; ++repeats) {
        hidReport request(hidCommand::DeviceInfo);
        m_backend->write(handle, request.data(), hidReport::size);
        m_backend->setNonBlocking(handle, 1);
        sinceRequest.start();
        // The reply is read as soon as it is there, at most 250 ms after the request.
        std::memset(reply, 0, sizeof reply);
        const int n = m_backend->readTimeout(handle, reply, sizeof reply, infoReplyWaitMs);
        if (n <= 0 || reply[1] != hidCommand::DeviceInfo) {
            m_backend->close(handle);
            return result;
        }
        y = QString::number(m_infoQueryCount) + QLatin1Char('-') + replyText(reply);
        if (!y.contains(QLatin1Char(':')))
            break;
        // A build-date reply left over from an earlier query: ask again.
        DDataManager::getInstance()->writeLog(QStringLiteral("Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]"));
        if (repeats + 1 > infoRetryBound) {
            m_backend->close(handle);
            return result;
        }
    }

    const QString t1 = replyText(reply);
    const QString model = y.section(QLatin1Char(','), -2, -2);
    result = model;
    hidDeviceInfo info;
    fixedTextCopy(info.chip, t1.section(QLatin1Char(','), 0, 0));
    fixedTextCopy(info.number, t1.section(QLatin1Char(','), 1, 1));
    fixedTextCopy(info.kind, t1.section(QLatin1Char(','), 2, 2));
    fixedTextCopy(info.vendorCode, t1.section(QLatin1Char(','), 3, 3));
    fixedTextCopy(info.model, t1.section(QLatin1Char(','), 4, 4));
    fixedTextCopy(info.version, t1.section(QLatin1Char(','), 5, 5));
    fixedTextCopy(info.hidPath, path);
    m_hidInfoMap.insert(path, info);

    // The build date follows the information at once; wait for it no longer
    // than the original 250 ms after the request.
    const int left = infoReplyWaitMs - static_cast<int>(sinceRequest.elapsed());
    std::memset(reply, 0, sizeof reply);
    const int n2 = m_backend->readTimeout(handle, reply, sizeof reply, left > 0 ? left : 0);
    if (n2 <= 0) {
        m_backend->close(handle);
        return result;
    }
    const QString dateText = buildDateText(replyText(reply));
    const QString key = y.section(QLatin1Char(','), 0, -3).remove(QLatin1Char(',')) + QLatin1Char(',') + model;
    const QString value = y.section(QLatin1Char(','), -1) + QStringLiteral("---") + dateText;
    qDebug().noquote() << QStringLiteral("------------------------------- Key:") + key + QStringLiteral("  Value:") + value;
    hidVersionEntry entry;
    fixedTextCopy(entry.key, key);
    fixedTextCopy(entry.value, value);
    m_versionEntryMap.insert(path, entry);

    m_backend->close(handle);
    return result;
}
