#include "vehicles/control/CarCameraButton.h"

ENGINE_REGISTER(CarCameraButton)
