#pragma once

#include "config/xmlInterface.h"

#include <QFile>
#include <QTemporaryDir>
#include <QString>

// A macro file in a temporary folder, written from a literal text, read
// back whole for comparisons.
struct MacroFileFixture
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("zandroMacro.xml"));
    xmlInterface xml;

    void write(const QByteArray &body)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(body);
    }
    // A file with the given <macro> elements under the usual root.
    void writeMacros(const QByteArray &macros)
    {
        write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n" + macros
              + "</Parameters>\n");
    }
    QByteArray read() const
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    std::string stdPath() const { return QFile::encodeName(path).toStdString(); }
    // "mark/delay/type/keyCode/codeName/operateExplain" per item of a macro.
    QStringList items(const char *index)
    {
        std::list<macroItemInfo> out;
        xml.SelectAll(stdPath(), index, std::string(), &out);
        QStringList lines;
        for (const macroItemInfo &i : out)
            lines << QStringLiteral("%1/%2/%3/%4/%5/%6")
                         .arg(QString::fromUtf8(i.mark), QString::fromUtf8(i.delay), QString::fromUtf8(i.type),
                              QString::fromUtf8(i.keyCode), QString::fromUtf8(i.codeName),
                              QString::fromUtf8(i.operateExplain));
        return lines;
    }
};

// An <item> element as the page writes it.
inline QByteArray macroItem(const char *mark, int delay, const char *type, int keyCode, const char *codeName,
                            const char *operate)
{
    return QStringLiteral("<item mark=\"%1\" delay=\"%2\" type=\"%3\" keyCode=\"%4\" codeName=\"%5\" operateExplain=\"%6\" />\n")
        .arg(QLatin1String(mark)).arg(delay).arg(QLatin1String(type)).arg(keyCode)
        .arg(QString::fromUtf8(codeName), QLatin1String(operate))
        .toUtf8();
}
