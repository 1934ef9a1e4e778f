/*
 * Turns the function stored for a mouse button into the text its caption shows. captionOf reads
 * the operate type and the value from a customKeyInfo and dispatches on the type. Most helpers map
 * a number through a static table of texts marked with QT_TRANSLATE_NOOP, which are translated
 * only when looked up. Macro and profile names are read through the xmlInterface in Sources when
 * one is set. A type or value that cannot be read gives the translated "Unknow".
 */
#include "ui/mainwidget/devicePage/mouse/mouseButtonCaption.h"

#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "config/macroNameInfo.h"
#include "config/profileConfigInfo.h"
#include "config/xmlInterface.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Table texts are marked where they stand; this translates them.
QString translated(const char *text)
{
    // The context has to match the "DMousePage" used by the QT_TRANSLATE_NOOP marks, or no
    // translation is found for the table texts.
    return QCoreApplication::translate("DMousePage", text);
}

// A value outside the table, or one landing on a nullptr gap, gives "Unknow"; for example,
// multimedia value 7 hits the gap and gives "Unknow".
QString fromTable(int value, const char *const *table, int size)
{
    if (value < 0 || value >= size || !table[value])
        return QCoreApplication::translate("DMousePage", "Unknow");
    return translated(table[value]);
}

// Trims the text and reads it in base 10, so " 3 " gives 3 while "0x3" fails and clears ok.
int numberOf(const char *text, bool *ok)
{
    return QString::fromUtf8(text).trimmed().toInt(ok, 10);
}

} // namespace

// Only modes 1 to 4 have a text; any other mode gives an empty string, which leaves a macro
// caption ending at its colon.
QString mouseButtonCaption::playModeText(int mode)
{
    switch (mode) {
    case 1:
        return QCoreApplication::translate("DMousePage", "Play once");
    case 2:
        return QCoreApplication::translate("DMousePage", "Play multiple times");
    case 3:
        return QCoreApplication::translate("DMousePage", "Continous playback on/off");
    case 4:
        return QCoreApplication::translate("DMousePage", "Play while assigned key is pressed");
    default:
        return QString();
    }
}

QString mouseButtonCaption::combinationText(const QString &value, const QMap<int, QString> &keyNames)
{
    static const char *const modifiers[8] = {
        QT_TRANSLATE_NOOP("DMousePage", "L_CTRL"), QT_TRANSLATE_NOOP("DMousePage", "L_SHIFT"),
        QT_TRANSLATE_NOOP("DMousePage", "L_ALT"),  QT_TRANSLATE_NOOP("DMousePage", "L_WIN"),
        QT_TRANSLATE_NOOP("DMousePage", "R_CTRL"), QT_TRANSLATE_NOOP("DMousePage", "R_SHIFT"),
        QT_TRANSLATE_NOOP("DMousePage", "R_ALT"),  QT_TRANSLATE_NOOP("DMousePage", "R_WIN")};
    // The value is "mask,key", for example "5,4".
    const QStringList parts = value.split(QLatin1Char(','));
    QStringList names;
    bool ok = false;
    // Only the low eight bits count as modifiers. Mask 5 sets bits 0 and 2, which gives "L_CTRL"
    // then "L_ALT" in bit order.
    const int mask = parts.value(0).trimmed().toInt(&ok) & 0xFF;
    if (ok) {
        for (int bit = 0; bit < 8; ++bit) {
            if (mask & (1 << bit))
                names << translated(modifiers[bit]);
        }
    }
    // ok is reused. A missing second part is an empty string, which fails to parse, so a mask
    // alone gives only the modifier names.
    const int key = parts.value(1).trimmed().toInt(&ok);
    if (ok && keyNames.contains(key))
        names << keyNames.value(key);
    // "5,4" gives "L_CTRL+L_ALT+" followed by the name of key 4. No readable part gives an empty
    // caption.
    return names.join(QLatin1Char('+'));
}

QString mouseButtonCaption::multimediaText(int value)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DMousePage", "Volume Up"),  QT_TRANSLATE_NOOP("DMousePage", "Volume Down"),
        QT_TRANSLATE_NOOP("DMousePage", "Mute"),       QT_TRANSLATE_NOOP("DMousePage", "Play/Pause"),
        QT_TRANSLATE_NOOP("DMousePage", "Next track"), QT_TRANSLATE_NOOP("DMousePage", "Prev track"),
        QT_TRANSLATE_NOOP("DMousePage", "Stop"),       nullptr,
        QT_TRANSLATE_NOOP("DMousePage", "Player"),     QT_TRANSLATE_NOOP("DMousePage", "Calculator"),
        QT_TRANSLATE_NOOP("DMousePage", "Computer"),   QT_TRANSLATE_NOOP("DMousePage", "Browser"),
        QT_TRANSLATE_NOOP("DMousePage", "Email")};
    // The element count is taken from the array, so a longer table needs no other change.
    return fromTable(value, names, int(sizeof names / sizeof *names));
}

