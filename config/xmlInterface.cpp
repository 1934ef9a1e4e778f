/*
 * Gives the program's XML profile, macro and resource files one set of calls. Each call takes a
 * single process-wide recursive lock, gets the file's document from xmlSaveBatch and hands its
 * root element to a callback. Reads go through read, which only looks at the shared document.
 * Changes go through edit, which loads the document for editing, lets the callback change it in
 * place and saves it only when the callback returns true. readConfig, editConfig and their Child
 * variants narrow the root to one profile and then to one named child; copyConfig clones a profile
 * between files; key and lighting calls are forwarded to xmlKeyStore and xmlLightStore.
 */
#include "config/xmlInterface.h"

#include "config/fixedText.h"
#include "config/xmlAttributeValue.h"
#include "config/xmlElementLookup.h"
#include "config/xmlFileCache.h"
#include "config/xmlFileSaver.h"
#include "config/xmlKeyStore.h"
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
#include <set>

namespace {

using Lookup = xmlElementLookup;

// Process-wide, not per object: tests and tools may build more than one
// store, and they must still not interleave on one file.
QRecursiveMutex &storeLock()
{
    // A function-local static, built once on first use. Because the mutex is recursive, a thread
    // that already holds it can call into the store again without deadlocking itself: through
    // lock(), or from inside a read or edit callback.
    static QRecursiveMutex mutex;
    return mutex;
}

// Under the store lock. Calls come in long runs on one file: the name of
// the last one is kept, not decoded again for each.
QString filePath(const std::string &path)
{
    // Both statics are shared by every caller and are kept consistent only because each caller
    // holds the store lock; outside that lock two threads could mix one path with another's name.
    static std::string lastPath;
    static QString lastFile;
    // The null test makes the first call decode its path whatever that path is, since lastPath
    // starts out matching nothing decoded yet.
    if (lastFile.isNull() || path != lastPath) {
        // The name goes from the local 8-bit file-name encoding to a QString; returning the kept
        // QString is cheap because QString is implicitly shared.
        lastFile = QFile::decodeName(QByteArray::fromStdString(path));
        lastPath = path;
    }
    return lastFile;
}

// Builds "name:value " for each attribute in document order, for trace output only; index="3"
// name="Fire" gives "index:3 name:Fire ". The bytes are decoded as UTF-8.
QString attributesLine(const TiXmlElement *element)
{
    QByteArray line;
    for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
        line.append(a->Name()).append(':').append(a->Value()).append(' ');
    return QString::fromUtf8(line);
}

void trace(const QString &line)
{
    qDebug().noquote() << line;
}

// Passes value through a zero-filled field of width bytes, filled the way fixedTextCopy fills a
// record's char array. The std::string then stops at the first zero byte, so the result never
// holds more than the field kept.
std::string cut(const char *value, std::size_t width)
{
    std::vector<char> field(width, '\0');
    fixedTextCopy(field.data(), width, value);
    return std::string(field.data());
}

// Walks back over non-element siblings such as comments or text to the nearest earlier element.
// The result is null when element is the first element among its siblings.
template <class E>
E *previousElement(E *element)
{
    for (auto *node = element->PreviousSibling(); node; node = node->PreviousSibling()) {
        if (auto *e = node->ToElement())
            return e;
    }
    return nullptr;
}

} // namespace

xmlInterface::xmlInterface(QObject *parent)
    : QObject(parent)
{
}

xmlInterface::~xmlInterface() = default;

// Hands out the same mutex the store calls use, so a caller can hold it across several store calls
// and keep other threads out between them.
QRecursiveMutex &xmlInterface::lock()
{
    return storeLock();
}

// ---------------------------------------------------------------- frame

void xmlInterface::read(const std::string &path, const Reader &fn)
{
    // The lock is held through fn as well, so the callback reads a document that no other store
    // call changes while it runs.
    QMutexLocker locker(&storeLock());
    // A null document means there is no usable file; fn is never called, and the caller's defaults
    // stand.
    const auto document = xmlSaveBatch::load(filePath(path));
    if (!document)
        return;
    // A document without a root element is treated like a missing file.
    if (const TiXmlElement *root = document->RootElement())
        fn(root);
}

bool xmlInterface::edit(const std::string &path, const Writer &fn)
{
    QMutexLocker locker(&storeLock());
    const QString file = filePath(path);
    // The kept document is edited in place: it is saved, or dropped so that
    // the next call reads the file as it stayed.
    const auto document = xmlSaveBatch::loadForEdit(file);
    if (!document || !document->RootElement()) {
        // Nothing is written where no usable file is (only CreateXmlFile
        // makes one), but the change is lost all the same: the user hears
        // of it as of a failed save.
        xmlFileSaver::reportUnsaved(file, QStringLiteral("no usable file to change"));
        return false;
    }
    // A false from fn means there is nothing to save: the file is not written and the call still
    // reports success.
    if (!fn(document->RootElement()))
        return true;
    // The save's result is the call's result, so a failed write reaches the caller as false.
    return xmlSaveBatch::save(document, file);
}

