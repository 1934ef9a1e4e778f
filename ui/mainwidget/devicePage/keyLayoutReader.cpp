/*
 * Reads a keyboard model's layout file into a keyLayoutInfo. modelFileName builds the file name,
 * locate places it in the user's config folder or the built-in resources, readFile loads it within
 * a size limit, and parse turns the JSON into rows of keys and side lights. Every number is
 * clamped to a range and every caption is decoded as GBK. printedCharacter, stripQuotes and
 * keyName turn a stored caption back into display text.
 */
#include "ui/mainwidget/devicePage/keyLayoutReader.h"

#include "config/fixedText.h"
#include "ui/mainwidget/devicePage/cJsonOwners.h"

#include <QDebug>
#include <QFile>
#include <QTextCodec>

#include <cjson/cJSON.h>

#include <memory>

namespace {

// Positions may lie in the margin around the picture (negative) or past its
// right edge; anything beyond these bounds cannot belong to a keyboard view.
constexpr int minCoordinate = -1000;
constexpr int maxCoordinate = 10000;
constexpr int maxExtent = 2000;
// Codes are held to the 16-bit signed range.
constexpr int minCode = -32768;
constexpr int maxCode = 32767;

QString printedForm(const cJSON *value)
{
    // Only a text or a number has a printed form that makes a caption.
    if (!value || !(cJSON_IsString(value) || cJSON_IsNumber(value)))
        return QStringLiteral("\"\"");
    // A string prints with its quotes and escapes, a number as its digits; for example, "A" is
    // kept as three characters, quotes included.
    std::unique_ptr<char, cJsonTextDeleter> printed(cJSON_PrintUnformatted(value));
    if (!printed)
        return QStringLiteral("\"\"");
    return keyLayoutReader::decodeText(printed.get());
}

} // namespace

QString keyLayoutReader::modelFileName(const QString &model)
{
    return QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
}

QString keyLayoutReader::locate(const QString &fileName, bool userConfig, const QString &appDir)
{
    if (userConfig)
        return appDir + QStringLiteral("/configDir/") + fileName;
    return QStringLiteral(":/images/configDir/") + fileName;
}

bool keyLayoutReader::readFile(const QString &path, QByteArray *text)
{
    text->clear();
    QFile file(path);
    // The size is checked before reading, and the read below asks for one byte more than the
    // limit, so a file whose reported size was wrong is still refused.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > maxFileSize) {
        qDebug("------------------------ loadKeyboardInfo => fp == NULL -------------------------");
        return false;
    }
    *text = file.read(maxFileSize + 1);
    if (text->size() > maxFileSize) {
        text->clear();
        qDebug("------------------------ loadKeyboardInfo => fp == NULL -------------------------");
        return false;
    }
    return true;
}

QString keyLayoutReader::decodeText(const char *bytes)
{
    // The shipped files are GBK whatever the user's locale, so the code page
    // is named rather than taken from the system.
    static QTextCodec *codec = QTextCodec::codecForName("GBK");
    if (!bytes)
        return QString();
    // The codec is looked up once; if it is unavailable, the local 8-bit code page is used
    // instead.
    return codec ? codec->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
}

int keyLayoutReader::readInt(const cJSON *object, const char *name, int low, int high)
{
    const cJSON *item = cJSON_IsObject(object) ? cJSON_GetObjectItem(object, name) : nullptr;
    // A missing key, a value that is not a number, or a parent that is not an object all give 0,
    // even when 0 lies outside low..high.
    if (!cJSON_IsNumber(item))
        return 0;
    const double value = item->valuedouble;
    if (!(value >= low))    // also catches NaN
        return low;
    if (value > high)
        return high;
    // Within range the fraction is cut toward zero: 3.7 gives 3 and -2.5 gives -2. Out of range, a
    // PosX of 12000 gives 10000 and -5000 gives -1000.
    return static_cast<int>(value);
}

template <typename Entry>
void keyLayoutReader::readPlace(const cJSON *entry, Entry *out)
{
    // Serves both key and side-light entries, which share the four place fields. Sizes cannot go
    // below 0.
    out->PosX = readInt(entry, "PosX", minCoordinate, maxCoordinate);
    out->PosY = readInt(entry, "PosY", minCoordinate, maxCoordinate);
    out->Width = readInt(entry, "Width", 0, maxExtent);
    out->Height = readInt(entry, "Height", 0, maxExtent);
}

