#include "config/xmlInterface.h"

#include "config/fixedText.h"
#include "config/xmlAttributeValue.h"
#include "config/xmlElementLookup.h"
#include "config/xmlFileCache.h"
#include "config/xmlFileSaver.h"
#include "config/xmlSaveBatch.h"
#include "config/xmlLightStore.h"
#include "config/xmlRecordCodec.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QRecursiveMutex>

#include <tinyxml.h>

#include <algorithm>
#include <map>

namespace {

using Lookup = xmlElementLookup;

// Process-wide, not per object: tests and tools may build more than one
// store, and they must still not interleave on one file.
QRecursiveMutex &storeLock()
{
    static QRecursiveMutex mutex;
    return mutex;
}

QString filePath(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString attributesLine(const TiXmlElement *element)
{
    QString line;
    for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
        line += QString::fromUtf8(a->Name()) + QLatin1Char(':') + QString::fromUtf8(a->Value()) + QLatin1Char(' ');
    return line;
}

void trace(const QString &line)
{
    qDebug().noquote() << line;
}

std::string cut(const char *value, std::size_t width)
{
    std::vector<char> field(width, '\0');
    fixedTextCopy(field.data(), width, value);
    return std::string(field.data());
}

template <class E>
E *previousElement(E *element)
{
    for (auto *node = element->PreviousSibling(); node; node = node->PreviousSibling()) {
        if (auto *e = node->ToElement())
            return e;
    }
    return nullptr;
}

void appendEvents(TiXmlElement *macro, const std::list<macroItemInfo> &events)
{
    for (const macroItemInfo &event : events)
        xmlRecordCodec::write(Lookup::appendChild(macro, "item"), event);
}

} // namespace

xmlInterface::xmlInterface(QObject *parent)
    : QObject(parent)
{
}

xmlInterface::~xmlInterface() = default;

QRecursiveMutex &xmlInterface::lock()
{
    return storeLock();
}

// ---------------------------------------------------------------- frame

void xmlInterface::read(const std::string &path, const Reader &fn)
{
    QMutexLocker locker(&storeLock());
    const auto document = xmlSaveBatch::load(filePath(path));
    if (!document)
        return;
    if (const TiXmlElement *root = document->RootElement())
        fn(root);
}

void xmlInterface::edit(const std::string &path, const Writer &fn)
{
    QMutexLocker locker(&storeLock());
    const QString file = filePath(path);
    const auto cached = xmlSaveBatch::load(file);
    if (!cached || !cached->RootElement())
        return;
    TiXmlDocument document(*cached);
    if (fn(document.RootElement()))
        xmlSaveBatch::save(document, file);
}

void xmlInterface::readConfig(const std::string &path, const char *key,
                              const std::function<void(const TiXmlElement *)> &fn)
{
    read(path, [&](const TiXmlElement *root) {
        if (const TiXmlElement *config = Lookup::childByIndex(root, key))
            fn(config);
    });
}

void xmlInterface::editConfig(const std::string &path, const char *key,
                              const std::function<bool(TiXmlElement *)> &fn)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *config = Lookup::childByIndex(root, key);
        return config && fn(config);
    });
}

void xmlInterface::readConfigChild(const std::string &path, const char *key, const char *childName,
                                   const std::function<void(const TiXmlElement *)> &fn)
{
    readConfig(path, key, [&](const TiXmlElement *config) {
        if (const TiXmlElement *child = Lookup::firstChildNamed(config, childName))
            fn(child);
    });
}

void xmlInterface::editConfigChild(const std::string &path, const char *key, const char *childName,
                                   const std::function<bool(TiXmlElement *)> &fn)
{
    editConfig(path, key, [&](TiXmlElement *config) {
        TiXmlElement *child = Lookup::firstChildNamed(config, childName);
        return child && fn(child);
    });
}

void xmlInterface::CreateXmlFile(const std::string &path)
{
    QMutexLocker locker(&storeLock());
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", "1");
    document.LinkEndChild(root);
    xmlSaveBatch::save(document, filePath(path));
}

int xmlInterface::GetProfileIndex(const std::string &path)
{
    int value = 1;
    read(path, [&](const TiXmlElement *root) { value = Lookup::numberAttribute(root, "profileIndex", 1); });
    return value;
}

void xmlInterface::SetProfileIndex(const std::string &path, int value)
{
    edit(path, [&](TiXmlElement *root) {
        root->SetAttribute("profileIndex", value);
        return true;
    });
}

