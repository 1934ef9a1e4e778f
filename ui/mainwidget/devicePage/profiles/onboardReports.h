#pragma once

#include <QByteArray>
#include <QList>

struct customKeyInfo;
struct macroItemInfo;

// The bytes the keyboard's on-board memory takes: four per key position of a
// layer (sent as 0x18 reports of fourteen positions) and a 256-byte image
// per macro slot (sent as five 0x19 reports). Values from the files are
// bounded here, so every position keeps its four bytes.
namespace onboardReports {

constexpr int positionsPerReport = 14;
constexpr int slotImageSize = 256;
constexpr int slotHeaderSize = 8;
// Room for events in a slot image: 248 bytes, four per event.
constexpr int maxMacroEvents = (slotImageSize - slotHeaderSize) / 4;
constexpr int slotCount = 10;
constexpr int chunksPerSlot = 5;

// The four bytes of one key position; slot is the macro slot a macro key
// plays (ignored for other kinds). A null item is a position without one.
QByteArray keyCode(const customKeyInfo *item, int slot);
// Parts of a key item's Value.
int multimediaCode(int value);
int mouseWheelFlag(int value);
int mouseButtonCode(int value);
// First modifier, second modifier and key of "<modifiers>,<key>".
void combinationKeys(const QByteArray &value, int *first, int *second, int *key);

// The four bytes of one macro event.
QByteArray macroEvent(const macroItemInfo &event);
// The slot image of a macro played with the key item's mode and repeat
// count; the events beyond the image's room are not taken (callers refuse
// such macros first).
QByteArray slotImage(const QList<macroItemInfo> &events, const QByteArray &mode, const QByteArray &repeatNum);
// The five 0x19 reports of a slot image.
QList<QByteArray> slotReports(int slot, const QByteArray &image);
// The 0x18 reports of a layer's bytes (four per position).
QList<QByteArray> layerReports(int layer, const QByteArray &layerBytes);

} // namespace onboardReports
