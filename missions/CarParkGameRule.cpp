#include "missions/CarParkGameRule.h"

ENGINE_REGISTER(CarParkGameRule)