// ---------------------------------------------------------------- nodes

std::shared_ptr<TiXmlElement> xmlInterface::FindNode(const std::string &path, const char *key)
{
    std::shared_ptr<TiXmlElement> found;
    read(path, [&](const TiXmlElement *root) {
        for (const TiXmlElement *node = root->FirstChildElement(); node; node = node->NextSiblingElement()) {
            trace(attributesLine(node));
            if (Lookup::equals(node->Attribute("index"), key)) {
                found.reset(static_cast<TiXmlElement *>(node->Clone()));
                return;
            }
        }
    });
    return found;
}

std::shared_ptr<TiXmlElement> xmlInterface::FindNode(const std::string &path, const char *key, const std::string &)
{
    return FindNode(path, key);
}

void xmlInterface::DeleteNode(const std::string &path, const char *key)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *node = Lookup::childByIndex(root, key);
        return node && root->RemoveChild(node);
    });
}

void xmlInterface::DeleteNode(const std::string &path, const char *key, const std::string &)
{
    DeleteNode(path, key);
}

void xmlInterface::RenameNode(const std::string &path, const char *key, const std::string &name)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *node = Lookup::childByIndex(root, key);
        if (!node)
            return false;
        xmlRecordCodec::setText(node, "name", name.c_str());
        return true;
    });
}

void xmlInterface::RenameNode(const std::string &path, const char *key, const std::string &,
                              const std::string &newName)
{
    RenameNode(path, key, newName);
}

void xmlInterface::GetNodeIndexAndName(const std::string &path, const char *key, macroNameInfo *out)
{
    if (!out)
        return;
    read(path, [&](const TiXmlElement *root) {
        const TiXmlElement *node = Lookup::childByIndex(root, key);
        if (!node)
            return;
        out->index = xmlAttributeValue::toInt(node->Attribute("index"));
        fixedTextCopy(out->name, node->Attribute("name"));
    });
}

void xmlInterface::SelectAllNodes(const std::string &path, NodeList *out)
{
    if (!out)
        return;
    read(path, [&](const TiXmlElement *root) {
        trace(QString());
        trace(QStringLiteral("---------------- [SelectAllNodes] ----------------"));
        NodeList pairs;
        std::map<std::string, bool> seen;
        for (const TiXmlElement *node = root->FirstChildElement(); node; node = node->NextSiblingElement()) {
            trace(attributesLine(node));
            std::string index = cut(node->Attribute("index"), 64);
            if (seen.count(index))
                continue;
            seen[index] = true;
            pairs.emplace_back(std::move(index), cut(node->Attribute("name"), 64));
        }
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
            return xmlAttributeValue::toInt(a.first.c_str()) < xmlAttributeValue::toInt(b.first.c_str());
        });
        *out = std::move(pairs);
    });
}

xmlInterface::NodeList xmlInterface::SelectAllNodes(const std::string &path)
{
    NodeList pairs;
    SelectAllNodes(path, &pairs);
    return pairs;
}

void xmlInterface::CopyElement(const std::string &destinationPath, const std::string &sourcePath, const char *key)
{
    copyConfig(sourcePath, destinationPath, key, [](TiXmlElement *, const TiXmlElement *) {});
}

// ---------------------------------------------------------------- macro file

void xmlInterface::AddMacroNode(const std::string &path, const char *index, const std::string &name)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::appendChild(root, "macro");
        xmlRecordCodec::setText(macro, "index", index);
        xmlRecordCodec::setText(macro, "name", name.c_str());
        return true;
    });
}

void xmlInterface::AddItems(const std::string &path, const std::list<macroItemInfo> &items, const char *key)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        if (!macro || items.empty())
            return false;
        appendEvents(macro, items);
        return true;
    });
}

void xmlInterface::AddItems(const std::string &path, const std::list<macroItemInfo> &items, const char *key,
                            const std::string &)
{
    AddItems(path, items, key);
}

void xmlInterface::SelectAll(const std::string &path, const char *key, const std::string &name,
                             std::list<macroItemInfo> *out)
{
    if (!out)
        return;
    read(path, [&](const TiXmlElement *root) {
        const TiXmlElement *macro = Lookup::childByIndex(root, key);
        if (!macro)
            return;
        for (const TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
            macroItemInfo record{};
            xmlRecordCodec::read(e, &record);
            trace(attributesLine(e));
            out->push_back(record);
        }
        trace(QStringLiteral("---------------- [SelectAll] ---------------- macroName:")
              + QString::fromUtf8(name.c_str()));
    });
}

