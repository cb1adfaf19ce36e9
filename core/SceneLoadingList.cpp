/*
 * Registers SceneLoadingList with the engine through the registration macro.
 */
#include "core/SceneLoadingList.h"

ENGINE_REGISTER(SceneLoadingList)
