#include "app/hookInstanceMap.h"

QMap<QString, WindowsHookInterface *> hookInstanceMap;
