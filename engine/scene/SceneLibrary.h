#pragma once

namespace engine {

// Makes the scene library's types known by name and its asset loaders known, after those of the libraries it uses.
// Called once at start by the program and the test kit; later calls do nothing.
void RegisterSceneLibrary();

}  // namespace engine
