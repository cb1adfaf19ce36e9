#include "vehicles/camera/CarBackCameraDeal.h"

ENGINE_REGISTER(CarBackCameraDeal)
