#include "missions/guide/MissionArrowTrigger.h"

ENGINE_REGISTER(MissionArrowTrigger)
