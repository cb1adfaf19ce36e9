#include "missions/parking/ParkTriger.h"
