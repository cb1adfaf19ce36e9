#include "core/city/LoadLightMap.h"
