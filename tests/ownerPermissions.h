#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, this thread meets the permission bits of files as any
// user does: root's ways past them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH)
// are taken out of the thread's effective set and kept in its permitted
// one, to come back at the end. Root owns the test's files, so it is then
// held to their owner's bits, as a user is to those of files of his own.
// capset changes the calling thread only. Not run as root, the test is
// held to them anyway and nothing changes.
class OwnerPermissions
{
public:
    OwnerPermissions()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_changed = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~OwnerPermissions()
    {
        if (m_changed)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    OwnerPermissions(const OwnerPermissions &) = delete;
    OwnerPermissions &operator=(const OwnerPermissions &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_changed = false;
};
