#include "missions/CarParkGameRule.h"
