#include "vehicles/control/CarControlUI.h"
