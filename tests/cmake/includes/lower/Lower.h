#pragma once
#include "tests/cmake/includes/lower/LowerDetail.h"
