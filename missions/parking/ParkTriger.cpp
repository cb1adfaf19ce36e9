#include "missions/parking/ParkTriger.h"

ENGINE_REGISTER(ParkTriger)
