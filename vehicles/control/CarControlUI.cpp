#include "vehicles/control/CarControlUI.h"

ENGINE_REGISTER(CarControlUI)