void xmlInterface::readConfig(const std::string &path, const char *key,
                              const std::function<void(const TiXmlElement *)> &fn)
{
    read(path, [&](const TiXmlElement *root) {
        // Profiles are picked by Lookup::childByIndex with key. A key with no match leaves fn
        // uncalled.
        if (const TiXmlElement *config = Lookup::childByIndex(root, key))
            fn(config);
    });
}

bool xmlInterface::editConfig(const std::string &path, const char *key,
                              const std::function<bool(TiXmlElement *)> &fn)
{
    return edit(path, [&](TiXmlElement *root) {
        // A missing profile makes the lambda return false, which edit treats as nothing to save.
        // The call then returns true without writing.
        TiXmlElement *config = Lookup::childByIndex(root, key);
        return config && fn(config);
    });
}

void xmlInterface::readConfigChild(const std::string &path, const char *key, const char *childName,
                                   const std::function<void(const TiXmlElement *)> &fn)
{
    readConfig(path, key, [&](const TiXmlElement *config) {
        // Within the chosen profile, only the first child with childName is used.
        if (const TiXmlElement *child = Lookup::firstChildNamed(config, childName))
            fn(child);
    });
}

bool xmlInterface::editConfigChild(const std::string &path, const char *key, const char *childName,
                                   const std::function<bool(TiXmlElement *)> &fn)
{
    return editConfig(path, key, [&](TiXmlElement *config) {
        // A missing child behaves like a missing profile: no save, and true is returned.
        TiXmlElement *child = Lookup::firstChildNamed(config, childName);
        return child && fn(child);
    });
}

bool xmlInterface::CreateXmlFile(const std::string &path)
{
    QMutexLocker locker(&storeLock());
    // A fresh document is built in memory: a 1.0 UTF-8 declaration and a Parameters root whose
    // profileIndex starts at "1". LinkEndChild hands each new node to the document, which deletes
    // them with itself.
    auto document = std::make_shared<TiXmlDocument>();
    document->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", "1");
    document->LinkEndChild(root);
    return xmlSaveBatch::save(document, filePath(path));
}

int xmlInterface::GetProfileIndex(const std::string &path)
{
    // 1 is returned when the file is unusable or the attribute is absent.
    int value = 1;
    read(path, [&](const TiXmlElement *root) { value = Lookup::numberAttribute(root, "profileIndex", 1); });
    return value;
}

bool xmlInterface::SetProfileIndex(const std::string &path, int value)
{
    return edit(path, [&](TiXmlElement *root) {
        // fn always returns true, so the document is handed to the save even when it already held
        // this value.
        root->SetAttribute("profileIndex", value);
        return true;
    });
}

// ---------------------------------------------------------------- nodes

std::shared_ptr<TiXmlElement> xmlInterface::FindNode(const std::string &path, const char *key)
{
    // The result is a clone. The shared document must not be changed, and the clone stays valid
    // after the lock is released; it is null when no element child has index equal to key.
    std::shared_ptr<TiXmlElement> found;
    read(path, [&](const TiXmlElement *root) {
        for (const TiXmlElement *node = root->FirstChildElement(); node; node = node->NextSiblingElement()) {
            // Every element checked is traced, up to and including the match.
            trace(attributesLine(node));
            if (Lookup::equals(node->Attribute("index"), key)) {
                // Clone returns a TiXmlNode pointer; the cast holds because node is an element.
                found.reset(static_cast<TiXmlElement *>(node->Clone()));
                return;
            }
        }
    });
    return found;
}

std::shared_ptr<TiXmlElement> xmlInterface::FindNode(const std::string &path, const char *key, const std::string &)
{
    // The extra string is ignored.
    return FindNode(path, key);
}

bool xmlInterface::DeleteNode(const std::string &path, const char *key)
{
    return edit(path, [&](TiXmlElement *root) {
        // TinyXML's RemoveChild deletes the node. A missing index yields false, so nothing is
        // saved.
        TiXmlElement *node = Lookup::childByIndex(root, key);
        return node && root->RemoveChild(node);
    });
}

bool xmlInterface::DeleteNode(const std::string &path, const char *key, const std::string &)
{
    return DeleteNode(path, key);
}

bool xmlInterface::KeepNodes(const std::string &path, const std::vector<std::string> &keys)
{
    return edit(path, [&](TiXmlElement *root) {
        std::set<std::string> seen;
        bool changed = false;
        // Keeps only the first element child for each index listed in keys. Elements with no
        // index, an index not listed, or a repeated index are removed. With keys {"1","2"} and
        // children indexed 1, 3, 1, 2, the first 1 and the 2 stay; the 3 and the second 1 go.
        for (TiXmlElement *node = root->FirstChildElement(), *next = nullptr; node; node = next) {
            // next is read before the node can be removed, because RemoveChild deletes it.
            next = node->NextSiblingElement();
            const char *index = node->Attribute("index");
            // seen.insert runs only for listed indices, so a listed index is marked the first time
            // it is kept.
            if (!index || std::find(keys.begin(), keys.end(), index) == keys.end() || !seen.insert(index).second)
                changed = root->RemoveChild(node) || changed;
        }
        // The file is saved only when at least one element was removed.
        return changed;
    });
}

