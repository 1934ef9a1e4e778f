#pragma once
#include "config/store.h"
#include "platform/clock.h"
