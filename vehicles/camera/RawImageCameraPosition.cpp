#include "vehicles/camera/RawImageCameraPosition.h"
