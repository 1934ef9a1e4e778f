#pragma once

#include <QByteArray>
#include <QThread>
#include <atomic>

class HidBackend;
class HidHandle;

// Sends one image to an opened bootloader: one block report at a time, each
// answered by a status report before the next goes out, then the end
// report. The thread owns the handle from start to end and closes it before
// it reports, so a restart always opens the device anew.
class firmwareTransferThread : public QThread
{
    Q_OBJECT
public:
    enum Result {
        Success = 0,
        WriteFailed = 100,   // a block could not be written
        NoStatus = 101,      // no status report, or reading it failed
        StatusOne = 102,     // status byte 1
        StatusTwo = 103,     // status byte 2
        EndFailed = 104,     // the end report could not be written
        Stopped = 105,       // the program stopped the transfer
    };

    firmwareTransferThread(HidBackend *backend, HidHandle *handle, const QByteArray &image, int imageSize,
                           QObject *parent = nullptr);
    ~firmwareTransferThread() override;

    // How long a block waits for its status report.
    static int statusTimeoutMs();
    static void setStatusTimeoutMs(int ms);

    // The running transfer ends after the block in flight.
    void requestStop() { m_stop = true; }

    static QString errorText(int code);

signals:
    void sigProgress(int totalBlocks, int doneBlocks);
    void sigTransferFinished(int result);

protected:
    void run() override;

private:
    int transfer();

    HidBackend *const m_backend;
    HidHandle *m_handle;
    const QByteArray m_image;
    const int m_imageSize;
    std::atomic<bool> m_stop{false};
};
