#include "u_basic_display.h"
