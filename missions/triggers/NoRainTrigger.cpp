#include "missions/triggers/NoRainTrigger.h"

ENGINE_REGISTER(NoRainTrigger)