void xmlInterface::DeleteItem(const std::string &path, const char *key, const char *mark)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        if (!macro)
            return false;
        bool removed = false;
        TiXmlElement *e = macro->FirstChildElement();
        while (e) {
            TiXmlElement *next = e->NextSiblingElement();
            if (mark && *mark && Lookup::equals(e->Attribute("mark"), mark)) {
                macro->RemoveChild(e);
                trace(QStringLiteral("--------------DeleteItem delCondition;") + QString::fromUtf8(mark));
                removed = true;
            }
            e = next;
        }
        if (!removed)
            trace(QStringLiteral("-------------- *** Not find [DeleteItem Node] *** --------------"));
        return removed;
    });
}

void xmlInterface::DeleteItem(const std::string &path, const char *key, const std::string &, const char *mark)
{
    DeleteItem(path, key, mark);
}

void xmlInterface::UpDateItem(const std::string &path, const char *key, const char *mark, int second,
                              const macroItemInfo &record)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        if (!macro)
            return false;
        TiXmlElement *target = Lookup::eventWithMark(macro, mark, second == 1);
        if (!target) {
            trace(QStringLiteral("-------------- *** Not find [UpDateItem Node] *** --------------"));
            return false;
        }
        xmlRecordCodec::writeEventUpdate(target, record);
        trace(QStringLiteral("--------------UpDateItem UpDateCondition;") + QString::fromUtf8(mark)
              + QStringLiteral(" => ") + fixedTextRead(record.operateExplain));
        return true;
    });
}

void xmlInterface::UpDateItem(const std::string &path, const char *key, const std::string &, const char *mark,
                              int second, const macroItemInfo &record)
{
    UpDateItem(path, key, mark, second, record);
}

void xmlInterface::InsertToSpecifyPositionItem(const std::string &path, const char *key, const char *mark,
                                               const macroItemInfo &record, int after)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        if (!macro)
            return false;
        TiXmlElement *target = Lookup::eventWithMark(macro, mark, false);
        if (!target) {
            trace(QStringLiteral("-------------- *** Not find [InsertToSpecifyPositionItem Node] *** --------------"));
            return false;
        }
        TiXmlElement item("item");
        xmlRecordCodec::write(&item, record);
        if (after == 0)
            macro->InsertBeforeChild(target, item);
        else
            macro->InsertAfterChild(target, item);
        trace(QStringLiteral("--------------InsertToSpecifyPositionItem InsertCondition;") + QString::fromUtf8(mark)
              + QStringLiteral(" (After/Before)"));
        return true;
    });
}

void xmlInterface::MoveItem(const std::string &path, const char *key, const char *mark, int up, int second)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        TiXmlElement *target = Lookup::eventWithMark(macro, mark, second == 1);
        if (!target)
            return false;
        if (up == 1) {
            TiXmlElement *previous = previousElement(target);
            if (!previous)
                return false;
            macro->InsertBeforeChild(previous, *target);
        } else if (up == 0) {
            TiXmlElement *next = target->NextSiblingElement();
            if (!next)
                return false;
            macro->InsertAfterChild(next, *target);
        } else {
            return false;
        }
        macro->RemoveChild(target);
        return true;
    });
}

// ---------------------------------------------------------------- profiles

void xmlInterface::AddConfigNode(const std::string &path, const char *index, const char *name,
                                 const char *proFileAppName, const char *proFileAppIco, int deviceType)
{
    edit(path, [&](TiXmlElement *root) {
        TiXmlElement *config = Lookup::appendChild(root, "config");
        xmlRecordCodec::setText(config, "index", index);
        xmlRecordCodec::setText(config, "name", name);
        xmlRecordCodec::setText(config, "proFileAppName", proFileAppName);
        xmlRecordCodec::setText(config, "proFileAppIco", proFileAppIco);

        TiXmlElement *light0 = Lookup::appendChild(config, "light0");
        light0->SetAttribute("usingIndex", 2);
        light0->SetAttribute("ledOpenOrClose", 0);
        light0->SetAttribute("SynchronizeStatus", 0);
        for (const char *zone : {"light1", "light2"}) {
            TiXmlElement *light = Lookup::appendChild(config, zone);
            light->SetAttribute("usingIndex", 2);
            if (deviceType == 1)
                light->SetAttribute("linkStatus", 0);
        }
        for (const char *child : {"customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi"})
            Lookup::appendChild(config, child);
        TiXmlElement *setting = Lookup::appendChild(Lookup::appendChild(config, "function"), "Setting");
        setting->SetAttribute("feature1", 0);
        setting->SetAttribute("feature2", 0);
        setting->SetAttribute("feature3", 0);
        setting->SetAttribute("feature4", 1);
        Lookup::appendChild(config, "bindMacro");
        return true;
    });
}

