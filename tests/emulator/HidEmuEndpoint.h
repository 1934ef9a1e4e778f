#pragma once

#include <QByteArray>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <map>
#include <mutex>
#include <vector>

class HidEmuFirmware;
class HidEmuRecorder;

// One interface of an emulated device: moves reports between the host's
// open handles and the firmware. Reports for the host go to every open
// handle, as hidraw delivers input to every reader. Unplugging makes every
// handle of the interface fail for good; plugging in again lets new opens
// succeed.
class HidEmuEndpoint
{
public:
    using Clock = std::chrono::steady_clock;

    // What one open handle holds.
    struct Port
    {
        struct Pending
        {
            Clock::time_point due;
            QByteArray bytes;
        };
        std::deque<Pending> queue;
        bool interrupted = false;
        unsigned generation = 0;
    };

    HidEmuEndpoint(int deviceNumber, int interfaceNumber, HidEmuFirmware *firmware, HidEmuRecorder *recorder);

    // Host side (through the backend's handles).
    std::shared_ptr<Port> open();
    void close(const std::shared_ptr<Port> &port);
    int write(const std::shared_ptr<Port> &port, const unsigned char *data, std::size_t length);
    int read(const std::shared_ptr<Port> &port, unsigned char *data, std::size_t length, int timeoutMs);
    void interrupt(const std::shared_ptr<Port> &port);

    // Device side.
    void inject(const QByteArray &report, int delayMs = 0);
    void unplug();
    void plug();
    bool isPlugged() const;
    // Handles of the host still open on this interface.
    int openHandles() const;
    void setRefuseOpen(bool refuse);
    bool refusesOpen() const;

    // Replies of the firmware come this much later.
    void setReplyDelayMs(int ms);
    // Drops the firmware's next n replies (-1: all, until set to 0).
    void dropReplies(int n);
    // The same two controls for the replies of one command only (byte 1 of
    // the reply); other replies keep the settings above.
    void setCommandReplyDelayMs(unsigned char command, int ms);
    void dropCommandReplies(unsigned char command, int n, int after = 0);
    // A written report occupies the device for one slot of this length, the
    // slots following each other like the frames of an interrupt endpoint.
    void setWriteTimeMs(int ms);
    // While held, written reports wait before they reach the device (as a
    // device that keeps refusing its endpoint); releasing lets them through.
    void holdWrites(bool hold);
    // Writes waiting on the hold.
    int heldWrites() const;

    // Runs f on the firmware (null when the interface has none) under the
    // lock the answers are computed under.
    void withFirmware(const std::function<void(HidEmuFirmware *)> &f);

    int interfaceNumber() const { return m_interfaceNumber; }

    // Called, without the endpoint's lock, with what a written report asked
    // of the device (a HidEmuFirmware::DeviceRequest). Set before first use.
    void setRequestHandler(std::function<void(int)> handler) { m_onRequest = std::move(handler); }

private:
    bool alive(const Port &port) const { return m_plugged && port.generation == m_generation; }
    void queueLocked(const QByteArray &report, Clock::time_point due);

    const int m_deviceNumber;
    const int m_interfaceNumber;
    HidEmuFirmware *const m_firmware;
    HidEmuRecorder *const m_recorder;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<std::weak_ptr<Port>> m_ports;
    bool m_plugged = true;
    bool m_refuseOpen = false;
    unsigned m_generation = 1;
    int m_replyDelayMs = 0;
    int m_dropReplies = 0;
    struct CommandReplies
    {
        int delayMs = 0;
        int drop = 0;
        int pass = 0;
    };
    std::map<unsigned char, CommandReplies> m_commandReplies;
    int m_writeTimeMs = 0;
    bool m_holdWrites = false;
    int m_heldWrites = 0;
    Clock::time_point m_slotOrigin = Clock::now();
    std::function<void(int)> m_onRequest;
    // Serialises writers, so slots are handed out one after the other.
    std::mutex m_writeLock;
};
