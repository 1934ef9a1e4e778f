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
#include "config/macroNameInfo.h"
#include "config/profileConfigInfo.h"

#include <QObject>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QRecursiveMutex;
class TiXmlDocument;
class TiXmlElement;

// The store of the macro file, the profile files, the device lists and the
// custom-light defaults. It keeps no state between calls: every call reads
// its file from disk, and every writer saves the whole file before it
// returns (within an xmlSaveBatch, once the batch ends). Paths are local 8-bit text; keys are the decimal index texts of
// profiles, macros and layouts, and only an element's attribute named
// index is compared with them.
//
// One lock serialises all calls, because the macro player reads a profile
// on its own thread while the GUI thread writes it. Writers replace files
// atomically; a failed save is written to the debug stream and leaves the
// old file intact.
class xmlInterface : public QObject
{
    Q_OBJECT
public:
    using NodeList = std::vector<std::pair<std::string, std::string>>;

    explicit xmlInterface(QObject *parent = nullptr);
    ~xmlInterface() override;

    // ---- document frame and nodes (root children) ----
    bool CreateXmlFile(const std::string &path);
    int GetProfileIndex(const std::string &path);
    bool SetProfileIndex(const std::string &path, int value);
    // A copy of the node, or null; callers test it or copy from it.
    std::shared_ptr<TiXmlElement> FindNode(const std::string &path, const char *key);
    std::shared_ptr<TiXmlElement> FindNode(const std::string &path, const char *key, const std::string &name);
    bool DeleteNode(const std::string &path, const char *key);
    bool DeleteNode(const std::string &path, const char *key, const std::string &name);
    // Removes every root child whose index is none of keys, and every child
    // whose index an earlier one already carries (the store finds only the
    // first of them).
    bool KeepNodes(const std::string &path, const std::vector<std::string> &keys);
    bool RenameNode(const std::string &path, const char *key, const std::string &name);
    bool RenameNode(const std::string &path, const char *key, const std::string &oldName,
                    const std::string &newName);
    void GetNodeIndexAndName(const std::string &path, const char *key, macroNameInfo *out);
    // (index, name) of every node, one per distinct index text (the first
    // wins), in ascending numeric order of the index.
    void SelectAllNodes(const std::string &path, NodeList *out);
    NodeList SelectAllNodes(const std::string &path);
    // The index text of every node in file order, repeats included (empty
    // for a node without one): what SelectAllNodes and KeepNodes pass over.
    std::vector<std::string> NodeIndices(const std::string &path);
    bool CopyElement(const std::string &destinationPath, const std::string &sourcePath, const char *key);

    // ---- macro file ----
    bool AddMacroNode(const std::string &path, const char *index, const std::string &name);
    bool AddItems(const std::string &path, const std::list<macroItemInfo> &items, const char *key);
    bool AddItems(const std::string &path, const std::list<macroItemInfo> &items, const char *key,
                  const std::string &name);
    void SelectAll(const std::string &path, const char *key, const std::string &name,
                   std::list<macroItemInfo> *out);
    bool DeleteItem(const std::string &path, const char *key, const char *mark);
    bool DeleteItem(const std::string &path, const char *key, const std::string &name, const char *mark);
    bool UpDateItem(const std::string &path, const char *key, const char *mark, int second,
                    const macroItemInfo &record);
    bool UpDateItem(const std::string &path, const char *key, const std::string &name, const char *mark,
                    int second, const macroItemInfo &record);
    bool InsertToSpecifyPositionItem(const std::string &path, const char *key, const char *mark,
                                     const macroItemInfo &record, int after);
    bool MoveItem(const std::string &path, const char *key, const char *mark, int up, int second);

