#include "vehicles/forklift/ForkliftMachineCtrl.h"

ENGINE_REGISTER(ForkliftMachineCtrl)