QString mouseButtonCaption::mouseFunctionText(int value)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DMousePage", "Mouse Left"), QT_TRANSLATE_NOOP("DMousePage", "Mouse Center"),
        QT_TRANSLATE_NOOP("DMousePage", "Mouse Right"), QT_TRANSLATE_NOOP("DMousePage", "Scroll Up"),
        QT_TRANSLATE_NOOP("DMousePage", "Scroll Down"), QT_TRANSLATE_NOOP("DMousePage", "Forward"),
        QT_TRANSLATE_NOOP("DMousePage", "Backward"),   QT_TRANSLATE_NOOP("DMousePage", "Sniper Key")};
    return fromTable(value, names, int(sizeof names / sizeof *names));
}

QString mouseButtonCaption::shortcutText(int value)
{
    // Value 1 is answered here with an empty caption; the table's slot 1 is nullptr and would
    // otherwise give "Unknow".
    if (value == 1)
        return QString();
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DMousePage", "Close window"), nullptr,
        QT_TRANSLATE_NOOP("DMousePage", "Show desktop"), QT_TRANSLATE_NOOP("DMousePage", "Open my computer"),
        QT_TRANSLATE_NOOP("DMousePage", "Lock computer"), QT_TRANSLATE_NOOP("DMousePage", "Copy"),
        QT_TRANSLATE_NOOP("DMousePage", "Cut"),          QT_TRANSLATE_NOOP("DMousePage", "Stick"),
        QT_TRANSLATE_NOOP("DMousePage", "Find"),         QT_TRANSLATE_NOOP("DMousePage", "New"),
        QT_TRANSLATE_NOOP("DMousePage", "Print"),        QT_TRANSLATE_NOOP("DMousePage", "Save")};
    return fromTable(value, names, int(sizeof names / sizeof *names));
}

QString mouseButtonCaption::captionOf(const customKeyInfo &info, const Sources &sources)
{
    bool typeOk = false;
    // Both operate type and value are parsed up front; each case decides whether it needs the
    // number or the raw text.
    const int type = numberOf(info.operateType, &typeOk);
    const QString value = fixedTextRead(info.Value);
    bool valueOk = false;
    const int number = value.trimmed().toInt(&valueOk, 10);
    // A type that is not a number never reaches the switch, whatever the value holds.
    if (!typeOk)
        return QCoreApplication::translate("DMousePage", "Unknow");

    switch (type) {
    case 0:
        return valueOk && sources.keyNames.contains(number) ? sources.keyNames.value(number) : QCoreApplication::translate("DMousePage", "Unknow");
    case 1: {
        macroNameInfo macro;
        if (sources.xml)
            sources.xml->GetNodeIndexAndName(sources.macroFile, value.toUtf8().constData(), &macro);
        bool modeOk = false;
        // A mode that does not parse is passed on as 0, which has no play text.
        const int mode = numberOf(info.mode, &modeOk);
        return fixedTextRead(macro.name) + QLatin1Char(':') + playModeText(modeOk ? mode : 0);
    }
    case 2:
        return combinationText(value, sources.keyNames);
    case 3:
        return valueOk ? multimediaText(number) : QCoreApplication::translate("DMousePage", "Unknow");
    case 4:
        return valueOk ? mouseFunctionText(number) : QCoreApplication::translate("DMousePage", "Unknow");
    case 5:
        return QCoreApplication::translate("DMousePage", "Disable");
    case 6:
        // The stored value is shown as it is.
        return value;
    case 7: {
        profileConfigInfo profile;
        // A value that is not a number skips the lookup, so the caption comes from a default
        // profileConfigInfo.
        if (sources.xml && valueOk)
            sources.xml->GetConfigInfo(sources.profileFile, QByteArray::number(number).constData(), &profile);
        return fixedTextRead(profile.name);
    }
    case 8: {
        // Only forward slashes split: "/usr/bin/app" gives "app", and a value without a slash is
        // shown whole.
        const int slash = value.lastIndexOf(QLatin1Char('/'));
        return slash < 0 ? value : value.mid(slash + 1);
    }
    case 9:
        return valueOk ? shortcutText(number) : QCoreApplication::translate("DMousePage", "Unknow");
    default:
        return QCoreApplication::translate("DMousePage", "Unknow");
    }
}
