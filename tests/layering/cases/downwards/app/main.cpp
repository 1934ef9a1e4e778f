#include "ui/page.h"
#include "config/store.h"
