#include "vehicles/forklift/ForkliftMachineCtrl.h"
