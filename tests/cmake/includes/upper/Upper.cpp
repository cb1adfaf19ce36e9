#include <string>

#include "Beside.h"
#include "tests/cmake/includes/lower/Lower.h"
#include "tests/cmake/includes/upper/Beside.h"
