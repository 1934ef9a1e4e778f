#include "tests/emulator/emu.h"