void xmlInterface::SetConfigInfo(const std::string &path, const char *key, const char *name,
                                 const char *proFileAppName, const char *proFileAppIco)
{
    editConfig(path, key, [&](TiXmlElement *config) {
        xmlRecordCodec::setText(config, "name", name);
        xmlRecordCodec::setText(config, "proFileAppName", proFileAppName);
        xmlRecordCodec::setText(config, "proFileAppIco", proFileAppIco);
        return true;
    });
}

void xmlInterface::GetConfigInfo(const std::string &path, const char *key, profileConfigInfo *out)
{
    readConfig(path, key, [&](const TiXmlElement *config) { xmlRecordCodec::read(config, out); });
}

bool xmlInterface::copyConfig(const std::string &sourcePath, const std::string &destinationPath, const char *key,
                              const std::function<void(TiXmlElement *, const TiXmlElement *)> &renumber)
{
    QMutexLocker locker(&storeLock());
    const auto source = xmlSaveBatch::load(filePath(sourcePath));
    const TiXmlElement *sourceRoot = source ? source->RootElement() : nullptr;
    const TiXmlElement *config = Lookup::childByIndex(sourceRoot, key);
    if (!config)
        return false;

    const QString destinationFile = filePath(destinationPath);
    const auto cached = xmlSaveBatch::load(destinationFile);
    if (!cached || !cached->RootElement())
        return false;
    TiXmlDocument destination(*cached);
    TiXmlElement *root = destination.RootElement();
    auto *copy = static_cast<TiXmlElement *>(config->Clone());
    renumber(copy, root);
    root->LinkEndChild(copy);
    return xmlSaveBatch::save(destination, destinationFile);
}

namespace {

void setIndex(TiXmlElement *element, long long value)
{
    element->SetAttribute("index", std::to_string(value));
}

} // namespace

bool xmlInterface::CopyConfigToFile(const std::string &sourcePath, const std::string &destinationPath,
                                    const char *key, bool incrementIndex)
{
    return copyConfig(sourcePath, destinationPath, key, [&](TiXmlElement *copy, const TiXmlElement *) {
        if (incrementIndex)
            setIndex(copy, static_cast<long long>(xmlAttributeValue::toInt(key)) + 1);
    });
}

bool xmlInterface::CopyConfigToFile(const std::string &sourcePath, const std::string &destinationPath,
                                    const char *key, const char *, bool incrementIndex)
{
    return CopyConfigToFile(sourcePath, destinationPath, key, incrementIndex);
}

bool xmlInterface::CopyConfigToFileAsNew(const std::string &destinationPath, const std::string &sourcePath,
                                         const char *key)
{
    return copyConfig(sourcePath, destinationPath, key, [](TiXmlElement *copy, const TiXmlElement *root) {
        long long highest = -1;
        for (const TiXmlElement *node = root->FirstChildElement(); node; node = node->NextSiblingElement())
            highest = std::max<long long>(highest, xmlAttributeValue::toInt(node->Attribute("index")));
        setIndex(copy, highest + 1);
    });
}

bool xmlInterface::CopyConfigToFileAsNew(const std::string &destinationPath, const std::string &sourcePath,
                                         const char *key, const char *)
{
    return CopyConfigToFileAsNew(destinationPath, sourcePath, key);
}

void xmlInterface::CopyConfigToFileWithIndex(const std::string &destinationPath, int newIndex,
                                             const std::string &sourcePath, const char *key)
{
    copyConfig(sourcePath, destinationPath, key,
               [&](TiXmlElement *copy, const TiXmlElement *) { setIndex(copy, newIndex); });
}

void xmlInterface::CopyConfigToFileWithIndex(const std::string &destinationPath, int newIndex,
                                             const std::string &sourcePath, const char *key, const char *)
{
    CopyConfigToFileWithIndex(destinationPath, newIndex, sourcePath, key);
}

