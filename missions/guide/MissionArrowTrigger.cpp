#include "missions/guide/MissionArrowTrigger.h"
