#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The names and HID usages of the capture hooks' virtual-key codes, read
// from one fixed key layout whatever keyboard is connected. Both Enter keys
// come from the hooks as code 13; their flags tell them apart, and the
// layout lists them under two pseudo codes.
class hookKeyTable
{
public:
    static constexpr int mainEnterCode = 999;
    static constexpr int keypadEnterCode = 998;

    // Code 13 becomes its Enter key's pseudo code and `flag` the press (1)
    // or release (0) that the hook flags tell; other codes stay as they are.
    static void splitEnter(int &keyCode, int &flag, int hookFlag);
    // Fills both maps from a layout text; false when it does not parse.
    static bool parse(const QByteArray &json, QMap<int, QString> *names, QMap<int, int> *usages);
    // The compiled-in layout's text; false when it cannot be read.
    static bool readLayout(QByteArray *json);
};