// ---------------------------------------------------------------- key assignments

void xmlInterface::AddKeyItem(const std::string &path, const char *key, const char *keyCode, const char *keyChar,
                              const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    editConfigChild(path, key, "macro", [&](TiXmlElement *macro) {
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

void xmlInterface::DeleteKeyItem(const std::string &path, const char *key, const char *keyCode)
{
    editConfigChild(path, key, "macro", [&](TiXmlElement *macro) {
        TiXmlElement *item = Lookup::childWithAttribute(macro, "keyCode", keyCode);
        return item && macro->RemoveChild(item);
    });
}

void xmlInterface::DeleteKeyItem(const std::string &path, const char *key, const char *keyCode, const char *)
{
    DeleteKeyItem(path, key, keyCode);
}

void xmlInterface::GetKeyItem(const std::string &path, const char *key, const char *keyCode, customKeyInfo *out)
{
    readConfigChild(path, key, "macro", [&](const TiXmlElement *macro) {
        xmlRecordCodec::read(Lookup::childWithAttribute(macro, "keyCode", keyCode), out);
    });
}

void xmlInterface::SelectAllKeyCodes(const std::string &path, const char *key, std::list<std::string> *out)
{
    if (!out)
        return;
    readConfigChild(path, key, "macro", [&](const TiXmlElement *macro) {
        for (const TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (const char *code = e->Attribute("keyCode"))
                out->push_back(code);
        }
    });
}

std::list<std::string> xmlInterface::SelectAllKeyCodes(const std::string &path, const char *key)
{
    std::list<std::string> codes;
    SelectAllKeyCodes(path, key, &codes);
    return codes;
}

bool xmlInterface::KeyItemExists(const std::string &path, const char *key, const char *keyCode)
{
    bool exists = false;
    readConfigChild(path, key, "macro", [&](const TiXmlElement *macro) {
        exists = Lookup::childWithAttribute(macro, "keyCode", keyCode) != nullptr;
    });
    return exists;
}

int xmlInterface::GetKeyItemUseCount(const std::string &path, const char *key, const char *operateType,
                                     const char *Value)
{
    int count = -1;
    readConfig(path, key, [&](const TiXmlElement *config) {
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

void xmlInterface::AddBindMacro(const std::string &path, const char *key, const std::list<macroItemInfo> &events,
                                const char *index, const char *name)
{
    editConfigChild(path, key, "bindMacro", [&](TiXmlElement *bindMacro) {
        TiXmlElement *macro = Lookup::appendChild(bindMacro, "macro");
        xmlRecordCodec::setText(macro, "index", index);
        xmlRecordCodec::setText(macro, "name", name);
        appendEvents(macro, events);
        return true;
    });
}

void xmlInterface::DeleteBindMacro(const std::string &path, const char *key, const char *keyA, const char *keyB)
{
    editConfigChild(path, key, "bindMacro", [&](TiXmlElement *bindMacro) {
        for (TiXmlElement *macro = bindMacro->FirstChildElement(); macro; macro = macro->NextSiblingElement()) {
            const char *index = macro->Attribute("index");
            if (Lookup::equals(index, keyA) || Lookup::equals(index, keyB))
                return bindMacro->RemoveChild(macro);
        }
        return false;
    });
}

void xmlInterface::SelectBindMacroItems(const std::string &path, const char *key, const char *macroKey,
                                        const char *, std::list<macroItemInfo> *out)
{
    readConfigChild(path, key, "bindMacro", [&](const TiXmlElement *bindMacro) {
        xmlRecordCodec::readAll(Lookup::childByIndex(bindMacro, macroKey), out);
    });
}

// ---------------------------------------------------------------- lighting records

void xmlInterface::AddLightItem(const std::string &path, const char *key, const colorInfoData &record)
{
    xmlLightStore::AddLightItem(path, key, record);
}

bool xmlInterface::GetLightItem(const std::string &path, const char *key, int zone, int ledType, colorInfoData *out)
{
    return xmlLightStore::GetLightItem(path, key, zone, ledType, out);
}

void xmlInterface::UpdateLightItem(const std::string &path, const char *key, int zone, int ledType,
                                   const colorInfoData &record)
{
    xmlLightStore::UpdateLightItem(path, key, zone, ledType, record);
}

bool xmlInterface::LightItemExists(const std::string &path, const char *key, int zone, int ledType)
{
    return xmlLightStore::LightItemExists(path, key, zone, ledType);
}

int xmlInterface::GetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType)
{
    return xmlLightStore::GetLightItemOpenStatus(path, key, zone, ledType);
}

void xmlInterface::SetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType,
                                          int value)
{
    xmlLightStore::SetLightItemOpenStatus(path, key, zone, ledType, value);
}

int xmlInterface::GetLightUsingIndex(const std::string &path, const char *key, int zone)
{
    return xmlLightStore::GetLightUsingIndex(path, key, zone);
}

void xmlInterface::SetLightUsingIndex(const std::string &path, const char *key, int zone, int ledType)
{
    xmlLightStore::SetLightUsingIndex(path, key, zone, ledType);
}

int xmlInterface::GetLightOpenStatus(const std::string &path, const char *key)
{
    return xmlLightStore::GetLightOpenStatus(path, key);
}

void xmlInterface::SetLightOpenStatus(const std::string &path, const char *key, int value)
{
    xmlLightStore::SetLightOpenStatus(path, key, value);
}

int xmlInterface::GetSynchronizeStatus(const std::string &path, const char *key)
{
    return xmlLightStore::GetSynchronizeStatus(path, key);
}

void xmlInterface::SetSynchronizeStatus(const std::string &path, const char *key, int value)
{
    xmlLightStore::SetSynchronizeStatus(path, key, value);
}

int xmlInterface::GetLinkStatus(const std::string &path, const char *key, int zone)
{
    return xmlLightStore::GetLinkStatus(path, key, zone);
}

void xmlInterface::SetLinkStatus(const std::string &path, const char *key, int zone, int value)
{
    xmlLightStore::SetLinkStatus(path, key, zone, value);
}

void xmlInterface::AddCustomColor(const std::string &path, const char *key, const customColorInfo &record)
{
    xmlLightStore::AddCustomColor(path, key, record);
}

void xmlInterface::GetCustomColors(const std::string &path, const char *key, std::list<customColorInfo> *out)
{
    xmlLightStore::GetCustomColors(path, key, out);
}

void xmlInterface::DeleteCustomColor(const std::string &path, const char *key, const char *index)
{
    xmlLightStore::DeleteCustomColor(path, key, index);
}

void xmlInterface::AddCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name,
                                const char *isUsing, int usingFlagIndex)
{
    xmlLightStore::AddCustomLed(path, key, ledIndex, name, isUsing, usingFlagIndex);
}

void xmlInterface::AddCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                       const customLightItemInfo &record)
{
    xmlLightStore::AddCustomLightItems(path, key, ledIndex, record);
}

void xmlInterface::GetCustomLeds(const std::string &path, const char *key, std::list<customLedInfo> *out)
{
    xmlLightStore::GetCustomLeds(path, key, out);
}

void xmlInterface::GetCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                       std::list<customLightItemInfo> *out)
{
    xmlLightStore::GetCustomLightItems(path, key, ledIndex, out);
}

void xmlInterface::RenameCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name)
{
    xmlLightStore::RenameCustomLed(path, key, ledIndex, name);
}

