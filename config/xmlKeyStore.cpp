/*
 * Reads and edits the key assignments and the bound macro copies in one profile config. Each
 * method hands xmlInterface a lambda, along with the config key and the child element to work in:
 * macro for key items, bindMacro for macro copies. Items under macro are found by their keyCode
 * attribute, and copies under bindMacro by their index. The edit lambdas return false when nothing
 * matched.
 */
#include "config/xmlKeyStore.h"

#include "config/xmlElementLookup.h"
#include "config/xmlInterface.h"
#include "config/xmlRecordCodec.h"

#include <tinyxml.h>

namespace {

using Lookup = xmlElementLookup;

} // namespace

// ---------------------------------------------------------------- key assignments

bool xmlKeyStore::AddKeyItem(const std::string &path, const char *key, const char *keyCode, const char *keyChar,
                             const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    // Appends a new item without looking for one with the same keyCode, so adding a code twice
    // leaves two items; check KeyItemExists first to avoid that.
    return xmlInterface::editConfigChild(path, key, "macro", [&](TiXmlElement *macro) {
        TiXmlElement *item = Lookup::appendChild(macro, "item");
        xmlRecordCodec::setText(item, "keyCode", keyCode);
        xmlRecordCodec::setText(item, "keyChar", keyChar);
        xmlRecordCodec::setText(item, "operateType", operateType);
        xmlRecordCodec::setText(item, "repeatNum", repeatNum);
        xmlRecordCodec::setText(item, "mode", mode);
        xmlRecordCodec::setText(item, "Value", Value);
        return true;
    });
}

bool xmlKeyStore::DeleteKeyItem(const std::string &path, const char *key, const char *keyCode)
{
    return xmlInterface::editConfigChild(path, key, "macro", [&](TiXmlElement *macro) {
        TiXmlElement *item = Lookup::childWithAttribute(macro, "keyCode", keyCode);
        // RemoveChild deletes the one matched item; a keyCode with no item gives false.
        return item && macro->RemoveChild(item);
    });
}

void xmlKeyStore::GetKeyItem(const std::string &path, const char *key, const char *keyCode, customKeyInfo *out)
{
    xmlInterface::readConfigChild(path, key, "macro", [&](const TiXmlElement *macro) {
        // When no item has this keyCode, the codec is handed a null element.
        xmlRecordCodec::read(Lookup::childWithAttribute(macro, "keyCode", keyCode), out);
    });
}

void xmlKeyStore::SelectAllKeyCodes(const std::string &path, const char *key, std::list<std::string> *out)
{
    // Results are appended to out, and its earlier contents stay. A null out returns before the
    // file is read.
    if (!out)
        return;
    xmlInterface::readConfigChild(path, key, "macro", [&](const TiXmlElement *macro) {
        // Every child element counts, whatever its tag name; one without a keyCode attribute is
        // skipped.
        for (const TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (const char *code = e->Attribute("keyCode"))
                out->push_back(code);
        }
    });
}

std::list<std::string> xmlKeyStore::SelectAllKeyCodes(const std::string &path, const char *key)
{
    std::list<std::string> codes;
    SelectAllKeyCodes(path, key, &codes);
    return codes;
}

bool xmlKeyStore::KeyItemExists(const std::string &path, const char *key, const char *keyCode)
{
    bool exists = false;
    xmlInterface::readConfigChild(path, key, "macro", [&](const TiXmlElement *macro) {
        exists = Lookup::childWithAttribute(macro, "keyCode", keyCode) != nullptr;
    });
    return exists;
}

int xmlKeyStore::GetKeyItemUseCount(const std::string &path, const char *key, const char *operateType,
                                    const char *Value)
{
    // The count stays -1 only when readConfig does not call the lambda. readConfig is used rather
    // than readConfigChild so that a config with no macro child gives 0. An item counts when both
    // its operateType and its Value equal the arguments: items (3,5), (3,5) and (3,7), with
    // operateType 3 and Value 5, give 2.
    int count = -1;
    xmlInterface::readConfig(path, key, [&](const TiXmlElement *config) {
        count = 0;
        const TiXmlElement *macro = Lookup::firstChildNamed(config, "macro");
        for (const TiXmlElement *e = macro ? macro->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
            if (Lookup::equals(e->Attribute("operateType"), operateType) &&
                Lookup::equals(e->Attribute("Value"), Value))
                ++count;
        }
    });
    return count;
}

// ---------------------------------------------------------------- bound macros

bool xmlKeyStore::AddBindMacro(const std::string &path, const char *key, const std::list<macroItemInfo> &events,
                               const char *index, const char *name)
{
    return xmlInterface::editConfigChild(path, key, "bindMacro", [&](TiXmlElement *bindMacro) {
        // A new macro copy is appended whatever its index; its events become item children written
        // by the codec.
        TiXmlElement *macro = Lookup::appendChild(bindMacro, "macro");
        xmlRecordCodec::setText(macro, "index", index);
        xmlRecordCodec::setText(macro, "name", name);
        xmlRecordCodec::writeAll(macro, "item", events);
        return true;
    });
}

bool xmlKeyStore::DeleteBindMacro(const std::string &path, const char *key, const char *keyA, const char *keyB)
{
    return xmlInterface::editConfigChild(path, key, "bindMacro", [&](TiXmlElement *bindMacro) {
        // Returning right after RemoveChild is needed, because RemoveChild deletes macro and the
        // loop must not then step to its next sibling. Only the first macro whose index equals
        // keyA or keyB is removed.
        for (TiXmlElement *macro = bindMacro->FirstChildElement(); macro; macro = macro->NextSiblingElement()) {
            const char *index = macro->Attribute("index");
            if (Lookup::equals(index, keyA) || Lookup::equals(index, keyB))
                return bindMacro->RemoveChild(macro);
        }
        return false;
    });
}

void xmlKeyStore::SelectBindMacroItems(const std::string &path, const char *key, const char *macroKey,
                                      std::list<macroItemInfo> *out)
{
    xmlInterface::readConfigChild(path, key, "bindMacro", [&](const TiXmlElement *bindMacro) {
        // A macroKey with no matching macro hands the codec a null element.
        xmlRecordCodec::readAll(Lookup::childByIndex(bindMacro, macroKey), out);
    });
}
