/*
 * Rewrites theme component lists as colour functions the style engine reads as meant, and builds
 * two derived pieces of sheet text. colour() picks rgb() or rgba() by component count and passes
 * the alpha through alphaText(). normalise() finds each rgb()/rgba() call in a sheet and runs its
 * contents through colour(). comboPopup() and faded() use only the first three components of each
 * colour.
 */
#include "widgets/styleSheetColours.h"

#include <QRegularExpression>
#include <QStringList>

namespace styleSheetColours {

namespace {

// An alpha written as a whole count: 0 and 1 would be taken as fractions
// (1 as fully opaque), so they are written as the fraction they mean.
QString alphaText(const QString &alpha)
{
    const QString text = alpha.trimmed();
    bool whole = false;
    const int count = text.toInt(&whole);
    // For example, "128" stays, "1" becomes "0.004", and "0" or "-3" becomes "0". A non-integer
    // such as "0.5" is passed through.
    if (!whole || count > 1)
        return text;
    return count <= 0 ? QStringLiteral("0") : QStringLiteral("0.004");
}

} // namespace

QString colour(const QString &components)
{
    QStringList parts = components.split(QLatin1Char(','));
    for (QString &part : parts)
        part = part.trimmed();
    if (parts.size() == 3)
        return QStringLiteral("rgb(%1)").arg(parts.join(QLatin1Char(',')));
    // With five parts the fourth is dropped, so "30,30,30,128,130" gives rgba(30,30,30,130).
    if (parts.size() == 4 || parts.size() == 5) {
        const QString alpha = alphaText(parts.last());
        return QStringLiteral("rgba(%1,%2,%3,%4)").arg(parts.at(0), parts.at(1), parts.at(2), alpha);
    }
    // Nothing the engine can read either way; left as the sheet had it.
    return QStringLiteral("rgb(%1)").arg(components);
}

QString comboPopup(const QString &background, const QString &text, const QString &accent)
{
    const auto opaque = [](const QString &components) {
        // section() keeps fields 0 to 2, so "30,30,30,128" becomes rgb(30,30,30).
        return colour(components.section(QLatin1Char(','), 0, 2));
    };
    return QStringLiteral("QComboBox QAbstractItemView{background-color:%1;color:%2;border:1px solid %2;"
                          "selection-background-color:%3;selection-color:rgb(255,255,255);outline:0px;}"
                          "QComboBox QAbstractItemView::item:selected{background-color:%3;color:rgb(255,255,255);}")
        .arg(opaque(background), opaque(text), opaque(accent));
}

QString faded(const QString &text, const QString &background)
{
    const QStringList a = text.split(QLatin1Char(','));
    const QStringList b = background.split(QLatin1Char(','));
    QStringList mixed;
    for (int i = 0; i < 3; ++i) {
        // A missing or non-numeric component reads as 0.
        const int from = qBound(0, a.value(i).trimmed().toInt(), 255);
        const int to = qBound(0, b.value(i).trimmed().toInt(), 255);
        // The midpoint rounds up: 200 and 30 give (200+30+1)/2 = 115.
        mixed << QString::number((from + to + 1) / 2);
    }
    return mixed.join(QLatin1Char(','));
}

QString normalise(const QString &sheet)
{
    static const QRegularExpression function(QStringLiteral("\\brgba?\\(([^()]*)\\)"));
    QString result;
    result.reserve(sheet.size());
    int done = 0;
    for (auto it = function.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += sheet.midRef(done, match.capturedStart() - done);
        const QString components = match.captured(1);
        const int count = components.count(QLatin1Char(',')) + 1;
        // A call with fewer than three or more than five components is copied unchanged.
        const QString fixed = count >= 3 && count <= 5 ? colour(components) : match.captured();
        // A colour already in its right form keeps its spelling.
        const bool same = QString(fixed).remove(QLatin1Char(' ')) == match.captured().remove(QLatin1Char(' '));
        // Spaces are ignored in this comparison, so "rgb(30, 30, 30)" matches its rewrite
        // "rgb(30,30,30)" and keeps its original spacing.
        result += same ? match.captured() : fixed;
        done = match.capturedEnd();
    }
    result += sheet.midRef(done);
    return result;
}

} // namespace styleSheetColours
