#include "vehicles/control/TruckBodyMachineCtrl.h"