bool xmlInterface::RenameNode(const std::string &path, const char *key, const std::string &name)
{
    return edit(path, [&](TiXmlElement *root) {
        TiXmlElement *node = Lookup::childByIndex(root, key);
        if (!node)
            return false;
        // The new name is written through xmlRecordCodec::setText. A missing index yields false,
        // and nothing is saved.
        xmlRecordCodec::setText(node, "name", name.c_str());
        return true;
    });
}

bool xmlInterface::RenameNode(const std::string &path, const char *key, const std::string &,
                              const std::string &newName)
{
    // The old-name argument is ignored; the element is found by key alone.
    return RenameNode(path, key, newName);
}

void xmlInterface::GetNodeIndexAndName(const std::string &path, const char *key, macroNameInfo *out)
{
    // A null out makes the call do nothing. When the file or element is missing, out keeps what it
    // held.
    if (!out)
        return;
    read(path, [&](const TiXmlElement *root) {
        const TiXmlElement *node = Lookup::childByIndex(root, key);
        if (!node)
            return;
        // The index is read back from the element's own attribute as a number, not copied from
        // key.
        out->index = xmlAttributeValue::toInt(node->Attribute("index"));
        fixedTextCopy(out->name, node->Attribute("name"));
    });
}

void xmlInterface::SelectAllNodes(const std::string &path, NodeList *out)
{
    if (!out)
        return;
    // out is replaced only when the file has a root; otherwise it keeps what it held.
    read(path, [&](const TiXmlElement *root) {
        trace(QString());
        trace(QStringLiteral("---------------- [SelectAllNodes] ----------------"));
        NodeList pairs;
        std::map<std::string, bool> seen;
        for (const TiXmlElement *node = root->FirstChildElement(); node; node = node->NextSiblingElement()) {
            trace(attributesLine(node));
            // Index and name are cut to 64 bytes, and duplicates are judged on the cut index, so
            // two indices that match in their first 64 bytes count as one.
            std::string index = cut(node->Attribute("index"), 64);
            // The first element with each index wins; later ones are skipped.
            if (seen.count(index))
                continue;
            seen[index] = true;
            pairs.emplace_back(std::move(index), cut(node->Attribute("name"), 64));
        }
        // Sorted by numeric value, not as text: indices "10" and "2" come out 2 then 10. The
        // stable sort keeps document order among indices with equal values.
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
            return xmlAttributeValue::toInt(a.first.c_str()) < xmlAttributeValue::toInt(b.first.c_str());
        });
        *out = std::move(pairs);
    });
}

xmlInterface::NodeList xmlInterface::SelectAllNodes(const std::string &path)
{
    // Empty when the file has no usable root.
    NodeList pairs;
    SelectAllNodes(path, &pairs);
    return pairs;
}

std::vector<std::string> xmlInterface::NodeIndices(const std::string &path)
{
    std::vector<std::string> indices;
    read(path, [&](const TiXmlElement *root) {
        // Every element child in document order, with no removal of duplicates, unlike
        // SelectAllNodes. Each index is cut to 64 bytes.
        for (const TiXmlElement *node = root->FirstChildElement(); node; node = node->NextSiblingElement())
            indices.push_back(cut(node->Attribute("index"), 64));
    });
    return indices;
}

bool xmlInterface::CopyElement(const std::string &destinationPath, const std::string &sourcePath, const char *key)
{
    // Destination comes first here but second in copyConfig. The copy keeps its source index,
    // since the renumber step does nothing.
    return copyConfig(sourcePath, destinationPath, key, [](TiXmlElement *, const TiXmlElement *) {});
}

// ---------------------------------------------------------------- macro file

bool xmlInterface::AddMacroNode(const std::string &path, const char *index, const std::string &name)
{
    return edit(path, [&](TiXmlElement *root) {
        // A new macro is appended without checking for an existing one with the same index; a
        // second one is simply added.
        TiXmlElement *macro = Lookup::appendChild(root, "macro");
        xmlRecordCodec::setText(macro, "index", index);
        xmlRecordCodec::setText(macro, "name", name.c_str());
        return true;
    });
}

bool xmlInterface::AddItems(const std::string &path, const std::list<macroItemInfo> &items, const char *key)
{
    return edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        // An empty items list, or no macro with key, leaves the file unwritten; the call still
        // returns true.
        if (!macro || items.empty())
            return false;
        // xmlRecordCodec::writeAll writes each record under macro, using the element name item.
        xmlRecordCodec::writeAll(macro, "item", items);
        return true;
    });
}

