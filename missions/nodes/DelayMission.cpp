#include "missions/nodes/DelayMission.h"

ENGINE_REGISTER(DelayMission)
