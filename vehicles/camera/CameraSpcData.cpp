#include "vehicles/camera/CameraSpcData.h"
