#include "missions/parking/ParkInfo.h"
