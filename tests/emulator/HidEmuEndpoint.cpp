/*
 * Emulates one interface: each open handle is a Port with its own queue of pending input, stamped
 * with the generation at open. A write, one at a time under m_writeLock, is padded to 64 bytes,
 * waits while writes are held, sleeps to the end of its pacing slot, then goes to the firmware;
 * the replies, after general and per-command drops and delays, are queued to every live port.
 * Reads wait on m_wake for a due report, an interrupt, the timeout or a dead port. m_lock guards
 * all shared state and is released while sleeping and while a firmware request is handled.
 */
#include "tests/emulator/HidEmuEndpoint.h"

#include "tests/emulator/HidEmuFirmware.h"
#include "tests/emulator/HidEmuRecorder.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

QByteArray asReport(const QByteArray &bytes)
{
    // A 10-byte input keeps its bytes and gets 54 zeros; longer input is cut to 64.
    QByteArray r = bytes.left(64);
    r.append(QByteArray(64 - r.size(), '\0'));
    return r;
}

} // namespace

HidEmuEndpoint::HidEmuEndpoint(int deviceNumber, int interfaceNumber, HidEmuFirmware *firmware,
                               HidEmuRecorder *recorder)
    : m_deviceNumber(deviceNumber)
    , m_interfaceNumber(interfaceNumber)
    , m_firmware(firmware)
    , m_recorder(recorder)
{
}

std::shared_ptr<HidEmuEndpoint::Port> HidEmuEndpoint::open()
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (!m_plugged || m_refuseOpen)
        return nullptr;
    auto port = std::make_shared<Port>();
    // plug() raises the generation, which is what leaves ports of an earlier connection dead.
    port->generation = m_generation;
    // Expired entries are pruned on every open so dropped handles do not pile up.
    m_ports.erase(std::remove_if(m_ports.begin(), m_ports.end(),
                                 [](const std::weak_ptr<Port> &p) { return p.expired(); }),
                  m_ports.end());
    m_ports.push_back(port);
    return port;
}

void HidEmuEndpoint::close(const std::shared_ptr<Port> &port)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // Removes this port and any expired ones; other ports keep their queues.
    m_ports.erase(std::remove_if(m_ports.begin(), m_ports.end(),
                                 [&](const std::weak_ptr<Port> &p) {
                                     auto live = p.lock();
                                     return !live || live == port;
                                 }),
                  m_ports.end());
}

