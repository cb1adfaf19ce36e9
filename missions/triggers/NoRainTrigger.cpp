#include "missions/triggers/NoRainTrigger.h"
