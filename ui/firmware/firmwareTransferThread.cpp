/*
 * Runs one image transfer on its own thread. transfer builds each block with
 * firmwareUpgradePacket, writes it through the backend and waits for the bootloader's status
 * before the next one; run then closes the handle and reports the result code. Progress goes out
 * once per block, and requestStop is seen before each block.
 */
#include "ui/firmware/firmwareTransferThread.h"

#include "device/HidBackend.h"
#include "ui/firmware/firmwareUpgradePacket.h"

#include <QDebug>
#include <QRandomGenerator>

namespace {

// The worker thread reads it while any thread may set it; every transfer shares it.
std::atomic<int> g_statusTimeoutMs{3000};

} // namespace

firmwareTransferThread::firmwareTransferThread(HidBackend *backend, HidHandle *handle, const QByteArray &image,
                                               int imageSize, QObject *parent)
    : QThread(parent)
    , m_backend(backend)
    , m_handle(handle)
    , m_image(image)
    , m_imageSize(imageSize)
{
}

firmwareTransferThread::~firmwareTransferThread()
{
    // Stop and wait before closing, so the handle is never closed under a running transfer; run
    // leaves m_handle null, so only a thread that never ran closes it here.
    requestStop();
    wait();
    if (m_handle)
        m_backend->close(m_handle);
}

int firmwareTransferThread::statusTimeoutMs()
{
    return g_statusTimeoutMs;
}

void firmwareTransferThread::setStatusTimeoutMs(int ms)
{
    // Zero or a negative value goes back to the 3000 ms default.
    g_statusTimeoutMs = ms > 0 ? ms : 3000;
}

QString firmwareTransferThread::errorText(int code)
{
    // The end report's text has always had two blanks; log readers match it.
    if (code == EndFailed)
        return QStringLiteral("Upgrade failed !  ErrorCode[%1]").arg(code);
    return QStringLiteral("Upgrade failed ! ErrorCode[%1]").arg(code);
}

void firmwareTransferThread::run()
{
    const int result = transfer();
    m_backend->close(m_handle);
    m_handle = nullptr;
    if (result == Success)
        qDebug().noquote() << "------------- *** WriteFile Stop succerssful *** --------------- ";
    else
        qDebug().noquote() << errorText(result);
    emit sigTransferFinished(result);
}

int firmwareTransferThread::transfer()
{
    const int blocks = firmwareUpgradePacket::blockCount(m_imageSize);
    // Gives the two filler bytes of each full block.
    auto filler = [] { return static_cast<int>(QRandomGenerator::global()->generate() & 0xFF); };
    unsigned char reply[hidReport::size];
    for (int b = 0; b < blocks; ++b) {
        if (m_stop)
            return Stopped;
        const hidReport block = firmwareUpgradePacket::block(m_image, m_imageSize, b, filler);
        if (m_backend->write(m_handle, block.data(), hidReport::size) != hidReport::size)
            return WriteFailed;
        emit sigProgress(blocks, b + 1);
        // The bootloader paces the transfer: the read blocks until its status
        // comes, with a time-out in case it never does.
        std::fill(std::begin(reply), std::end(reply), 0);
        const int n = m_backend->readTimeout(m_handle, reply, sizeof reply, statusTimeoutMs());
        // Fewer than three bytes, or a failed read, leave no status byte at index 2; zeroing reply
        // first keeps the previous block's answer from being read again.
        if (n < 3)
            return NoStatus;
        if (reply[2] == 1)
            return StatusOne;
        if (reply[2] == 2)
            return StatusTwo;
    }
    // Reached only when every block was answered with a status other than 1 or 2.
    const hidReport end = firmwareUpgradePacket::endReport();
    if (m_backend->write(m_handle, end.data(), hidReport::size) != hidReport::size)
        return EndFailed;
    return Success;
}
