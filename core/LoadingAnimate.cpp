/*
 * Registers LoadingAnimate with the engine through the registration macro.
 */
#include "core/LoadingAnimate.h"

ENGINE_REGISTER(LoadingAnimate)
