#pragma once

#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "devicepage/devicePageFixture.h"
#include "testFile.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QFile>
#include <QStringList>

// The key items of one configuration in a layer file, in file order:
// "keyCode operateType Value", with the caption after the code when asked.
inline QStringList itemsOf(xmlInterface &xml, const QString &file, int index, bool withCaption = false)
{
    const QByteArray key = QByteArray::number(index);
    QStringList out;
    for (const std::string &code : xml.SelectAllKeyCodes(file.toStdString(), key.constData())) {
        customKeyInfo item;
        xml.GetKeyItem(file.toStdString(), key.constData(), code.c_str(), &item);
        QStringList fields{fixedTextRead(item.keyCode)};
        if (withCaption)
            fields << fixedTextRead(item.keyChar);
        fields << fixedTextRead(item.operateType) << fixedTextRead(item.Value);
        out << fields.join(' ');
    }
    return out;
}
