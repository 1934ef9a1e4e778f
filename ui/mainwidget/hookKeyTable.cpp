/*
 * Gives the capture hooks' key codes a name and an HID usage, both taken from one compiled-in key
 * layout. readLayout supplies the layout text, and parse turns it into two maps keyed by each
 * key's qtDec value. splitEnter is a separate step on each hook event.
 */
#include "ui/mainwidget/hookKeyTable.h"

#include "ui/mainwidget/devicePage/keyLayoutReader.h"

#include <QDebug>

void hookKeyTable::splitEnter(int &keyCode, int &flag, int hookFlag)
{
    // Only code 13 is changed; any other code returns with both arguments untouched.
    if (keyCode != 13)
        return;
    // Example: hookFlag 129 gives keyCode 998 (keypad Enter) and flag 0 (release). Any flag other
    // than 0, 1, 128 and 129 leaves code 13 and the flag as they were.
    switch (hookFlag) {
    case 0: keyCode = mainEnterCode; flag = 1; break;
    case 1: keyCode = keypadEnterCode; flag = 1; break;
    case 128: keyCode = mainEnterCode; flag = 0; break;
    case 129: keyCode = keypadEnterCode; flag = 0; break;
    default: break;
    }
}

bool hookKeyTable::parse(const QByteArray &json, QMap<int, QString> *names, QMap<int, int> *usages)
{
    keyLayoutInfo layout;
    if (!keyLayoutReader::parse(json, &layout))
        return false;
    for (int row = 0; row < keyLayoutReader::matrixRows; ++row) {
        for (const keyInfoData &key : layout.keyRows[row]) {
            // Entries whose Dec is -10 get no entry in either map.
            if (key.Dec == -10)
                continue;
            // QMap::insert replaces an existing value, so when two keys share a qtDec, the later
            // one in the layout wins in both maps.
            names->insert(key.qtDec, keyLayoutReader::keyName(key.Dec, keyLayoutReader::printedCharacter(key)));
            usages->insert(key.qtDec, key.Dec);
        }
    }
    return true;
}

bool hookKeyTable::readLayout(QByteArray *json)
{
    // Read straight from the compiled-in tree; no temporary copy is needed.
    if (keyLayoutReader::readFile(QStringLiteral(":/images/configDir/KeyInfo_H905RGB.config"), json))
        return true;
    qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
    return false;
}
