/*
 * Maps theme keys to the record's fields by position, both built from the one key list so their
 * orders match, and reads comma-separated colour text as a colour and an alpha.
 */
#include "config/themeColorInfo.h"

QStringList themeColorInfo::keys()
{
    static const QStringList names = {
#define THEME_COLOR_NAME(name) QStringLiteral(#name),
        THEME_COLOR_KEYS(THEME_COLOR_NAME)
#undef THEME_COLOR_NAME
    };
    return names;
}

const QString *themeColorInfo::field(int index) const
{
    // Built on each call because it holds this object's field addresses; position i is the field
    // named keys()[i].
    const QString *fields[] = {
#define THEME_COLOR_PTR(name) &name,
        THEME_COLOR_KEYS(THEME_COLOR_PTR)
#undef THEME_COLOR_PTR
    };
    static_assert(sizeof(fields) / sizeof(fields[0]) == fieldCount, "theme record has 66 fields");
    if (index < 0 || index >= fieldCount)
        return nullptr;
    return fields[index];
}

QString *themeColorInfo::field(int index)
{
    return const_cast<QString *>(static_cast<const themeColorInfo *>(this)->field(index));
}

QString themeColorInfo::value(const QString &key) const
{
    // An unknown key gives indexOf -1, which field turns into null, so the result is an empty
    // string.
    const QString *f = field(keys().indexOf(key));
    return f ? *f : QString();
}

namespace {

int componentAt(const QStringList &parts, int n)
{
    bool ok = false;
    const int value = parts.value(n).trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QColor themeColorInfo::colourOf(const QString &text, int alpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Example: "300,-5" gives red 255, green 0 and blue 0, the missing third component read as 0.
    return QColor(qBound(0, componentAt(parts, 0), 255), qBound(0, componentAt(parts, 1), 255),
                  qBound(0, componentAt(parts, 2), 255), qBound(0, alpha, 255));
}

int themeColorInfo::alphaOf(const QString &text)
{
    return componentAt(text.split(QLatin1Char(',')), 3);
}
