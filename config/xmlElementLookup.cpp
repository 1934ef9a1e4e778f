/*
 * Name tables for zone and feature elements, a number reader that falls back when an attribute is
 * absent, and an appender of new child elements.
 */
#include "config/xmlElementLookup.h"

const char *xmlElementLookup::zoneElementName(int zone)
{
    static const char *const names[] = {"light0", "light1", "light2"};
    return (zone >= 0 && zone < 3) ? names[zone] : nullptr;
}

const char *xmlElementLookup::featureName(int n)
{
    static const char *const names[] = {"feature1", "feature2", "feature3", "feature4"};
    return (n >= 0 && n < 4) ? names[n] : nullptr;
}

int xmlElementLookup::numberAttribute(const TiXmlElement *element, const char *name, int fallback)
{
    const char *value = element ? element->Attribute(name) : nullptr;
    return value ? xmlAttributeValue::toInt(value) : fallback;
}

TiXmlElement *xmlElementLookup::appendChild(TiXmlElement *parent, const char *name)
{
    auto *child = new TiXmlElement(name);
    // After LinkEndChild the parent owns and deletes the child, so the pointer returned lives as
    // long as the parent.
    parent->LinkEndChild(child);
    return child;
}