bool xmlInterface::AddItems(const std::string &path, const std::list<macroItemInfo> &items, const char *key,
                            const std::string &)
{
    return AddItems(path, items, key);
}

void xmlInterface::SelectAll(const std::string &path, const char *key, const std::string &name,
                             std::list<macroItemInfo> *out)
{
    if (!out)
        return;
    // Records are appended to out; what out already held stays in front of them.
    read(path, [&](const TiXmlElement *root) {
        const TiXmlElement *macro = Lookup::childByIndex(root, key);
        if (!macro)
            return;
        for (const TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
            // Each record starts zero-initialised, so fields that xmlRecordCodec::read leaves
            // alone stay zero.
            macroItemInfo record{};
            xmlRecordCodec::read(e, &record);
            trace(attributesLine(e));
            out->push_back(record);
        }
        // name appears only in this trace; the macro is found by key.
        trace(QStringLiteral("---------------- [SelectAll] ---------------- macroName:")
              + QString::fromUtf8(name.c_str()));
    });
}

bool xmlInterface::DeleteItem(const std::string &path, const char *key, const char *mark)
{
    return edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        if (!macro)
            return false;
        bool removed = false;
        TiXmlElement *e = macro->FirstChildElement();
        while (e) {
            // next is taken before the removal deletes e.
            TiXmlElement *next = e->NextSiblingElement();
            // Every child whose mark matches is removed, not only the first. A null or empty mark
            // removes nothing, so nothing is saved.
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

bool xmlInterface::DeleteItem(const std::string &path, const char *key, const std::string &, const char *mark)
{
    return DeleteItem(path, key, mark);
}

bool xmlInterface::UpDateItem(const std::string &path, const char *key, const char *mark, int second,
                              const macroItemInfo &record)
{
    return edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        if (!macro)
            return false;
        // second is reduced to a flag; only the value 1 passes true to Lookup::eventWithMark.
        TiXmlElement *target = Lookup::eventWithMark(macro, mark, second == 1);
        if (!target) {
            trace(QStringLiteral("-------------- *** Not find [UpDateItem Node] *** --------------"));
            return false;
        }
        // xmlRecordCodec::writeEventUpdate changes the found element in place.
        xmlRecordCodec::writeEventUpdate(target, record);
        trace(QStringLiteral("--------------UpDateItem UpDateCondition;") + QString::fromUtf8(mark)
              + QStringLiteral(" => ") + fixedTextRead(record.operateExplain));
        return true;
    });
}

bool xmlInterface::UpDateItem(const std::string &path, const char *key, const std::string &, const char *mark,
                              int second, const macroItemInfo &record)
{
    return UpDateItem(path, key, mark, second, record);
}

bool xmlInterface::InsertToSpecifyPositionItem(const std::string &path, const char *key, const char *mark,
                                               const macroItemInfo &record, int after)
{
    return edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        if (!macro)
            return false;
        TiXmlElement *target = Lookup::eventWithMark(macro, mark, false);
        if (!target) {
            trace(QStringLiteral("-------------- *** Not find [InsertToSpecifyPositionItem Node] *** --------------"));
            return false;
        }
        // The item is built on the stack. TinyXML's Insert...Child calls that take a reference
        // insert a copy, so the local is discarded at the end of the lambda.
        TiXmlElement item("item");
        xmlRecordCodec::write(&item, record);
        // Only 0 inserts before the target; any other value inserts after it.
        if (after == 0)
            macro->InsertBeforeChild(target, item);
        else
            macro->InsertAfterChild(target, item);
        trace(QStringLiteral("--------------InsertToSpecifyPositionItem InsertCondition;") + QString::fromUtf8(mark)
              + QStringLiteral(" (After/Before)"));
        return true;
    });
}

bool xmlInterface::MoveItem(const std::string &path, const char *key, const char *mark, int up, int second)
{
    return edit(path, [&](TiXmlElement *root) {
        TiXmlElement *macro = Lookup::childByIndex(root, key);
        TiXmlElement *target = Lookup::eventWithMark(macro, mark, second == 1);
        if (!target)
            return false;
        // up 1 moves the target one element up and up 0 one element down; any other value changes
        // nothing. The neighbour found is the nearest element, so comments and text between them
        // are passed over.
        if (up == 1) {
            TiXmlElement *previous = previousElement(target);
            if (!previous)
                return false;
            // A copy of the target is inserted before the removal, because RemoveChild deletes the
            // original. With items A, B, C, moving B up gives B', A, B, C and then B', A, C.
            macro->InsertBeforeChild(previous, *target);
        } else if (up == 0) {
            TiXmlElement *next = target->NextSiblingElement();
            if (!next)
                return false;
            // Moving B down in A, B, C gives A, B, C, B' and then A, C, B'.
            macro->InsertAfterChild(next, *target);
        } else {
            return false;
        }
        // The original is removed, and deleted, only after its copy is in place.
        macro->RemoveChild(target);
        return true;
    });
}

