#include "vehicles/camera/CameraSpcData.h"

ENGINE_REGISTER(CameraSpcData)
