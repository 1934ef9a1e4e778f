#pragma once

#include <QTranslator>

// Marks every text of the device page's context as "<source>", so a test
// sees which context and which source text each widget asked for.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "DDevicePage") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};
