// The XML store's readers and editors on a profile or macro file made of the
// input. Every operation must cope with any file: no crash, no read outside a
// field, no write outside the file's folder.
#include "FuzzSupport.h"

#include "config/colorInfoData.h"
#include "config/customColorInfo.h"
#include "config/customKeyInfo.h"
#include "config/customLedInfo.h"
#include "config/customLightItemInfo.h"
#include "config/dpiConfigInfo.h"
#include "config/functionSettingInfo.h"
#include "config/hidListInfo.h"
#include "config/hidSupportInfo.h"
#include "config/macroItemInfo.h"
#include "config/macroNameInfo.h"
#include "config/profileConfigInfo.h"
#include "config/xmlFileCache.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <list>
#include <string>

namespace {

void readEverything(xmlInterface &store, const std::string &path, const char *key)
{
    store.GetProfileIndex(path);
    store.SelectAllNodes(path);
    macroNameInfo name;
    store.GetNodeIndexAndName(path, key, &name);
    std::list<macroItemInfo> items;
    store.SelectAll(path, key, "Macro1", &items);
    profileConfigInfo config;
    store.GetConfigInfo(path, key, &config);
    customKeyInfo keyInfo;
    store.GetKeyItem(path, key, "4", &keyInfo);
    for (const std::string &code : store.SelectAllKeyCodes(path, key))
        store.KeyItemExists(path, key, code.c_str());
    store.GetKeyItemUseCount(path, key, "1", "1");
    std::list<macroItemInfo> bound;
    store.SelectBindMacroItems(path, key, "1", "Macro1", &bound);
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData light;
        store.GetLightItem(path, key, zone, 2, &light);
        store.GetLightItemOpenStatus(path, key, zone, 2);
        store.GetLightUsingIndex(path, key, zone);
        store.GetLinkStatus(path, key, zone);
    }
    store.GetLightOpenStatus(path, key);
    store.GetSynchronizeStatus(path, key);
    std::list<customColorInfo> colors;
    store.GetCustomColors(path, key, &colors);
    std::list<customLedInfo> leds;
    store.GetCustomLeds(path, key, &leds);
    std::list<customLightItemInfo> lightItems;
    store.GetCustomLightItems(path, key, "0", &lightItems);
    store.GetCustomLedUsingFlagIndex(path, key);
    store.GetDpiUsingIndex(path, key);
    std::list<dpiConfigInfo> dpi;
    store.GetDpiItems(path, key, &dpi);
    functionSettingInfo functions;
    store.GetFunctionSetting(path, key, &functions);
    for (int n = 1; n <= 4; ++n)
        store.GetFunctionFeature(path, key, n);
    std::list<hidListInfo> hidList;
    store.GetHidList(path, &hidList);
    std::list<hidSupportInfo> supportList;
    store.GetHidSupportList(path, &supportList);
}

void editEverything(xmlInterface &store, const std::string &path, const char *key)
{
    store.SetProfileIndex(path, 2);
    store.DeleteKeyItem(path, key, "4");
    store.AddKeyItem(path, key, "4", "A", "0", "1", "1", "5");
    macroItemInfo event;
    std::strcpy(event.mark, "0123456789abcdef");
    std::strcpy(event.delay, "10");
    std::strcpy(event.type, "key");
    std::strcpy(event.keyCode, "4");
    std::strcpy(event.codeName, "A");
    std::strcpy(event.operateExplain, "down");
    store.AddItems(path, {event}, key);
    store.MoveItem(path, key, event.mark, 1, 0);
    store.DeleteItem(path, key, event.mark);
    store.AddBindMacro(path, key, {event}, "1", "Macro1");
    store.DeleteBindMacro(path, key, "1", "Macro1");
    colorInfoData light;
    light.ledType = 2;
    store.UpdateLightItem(path, key, 0, 2, light);
    store.SetLightItemOpenStatus(path, key, 0, 2, 1);
    store.SetLightUsingIndex(path, key, 0, 2);
    store.SetLinkStatus(path, key, 1, 1);
    store.RenameCustomLed(path, key, "0", "Name");
    store.SetCustomLedUsing(path, key, "0", "Using", 0);
    store.ClearCustomLightItems(path, key, "1");
    store.DeleteCustomColor(path, key, "3");
    store.UpdateDpiUsingIndex(path, key, 2);
    store.SetFunctionFeature(path, key, 2, 1);
    store.SetConfigInfo(path, key, "Renamed", "", "");
    store.RenameNode(path, key, "Other");
    store.CopyConfigToFileWithIndex(path + ".copy", 7, path, key);
    store.DeleteNode(path, key);
}

void readThroughBatch(xmlInterface &store, const std::string &path, std::initializer_list<const char *> keys)
{
    xmlSaveBatch batch(path);
    for (const char *key : keys)
        readEverything(store, path, key);
}

int elementDepth(const TiXmlNode *node)
{
    int deepest = 0;
    for (const TiXmlNode *child = node->FirstChild(); child; child = child->NextSibling())
        deepest = std::max(deepest, elementDepth(child));
    return node->ToElement() ? deepest + 1 : deepest;
}

// The nesting measure that keeps deep files from the parser may never be
// below the nesting the parser builds, of any text the store parses,
// well-formed or not (the store only parses text the measure lets through).
void checkNestingMeasure(int measured, const TiXmlDocument &document)
{
    if (elementDepth(&document) > measured)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    xmlFileCache::setParseObserver(checkNestingMeasure);
    const QString filePath = QDir(fuzz::scratchDir().path()).filePath(QStringLiteral("zandroProFile.xml"));
    if (!fuzz::writeInput(filePath, data, size))
        return 0;
    QFile::remove(filePath + QStringLiteral(".copy"));
    const std::string path = QFile::encodeName(filePath).toStdString();
    xmlInterface store;
    // The file read and parsed by a reader on its own, then every reader on
    // each key through a batch, as the program runs its longer series of
    // calls: the same readers on the same document, without a look at the
    // file for every call (which would be most of the time).
    store.GetProfileIndex(path);
    readThroughBatch(store, path, {"1", "2", "0", "-1", "abc"});
    // An edit saved on its own, then every edit in a batch saved once, as
    // the program makes a page's series of changes: the same edits on the
    // same document, without printing the whole file for each. What they
    // left, read back.
    store.SetProfileIndex(path, 3);
    {
        xmlSaveBatch batch(path);
        editEverything(store, path, "1");
    }
    readThroughBatch(store, path, {"1"});
    // The cache keeps parses of earlier inputs; drop them so memory stays flat.
    xmlFileCache::clear();
    return 0;
}
