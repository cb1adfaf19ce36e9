#include "vehicles/traffic/EasyTrafficSystem.h"

ENGINE_REGISTER(EasyTrafficSystem)