int HidEmuEndpoint::write(const std::shared_ptr<Port> &port, const unsigned char *data, std::size_t length)
{
    // Null or empty data fails without being recorded.
    if (!data || length == 0)
        return -1;
    // Held across the hold, the sleep and the firmware answer, so writes from several threads
    // reach the firmware one at a time; m_lock is not held while sleeping, so reads, injects and
    // settings go on.
    std::lock_guard<std::mutex> writer(m_writeLock);
    const QByteArray report = asReport(QByteArray(reinterpret_cast<const char *>(data),
                                                  static_cast<int>(std::min<std::size_t>(length, 64))));
    Clock::time_point slotEnd;
    {
        std::unique_lock<std::mutex> locker(m_lock);
        if (m_holdWrites) {
            ++m_heldWrites;
            // Waits until holds are lifted or the port dies; heldWrites counts the waiters.
            m_wake.wait(locker, [&] { return !m_holdWrites || !alive(*port); });
            --m_heldWrites;
        }
        if (!alive(*port))
            return -1;
        const Clock::time_point now = Clock::now();
        if (m_writeTimeMs > 0) {
            const auto slot = std::chrono::milliseconds(m_writeTimeMs);
            // Slots are counted from m_slotOrigin: with 8 ms slots and now 13 ms after it, 13/8 =
            // 1, so the slot ends at 16 ms; at exactly 16 ms it ends at 24 ms.
            slotEnd = m_slotOrigin + ((now - m_slotOrigin) / slot + 1) * slot;
        }
        // The report counts as delivered when its write slot ends.
        const qint64 slotNs = slotEnd == Clock::time_point()
                                  ? 0
                                  : std::chrono::duration_cast<std::chrono::nanoseconds>(slotEnd - now).count();
        // Recorded with the nanoseconds left until delivery, 0 without pacing.
        m_recorder->record(m_deviceNumber, m_interfaceNumber, 'W', report, slotNs);
    }
    if (slotEnd != Clock::time_point())
        std::this_thread::sleep_until(slotEnd);

    int request = HidEmuFirmware::NoRequest;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        // Unplugged while the report was on its way: it never arrived.
        if (!alive(*port))
            return -1;
        if (m_firmware) {
            const QList<QByteArray> replies = m_firmware->answer(report);
            // One due time for every reply of this report, from the general delay.
            const Clock::time_point due = Clock::now() + std::chrono::milliseconds(m_replyDelayMs);
            for (const QByteArray &reply : replies) {
                // General drops come first: a positive count falls by one per reply, a negative
                // one drops every reply until reset.
                if (m_dropReplies != 0) {
                    if (m_dropReplies > 0)
                        --m_dropReplies;
                    continue;
                }
                // Byte 1 of a reply is its command, which picks any per-command rule.
                const auto own = m_commandReplies.find(static_cast<unsigned char>(reply.at(1)));
                if (own == m_commandReplies.end()) {
                    queueLocked(reply, due);
                    continue;
                }
                // With drop 2 and after 1, the first matching reply passes, the next two are
                // dropped and later ones pass; drop -1 drops all after the passes. Their own delay
                // replaces the general one.
                if (own->second.drop != 0 && own->second.pass > 0) {
                    --own->second.pass;
                } else if (own->second.drop != 0) {
                    if (own->second.drop > 0)
                        --own->second.drop;
                    continue;
                }
                queueLocked(reply, Clock::now() + std::chrono::milliseconds(own->second.delayMs));
            }
            // The request is taken under the lock but handled after it is released, since entering
            // or leaving the bootloader unplugs this endpoint.
            request = m_firmware->takeRequest();
        }
    }
    // The device changes its own state (leaves, returns) without the lock,
    // as that unplugs this and other interfaces.
    if (request != HidEmuFirmware::NoRequest && m_onRequest)
        m_onRequest(request);
    // Reports the bytes accepted, at most 64, not the padded length.
    return static_cast<int>(std::min<std::size_t>(length, 64));
}

void HidEmuEndpoint::queueLocked(const QByteArray &report, Clock::time_point due)
{
    // Injected reports keep their length, so a short read can be staged.
    const QByteArray bytes = report.left(64);
    // Every live port gets its own copy; with no open ports the report is lost.
    for (const std::weak_ptr<Port> &weak : m_ports) {
        auto port = weak.lock();
        if (!port || !alive(*port))
            continue;
        // Ordered by due time; equal times keep their order.
        auto at = std::upper_bound(port->queue.begin(), port->queue.end(), due,
                                   [](Clock::time_point t, const Port::Pending &p) { return t < p.due; });
        port->queue.insert(at, Port::Pending{due, bytes});
    }
    // Wakes readers to recheck their queues.
    m_wake.notify_all();
}

