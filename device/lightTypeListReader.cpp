/*
 * Collects effect codes until a marker, skips any run of markers, then takes up to two bytes as
 * the speed and brightness maxima, each only while still inside the report.
 */
#include "device/lightTypeListReader.h"

lightTypeInfo lightTypeListReader::read(const unsigned char *report, int start, int *next)
{
    lightTypeInfo info;
    // A start before byte 6 is raised to the payload start.
    int i = start < firstByte ? firstByte : start;
    while (i <= lastByte && report[i] != markerA && report[i] != markerB)
        info.lightTypeList.append(report[i++]);
    if (i > lastByte) {
        // No marker: every byte was an effect code and there are no maxima.
        if (next)
            *next = lastByte + 1;
        return info;
    }
    while (i <= lastByte && (report[i] == markerA || report[i] == markerB))
        ++i;
    if (i <= lastByte)
        info.speedMax = report[i++];
    if (i <= lastByte)
        info.brightnessMax = report[i++];
    if (next)
        *next = i;
    return info;
}
