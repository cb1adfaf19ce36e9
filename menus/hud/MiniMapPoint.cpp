#include "menus/hud/MiniMapPoint.h"
