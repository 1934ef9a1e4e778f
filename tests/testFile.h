#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes a file a test reads from; false if it cannot.
inline bool writeTestFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