void xmlInterface::SetCustomLedUsing(const std::string &path, const char *key, const char *ledIndex,
                                     const char *isUsing, int usingFlagIndex)
{
    xmlLightStore::SetCustomLedUsing(path, key, ledIndex, isUsing, usingFlagIndex);
}

int xmlInterface::GetCustomLedUsingFlagIndex(const std::string &path, const char *key)
{
    return xmlLightStore::GetCustomLedUsingFlagIndex(path, key);
}

void xmlInterface::ClearCustomLightItems(const std::string &path, const char *key, const char *ledIndex)
{
    xmlLightStore::ClearCustomLightItems(path, key, ledIndex);
}

void xmlInterface::ReplaceCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                           const std::list<customLightItemInfo> &records)
{
    xmlLightStore::ReplaceCustomLightItems(path, key, ledIndex, records);
}
// ---------------------------------------------------------------- DPI levels

template <class R>
void xmlInterface::appendRecord(const std::string &path, const char *key, const char *childName, const R &record)
{
    editConfigChild(path, key, childName, [&](TiXmlElement *list) {
        xmlRecordCodec::write(Lookup::appendChild(list, "item"), record);
        return true;
    });
}

template <class R>
void xmlInterface::readRecords(const std::string &path, const char *key, const char *childName, std::list<R> *out)
{
    readConfigChild(path, key, childName,
                    [&](const TiXmlElement *list) { xmlRecordCodec::readAll(list, out); });
}

