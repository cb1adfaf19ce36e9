#include "vehicles/crane/CraneControl.h"

ENGINE_REGISTER(CraneControl)
