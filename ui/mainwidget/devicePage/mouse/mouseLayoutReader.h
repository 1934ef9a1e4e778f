#pragma once

#include "ui/mainwidget/devicePage/mouse/mouseLayoutInfo.h"

#include <QByteArray>
#include <QString>

// Reads a mouse layout file "mouseInfo_<model>.config" (JSON). The file is
// outside input: an entry lacking one of its keys is skipped, numbers are
// bounded, the lists are cut to what a mouse view can show.
class mouseLayoutReader
{
public:
    static constexpr int viewWidth = 700;
    static constexpr int viewHeight = 210;
    static constexpr int buttonCount = 8;
    static constexpr int maxEntries = 64;
    static constexpr qint64 maxFileSize = 1024 * 1024;

    static QString modelFileName(const QString &model);
    // The compiled-in layout of a model; false when there is none or it is
    // not a JSON object (out is then empty).
    static bool load(const QString &model, mouseLayoutInfo *out);
    static bool parse(const QByteArray &text, mouseLayoutInfo *out);

    // A button entry usable for the view: an id of the eight buttons and
    // every point inside the view.
    static bool isUsable(const mouseKeyInfoData &key);
};
