#include "platform/hookInstanceMap.h"

QMap<QString, WindowsHookInterface *> hookInstanceMap;