// ---------------------------------------------------------------- profiles

bool xmlInterface::AddConfigNode(const std::string &path, const char *index, const char *name,
                                 const char *proFileAppName, const char *proFileAppIco, int deviceType)
{
    // Builds an empty profile skeleton: index, name and app fields, three light zones, the empty
    // lists, a function block holding one Setting, and bindMacro. The index is not checked for
    // duplicates.
    return edit(path, [&](TiXmlElement *root) {
        TiXmlElement *config = Lookup::appendChild(root, "config");
        xmlRecordCodec::setText(config, "index", index);
        xmlRecordCodec::setText(config, "name", name);
        xmlRecordCodec::setText(config, "proFileAppName", proFileAppName);
        xmlRecordCodec::setText(config, "proFileAppIco", proFileAppIco);

        // light0 alone carries ledOpenOrClose and SynchronizeStatus.
        TiXmlElement *light0 = Lookup::appendChild(config, "light0");
        light0->SetAttribute("usingIndex", 2);
        light0->SetAttribute("ledOpenOrClose", 0);
        light0->SetAttribute("SynchronizeStatus", 0);
        for (const char *zone : {"light1", "light2"}) {
            TiXmlElement *light = Lookup::appendChild(config, zone);
            light->SetAttribute("usingIndex", 2);
            // Only deviceType 1 gives light1 and light2 a linkStatus, starting at 0.
            if (deviceType == 1)
                light->SetAttribute("linkStatus", 0);
        }
        for (const char *child : {"customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi"})
            Lookup::appendChild(config, child);
        TiXmlElement *setting = Lookup::appendChild(Lookup::appendChild(config, "function"), "Setting");
        // The first three features start off (0) and feature4 starts on (1).
        setting->SetAttribute("feature1", 0);
        setting->SetAttribute("feature2", 0);
        setting->SetAttribute("feature3", 0);
        setting->SetAttribute("feature4", 1);
        Lookup::appendChild(config, "bindMacro");
        return true;
    });
}

bool xmlInterface::SetConfigInfo(const std::string &path, const char *key, const char *name,
                                 const char *proFileAppName, const char *proFileAppIco)
{
    // A key with no profile leaves the file unwritten and returns true.
    return editConfig(path, key, [&](TiXmlElement *config) {
        xmlRecordCodec::setText(config, "name", name);
        xmlRecordCodec::setText(config, "proFileAppName", proFileAppName);
        xmlRecordCodec::setText(config, "proFileAppIco", proFileAppIco);
        return true;
    });
}

void xmlInterface::GetConfigInfo(const std::string &path, const char *key, profileConfigInfo *out)
{
    // out keeps its contents when the file or the profile is missing.
    readConfig(path, key, [&](const TiXmlElement *config) { xmlRecordCodec::read(config, out); });
}

bool xmlInterface::copyConfig(const std::string &sourcePath, const std::string &destinationPath, const char *key,
                              const std::function<void(TiXmlElement *, const TiXmlElement *)> &renumber)
{
    // The lock is held from reading the source until the destination is saved, so neither file
    // changes between the two.
    QMutexLocker locker(&storeLock());
    // The source is only read, so it comes as the shared const document.
    const auto source = xmlSaveBatch::load(filePath(sourcePath));
    const TiXmlElement *sourceRoot = source ? source->RootElement() : nullptr;
    const TiXmlElement *config = Lookup::childByIndex(sourceRoot, key);
    // A missing source file or profile returns false without reporting anything, since the
    // destination has not been touched.
    if (!config)
        return false;

    const QString destinationFile = filePath(destinationPath);
    const auto destination = xmlSaveBatch::loadForEdit(destinationFile);
    TiXmlElement *root = destination ? destination->RootElement() : nullptr;
    if (!root) {
        // An unusable destination is reported as a lost change, as edit does.
        xmlFileSaver::reportUnsaved(destinationFile, QStringLiteral("no usable file to change"));
        return false;
    }
    // Copied before the destination changes: it may be the source itself.
    auto *copy = static_cast<TiXmlElement *>(config->Clone());
    // renumber sees the copy and the destination root before the copy is linked, so a scan of the
    // root does not count the copy itself.
    renumber(copy, root);
    // LinkEndChild gives the clone to the destination document, which deletes it with itself.
    root->LinkEndChild(copy);
    return xmlSaveBatch::save(destination, destinationFile);
}

