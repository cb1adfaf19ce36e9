#include <string>
#include <vector>

#include <tests/cmake/includes/other/Other.h>
#include <tests/cmake/includes/lower/Lower.h>
#include "tests/cmake/includes/other/Other.h"
#include <tests/cmake/includes/lower/Lower.h>
