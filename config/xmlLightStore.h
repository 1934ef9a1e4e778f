/*
 * Declares static calls, each taking the config file path and a config key, that work on one
 * profile's lighting data; the class holds no state between calls. The two private helpers back
 * the zone attribute getters and setters and the layout edits.
 */
#pragma once

#include "config/colorInfoData.h"
#include "config/customColorInfo.h"
#include "config/customLedInfo.h"
#include "config/customLightItemInfo.h"

#include <functional>
#include <list>
#include <string>

// Declared here because editCustomLed's function argument takes a TiXmlElement pointer, which
// avoids including tinyxml.h in this header.
class TiXmlElement;

// The lighting records of a profile: the items and attributes of the light
// zones, the palette of custom colours and the custom per-key layouts. Each
// call is one read or one atomic edit of the file through the store.
class xmlLightStore
{
public:
    // ---- lighting zones ----
    static bool AddLightItem(const std::string &path, const char *key, const colorInfoData &record);
    // Returns true and fills out when the zone has an item with this ledType; otherwise out is not
    // touched.
    static bool GetLightItem(const std::string &path, const char *key, int zone, int ledType, colorInfoData *out);
    static bool UpdateLightItem(const std::string &path, const char *key, int zone, int ledType,
                                const colorInfoData &record);
    static bool LightItemExists(const std::string &path, const char *key, int zone, int ledType);
    // Gives 0 for a missing item, the same as for an item whose attribute is 0.
    static int GetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType);
    static bool SetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType, int value);
    // Falls back to 1, not 0.
    static int GetLightUsingIndex(const std::string &path, const char *key, int zone);
    // Stores ledType as the zone's usingIndex; false when the zone has no element.
    static bool SetLightUsingIndex(const std::string &path, const char *key, int zone, int ledType);
    // These two and the SynchronizeStatus pair act on zone 0's element.
    static int GetLightOpenStatus(const std::string &path, const char *key);
    static bool SetLightOpenStatus(const std::string &path, const char *key, int value);
    static int GetSynchronizeStatus(const std::string &path, const char *key);
    static bool SetSynchronizeStatus(const std::string &path, const char *key, int value);
    static int GetLinkStatus(const std::string &path, const char *key, int zone);
    static bool SetLinkStatus(const std::string &path, const char *key, int zone, int value);

    // ---- palette ----
    static bool AddCustomColor(const std::string &path, const char *key, const customColorInfo &record);
    static void GetCustomColors(const std::string &path, const char *key, std::list<customColorInfo> *out);
    // Removes one colour whose index matches; false when none does.
    static bool DeleteCustomColor(const std::string &path, const char *key, const char *index);

    // ---- custom light layouts ----
    static bool AddCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name,
                             const char *isUsing, int usingFlagIndex);
    static bool AddCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                    const customLightItemInfo &record);
    // A null out is ignored; layouts are appended to out.
    static void GetCustomLeds(const std::string &path, const char *key, std::list<customLedInfo> *out);
    static void GetCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                    std::list<customLightItemInfo> *out);
    static bool RenameCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name);
    static bool SetCustomLedUsing(const std::string &path, const char *key, const char *ledIndex,
                                  const char *isUsing, int usingFlagIndex);
    // Index of the first layout whose usingFlagIndex is 0 or 1, else -1.
    static int GetCustomLedUsingFlagIndex(const std::string &path, const char *key);
    // False on a missing or already empty layout.
    static bool ClearCustomLightItems(const std::string &path, const char *key, const char *ledIndex);
    // Clears, then writes records; true for any existing layout, even with an empty list.
    static bool ReplaceCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                        const std::list<customLightItemInfo> &records);

private:
    // A number attribute of a zone's element (light0 to light2) in a config.
    static int readZoneAttribute(const std::string &path, const char *key, int zone, const char *name, int fallback);
    // Sets the attribute only on an existing zone element; never creates one.
    static bool writeZoneAttribute(const std::string &path, const char *key, int zone, const char *name, int value);
    // The custom light layout whose index is ledIndex, inside the config.
    static bool editCustomLed(const std::string &path, const char *key, const char *ledIndex,
                              const std::function<bool(TiXmlElement *layout)> &fn);
};