    // ---- profiles ----
    bool AddConfigNode(const std::string &path, const char *index, const char *name,
                       const char *proFileAppName, const char *proFileAppIco, int deviceType);
    bool SetConfigInfo(const std::string &path, const char *key, const char *name,
                       const char *proFileAppName, const char *proFileAppIco);
    void GetConfigInfo(const std::string &path, const char *key, profileConfigInfo *out);
    bool CopyConfigToFile(const std::string &sourcePath, const std::string &destinationPath, const char *key,
                          bool incrementIndex);
    bool CopyConfigToFile(const std::string &sourcePath, const std::string &destinationPath, const char *key,
                          const char *secondKey, bool incrementIndex);
    bool CopyConfigToFileAsNew(const std::string &destinationPath, const std::string &sourcePath,
                               const char *key);
    bool CopyConfigToFileAsNew(const std::string &destinationPath, const std::string &sourcePath,
                               const char *key, const char *secondKey);
    bool CopyConfigToFileWithIndex(const std::string &destinationPath, int newIndex,
                                   const std::string &sourcePath, const char *key);
    bool CopyConfigToFileWithIndex(const std::string &destinationPath, int newIndex,
                                   const std::string &sourcePath, const char *key, const char *secondKey);

    // ---- key assignments ----
    bool AddKeyItem(const std::string &path, const char *key, const char *keyCode, const char *keyChar,
                    const char *operateType, const char *repeatNum, const char *mode, const char *Value);
    bool DeleteKeyItem(const std::string &path, const char *key, const char *keyCode);
    bool DeleteKeyItem(const std::string &path, const char *key, const char *keyCode, const char *keyChar);
    void GetKeyItem(const std::string &path, const char *key, const char *keyCode, customKeyInfo *out);
    void SelectAllKeyCodes(const std::string &path, const char *key, std::list<std::string> *out);
    std::list<std::string> SelectAllKeyCodes(const std::string &path, const char *key);
    bool KeyItemExists(const std::string &path, const char *key, const char *keyCode);
    int GetKeyItemUseCount(const std::string &path, const char *key, const char *operateType,
                           const char *Value);

    // ---- bound copies of macros ----
    bool AddBindMacro(const std::string &path, const char *key, const std::list<macroItemInfo> &events,
                      const char *index, const char *name);
    bool DeleteBindMacro(const std::string &path, const char *key, const char *keyA, const char *keyB);
    void SelectBindMacroItems(const std::string &path, const char *key, const char *macroKey,
                              const char *unused, std::list<macroItemInfo> *out);

