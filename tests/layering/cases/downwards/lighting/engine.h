#pragma once
#include "device/link.h"
#include <QColor>
#include <QObject>
