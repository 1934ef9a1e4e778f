/*
 * Copies fixed-layout records to and from TinyXML element attributes using one table per record
 * type. Each table lists Field entries, built from a member's name, offset and size, in the order
 * the attributes are written. writeFields and readFields walk a table over the record's raw bytes,
 * so a new attribute needs only a new table entry. Text members go out through
 * xmlAttributeValue::toUtf8, bounded by their size, and come back through fixedTextCopy. Integer
 * members use TinyXML's int setter and xmlAttributeValue::toInt. The public overloads only pick
 * the table for their record type.
 */
#include "config/xmlRecordCodec.h"

#include "config/fixedText.h"
#include "config/xmlAttributeValue.h"

#include <tinyxml.h>

#include <cstddef>
#include <string>

namespace {

// One attribute of a record: name is the member's own spelling and serves as the attribute name,
// isText tells a character array from an int, and offset and size locate the member inside the
// record's bytes.
struct Field
{
    const char *name;
    bool isText;
    std::size_t offset;
    std::size_t size;
};

// TEXT_FIELD takes the member's declared size, so a text bound follows the record's array;
// INT_FIELD always gives sizeof(int), matching how the member is read and written.
#define TEXT_FIELD(R, f) Field{#f, true, offsetof(R, f), sizeof(R::f)}
#define INT_FIELD(R, f) Field{#f, false, offsetof(R, f), sizeof(int)}

// Tables list the fields in the order the files write them.
const Field macroItemFields[] = {
    TEXT_FIELD(macroItemInfo, mark),     TEXT_FIELD(macroItemInfo, delay),
    TEXT_FIELD(macroItemInfo, type),     TEXT_FIELD(macroItemInfo, keyCode),
    TEXT_FIELD(macroItemInfo, codeName), TEXT_FIELD(macroItemInfo, operateExplain),
};
// A subset used only by writeEventUpdate: mark and operateExplain are absent, so an element
// updated with it keeps those attributes as they were.
const Field eventUpdateFields[] = {
    TEXT_FIELD(macroItemInfo, delay),   TEXT_FIELD(macroItemInfo, type),
    TEXT_FIELD(macroItemInfo, keyCode), TEXT_FIELD(macroItemInfo, codeName),
};
const Field colorFields[] = {
    INT_FIELD(colorInfoData, ledKeyboardOrSide), INT_FIELD(colorInfoData, ledType),
    INT_FIELD(colorInfoData, ledBrightness),     INT_FIELD(colorInfoData, ledSpeed),
    INT_FIELD(colorInfoData, ledModeR),          INT_FIELD(colorInfoData, ledModeG),
    INT_FIELD(colorInfoData, ledModeB),          INT_FIELD(colorInfoData, ledBgR),
    INT_FIELD(colorInfoData, ledBgG),            INT_FIELD(colorInfoData, ledBgB),
    INT_FIELD(colorInfoData, ledDirection),      INT_FIELD(colorInfoData, ledModeType),
    INT_FIELD(colorInfoData, ledOpenOrClose),    INT_FIELD(colorInfoData, ledUpdate),
};
const Field customColorFields[] = {
    INT_FIELD(customColorInfo, index),  INT_FIELD(customColorInfo, actionStatus),
    INT_FIELD(customColorInfo, colorR), INT_FIELD(customColorInfo, colorG),
    INT_FIELD(customColorInfo, colorB), INT_FIELD(customColorInfo, transparentNum),
};
const Field customLightItemFields[] = {
    TEXT_FIELD(customLightItemInfo, keyCode), TEXT_FIELD(customLightItemInfo, codeName),
    INT_FIELD(customLightItemInfo, indexX),   INT_FIELD(customLightItemInfo, indexY),
    INT_FIELD(customLightItemInfo, colorR),   INT_FIELD(customLightItemInfo, colorG),
    INT_FIELD(customLightItemInfo, colorB),   INT_FIELD(customLightItemInfo, transparentNum),
};
// The file puts index first, unlike the record.
const Field dpiFields[] = {
    INT_FIELD(dpiConfigInfo, index),     INT_FIELD(dpiConfigInfo, selectStatus),
    INT_FIELD(dpiConfigInfo, isXY),      INT_FIELD(dpiConfigInfo, dpiX),
    INT_FIELD(dpiConfigInfo, dpiY),      INT_FIELD(dpiConfigInfo, dpiColorR),
    INT_FIELD(dpiConfigInfo, dpiColorG), INT_FIELD(dpiConfigInfo, dpiColorB),
};
// This table and those after it are used only by readers; no writer here takes these record types.
const Field customKeyFields[] = {
    TEXT_FIELD(customKeyInfo, keyCode),   TEXT_FIELD(customKeyInfo, keyChar),
    TEXT_FIELD(customKeyInfo, operateType), TEXT_FIELD(customKeyInfo, repeatNum),
    TEXT_FIELD(customKeyInfo, mode),      TEXT_FIELD(customKeyInfo, Value),
};
const Field customLedFields[] = {
    TEXT_FIELD(customLedInfo, index),   TEXT_FIELD(customLedInfo, name),
    TEXT_FIELD(customLedInfo, isUsing), INT_FIELD(customLedInfo, usingFlagIndex),
};
const Field profileFields[] = {
    TEXT_FIELD(profileConfigInfo, index),          TEXT_FIELD(profileConfigInfo, name),
    TEXT_FIELD(profileConfigInfo, proFileAppName), TEXT_FIELD(profileConfigInfo, proFileAppIco),
};
const Field functionFields[] = {
    TEXT_FIELD(functionSettingInfo, feature1), TEXT_FIELD(functionSettingInfo, feature2),
    TEXT_FIELD(functionSettingInfo, feature3), TEXT_FIELD(functionSettingInfo, feature4),
};
const Field hidListFields[] = {
    TEXT_FIELD(hidListInfo, hidType),     TEXT_FIELD(hidListInfo, addTime),
    INT_FIELD(hidListInfo, SizeWidth),    INT_FIELD(hidListInfo, SizeHeight),
    TEXT_FIELD(hidListInfo, hidName),     INT_FIELD(hidListInfo, keyNum),
    TEXT_FIELD(hidListInfo, productName), TEXT_FIELD(hidListInfo, likeName),
};
const Field hidSupportFields[] = {
    TEXT_FIELD(hidSupportInfo, hidType), TEXT_FIELD(hidSupportInfo, addTime),
    TEXT_FIELD(hidSupportInfo, Vid),     TEXT_FIELD(hidSupportInfo, Pid),
    INT_FIELD(hidSupportInfo, type),     TEXT_FIELD(hidSupportInfo, nucName),
};

#undef TEXT_FIELD
#undef INT_FIELD

template <class R, std::size_t N>
void writeFields(TiXmlElement *element, const R &record, const Field (&fields)[N])
{
    if (!element)
        return;
    // Each member is reached at base plus its offsetof value, so the table alone decides which
    // bytes are touched.
    const auto *base = reinterpret_cast<const char *>(&record);
    for (const Field &f : fields) {
        if (f.isText) {
            // A record field may lack its terminator; never read past it.
            const std::string text = xmlAttributeValue::toUtf8(base + f.offset, f.size);
            element->SetAttribute(f.name, text);
        } else {
            // The int overload of SetAttribute stores the number as decimal text.
            element->SetAttribute(f.name, *reinterpret_cast<const int *>(base + f.offset));
        }
    }
}

// Answers the number of table attributes found on element. A null element or record gives 0, and
// so does an element with none of them, so the count alone doesn't tell those cases apart.
template <class R, std::size_t N>
int readFields(const TiXmlElement *element, R *record, const Field (&fields)[N])
{
    if (!element || !record)
        return 0;
    auto *base = reinterpret_cast<char *>(record);
    int set = 0;
    for (const Field &f : fields) {
        // Lookup is by name, so attribute order in the file is free. A missing attribute leaves
        // the member untouched: in readAll, where the record starts value-initialised, such a text
        // stays empty and such an int stays 0.
        const char *value = element->Attribute(f.name);
        if (!value)
            continue;
        // The bound is the member's size, so a char[8] member never receives more than 8 bytes.
        if (f.isText)
            fixedTextCopy(base + f.offset, f.size, value);
        else
            *reinterpret_cast<int *>(base + f.offset) = xmlAttributeValue::toInt(value);
        // An attribute counts once it is present, whatever its value converted to.
        ++set;
    }
    return set;
}

} // namespace

