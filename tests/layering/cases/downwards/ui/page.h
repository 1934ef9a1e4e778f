#pragma once
#include "lighting/engine.h"
#include "widgets/notice.h"
#include "tests/emulator/emu.h"
#include "../ui/page.h"
