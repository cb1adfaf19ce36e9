#include "vehicles/control/TruckBodyMachineCtrl.h"

ENGINE_REGISTER(TruckBodyMachineCtrl)
