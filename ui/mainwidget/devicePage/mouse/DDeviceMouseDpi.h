#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>

#include <string>

class MainHidInterFace;
class xmlInterface;

// The mouse's DPI levels as the device takes them: the table from DPI to the
// sensor's code byte, report 0x41 rebuilt from the profile file, and the
// level colours for the lighting engine's DPI colour effect.
class DDeviceMouseDpi
{
public:
    static constexpr int minDpi = 200;
    static constexpr int maxDpi = 5000;
    static constexpr int dpiStep = 100;
    // Levels that fit between byte 7 and the end of the report with the end
    // mark after them.
    static constexpr int maxReportLevels = 9;
    static constexpr int sniperLevel = 6;

    // Fills the table once; the device page does it before the editor exists.
    void initDpiCodeMap();
    QMap<int, int> dpiCodeTable() const { return m_dpiCodeTable; }

    // The code of the table value nearest to dpi (the lower one on a tie), so
    // a hand-edited value never reads outside the table. 0 before the table
    // is filled.
    int dpiCode(int dpi) const;

    // Report 0x41 for the profile's levels in file order. The active level is
    // the sniper level while sniperActive, else the stored usingIndex held
    // to the five normal levels.
    QByteArray buildDpiReport(xmlInterface *xml, const std::string &path, int profileIndex,
                              bool sniperActive) const;
    // Queues the report; false when there is no open device to take it.
    static bool sendDpiReport(MainHidInterFace *hid, const QByteArray &report);

    // The colour of every level in file order (alpha 255) and the stored
    // active level; an empty list when the profile has no level.
    static QList<QColor> dpiColors(xmlInterface *xml, const std::string &path, int profileIndex,
                                   int *usingIndex);

private:
    QMap<int, int> m_dpiCodeTable;
};
