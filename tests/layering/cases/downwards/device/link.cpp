#include "link.h"
#include "device/link.h"
