#pragma once

#include "ui/mainwidget/devicePage/keyLayoutInfo.h"

#include <QByteArray>
#include <QString>

struct cJSON;

// Reads the per-model key layout files (JSON through cJSON). The files are
// outside input: every number is bounded, rows are cut to the key matrix's
// width, the side list to what the lighting engine addresses, and a member
// that is absent or of the wrong type reads as 0 (an empty caption for text).
class keyLayoutReader
{
public:
    static constexpr int matrixRows = 6;
    static constexpr int matrixColumns = 22;
    static constexpr int maxSideLights = 49;
    static constexpr qint64 maxFileSize = 1024 * 1024;

    // "KeyInfo_<model>.config".
    static QString modelFileName(const QString &model);
    // The user's copy under <appDir>/configDir/ when the user configuration is
    // switched on, else the compiled-in file.
    static QString locate(const QString &fileName, bool userConfig, const QString &appDir);
    // The whole file; false, with the loader's trace line, when it is missing,
    // unreadable or too large to be a layout.
    static bool readFile(const QString &path, QByteArray *text);
    // False when the text is not a JSON object; out is then left empty.
    static bool parse(const QByteArray &text, keyLayoutInfo *out);

    // The caption as stored (the printed JSON literal, quotes included).
    static QString printedCharacter(const keyInfoData &key);
    // The printed caption without its double-quote characters.
    static QString stripQuotes(const QString &printed);
    // The name a key is shown and listed by: the quote key's name is fixed,
    // every other caption loses its double quotes.
    static QString keyName(int keyDec, const QString &printed);
    // Text of the files' 8-bit code page.
    static QString decodeText(const char *bytes);

private:
    static int readInt(const cJSON *object, const char *name, int low, int high);
    template <typename Entry>
    static void readPlace(const cJSON *entry, Entry *out);
    static void readKey(const cJSON *entry, keyInfoData *key);
    static void readSideLight(const cJSON *entry, sideLightInfoData *led);
};
