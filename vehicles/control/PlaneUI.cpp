#include "vehicles/control/PlaneUI.h"

ENGINE_REGISTER(PlaneUI)
