#pragma once

#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "config/hidListInfo.h"
#include "config/xmlInterface.h"

#include <QMap>
#include <QString>

#include <list>

// The shipped device model list by model code, read as the program reads
// it, so the layouts are checked against the picture sizes it gives.
inline QMap<QString, hidListInfo> shippedDeviceModels()
{
    QMap<QString, hidListInfo> models;
    const QString path = DDataManager::resourceTablePath(QStringLiteral("hidList.xml"));
    xmlInterface xml(nullptr);
    std::list<hidListInfo> rows;
    xml.GetHidList(path.toStdString(), &rows);
    for (const hidListInfo &row : rows)
        models.insert(fixedTextRead(row.hidName), row);
    return models;
}