// Takes value through the toUtf8 overload without a size, unlike table text fields bounded by
// their member; a null element sets nothing.
void xmlRecordCodec::setText(TiXmlElement *element, const char *name, const char *value)
{
    if (element)
        element->SetAttribute(name, xmlAttributeValue::toUtf8(value));
}

void xmlRecordCodec::write(TiXmlElement *e, const macroItemInfo &r) { writeFields(e, r, macroItemFields); }
void xmlRecordCodec::write(TiXmlElement *e, const colorInfoData &r) { writeFields(e, r, colorFields); }
void xmlRecordCodec::write(TiXmlElement *e, const customColorInfo &r) { writeFields(e, r, customColorFields); }
void xmlRecordCodec::write(TiXmlElement *e, const customLightItemInfo &r) { writeFields(e, r, customLightItemFields); }
void xmlRecordCodec::write(TiXmlElement *e, const dpiConfigInfo &r) { writeFields(e, r, dpiFields); }
// Same record as the macroItemInfo write but a smaller table; the element's mark and
// operateExplain are neither written nor removed.
void xmlRecordCodec::writeEventUpdate(TiXmlElement *e, const macroItemInfo &r) { writeFields(e, r, eventUpdateFields); }

// Each reader shares its table with the writer of the same type, so it looks for exactly the
// attributes that writer sets.
int xmlRecordCodec::read(const TiXmlElement *e, macroItemInfo *r) { return readFields(e, r, macroItemFields); }
int xmlRecordCodec::read(const TiXmlElement *e, colorInfoData *r) { return readFields(e, r, colorFields); }
int xmlRecordCodec::read(const TiXmlElement *e, customColorInfo *r) { return readFields(e, r, customColorFields); }
int xmlRecordCodec::read(const TiXmlElement *e, customLightItemInfo *r) { return readFields(e, r, customLightItemFields); }
int xmlRecordCodec::read(const TiXmlElement *e, dpiConfigInfo *r) { return readFields(e, r, dpiFields); }
int xmlRecordCodec::read(const TiXmlElement *e, customKeyInfo *r) { return readFields(e, r, customKeyFields); }
int xmlRecordCodec::read(const TiXmlElement *e, customLedInfo *r) { return readFields(e, r, customLedFields); }
int xmlRecordCodec::read(const TiXmlElement *e, profileConfigInfo *r) { return readFields(e, r, profileFields); }
int xmlRecordCodec::read(const TiXmlElement *e, functionSettingInfo *r) { return readFields(e, r, functionFields); }
int xmlRecordCodec::read(const TiXmlElement *e, hidListInfo *r) { return readFields(e, r, hidListFields); }
int xmlRecordCodec::read(const TiXmlElement *e, hidSupportInfo *r) { return readFields(e, r, hidSupportFields); }
