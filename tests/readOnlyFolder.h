#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder this thread may read but not write. Root passes every
// permission check, so as root the thread's file-system user is nobody
// for the while (setfsuid changes the calling thread only); the folders
// above must then let anyone through.
class ReadOnlyFolder
{
public:
    ReadOnlyFolder(const QString &folder, const QString &top)
        : m_folder(QFile::encodeName(folder)), m_top(QFile::encodeName(top)), m_root(::geteuid() == 0)
    {
        if (m_root) {
            ::chmod(m_top.constData(), 0755);
            ::setfsuid(65534);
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

