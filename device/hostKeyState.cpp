/*
 * Keeps an 8-byte keyboard report and a two-byte mouse state behind one mutex. Byte 0 holds
 * modifier bits, key usages fill slots from byte 2 in press order, and m_keyCount is the first
 * free slot. Every accessor takes the lock, and the send methods run the caller's callback on a
 * copy while still holding it.
 */
#include "device/hostKeyState.h"

#include "device/KeyModifierBit.h"

#include <cstring>

void hostKeyState::setKey(int usage, bool press)
{
    QMutexLocker locker(&m_lock);
    if (isModifierUsage(usage)) {
        const unsigned char bit = static_cast<unsigned char>(1u << (usage - firstModifierUsage));
        if (press)
            m_keyState[0] |= bit;
        else
            m_keyState[0] &= static_cast<unsigned char>(~bit);
        return;
    }
    // Usages outside 1..255 cannot fit a report byte and are ignored.
    if (usage <= 0 || usage > 0xFF)
        return;
    if (press) {
        // Only slots 2-7 hold keys, so a seventh press is dropped and its later release finds
        // nothing to remove.
        if (m_keyCount < reportBytes)
            m_keyState[m_keyCount++] = static_cast<unsigned char>(usage);
        return;
    }
    // Every copy of the usage is removed: the later slots shift left, the last byte is zeroed, and
    // the same slot is checked again. E.g. slots [4,5,4] with count 5, releasing 4, leave [5] with
    // count 3.
    int slot = firstKeySlot;
    while (slot < m_keyCount) {
        if (m_keyState[slot] == usage) {
            std::memmove(m_keyState + slot, m_keyState + slot + 1, reportBytes - slot - 1);
            m_keyState[reportBytes - 1] = 0;
            --m_keyCount;
        } else {
            ++slot;
        }
    }
}

void hostKeyState::clearKeys()
{
    QMutexLocker locker(&m_lock);
    std::memset(m_keyState, 0, reportBytes);
    m_keyCount = firstKeySlot;
}

bool hostKeyState::keyHeld(int usage) const
{
    QMutexLocker locker(&m_lock);
    if (isModifierUsage(usage))
        return m_keyState[0] & (1u << (usage - firstModifierUsage));
    for (int slot = firstKeySlot; slot < m_keyCount; ++slot) {
        if (m_keyState[slot] == usage)
            return true;
    }
    return false;
}

void hostKeyState::keySnapshot(unsigned char out[reportBytes]) const
{
    QMutexLocker locker(&m_lock);
    std::memcpy(out, m_keyState, reportBytes);
}

unsigned char hostKeyState::modifiers() const
{
    QMutexLocker locker(&m_lock);
    return m_keyState[0];
}

void hostKeyState::setModifiers(unsigned char byte)
{
    QMutexLocker locker(&m_lock);
    m_keyState[0] = byte;
}

// Clamps to -127..127 so repeated wheel presses saturate instead of wrapping the signed byte.
signed char hostKeyState::boundedWheel(int value)
{
    return static_cast<signed char>(value < -127 ? -127 : (value > 127 ? 127 : value));
}

void hostKeyState::pressMouse(unsigned char button, int wheel)
{
    QMutexLocker locker(&m_lock);
    m_mouseButtons |= button;
    // Wheel steps add up: two wheel-up presses give 2, and each release subtracts its step again.
    m_mouseWheel = boundedWheel(m_mouseWheel + wheel);
}

void hostKeyState::releaseMouse(unsigned char button, int wheel)
{
    QMutexLocker locker(&m_lock);
    m_mouseButtons &= static_cast<unsigned char>(~button);
    m_mouseWheel = boundedWheel(m_mouseWheel - wheel);
}

unsigned char hostKeyState::mouseButtons() const
{
    QMutexLocker locker(&m_lock);
    return m_mouseButtons;
}

signed char hostKeyState::mouseWheel() const
{
    QMutexLocker locker(&m_lock);
    return m_mouseWheel;
}

bool hostKeyState::mouseIdle() const
{
    QMutexLocker locker(&m_lock);
    return m_mouseButtons == 0 && m_mouseWheel == 0;
}

void hostKeyState::resetMouseWheel()
{
    QMutexLocker locker(&m_lock);
    m_mouseWheel = 0;
}

void hostKeyState::sendKeys(const std::function<void(const unsigned char *)> &send) const
{
    QMutexLocker locker(&m_lock);
    unsigned char copy[reportBytes];
    std::memcpy(copy, m_keyState, reportBytes);
    send(copy);
}

void hostKeyState::sendMouse(const std::function<void(const unsigned char *)> &send) const
{
    QMutexLocker locker(&m_lock);
    // The wheel goes out as its two's-complement byte, so -1 is sent as 0xFF.
    const unsigned char copy[2] = {m_mouseButtons, static_cast<unsigned char>(m_mouseWheel)};
    send(copy);
}
