#include "app/data.h"
