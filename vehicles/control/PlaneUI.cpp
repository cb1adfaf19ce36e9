#include "vehicles/control/PlaneUI.h"
