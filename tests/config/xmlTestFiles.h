#pragma once

#include "config/fixedText.h"
#include "config/macroItemInfo.h"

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

// One recorded event with the fields the tests vary; the others are plain.
inline macroItemInfo macroEvent(const char *mark, const char *explain, const char *delay = "10",
                                const char *keyCode = "4", const char *codeName = "A", const char *type = "key")
{
    macroItemInfo e;
    fixedTextCopy(e.mark, mark);
    fixedTextCopy(e.delay, delay);
    fixedTextCopy(e.type, type);
    fixedTextCopy(e.keyCode, keyCode);
    fixedTextCopy(e.codeName, codeName);
    fixedTextCopy(e.operateExplain, explain);
    return e;
}

// Field-by-field comparison of two event records, for QVERIFY.
inline bool sameEvent(const macroItemInfo &a, const macroItemInfo &b)
{
    return QByteArray(a.mark) == QByteArray(b.mark) && QByteArray(a.delay) == QByteArray(b.delay)
        && QByteArray(a.type) == QByteArray(b.type) && QByteArray(a.keyCode) == QByteArray(b.keyCode)
        && QByteArray(a.codeName) == QByteArray(b.codeName)
        && QByteArray(a.operateExplain) == QByteArray(b.operateExplain);
}
