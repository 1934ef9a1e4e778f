#pragma once

#include "config/customKeyInfo.h"
#include "config/macroItemInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <list>

// The key codes a device stores for an assignment, shared by the mouse
// button report and the on-board download.

// The code of a mouse-function value: 0x01 left, 0x04 middle, 0x02 right,
// 0x01 wheel up, 0xFF wheel down, 0x08 forward, 0x10 back; 0 for any other.
int mouseFunctionCode(int value);
// The code of a multimedia value; 0 for a value outside the table.
int multimediaCode(int value);
// The usages of a combination value "<modifier byte>,<key usage>": the
// lowest set modifier, the highest further one (0 when there is none) and
// the key. False for a value not in that form or a modifier byte above 255.
bool combinationKeys(const QString &value, int keys[3]);

// Turns a mouse button's assignment into the 64-byte reports of command
// 0x47: one report for most functions; for a macro its image (header and
// 4-byte events) in up to four reports, then an end report.
class mouseKeyReport
{
public:
    static constexpr int reportSize = 64;
    // A button holds at most this many macro events.
    static constexpr int maxMacroEvents = 50;

    struct Encoded
    {
        QList<QByteArray> reports;
        // True when the reports after the first wait for the mouse's answer.
        bool isMacro = false;
        // Why nothing is sent, for the debug stream; empty when nothing is
        // wrong (an item kind the mouse does not hold sends nothing too).
        QString problem;
    };

    // The slot byte of a button of the mouse picture (index 0 to 7).
    static int mouseButtonSlot(int buttonIndex);
    // events: the macro's events, read only for a macro assignment.
    static Encoded encode(int buttonIndex, const customKeyInfo &item, const std::list<macroItemInfo> &events);
    // One macro event; false for a mouse message without a code.
    static QByteArray encodeEvent(const macroItemInfo &event);
};
