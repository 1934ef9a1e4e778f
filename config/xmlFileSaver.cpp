#include "config/xmlFileSaver.h"

#include <QDebug>
#include <QSaveFile>

#include <tinyxml.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<qint64> failAfterBytes{-1};

bool reportFailure(const QString &path, const QString &reason)
{
    qWarning().noquote() << QStringLiteral("-------------- *** XML save failed [%1]: %2 *** --------------")
                                .arg(path, reason);
    return false;
}

} // namespace

void xmlFileSaver::setFailAfterBytes(qint64 n)
{
    failAfterBytes = n;
}

QByteArray xmlFileSaver::print(const TiXmlDocument &document)
{
    char *buffer = nullptr;
    size_t length = 0;
    FILE *fp = open_memstream(&buffer, &length);
    if (!fp)
        return QByteArray();
    document.SaveFile(fp);
    std::fclose(fp);
    QByteArray text(buffer, static_cast<int>(length));
    std::free(buffer);
    return text;
}

bool xmlFileSaver::save(const TiXmlDocument &document, const QString &path)
{
    const QByteArray text = print(document);
    if (text.isEmpty())
        return reportFailure(path, QStringLiteral("nothing to write"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reportFailure(path, file.errorString());

    const qint64 limit = failAfterBytes.load();
    const bool injected = limit >= 0 && limit < text.size();
    const qint64 toWrite = injected ? limit : text.size();
    if (file.write(text.constData(), toWrite) != toWrite || injected) {
        const QString reason = injected ? QStringLiteral("write interrupted") : file.errorString();
        file.cancelWriting();
        file.commit();
        return reportFailure(path, reason);
    }
    if (!file.commit())
        return reportFailure(path, file.errorString());
    return true;
}
