#include "vehicles/traffic/EasyTrafficSystem.h"