namespace {

void setIndex(TiXmlElement *element, long long value)
{
    // The index is written as decimal text. long long leaves room for the +1 steps below when the
    // old value is the int maximum.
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
    // The extra name is ignored.
    return CopyConfigToFile(sourcePath, destinationPath, key, incrementIndex);
}

std::string xmlInterface::ImportableConfigKey(const std::string &path)
{
    // Finds the config child with the highest positive numeric index and returns that index as
    // written in the file. The result is an empty string when no child qualifies; with indices
    // "2", "10" and "x" it is "10".
    std::set<std::string> seenKeys;
    std::string best;
    long long highest = 0;
    read(path, [&](const TiXmlElement *root) {
        for (const TiXmlElement *child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
            const char *key = child->Attribute("index");
            // Each index is judged only at its first occurrence. An earlier element of another
            // name with index "5" therefore hides a later config with index "5".
            if (!key || !seenKeys.insert(key).second)
                continue;
            bool numeric = false;
            const long long index = QString::fromUtf8(key).toLongLong(&numeric);
            // highest starts at 0, so an index of 0 or below is never chosen.
            if (numeric && index > highest && std::strcmp(child->Value(), "config") == 0) {
                highest = index;
                best = key;
            }
        }
    });
    return best;
}

bool xmlInterface::CopyConfigToFileAsNew(const std::string &destinationPath, const std::string &sourcePath,
                                         const char *key)
{
    // The copy gets one more than the highest index among all element children of the destination,
    // configs or not. The scan starts at -1, so an empty destination gives 0, and indices 0 and 3
    // give 4.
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

bool xmlInterface::CopyConfigToFileWithIndex(const std::string &destinationPath, int newIndex,
                                             const std::string &sourcePath, const char *key)
{
    // newIndex is used as given; it is not checked against indices already in the destination.
    return copyConfig(sourcePath, destinationPath, key,
                      [&](TiXmlElement *copy, const TiXmlElement *) { setIndex(copy, newIndex); });
}

bool xmlInterface::CopyConfigToFileWithIndex(const std::string &destinationPath, int newIndex,
                                             const std::string &sourcePath, const char *key, const char *)
{
    return CopyConfigToFileWithIndex(destinationPath, newIndex, sourcePath, key);
}

// ---------------------------------------------------------------- key assignments

bool xmlInterface::AddKeyItem(const std::string &path, const char *key, const char *keyCode, const char *keyChar,
                              const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    // Key assignments and bound macros are kept by xmlKeyStore; these calls forward their
    // arguments unchanged.
    return xmlKeyStore::AddKeyItem(path, key, keyCode, keyChar, operateType, repeatNum, mode, Value);
}

bool xmlInterface::DeleteKeyItem(const std::string &path, const char *key, const char *keyCode)
{
    return xmlKeyStore::DeleteKeyItem(path, key, keyCode);
}

// The extra name is ignored.
bool xmlInterface::DeleteKeyItem(const std::string &path, const char *key, const char *keyCode, const char *)
{
    return xmlKeyStore::DeleteKeyItem(path, key, keyCode);
}

void xmlInterface::GetKeyItem(const std::string &path, const char *key, const char *keyCode, customKeyInfo *out)
{
    xmlKeyStore::GetKeyItem(path, key, keyCode, out);
}

void xmlInterface::SelectAllKeyCodes(const std::string &path, const char *key, std::list<std::string> *out)
{
    xmlKeyStore::SelectAllKeyCodes(path, key, out);
}

std::list<std::string> xmlInterface::SelectAllKeyCodes(const std::string &path, const char *key)
{
    return xmlKeyStore::SelectAllKeyCodes(path, key);
}

bool xmlInterface::KeyItemExists(const std::string &path, const char *key, const char *keyCode)
{
    return xmlKeyStore::KeyItemExists(path, key, keyCode);
}

int xmlInterface::GetKeyItemUseCount(const std::string &path, const char *key, const char *operateType,
                                     const char *Value)
{
    return xmlKeyStore::GetKeyItemUseCount(path, key, operateType, Value);
}

// ---------------------------------------------------------------- bound macros

bool xmlInterface::AddBindMacro(const std::string &path, const char *key, const std::list<macroItemInfo> &events,
                                const char *index, const char *name)
{
    return xmlKeyStore::AddBindMacro(path, key, events, index, name);
}

bool xmlInterface::DeleteBindMacro(const std::string &path, const char *key, const char *keyA, const char *keyB)
{
    return xmlKeyStore::DeleteBindMacro(path, key, keyA, keyB);
}

void xmlInterface::SelectBindMacroItems(const std::string &path, const char *key, const char *macroKey,
                                        const char *, std::list<macroItemInfo> *out)
{
    // The unnamed string argument is ignored.
    xmlKeyStore::SelectBindMacroItems(path, key, macroKey, out);
}

// ---------------------------------------------------------------- lighting records

bool xmlInterface::AddLightItem(const std::string &path, const char *key, const colorInfoData &record)
{
    // Lighting records and custom LEDs are kept by xmlLightStore; these calls forward their
    // arguments unchanged.
    return xmlLightStore::AddLightItem(path, key, record);
}

bool xmlInterface::GetLightItem(const std::string &path, const char *key, int zone, int ledType, colorInfoData *out)
{
    return xmlLightStore::GetLightItem(path, key, zone, ledType, out);
}

bool xmlInterface::UpdateLightItem(const std::string &path, const char *key, int zone, int ledType,
                                   const colorInfoData &record)
{
    return xmlLightStore::UpdateLightItem(path, key, zone, ledType, record);
}

bool xmlInterface::LightItemExists(const std::string &path, const char *key, int zone, int ledType)
{
    return xmlLightStore::LightItemExists(path, key, zone, ledType);
}

int xmlInterface::GetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType)
{
    return xmlLightStore::GetLightItemOpenStatus(path, key, zone, ledType);
}

bool xmlInterface::SetLightItemOpenStatus(const std::string &path, const char *key, int zone, int ledType,
                                          int value)
{
    return xmlLightStore::SetLightItemOpenStatus(path, key, zone, ledType, value);
}

int xmlInterface::GetLightUsingIndex(const std::string &path, const char *key, int zone)
{
    return xmlLightStore::GetLightUsingIndex(path, key, zone);
}

bool xmlInterface::SetLightUsingIndex(const std::string &path, const char *key, int zone, int ledType)
{
    return xmlLightStore::SetLightUsingIndex(path, key, zone, ledType);
}

int xmlInterface::GetLightOpenStatus(const std::string &path, const char *key)
{
    return xmlLightStore::GetLightOpenStatus(path, key);
}

bool xmlInterface::SetLightOpenStatus(const std::string &path, const char *key, int value)
{
    return xmlLightStore::SetLightOpenStatus(path, key, value);
}

int xmlInterface::GetSynchronizeStatus(const std::string &path, const char *key)
{
    return xmlLightStore::GetSynchronizeStatus(path, key);
}

bool xmlInterface::SetSynchronizeStatus(const std::string &path, const char *key, int value)
{
    return xmlLightStore::SetSynchronizeStatus(path, key, value);
}

int xmlInterface::GetLinkStatus(const std::string &path, const char *key, int zone)
{
    return xmlLightStore::GetLinkStatus(path, key, zone);
}

bool xmlInterface::SetLinkStatus(const std::string &path, const char *key, int zone, int value)
{
    return xmlLightStore::SetLinkStatus(path, key, zone, value);
}

bool xmlInterface::AddCustomColor(const std::string &path, const char *key, const customColorInfo &record)
{
    return xmlLightStore::AddCustomColor(path, key, record);
}

void xmlInterface::GetCustomColors(const std::string &path, const char *key, std::list<customColorInfo> *out)
{
    xmlLightStore::GetCustomColors(path, key, out);
}

bool xmlInterface::DeleteCustomColor(const std::string &path, const char *key, const char *index)
{
    return xmlLightStore::DeleteCustomColor(path, key, index);
}

bool xmlInterface::AddCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name,
                                const char *isUsing, int usingFlagIndex)
{
    return xmlLightStore::AddCustomLed(path, key, ledIndex, name, isUsing, usingFlagIndex);
}

