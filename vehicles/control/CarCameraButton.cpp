#include "vehicles/control/CarCameraButton.h"
