#pragma once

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
#include "config/profileConfigInfo.h"
#include "config/xmlElementLookup.h"

#include <tinyxml.h>

#include <list>

// Moves records in and out of element attributes. Writers set the
// attributes in the order the files use; readers match attributes to
// fields by name, leave fields without an attribute as they are, cut texts
// to their field on a character boundary and read integers as decimals.
// Readers answer how many fields they set.
class xmlRecordCodec
{
public:
    static void write(TiXmlElement *element, const macroItemInfo &record);
    static void write(TiXmlElement *element, const colorInfoData &record);
    static void write(TiXmlElement *element, const customColorInfo &record);
    static void write(TiXmlElement *element, const customLightItemInfo &record);
    static void write(TiXmlElement *element, const dpiConfigInfo &record);

    // Only the fields that an update rewrites: delay, type, keyCode and
    // codeName, in that order.
    static void writeEventUpdate(TiXmlElement *element, const macroItemInfo &record);

    static int read(const TiXmlElement *element, macroItemInfo *record);
    static int read(const TiXmlElement *element, colorInfoData *record);
    static int read(const TiXmlElement *element, customColorInfo *record);
    static int read(const TiXmlElement *element, customLightItemInfo *record);
    static int read(const TiXmlElement *element, dpiConfigInfo *record);
    static int read(const TiXmlElement *element, customKeyInfo *record);
    static int read(const TiXmlElement *element, customLedInfo *record);
    static int read(const TiXmlElement *element, profileConfigInfo *record);
    static int read(const TiXmlElement *element, functionSettingInfo *record);
    static int read(const TiXmlElement *element, hidListInfo *record);
    static int read(const TiXmlElement *element, hidSupportInfo *record);

    // One record per child element of parent, in file order.
    template <class R>
    static void readAll(const TiXmlElement *parent, std::list<R> *out);
    // Appends each record to parent as a child element named childName.
    template <class R>
    static void writeAll(TiXmlElement *parent, const char *childName, const std::list<R> &records);

    // Sets a text attribute from a caller's text, stored as UTF-8.
    static void setText(TiXmlElement *element, const char *name, const char *value);
};

template <class R>
void xmlRecordCodec::readAll(const TiXmlElement *parent, std::list<R> *out)
{
    if (!parent || !out)
        return;
    for (const TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        R record{};
        read(e, &record);
        out->push_back(record);
    }
}

template <class R>
void xmlRecordCodec::writeAll(TiXmlElement *parent, const char *childName, const std::list<R> &records)
{
    for (const R &record : records)
        write(xmlElementLookup::appendChild(parent, childName), record);
}