void keyLayoutReader::readKey(const cJSON *entry, keyInfoData *key)
{
    readPlace(entry, key);
    key->Dec = readInt(entry, "Dec", minCode, maxCode);
    key->qtDec = readInt(entry, "qtDec", minCode, maxCode);
    const cJSON *character = cJSON_IsObject(entry) ? cJSON_GetObjectItem(entry, "Character") : nullptr;
    fixedTextCopy(key->Character, printedForm(character));
}

void keyLayoutReader::readSideLight(const cJSON *entry, sideLightInfoData *led)
{
    readPlace(entry, led);
    led->Index = readInt(entry, "Index", minCode, maxCode);
    led->validStatus = readInt(entry, "validStatus", minCode, maxCode);
    led->SidePosition = readInt(entry, "SidePosition", minCode, maxCode);
    const cJSON *mark = cJSON_IsObject(entry) ? cJSON_GetObjectItem(entry, "Mark") : nullptr;
    // Unlike a key caption, the mark is stored without quotes, and a mark that is not a string
    // becomes empty.
    fixedTextCopy(led->Mark, cJSON_IsString(mark) ? decodeText(mark->valuestring) : QString());
}

bool keyLayoutReader::parse(const QByteArray &text, keyLayoutInfo *out)
{
    *out = keyLayoutInfo();
    std::unique_ptr<cJSON, cJsonDeleter> root(cJSON_ParseWithLength(text.constData(), size_t(text.size())));
    if (!root || !cJSON_IsObject(root.get()))
        return false;

    const cJSON *keyboard = cJSON_GetObjectItem(root.get(), "Keyboard");
    // A missing Keyboard object makes every switch 0, which also leaves row 00 out.
    out->sideLightHave = readInt(keyboard, "sideLightHave", minCode, maxCode);
    out->supportOnboard = readInt(keyboard, "supportOnboard", minCode, maxCode);
    out->specialEnterKey = readInt(keyboard, "specialEnterKey", minCode, maxCode);
    out->showOnboardSelect = readInt(keyboard, "showOnboardSelect", minCode, maxCode);
    out->specialEnterKeyShape = readInt(keyboard, "specialEnterKeyShape", minCode, maxCode);

    // The rows are found by name, "EveryKeyInfo_Row0%d" for 0 to 7; row 00
    // counts only on a model that says it has a side light.
    for (int row = out->sideLightHave == 1 ? 0 : 1; row <= keyLayoutInfo::keyRowCount; ++row) {
        // Example: row 3 looks up "EveryKeyInfo_Row03".
        const QByteArray name = QByteArrayLiteral("EveryKeyInfo_Row0") + QByteArray::number(row);
        const cJSON *entries = cJSON_GetObjectItem(root.get(), name.constData());
        if (!cJSON_IsArray(entries))
            continue;
        // Entries past the row's limit are dropped, not treated as an error.
        const int limit = row == 0 ? maxSideLights : matrixColumns;
        const int count = qMin(cJSON_GetArraySize(entries), limit);
        for (int i = 0; i < count; ++i) {
            const cJSON *entry = cJSON_GetArrayItem(entries, i);
            if (row == 0) {
                sideLightInfoData led;
                readSideLight(entry, &led);
                out->sideLights.append(led);
            } else {
                keyInfoData key;
                readKey(entry, &key);
                // Rows 01 to 07 go to keyRows[0] to keyRows[6]; row 00 never reaches this branch.
                out->keyRows[row - 1].append(key);
            }
        }
    }
    return true;
}

QString keyLayoutReader::printedCharacter(const keyInfoData &key)
{
    return fixedTextRead(key.Character);
}

QString keyLayoutReader::stripQuotes(const QString &printed)
{
    QString text = printed;
    // Removes every double quote, inner ones included, so the printed "A" with its quotes becomes
    // A.
    text.remove(QLatin1Char('"'));
    return text;
}

QString keyLayoutReader::keyName(int keyDec, const QString &printed)
{
    // stripQuotes would take the double quote out of this key's caption, so code 52 gets a fixed
    // caption that keeps it.
    if (keyDec == 52)
        return QStringLiteral("' \"");
    return stripQuotes(printed);
}