void xmlInterface::SetDpiUsingIndex(const std::string &path, const char *key, int usingIndex)
{
    editConfigChild(path, key, "dpi", [&](TiXmlElement *dpi) {
        dpi->SetAttribute("usingIndex", usingIndex);
        return true;
    });
}

void xmlInterface::UpdateDpiUsingIndex(const std::string &path, const char *key, int usingIndex)
{
    SetDpiUsingIndex(path, key, usingIndex);
}

int xmlInterface::GetDpiUsingIndex(const std::string &path, const char *key)
{
    int value = 1;
    readConfigChild(path, key, "dpi",
                    [&](const TiXmlElement *dpi) { value = Lookup::numberAttribute(dpi, "usingIndex", 1); });
    return value;
}

void xmlInterface::AddDpiItem(const std::string &path, const char *key, const dpiConfigInfo &record)
{
    appendRecord(path, key, "dpi", record);
}

void xmlInterface::GetDpiItems(const std::string &path, const char *key, std::list<dpiConfigInfo> *out)
{
    readRecords(path, key, "dpi", out);
}

void xmlInterface::UpdateDpiItem(const std::string &path, const char *key, int index, const dpiConfigInfo &record)
{
    editConfigChild(path, key, "dpi", [&](TiXmlElement *dpi) {
        TiXmlElement *item = Lookup::childWithNumber(dpi, "index", index);
        if (!item)
            return false;
        xmlRecordCodec::write(item, record);
        return true;
    });
}

// ---------------------------------------------------------------- function settings

void xmlInterface::SetFunctionSetting(const std::string &path, const char *key, const char *feature1,
                                      const char *feature2, const char *feature3, const char *feature4)
{
    editConfigChild(path, key, "function", [&](TiXmlElement *function) {
        TiXmlElement *old = function->FirstChildElement();
        TiXmlElement *setting = Lookup::appendChild(function, "Setting");
        xmlRecordCodec::setText(setting, "feature1", feature1);
        xmlRecordCodec::setText(setting, "feature2", feature2);
        xmlRecordCodec::setText(setting, "feature3", feature3);
        xmlRecordCodec::setText(setting, "feature4", feature4);
        if (old)
            function->RemoveChild(old);
        return true;
    });
}

void xmlInterface::GetFunctionSetting(const std::string &path, const char *key, functionSettingInfo *out)
{
    readConfigChild(path, key, "function", [&](const TiXmlElement *function) {
        xmlRecordCodec::read(function->FirstChildElement(), out);
    });
}

namespace {

template <class E>
E *settingWith(E *function, const char *attribute)
{
    for (E *e = function->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->Attribute(attribute))
            return e;
    }
    return nullptr;
}

} // namespace

int xmlInterface::GetFunctionFeature(const std::string &path, const char *key, int n)
{
    const char *name = Lookup::featureName(n);
    int value = 0;
    if (!name)
        return value;
    readConfigChild(path, key, "function", [&](const TiXmlElement *function) {
        value = Lookup::numberAttribute(settingWith(function, name), name, 0);
    });
    return value;
}

void xmlInterface::SetFunctionFeature(const std::string &path, const char *key, int n, int value)
{
    const char *name = Lookup::featureName(n);
    if (!name)
        return;
    editConfigChild(path, key, "function", [&](TiXmlElement *function) {
        TiXmlElement *setting = settingWith(function, name);
        if (!setting)
            return false;
        setting->SetAttribute(name, value);
        return true;
    });
}

// ---------------------------------------------------------------- resource tables

void xmlInterface::GetHidList(const std::string &path, std::list<hidListInfo> *out)
{
    read(path, [&](const TiXmlElement *root) { xmlRecordCodec::readAll(root, out); });
}

void xmlInterface::GetHidSupportList(const std::string &path, std::list<hidSupportInfo> *out)
{
    read(path, [&](const TiXmlElement *root) { xmlRecordCodec::readAll(root, out); });
}

void xmlInterface::GetDefaultCustomLightItems(const std::string &path, const char *ledIndex,
                                              std::list<customLightItemInfo> *out)
{
    read(path, [&](const TiXmlElement *root) { xmlRecordCodec::readAll(Lookup::childByIndex(root, ledIndex), out); });
}
