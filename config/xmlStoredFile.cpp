#include "config/xmlStoredFile.h"

#include "platform/AtomicFileWriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <tinyxml.h>

#include <cstdio>
#include <sys/stat.h>

namespace {

bool exists(const QString &path)
{
    // lstat: a dangling link or a pipe is still something in the way.
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

QString xmlStoredFile::asideName(const QString &path)
{
    const QString base = path + QStringLiteral(".bad-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = base;
    for (int n = 2; exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

bool xmlStoredFile::setAside(const QString &path, QString *asidePath)
{
    const QString target = asideName(path);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    xmlFileCache::forget(path);
    if (asidePath)
        *asidePath = target;
    return true;
}

xmlStoredFile::Check xmlStoredFile::check(const QString &path, const char *rootName)
{
    Check result;
    // A file whose newer content waits beside it (a group save cut short)
    // is judged by what stays: set aside now, the older file would be
    // replaced by defaults over that content.
    AtomicFileWriter::finishPending(path);
    if (!exists(path))
        return result;
    xmlFileCache::Verdict verdict = xmlFileCache::Verdict::Usable;
    const auto document = xmlFileCache::load(path, &verdict);
    const TiXmlElement *root = document ? document->RootElement() : nullptr;
    if (root && root->ValueStr() == rootName) {
        result.state = State::Usable;
        return result;
    }
    if (verdict == xmlFileCache::Verdict::Missing && !exists(path))
        return result;
    result.reason = document ? QStringLiteral("root element is not %1").arg(QLatin1String(rootName))
                             : xmlFileCache::describe(verdict);
    result.state = setAside(path, &result.asidePath) ? State::SetAside : State::Unusable;
    return result;
}
