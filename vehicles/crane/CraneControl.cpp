#include "vehicles/crane/CraneControl.h"
