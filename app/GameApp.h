#pragma once
#include "app/AppOptions.h"

namespace worksite {

// Runs the game with these options; returns the process exit code (0 done, 1 failed to start, 2 bad input).
int RunGame(const AppOptions& options);

}  // namespace worksite
