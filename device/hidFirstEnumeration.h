#pragma once

#include "device/hidStructInfo.h"

#include <QList>

class MainHidInterFace;

// The start-up enumeration: takes the accepted models from the data
// manager's model list, runs a full enumeration (type 10) of the
// enumeration-only transport on a worker thread while the calling thread's
// events keep flowing (each silent device costs up to a quarter second), and
// returns the devices found. The enumerator's other results (information
// records, version map) are ready when this returns.
QList<hidStructInfo> runFirstHidEnumeration(MainHidInterFace *enumerator);