bool xmlInterface::AddCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                       const customLightItemInfo &record)
{
    return xmlLightStore::AddCustomLightItems(path, key, ledIndex, record);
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

bool xmlInterface::RenameCustomLed(const std::string &path, const char *key, const char *ledIndex, const char *name)
{
    return xmlLightStore::RenameCustomLed(path, key, ledIndex, name);
}

bool xmlInterface::SetCustomLedUsing(const std::string &path, const char *key, const char *ledIndex,
                                     const char *isUsing, int usingFlagIndex)
{
    return xmlLightStore::SetCustomLedUsing(path, key, ledIndex, isUsing, usingFlagIndex);
}

int xmlInterface::GetCustomLedUsingFlagIndex(const std::string &path, const char *key)
{
    return xmlLightStore::GetCustomLedUsingFlagIndex(path, key);
}

bool xmlInterface::ClearCustomLightItems(const std::string &path, const char *key, const char *ledIndex)
{
    return xmlLightStore::ClearCustomLightItems(path, key, ledIndex);
}

bool xmlInterface::ReplaceCustomLightItems(const std::string &path, const char *key, const char *ledIndex,
                                           const std::list<customLightItemInfo> &records)
{
    return xmlLightStore::ReplaceCustomLightItems(path, key, ledIndex, records);
}
// ---------------------------------------------------------------- DPI levels

template <class R>
bool xmlInterface::appendRecord(const std::string &path, const char *key, const char *childName, const R &record)
{
    // Appends an item element to the childName list of profile key and writes record into it. A
    // missing profile or list means no save and a return of true.
    return editConfigChild(path, key, childName, [&](TiXmlElement *list) {
        xmlRecordCodec::write(Lookup::appendChild(list, "item"), record);
        return true;
    });
}

template <class R>
void xmlInterface::readRecords(const std::string &path, const char *key, const char *childName, std::list<R> *out)
{
    // Decodes the records under the childName list of profile key into out through
    // xmlRecordCodec::readAll; nothing is decoded when the profile or list is missing.
    readConfigChild(path, key, childName,
                    [&](const TiXmlElement *list) { xmlRecordCodec::readAll(list, out); });
}

bool xmlInterface::SetDpiUsingIndex(const std::string &path, const char *key, int usingIndex)
{
    return editConfigChild(path, key, "dpi", [&](TiXmlElement *dpi) {
        dpi->SetAttribute("usingIndex", usingIndex);
        return true;
    });
}

bool xmlInterface::UpdateDpiUsingIndex(const std::string &path, const char *key, int usingIndex)
{
    // The same call as SetDpiUsingIndex.
    return SetDpiUsingIndex(path, key, usingIndex);
}

int xmlInterface::GetDpiUsingIndex(const std::string &path, const char *key)
{
    // 1 is returned when the file, the profile, the dpi list or the attribute is missing.
    int value = 1;
    readConfigChild(path, key, "dpi",
                    [&](const TiXmlElement *dpi) { value = Lookup::numberAttribute(dpi, "usingIndex", 1); });
    return value;
}

bool xmlInterface::AddDpiItem(const std::string &path, const char *key, const dpiConfigInfo &record)
{
    return appendRecord(path, key, "dpi", record);
}

void xmlInterface::GetDpiItems(const std::string &path, const char *key, std::list<dpiConfigInfo> *out)
{
    readRecords(path, key, "dpi", out);
}

bool xmlInterface::UpdateDpiItem(const std::string &path, const char *key, int index, const dpiConfigInfo &record)
{
    return editConfigChild(path, key, "dpi", [&](TiXmlElement *dpi) {
        // The item is found by its numeric index attribute. No match means no save, and the call
        // returns true.
        TiXmlElement *item = Lookup::childWithNumber(dpi, "index", index);
        if (!item)
            return false;
        xmlRecordCodec::write(item, record);
        return true;
    });
}

// ---------------------------------------------------------------- function settings

bool xmlInterface::SetFunctionSetting(const std::string &path, const char *key, const char *feature1,
                                      const char *feature2, const char *feature3, const char *feature4)
{
    return editConfigChild(path, key, "function", [&](TiXmlElement *function) {
        // The old first child is taken before the new Setting is appended. On an empty function
        // block, taking it after would find the new Setting and remove it.
        TiXmlElement *old = function->FirstChildElement();
        TiXmlElement *setting = Lookup::appendChild(function, "Setting");
        xmlRecordCodec::setText(setting, "feature1", feature1);
        xmlRecordCodec::setText(setting, "feature2", feature2);
        xmlRecordCodec::setText(setting, "feature3", feature3);
        xmlRecordCodec::setText(setting, "feature4", feature4);
        // Only the first child element is replaced; any later children stay, ahead of the new
        // Setting.
        if (old)
            function->RemoveChild(old);
        return true;
    });
}

void xmlInterface::GetFunctionSetting(const std::string &path, const char *key, functionSettingInfo *out)
{
    readConfigChild(path, key, "function", [&](const TiXmlElement *function) {
        // Reads the same first child that SetFunctionSetting replaces.
        xmlRecordCodec::read(function->FirstChildElement(), out);
    });
}

namespace {

// Returns the first child that has the attribute at all, whatever its value or element name.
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
    // A number that featureName does not map returns 0 without reading the file.
    if (!name)
        return value;
    readConfigChild(path, key, "function", [&](const TiXmlElement *function) {
        // 0 is used when no child carries the feature.
        value = Lookup::numberAttribute(settingWith(function, name), name, 0);
    });
    return value;
}

bool xmlInterface::SetFunctionFeature(const std::string &path, const char *key, int n, int value)
{
    const char *name = Lookup::featureName(n);
    // An unknown feature number returns false here, unlike the not-found cases inside the edit.
    if (!name)
        return false;
    return editConfigChild(path, key, "function", [&](TiXmlElement *function) {
        TiXmlElement *setting = settingWith(function, name);
        // The value is written only where the feature already exists. Without it nothing is added
        // or saved, and the call returns true.
        if (!setting)
            return false;
        setting->SetAttribute(name, value);
        return true;
    });
}

// ---------------------------------------------------------------- resource tables

void xmlInterface::GetHidList(const std::string &path, std::list<hidListInfo> *out)
{
    // The whole root is decoded as a list of records.
    read(path, [&](const TiXmlElement *root) { xmlRecordCodec::readAll(root, out); });
}

void xmlInterface::GetHidSupportList(const std::string &path, std::list<hidSupportInfo> *out)
{
    read(path, [&](const TiXmlElement *root) { xmlRecordCodec::readAll(root, out); });
}

void xmlInterface::GetDefaultCustomLightItems(const std::string &path, const char *ledIndex,
                                              std::list<customLightItemInfo> *out)
{
    // The default items are the records under the root child whose index is ledIndex.
    read(path, [&](const TiXmlElement *root) { xmlRecordCodec::readAll(Lookup::childByIndex(root, ledIndex), out); });
}
