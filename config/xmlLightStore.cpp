/*
 * Keeps the lighting records of one profile config: the items under each zone element, the number
 * attributes on those elements, the customColor palette and the customLight layouts. Zone items
 * are found by their ledType number, and palette colours and layouts by their index. Each public
 * method wraps its work in a lambda for xmlInterface's read or edit calls. Reads start from a
 * default that stays when the lambda is not run, and edit lambdas return false when the element to
 * change is missing. The layout edits share editCustomLed, which finds the layout before calling
 * the given function.
 */
#include "config/xmlLightStore.h"

#include "config/xmlAttributeValue.h"
#include "config/xmlElementLookup.h"
#include "config/xmlInterface.h"
#include "config/xmlRecordCodec.h"

#include <tinyxml.h>

namespace {

using Lookup = xmlElementLookup;

} // namespace

// ---------------------------------------------------------------- lighting zones

bool xmlLightStore::AddLightItem(const std::string &path, const char *key, const colorInfoData &record)
{
    return xmlInterface::editConfig(path, key, [&](TiXmlElement *config) {
        // The zone comes from the record's own ledKeyboardOrSide field, not from an argument. A
        // zone number with no element gives false and writes nothing.
        TiXmlElement *zone = Lookup::zoneElement(config, record.ledKeyboardOrSide);
        if (!zone)
            return false;
        // The item is appended without a ledType check, so a second item with the same ledType can
        // be added; use UpdateLightItem to change an existing one.
        xmlRecordCodec::write(Lookup::appendChild(zone, "item"), record);
        return true;
    });
}

bool xmlLightStore::GetLightItem(const std::string &path, const char *key, int zone, int ledType, colorInfoData *out)
{
    // found stays false, and out stays untouched, when no item is found or the config is not read.
    bool found = false;
    xmlInterface::readConfig(path, key, [&](const TiXmlElement *config) {
        const TiXmlElement *item = Lookup::childWithNumber(Lookup::zoneElement(config, zone), "ledType", ledType);
        if (item) {
            xmlRecordCodec::read(item, out);
            found = true;
        }
    });
    return found;
}

bool xmlLightStore::UpdateLightItem(const std::string &path, const char *key, int zone, int ledType,
                                    const colorInfoData &record)
{
    return xmlInterface::editConfig(path, key, [&](TiXmlElement *config) {
        TiXmlElement *item = Lookup::childWithNumber(Lookup::zoneElement(config, zone), "ledType", ledType);
        if (!item)
            return false;
        // Only an existing item is overwritten; a missing one is not created, and the call gives
        // false.
        xmlRecordCodec::write(item, record);
        return true;
    });
}

bool xmlLightStore::LightItemExists(const std::string &path, const char *key, int zone, int ledType)
{
    bool found = false;
    xmlInterface::readConfig(path, key, [&](const TiXmlElement *config) {
        found = Lookup::childWithNumber(Lookup::zoneElement(config, zone), "ledType", ledType) != nullptr;
    });
    return found;
}

int xmlLightStore::GetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType)
{
    // 0 is both the value when the config is not read and the attribute's fallback, so a missing
    // item reads as 0.
    int value = 0;
    xmlInterface::readConfig(path, key, [&](const TiXmlElement *config) {
        value = Lookup::numberAttribute(Lookup::childWithNumber(Lookup::zoneElement(config, zone), "ledType", ledType),
                             "ledOpenOrClose", 0);
    });
    return value;
}

bool xmlLightStore::SetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType,
                                           int value)
{
    return xmlInterface::editConfig(path, key, [&](TiXmlElement *config) {
        TiXmlElement *item = Lookup::childWithNumber(Lookup::zoneElement(config, zone), "ledType", ledType);
        if (!item)
            return false;
        // Set on the item's element itself; no other field of the item changes.
        item->SetAttribute("ledOpenOrClose", value);
        return true;
    });
}

namespace {

// Zone attributes: read with a default, written only onto an existing zone.
int zoneAttribute(const TiXmlElement *config, int zone, const char *name, int fallback)
{
    return Lookup::numberAttribute(Lookup::zoneElement(config, zone), name, fallback);
}

// Never creates a zone element: a missing zone gives false and nothing is set.
bool setZoneAttribute(TiXmlElement *config, int zone, const char *name, int value)
{
    TiXmlElement *element = Lookup::zoneElement(config, zone);
    if (!element)
        return false;
    element->SetAttribute(name, value);
    return true;
}

} // namespace

