#pragma once

#include <QByteArray>
#include <QString>

struct colorInfoData;
class MainHidInterFace;

// The mouse's setting reports: report rate (0x46) and zone lighting (0x42),
// and the queueing every mouse report shares.
class mouseReports
{
public:
    static constexpr int rateCount = 4;

    // The rate index held to the four rates the mouse takes.
    static int boundedRateIndex(int rateIndex);
    static QByteArray rateReport(int rateIndex);
    // Zone 0 around, 1 scroll wheel, 2 logo; the link of the scroll or logo
    // zone is sent as 0 while linked to the around zone, 1 while not.
    static QByteArray lightReport(int zone, const colorInfoData &record, bool scrollLinked, bool logoLinked);

    // Queues a report on the device; false (and the failure line) when there
    // is no open device.
    static bool send(MainHidInterFace *hid, const QByteArray &report, const char *what);
    // The same with the two debug lines spelt out.
    static bool send(MainHidInterFace *hid, const QByteArray &report, const QString &failedLine,
                     const QString &sentLine);
};
