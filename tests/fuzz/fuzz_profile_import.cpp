// A profile file made of the input, imported into a store holding profiles 1
// and 3 as the device page's import does it: the file's profile is chosen,
// then copied in as the next index. An import adds exactly one <config>
// numbered 4 or leaves the store's bytes as they were.
#include "FuzzSupport.h"

#include "config/xmlFileCache.h"
#include "config/xmlInterface.h"
#include "ui/mainwidget/devicePage/profiles/DProfileTransfer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// The store the import goes into holds profiles 1 and 3; a successful copy must add a third
// <config> with index 4, as checked below.
const char kStore[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                      "<Parameters profileIndex=\"1\">\n"
                      "    <config index=\"1\" name=\"Profile1\" />\n"
                      "    <config index=\"3\" name=\"Profile3\" />\n"
                      "</Parameters>\n";

// An unreadable store yields an empty array, which differs from kStore and so trips the
// unchanged-store check.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QDir dir(fuzz::scratchDir().path());
    const QString importPath = dir.filePath(QStringLiteral("Profile2.xml"));
    const QString storePath = dir.filePath(QStringLiteral("store.xml"));
    // sizeof kStore - 1 leaves out the literal's terminating NUL, so the file holds exactly the
    // text compared against after a failed copy.
    if (!fuzz::writeInput(importPath, data, size)
        || !fuzz::writeInput(storePath, reinterpret_cast<const uint8_t *>(kStore), sizeof kStore - 1))
        return 0;
    // Cleared after both files are written, so parses of these same paths from earlier inputs are
    // not reused.
    xmlFileCache::clear();

    const QByteArray key = DProfileTransfer::importableKey(importPath);
    // An empty key means the file offered nothing to import, which is an accepted outcome.
    if (key.isEmpty())
        return 0;
    bool numeric = false;
    // Any key offered must be a positive integer once trimmed: " 2 " passes, while "0", "-1" or
    // "2a" trap.
    if (key.trimmed().toLongLong(&numeric) <= 0 || !numeric)
        __builtin_trap();

    xmlInterface store;
    const std::string storeFile = QFile::encodeName(storePath).toStdString();
    const bool copied = store.CopyConfigToFileAsNew(storeFile, QFile::encodeName(importPath).toStdString(),
                                                    key.constData());
    const QByteArray after = readFile(storePath);
    // A refused copy must leave the store byte for byte as written.
    if (!copied) {
        if (after != QByteArray(kStore))
            __builtin_trap();
        return 0;
    }
    TiXmlDocument document;
    document.Parse(after.constData());
    const TiXmlElement *root = document.RootElement();
    if (!root)
        __builtin_trap();
    int count = 0;
    const TiXmlElement *last = nullptr;
    for (const TiXmlElement *node = root->FirstChildElement(); node; node = node->NextSiblingElement()) {
        ++count;
        last = node;
    }
    // The store must hold the two original configs plus the new one, last, named config with index
    // "4". The || chain stops before strcmp when the attribute is missing.
    if (count != 3 || std::strcmp(last->Value(), "config") != 0 || !last->Attribute("index")
        || std::strcmp(last->Attribute("index"), "4") != 0)
        __builtin_trap();
    xmlFileCache::clear();
    return 0;
}