int xmlLightStore::readZoneAttribute(const std::string &path, const char *key, int zone, const char *name,
                                     int fallback)
{
    // Starting at fallback means an unread config also yields fallback; for example,
    // GetLightUsingIndex then gives 1.
    int value = fallback;
    xmlInterface::readConfig(path, key,
                             [&](const TiXmlElement *c) { value = zoneAttribute(c, zone, name, fallback); });
    return value;
}

bool xmlLightStore::writeZoneAttribute(const std::string &path, const char *key, int zone, const char *name,
                                       int value)
{
    return xmlInterface::editConfig(path, key, [&](TiXmlElement *c) { return setZoneAttribute(c, zone, name, value); });
}

int xmlLightStore::GetLightUsingIndex(const std::string &path, const char *key, int zone)
{
    // Defaults to 1 rather than 0.
    return readZoneAttribute(path, key, zone, "usingIndex", 1);
}

bool xmlLightStore::SetLightUsingIndex(const std::string &path, const char *key, int zone, int ledType)
{
    // The ledType argument is what gets stored as the zone's usingIndex.
    return writeZoneAttribute(path, key, zone, "usingIndex", ledType);
}

int xmlLightStore::GetLightOpenStatus(const std::string &path, const char *key)
{
    // The whole-light switch lives on zone 0's element, and so does SynchronizeStatus below.
    return readZoneAttribute(path, key, 0, "ledOpenOrClose", 0);
}

bool xmlLightStore::SetLightOpenStatus(const std::string &path, const char *key, int value)
{
    return writeZoneAttribute(path, key, 0, "ledOpenOrClose", value);
}

int xmlLightStore::GetSynchronizeStatus(const std::string &path, const char *key)
{
    return readZoneAttribute(path, key, 0, "SynchronizeStatus", 0);
}

bool xmlLightStore::SetSynchronizeStatus(const std::string &path, const char *key, int value)
{
    return writeZoneAttribute(path, key, 0, "SynchronizeStatus", value);
}

int xmlLightStore::GetLinkStatus(const std::string &path, const char *key, int zone)
{
    return readZoneAttribute(path, key, zone, "linkStatus", 0);
}

bool xmlLightStore::SetLinkStatus(const std::string &path, const char *key, int zone, int value)
{
    return writeZoneAttribute(path, key, zone, "linkStatus", value);
}

// ---------------------------------------------------------------- palette

bool xmlLightStore::AddCustomColor(const std::string &path, const char *key, const customColorInfo &record)
{
    return xmlInterface::editConfigChild(path, key, "customColor", [&](TiXmlElement *palette) {
        // Appended with no index check; DeleteCustomColor removes a single match by index.
        xmlRecordCodec::write(Lookup::appendChild(palette, "item"), record);
        return true;
    });
}

void xmlLightStore::GetCustomColors(const std::string &path, const char *key, std::list<customColorInfo> *out)
{
    xmlInterface::readConfigChild(path, key, "customColor",
                                  [&](const TiXmlElement *palette) { xmlRecordCodec::readAll(palette, out); });
}

bool xmlLightStore::DeleteCustomColor(const std::string &path, const char *key, const char *index)
{
    return xmlInterface::editConfigChild(path, key, "customColor", [&](TiXmlElement *palette) {
        TiXmlElement *item = Lookup::childByIndex(palette, index);
        // RemoveChild deletes the matched colour; an unknown index gives false.
        return item && palette->RemoveChild(item);
    });
}

// ---------------------------------------------------------------- custom light layouts

bool xmlLightStore::editCustomLed(const std::string &path, const char *key, const char *ledIndex,
                                  const std::function<bool(TiXmlElement *)> &fn)
{
    // fn runs only on an existing layout. A missing ledIndex gives false without calling fn;
    // otherwise fn's result becomes the lambda's result.
    return xmlInterface::editConfigChild(path, key, "customLight", [&](TiXmlElement *layouts) {
        TiXmlElement *layout = Lookup::childByIndex(layouts, ledIndex);
        return layout && fn(layout);
    });
}

