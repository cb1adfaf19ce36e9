#include "core/city/LampCull.h"
