// A macro exchange file made of the input, read as the macro page's import
// reads it: the file's macros, then the playable events of the last one.
#include "FuzzSupport.h"

#include "config/xmlFileCache.h"
#include "config/xmlInterface.h"
#include "ui/mainwidget/macroPage/DMacroExchange.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QString filePath = QDir(fuzz::scratchDir().path()).filePath(QStringLiteral("my.macro.xml"));
    if (!fuzz::writeInput(filePath, data, size))
        return 0;
    const std::string path = QFile::encodeName(filePath).toStdString();
    xmlInterface store;
    const xmlInterface::NodeList macros = store.SelectAllNodes(path);
    if (!macros.empty()) {
        const std::list<macroItemInfo> events = DMacroExchange::readValidEvents(path, macros.back().first.c_str());
        // What is taken must be whole pairs, at most 40 events, of bounded fields.
        if (events.size() > 40 || events.size() % 2 != 0)
            __builtin_trap();
        for (const macroItemInfo &e : events) {
            if (strnlen(e.mark, sizeof e.mark) == sizeof e.mark || strnlen(e.delay, sizeof e.delay) == sizeof e.delay)
                __builtin_trap();
        }
    }
    xmlFileCache::clear();
    return 0;
}
