#pragma once

#include "config/colorInfoData.h"
#include "config/xmlInterface.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// A small profile file for the effect editor: light items per zone and
// custom colours, written as the store keeps them.
struct EditorProfile
{
    QTemporaryDir dir;
    QString path = dir.filePath("profile.xml");
    xmlInterface xml;

    static QByteArray item(int zone, int type, const QList<int> &rest = {3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0})
    {
        static const char *const names[] = {"ledBrightness", "ledSpeed", "ledModeR", "ledModeG", "ledModeB",
                                            "ledBgR", "ledBgG", "ledBgB", "ledDirection", "ledModeType",
                                            "ledOpenOrClose", "ledUpdate"};
        QByteArray text = "            <item ledKeyboardOrSide=\"" + QByteArray::number(zone) + "\" ledType=\""
            + QByteArray::number(type) + "\"";
        for (int i = 0; i < rest.size() && i < 12; ++i)
            text += QByteArray(" ") + names[i] + "=\"" + QByteArray::number(rest.at(i)) + "\"";
        return text + " />\n";
    }

    // zones: the items of light0, light1 and light2; a zone given as null
    // text is left out entirely.
    void write(const QList<QByteArray> &zones, const QByteArray &customColors = "        <customColor />\n")
    {
        QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                          "    <config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">\n";
        for (int zone = 0; zone < zones.size(); ++zone) {
            if (zones.at(zone).isNull())
                continue;
            const QByteArray tag = "light" + QByteArray::number(zone);
            text += "        <" + tag + " usingIndex=\"2\">\n" + zones.at(zone) + "        </" + tag + ">\n";
        }
        text += customColors;
        text += "    </config>\n</Parameters>\n";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }

    QByteArray text() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::string std() const { return path.toStdString(); }

    // The stored item as its 14 numbers; empty when there is none.
    QList<int> record(int zone, int type)
    {
        colorInfoData r;
        if (!xml.GetLightItem(std(), "1", zone, type, &r))
            return {};
        return {r.ledKeyboardOrSide, r.ledType, r.ledBrightness, r.ledSpeed, r.ledModeR, r.ledModeG, r.ledModeB,
                r.ledBgR, r.ledBgG, r.ledBgB, r.ledDirection, r.ledModeType, r.ledOpenOrClose, r.ledUpdate};
    }
};