int HidEmuEndpoint::read(const std::shared_ptr<Port> &port, unsigned char *data, std::size_t length, int timeoutMs)
{
    std::unique_lock<std::mutex> locker(m_lock);
    // A negative timeout waits without end; 0 only polls.
    const bool waitsForever = timeoutMs < 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitsForever ? 0 : timeoutMs);
    for (;;) {
        if (!alive(*port))
            return -1;
        const Clock::time_point now = Clock::now();
        // Only the front is checked, as the queue is sorted by due time.
        if (!port->queue.empty() && port->queue.front().due <= now) {
            const QByteArray bytes = port->queue.front().bytes;
            port->queue.pop_front();
            // A delivered report also clears a pending interrupt.
            port->interrupted = false;
            // A 64-byte report read into a 32-byte buffer returns 32; the rest is lost.
            const std::size_t n = std::min<std::size_t>(length, static_cast<std::size_t>(bytes.size()));
            std::memcpy(data, bytes.constData(), n);
            m_recorder->record(m_deviceNumber, m_interfaceNumber, 'R', bytes);
            return static_cast<int>(n);
        }
        // An interrupt makes exactly one read return 0.
        if (port->interrupted) {
            port->interrupted = false;
            return 0;
        }
        if (!waitsForever && now >= deadline)
            return 0;
        // Sleeps to the deadline or the next due report, whichever is first: timeout 100 ms and a
        // report due in 20 ms wakes at 20 ms and delivers it.
        Clock::time_point until = waitsForever ? Clock::time_point::max() : deadline;
        if (!port->queue.empty())
            until = std::min(until, port->queue.front().due);
        // Any wake-up, spurious or not, just loops back to the checks.
        if (until == Clock::time_point::max())
            m_wake.wait(locker);
        else
            m_wake.wait_until(locker, until);
    }
}

void HidEmuEndpoint::interrupt(const std::shared_ptr<Port> &port)
{
    std::lock_guard<std::mutex> locker(m_lock);
    port->interrupted = true;
    m_wake.notify_all();
}

void HidEmuEndpoint::inject(const QByteArray &report, int delayMs)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // Reports injected while unplugged are lost.
    if (!m_plugged)
        return;
    queueLocked(report, Clock::now() + std::chrono::milliseconds(delayMs));
}

void HidEmuEndpoint::unplug()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_plugged = false;
    // Wakes blocked reads and held writes so they recheck their port.
    m_wake.notify_all();
}

void HidEmuEndpoint::plug()
{
    std::lock_guard<std::mutex> locker(m_lock);
    // A second plug keeps the generation, so open handles stay live.
    if (m_plugged)
        return;
    // Handles of the earlier connection stay dead, as a re-plugged device
    // gets a new node.
    ++m_generation;
    m_plugged = true;
}

bool HidEmuEndpoint::isPlugged() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_plugged;
}

int HidEmuEndpoint::openHandles() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return static_cast<int>(std::count_if(m_ports.begin(), m_ports.end(),
                                          [](const std::weak_ptr<Port> &p) { return !p.expired(); }));
}

void HidEmuEndpoint::setRefuseOpen(bool refuse)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_refuseOpen = refuse;
}

bool HidEmuEndpoint::refusesOpen() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_refuseOpen;
}

void HidEmuEndpoint::setReplyDelayMs(int ms)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // Negative delays count as 0.
    m_replyDelayMs = std::max(0, ms);
}

void HidEmuEndpoint::setCommandReplyDelayMs(unsigned char command, int ms)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // The first use creates the command's rule with a zero drop and pass.
    m_commandReplies[command].delayMs = std::max(0, ms);
}

void HidEmuEndpoint::dropCommandReplies(unsigned char command, int n, int after)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // n is kept as given, so -1 drops all; a negative `after` counts as 0.
    m_commandReplies[command].drop = n;
    m_commandReplies[command].pass = std::max(0, after);
}

void HidEmuEndpoint::dropReplies(int n)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_dropReplies = n;
}

void HidEmuEndpoint::setWriteTimeMs(int ms)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_writeTimeMs = std::max(0, ms);
    // Slot boundaries count from this call.
    m_slotOrigin = Clock::now();
}

void HidEmuEndpoint::withFirmware(const std::function<void(HidEmuFirmware *)> &f)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // f runs with m_lock held, so it must not call any of this endpoint's locking methods.
    f(m_firmware);
}

void HidEmuEndpoint::holdWrites(bool hold)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // Lifting a hold wakes the held writes.
    m_holdWrites = hold;
    m_wake.notify_all();
}

int HidEmuEndpoint::heldWrites() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_heldWrites;
}
