#pragma once

#include "config/xmlAttributeValue.h"

#include <tinyxml.h>

#include <cstring>

// How the store finds elements. Nodes, layouts, palette colours and DPI
// levels are found by their attribute named index only: matching a key
// against any attribute would let a profile or macro named "2" stand in for
// the one whose index is 2. Events are found by their mark attribute.
// Each helper works on const and non-const elements alike.
class xmlElementLookup
{
public:
    static bool equals(const char *value, const char *text)
    {
        return value && text && std::strcmp(value, text) == 0;
    }

    // First child element whose attribute `name` has exactly `value`.
    template <class E>
    static E *childWithAttribute(E *parent, const char *name, const char *value)
    {
        if (!parent || !value)
            return nullptr;
        for (E *child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (equals(child->Attribute(name), value))
                return child;
        }
        return nullptr;
    }

    // The node (root child) or any list entry addressed by its index text.
    template <class E>
    static E *childByIndex(E *parent, const char *key)
    {
        return childWithAttribute(parent, "index", key);
    }

    // First child element whose attribute `name`, read as a number, is value.
    template <class E>
    static E *childWithNumber(E *parent, const char *name, int value)
    {
        if (!parent)
            return nullptr;
        for (E *child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
            const char *text = child->Attribute(name);
            if (text && xmlAttributeValue::toInt(text) == value)
                return child;
        }
        return nullptr;
    }

    template <class E>
    static E *firstChildNamed(E *parent, const char *name)
    {
        return parent ? parent->FirstChildElement(name) : nullptr;
    }

    // The event addressed by a mark: the first one carrying it, or with
    // second set the next one (the up event of a press). An empty mark
    // addresses nothing, so it can never select every unmarked event.
    template <class E>
    static E *eventWithMark(E *macro, const char *mark, bool second)
    {
        if (!macro || !mark || !*mark)
            return nullptr;
        bool skip = second;
        for (E *child = macro->FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (!equals(child->Attribute("mark"), mark))
                continue;
            if (!skip)
                return child;
            skip = false;
        }
        return nullptr;
    }

    // "light0", "light1", "light2"; null for any other zone.
    static const char *zoneElementName(int zone);

    // light0, light1 or light2 of a config; none for any other zone.
    template <class E>
    static E *zoneElement(E *config, int zone)
    {
        const char *name = zoneElementName(zone);
        return name ? firstChildNamed(config, name) : nullptr;
    }

    // The attribute read as a number; fallback when the element or the
    // attribute is missing.
    static int numberAttribute(const TiXmlElement *element, const char *name, int fallback);

    // A new empty child element at the end of parent.
    static TiXmlElement *appendChild(TiXmlElement *parent, const char *name);
    // "feature1" to "feature4" for n = 0 to 3; null otherwise.
    static const char *featureName(int n);
};
