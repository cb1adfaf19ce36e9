/*
 * Registers LampCull with the engine through the registration macro.
 */
#include "core/LampCull.h"

ENGINE_REGISTER(LampCull)
