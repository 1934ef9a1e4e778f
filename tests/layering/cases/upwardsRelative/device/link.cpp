#include "../ui/page.h"
