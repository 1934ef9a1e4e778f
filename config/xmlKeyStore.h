#pragma once

#include "config/customKeyInfo.h"
#include "config/macroItemInfo.h"

#include <list>
#include <string>

// The key assignments of a profile configuration and the copies of macros
// bound to its keys. Each call is one read or one atomic edit of the file
// through the store.
class xmlKeyStore
{
public:
    // ---- key assignments ----
    static bool AddKeyItem(const std::string &path, const char *key, const char *keyCode, const char *keyChar,
                           const char *operateType, const char *repeatNum, const char *mode, const char *Value);
    static bool DeleteKeyItem(const std::string &path, const char *key, const char *keyCode);
    static void GetKeyItem(const std::string &path, const char *key, const char *keyCode, customKeyInfo *out);
    static void SelectAllKeyCodes(const std::string &path, const char *key, std::list<std::string> *out);
    static std::list<std::string> SelectAllKeyCodes(const std::string &path, const char *key);
    static bool KeyItemExists(const std::string &path, const char *key, const char *keyCode);
    static int GetKeyItemUseCount(const std::string &path, const char *key, const char *operateType,
                                  const char *Value);

    // ---- bound copies of macros ----
    static bool AddBindMacro(const std::string &path, const char *key, const std::list<macroItemInfo> &events,
                             const char *index, const char *name);
    static bool DeleteBindMacro(const std::string &path, const char *key, const char *keyA, const char *keyB);
    static void SelectBindMacroItems(const std::string &path, const char *key, const char *macroKey,
                                     std::list<macroItemInfo> *out);
};
