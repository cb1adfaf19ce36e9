#pragma once

namespace worksite {

// Runs the registration function of every library the game is made of, lowest first, so that scene files can name
// every type. Throws std::logic_error when two types share a name.
void RegisterGameLibraries();

}  // namespace worksite