    // ---- lighting zones ----
    bool AddLightItem(const std::string &path, const char *key, const colorInfoData &record);
    bool GetLightItem(const std::string &path, const char *key, int zone, int ledType, colorInfoData *out);
    bool UpdateLightItem(const std::string &path, const char *key, int zone, int ledType,
                         const colorInfoData &record);
    bool LightItemExists(const std::string &path, const char *key, int zone, int ledType);
    int GetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType);
    bool SetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType, int value);
    int GetLightUsingIndex(const std::string &path, const char *key, int zone);
    bool SetLightUsingIndex(const std::string &path, const char *key, int zone, int ledType);
    int GetLightOpenStatus(const std::string &path, const char *key);
    bool SetLightOpenStatus(const std::string &path, const char *key, int value);
    int GetSynchronizeStatus(const std::string &path, const char *key);
    bool SetSynchronizeStatus(const std::string &path, const char *key, int value);
    int GetLinkStatus(const std::string &path, const char *key, int zone);
    bool SetLinkStatus(const std::string &path, const char *key, int zone, int value);

    // ---- palette ----
    bool AddCustomColor(const std::string &path, const char *key, const customColorInfo &record);
    void GetCustomColors(const std::string &path, const char *key, std::list<customColorInfo> *out);
    bool DeleteCustomColor(const std::string &path, const char *key, const char *index);

    // ---- custom per-key light layouts ----
    bool AddCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name,
                      const char *isUsing, int usingFlagIndex);
    bool AddCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                             const customLightItemInfo &record);
    void GetCustomLeds(const std::string &path, const char *key, std::list<customLedInfo> *out);
    void GetCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                             std::list<customLightItemInfo> *out);
    bool RenameCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name);
    bool SetCustomLedUsing(const std::string &path, const char *key, const char *ledIndex,
                           const char *isUsing, int usingFlagIndex);
    int GetCustomLedUsingFlagIndex(const std::string &path, const char *key);
    bool ClearCustomLightItems(const std::string &path, const char *key, const char *ledIndex);
    // A layout's items replaced by these in one save: a crash leaves the old
    // layout or the new one, never half of it.
    bool ReplaceCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                 const std::list<customLightItemInfo> &records);

    // ---- DPI levels ----
    bool SetDpiUsingIndex(const std::string &path, const char *key, int usingIndex);
    bool UpdateDpiUsingIndex(const std::string &path, const char *key, int usingIndex);
    int GetDpiUsingIndex(const std::string &path, const char *key);
    bool AddDpiItem(const std::string &path, const char *key, const dpiConfigInfo &record);
    void GetDpiItems(const std::string &path, const char *key, std::list<dpiConfigInfo> *out);
    bool UpdateDpiItem(const std::string &path, const char *key, int index, const dpiConfigInfo &record);

    // ---- function settings ----
    bool SetFunctionSetting(const std::string &path, const char *key, const char *feature1,
                            const char *feature2, const char *feature3, const char *feature4);
    void GetFunctionSetting(const std::string &path, const char *key, functionSettingInfo *out);
    int GetFunctionFeature(const std::string &path, const char *key, int n);
    bool SetFunctionFeature(const std::string &path, const char *key, int n, int value);

    // ---- read-only resource tables (any root element) ----
    void GetHidList(const std::string &path, std::list<hidListInfo> *out);
    void GetHidSupportList(const std::string &path, std::list<hidSupportInfo> *out);
    void GetDefaultCustomLightItems(const std::string &path, const char *ledIndex,
                                    std::list<customLightItemInfo> *out);
    // The index text of the file's <config> with the highest positive
    // numeric index that no earlier root child also carries (the copies
    // find root children by index text alone), or empty. Read with the
    // store's parser, so that the copy finds the same element: another
    // parser reads characters XML forbids differently.
    static std::string ImportableConfigKey(const std::string &path);

private:
    // The lighting records and the key assignments go through the same
    // file frame.
    friend class xmlLightStore;
    friend class xmlKeyStore;
    // Holds the lock while it edits a file in memory.
    friend class xmlSaveBatch;
    static QRecursiveMutex &lock();

    using Reader = std::function<void(const TiXmlElement *root)>;
    // Answers whether it changed the document; only then is it saved.
    using Writer = std::function<bool(TiXmlElement *root)>;

    // Runs fn on the root of the file under the store lock; nothing when
    // the file does not load or has no root.
    static void read(const std::string &path, const Reader &fn);
    static bool edit(const std::string &path, const Writer &fn);
    // Both within one profile: the config whose index equals key.
    static void readConfig(const std::string &path, const char *key,
                           const std::function<void(const TiXmlElement *config)> &fn);
    static bool editConfig(const std::string &path, const char *key,
                           const std::function<bool(TiXmlElement *config)> &fn);
    // The config's child named childName (first of that name).
    static void readConfigChild(const std::string &path, const char *key, const char *childName,
                                const std::function<void(const TiXmlElement *child)> &fn);
    static bool editConfigChild(const std::string &path, const char *key, const char *childName,
                                const std::function<bool(TiXmlElement *child)> &fn);

    // One record per item of a list element of the config (DPI levels).
    template <class R>
    static bool appendRecord(const std::string &path, const char *key, const char *childName, const R &record);
    template <class R>
    static void readRecords(const std::string &path, const char *key, const char *childName, std::list<R> *out);

    bool copyConfig(const std::string &sourcePath, const std::string &destinationPath, const char *key,
                    const std::function<void(TiXmlElement *copy, const TiXmlElement *destinationRoot)> &renumber);
};
