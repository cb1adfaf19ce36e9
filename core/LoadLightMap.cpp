/*
 * Registers LoadLightMap with the engine through the registration macro.
 */
#include "core/LoadLightMap.h"

ENGINE_REGISTER(LoadLightMap)
