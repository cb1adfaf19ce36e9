#include "menus/hud/MiniMapPoint.h"

ENGINE_REGISTER(MiniMapPoint)
