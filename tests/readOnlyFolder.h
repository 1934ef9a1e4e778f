#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/fsuid.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder this thread may read but not write. Root passes every
// permission check, so as root the thread's file-system user is nobody
// for the while (setfsuid changes the calling thread only), who still
// reads and looks through every folder (CAP_DAC_READ_SEARCH, which the
// change of user took out of the thread's effective set, put back): the
// folders above, a private TMPDIR or a home of 0700, need not let anyone
// through.
class ReadOnlyFolder
{
public:
    ReadOnlyFolder(const QString &folder, const QString &top)
        : m_folder(QFile::encodeName(folder)), m_top(QFile::encodeName(top)), m_root(::geteuid() == 0)
    {
        if (m_root) {
            ::chmod(m_top.constData(), 0755);
            ::setfsuid(65534);
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct data[2]{};
            if (::syscall(SYS_capget, &header, data) == 0) {
                data[0].effective |= 1u << CAP_DAC_READ_SEARCH;
                ::syscall(SYS_capset, &header, data);
            }
        } else {
            ::chmod(m_folder.constData(), 0555);
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_root) {
            ::setfsuid(0);
            ::chmod(m_top.constData(), 0700);
        } else {
            ::chmod(m_folder.constData(), 0755);
        }
    }

private:
    QByteArray m_folder;
    QByteArray m_top;
    bool m_root;
};

