/*
 * Reads a mouse layout from JSON into a mouseLayoutInfo. load opens the compiled-in resource for a
 * model, checks its size and hands the bytes to parse. parse fills the optional "Mouse" block
 * field by field, keeping defaults for missing keys. It then collects the button and LED entries,
 * keeping each entry whole or dropping it. isUsable is a separate check of a button entry against
 * the view.
 */
#include "ui/mainwidget/devicePage/mouse/mouseLayoutReader.h"

#include "config/fixedText.h"
#include "ui/mainwidget/devicePage/cJsonOwners.h"

#include <QFile>
#include <QtGlobal>

#include <cjson/cJSON.h>

#include <memory>

namespace {

// The value is bounded while still a double, so a number such as 1e12 becomes 100000 and the cast
// to int cannot overflow.
constexpr int minValue = -100000;
constexpr int maxValue = 100000;

bool readInt(const cJSON *object, const char *name, int *out)
{
    // Keys are matched case-sensitively. A missing key or a non-number leaves *out untouched and
    // returns false.
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    if (!cJSON_IsNumber(item))
        return false;
    *out = static_cast<int>(qBound<double>(minValue, item->valuedouble, maxValue));
    return true;
}

bool readText(const cJSON *object, const char *name, char *out, std::size_t size)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    if (!cJSON_IsString(item) || !item->valuestring)
        return false;
    // The text is copied into the fixed buffer whose size the caller gives.
    fixedTextCopy(out, size, QString::fromUtf8(item->valuestring));
    return true;
}

bool readKey(const cJSON *entry, mouseKeyInfoData *key)
{
    // && stops at the first missing key, so the entry is rejected; the caller's local copy with
    // its partly read fields is discarded.
    return readInt(entry, "PosX01", &key->PosX01) && readInt(entry, "PosY01", &key->PosY01)
        && readInt(entry, "PosX02", &key->PosX02) && readInt(entry, "PosY02", &key->PosY02)
        && readInt(entry, "PosX03", &key->PosX03) && readInt(entry, "PosY03", &key->PosY03)
        && readInt(entry, "Index", &key->Index) && readInt(entry, "Dec", &key->Dec)
        && readInt(entry, "qtDec", &key->qtDec) && readText(entry, "Character", key->Character, sizeof key->Character);
}

bool readLight(const cJSON *entry, mouseLightInfoData *led)
{
    if (!(readInt(entry, "PosX", &led->PosX) && readInt(entry, "PosY", &led->PosY)
          && readInt(entry, "Width", &led->Width) && readInt(entry, "Height", &led->Height)
          && readInt(entry, "Index", &led->Index) && readInt(entry, "validStatus", &led->validStatus)
          && readInt(entry, "SidePosition", &led->SidePosition)))
        return false;
    // The mark is not used; a missing one does not spoil the entry.
    readText(entry, "Mark", led->Mark, sizeof led->Mark);
    // A negative width becomes 0 and one above 700 becomes 700.
    led->Width = qBound(0, led->Width, mouseLayoutReader::viewWidth);
    led->Height = qBound(0, led->Height, mouseLayoutReader::viewWidth);
    return true;
}

} // namespace

QString mouseLayoutReader::modelFileName(const QString &model)
{
    return QStringLiteral("mouseInfo_") + model + QStringLiteral(".config");
}

bool mouseLayoutReader::load(const QString &model, mouseLayoutInfo *out)
{
    *out = mouseLayoutInfo();
    QFile file(QStringLiteral(":/images/configDir/") + modelFileName(model));
    // out is reset before any check, so every failure leaves an empty layout. An empty model and a
    // file over 1 MiB are refused before reading.
    if (model.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > maxFileSize)
        return false;
    // At most maxFileSize bytes are read, matching the size check.
    return parse(file.read(maxFileSize), out);
}

bool mouseLayoutReader::parse(const QByteArray &text, mouseLayoutInfo *out)
{
    *out = mouseLayoutInfo();
    // The deleter frees the tree on every return. Parsing is bounded by the byte count rather than
    // by a terminating zero.
    std::unique_ptr<cJSON, cJsonDeleter> root(cJSON_ParseWithLength(text.constData(), text.size()));
    if (!root || !cJSON_IsObject(root.get()))
        return false;

    const cJSON *mouse = cJSON_GetObjectItemCaseSensitive(root.get(), "Mouse");
    if (cJSON_IsObject(mouse)) {
        // Set as soon as the block is an object, even when none of its fields can be read.
        out->hasMouse = true;
        int value = 0;
        if (readInt(mouse, "showInfoTextWidth", &value))
            out->showInfoTextWidth = qBound(0, value, viewWidth);
        if (readInt(mouse, "showInfoTextHeight", &value))
            out->showInfoTextHeight = qBound(0, value, viewHeight);
        if (readInt(mouse, "supportEnableXY", &value))
            out->supportEnableXY = value;
    }

    const cJSON *entry = nullptr;
    // cJSON_ArrayForEach walks nothing for a missing key, so a file without buttons still parses.
    cJSON_ArrayForEach(entry, cJSON_GetObjectItemCaseSensitive(root.get(), "EveryKeyInfo_Row00"))
    {
        // The cap counts accepted entries and is checked before appending, so at most 64 are kept.
        if (out->keys.size() == maxEntries)
            break;
        // A fresh entry on each pass, so values from a rejected entry cannot leak into the next
        // one.
        mouseKeyInfoData key;
        if (cJSON_IsObject(entry) && readKey(entry, &key))
            out->keys.append(key);
    }
    cJSON_ArrayForEach(entry, cJSON_GetObjectItemCaseSensitive(root.get(), "EveryKeyInfo_MouseLight0"))
    {
        if (out->lights.size() == maxEntries)
            break;
        mouseLightInfoData led;
        if (cJSON_IsObject(entry) && readLight(entry, &led))
            out->lights.append(led);
    }
    // Succeeds even with no buttons or LEDs; only the root has to be an object.
    return true;
}

bool mouseLayoutReader::isUsable(const mouseKeyInfoData &key)
{
    // Bounds are inclusive: x 700 and y 210 still count as inside.
    auto inside = [](int x, int y) { return x >= 0 && x <= viewWidth && y >= 0 && y <= viewHeight; };
    return key.Index >= 0 && key.Index < buttonCount && inside(key.PosX01, key.PosY01)
        && inside(key.PosX02, key.PosY02) && inside(key.PosX03, key.PosY03);
}
