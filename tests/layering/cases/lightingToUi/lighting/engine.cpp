#  include "ui/cap.h"
