#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

// Files of one test, in a private temporary folder.
class xmlTestFiles
{
public:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    std::string stdPath(const QString &name) const { return QFile::encodeName(path(name)).toStdString(); }

    std::string write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
        return stdPath(name);
    }

    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // A copy of a compiled-in resource, as the program reads them.
    std::string copyResource(const QString &resource, const QString &name) const
    {
        QFile::copy(resource, path(name));
        return stdPath(name);
    }

private:
    QTemporaryDir m_dir;
};

// The declaration line every store file starts with.
inline QByteArray xmlDeclaration()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
}
