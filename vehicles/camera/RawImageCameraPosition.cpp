#include "vehicles/camera/RawImageCameraPosition.h"

ENGINE_REGISTER(RawImageCameraPosition)
