#include "missions/nodes/DelayMission.h"
