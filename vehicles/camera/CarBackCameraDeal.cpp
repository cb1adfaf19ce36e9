#include "vehicles/camera/CarBackCameraDeal.h"