bool xmlLightStore::AddCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name,
                                 const char *isUsing, int usingFlagIndex)
{
    return xmlInterface::editConfigChild(path, key, "customLight", [&](TiXmlElement *layouts) {
        // A new layout is appended even if one with this ledIndex already exists; the
        // editCustomLed lookups then reach only one of them.
        TiXmlElement *layout = Lookup::appendChild(layouts, "customLed");
        xmlRecordCodec::setText(layout, "index", ledIndex);
        xmlRecordCodec::setText(layout, "name", name);
        xmlRecordCodec::setText(layout, "isUsing", isUsing);
        // usingFlagIndex is a number attribute, read back by GetCustomLedUsingFlagIndex.
        layout->SetAttribute("usingFlagIndex", usingFlagIndex);
        return true;
    });
}

bool xmlLightStore::AddCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                        const customLightItemInfo &record)
{
    return editCustomLed(path, key, ledIndex, [&](TiXmlElement *layout) {
        // One item is appended per call; ReplaceCustomLightItems rewrites the whole set.
        xmlRecordCodec::write(Lookup::appendChild(layout, "item"), record);
        return true;
    });
}

void xmlLightStore::GetCustomLeds(const std::string &path, const char *key, std::list<customLedInfo> *out)
{
    // A null out returns before the file is read. Found layouts are appended after whatever out
    // already holds.
    if (!out)
        return;
    xmlInterface::readConfigChild(path, key, "customLight", [&](const TiXmlElement *layouts) {
        for (const TiXmlElement *e = layouts->FirstChildElement("customLed"); e;
             e = e->NextSiblingElement("customLed")) {
            // Each record starts value-initialised, so fields the codec does not fill are zero
            // rather than carried over from the previous layout.
            customLedInfo record{};
            xmlRecordCodec::read(e, &record);
            out->push_back(record);
        }
    });
}

void xmlLightStore::GetCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                        std::list<customLightItemInfo> *out)
{
    xmlInterface::readConfigChild(path, key, "customLight", [&](const TiXmlElement *layouts) {
        xmlRecordCodec::readAll(Lookup::childByIndex(layouts, ledIndex), out);
    });
}

bool xmlLightStore::RenameCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name)
{
    return editCustomLed(path, key, ledIndex, [&](TiXmlElement *layout) {
        xmlRecordCodec::setText(layout, "name", name);
        return true;
    });
}

bool xmlLightStore::SetCustomLedUsing(const std::string &path, const char *key, const char *ledIndex,
                                      const char *isUsing, int usingFlagIndex)
{
    return editCustomLed(path, key, ledIndex, [&](TiXmlElement *layout) {
        xmlRecordCodec::setText(layout, "isUsing", isUsing);
        layout->SetAttribute("usingFlagIndex", usingFlagIndex);
        return true;
    });
}

int xmlLightStore::GetCustomLedUsingFlagIndex(const std::string &path, const char *key)
{
    // Stays -1 when no layout qualifies or the config is not read.
    int value = -1;
    xmlInterface::readConfigChild(path, key, "customLight", [&](const TiXmlElement *layouts) {
        for (const TiXmlElement *e = layouts->FirstChildElement("customLed"); e;
             e = e->NextSiblingElement("customLed")) {
            const char *flag = e->Attribute("usingFlagIndex");
            const int slot = xmlAttributeValue::toInt(flag);
            // The attribute must be present and its number must be 0 or 1: layouts with
            // usingFlagIndex -1 and then 1 give the second layout's index. The return leaves the
            // lambda, which ends the search at the first match.
            if (flag && (slot == 0 || slot == 1)) {
                value = xmlAttributeValue::toInt(e->Attribute("index"));
                return;
            }
        }
    });
    return value;
}

bool xmlLightStore::ClearCustomLightItems(const std::string &path, const char *key, const char *ledIndex)
{
    return editCustomLed(path, key, ledIndex, [&](TiXmlElement *layout) {
        // An already empty layout gives false, so clearing twice reports false the second time.
        if (layout->NoChildren())
            return false;
        // TinyXML's Clear deletes every child node but keeps the element's attributes, so
        // usingFlagIndex survives.
        layout->Clear();
        return true;
    });
}

bool xmlLightStore::ReplaceCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                            const std::list<customLightItemInfo> &records)
{
    return editCustomLed(path, key, ledIndex, [&](TiXmlElement *layout) {
        // Unlike ClearCustomLightItems, this succeeds on any existing layout, even when records is
        // empty and the layout ends with no items.
        layout->Clear();
        for (const customLightItemInfo &record : records)
            xmlRecordCodec::write(Lookup::appendChild(layout, "item"), record);
        return true;
    });
}
