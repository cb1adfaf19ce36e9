#pragma once

namespace engine {

// Makes the video player known by name, after the types of the libraries it uses.
// Called once at start by the program and the test kit; later calls do nothing.
void RegisterVideoLibrary();

}  // namespace engine
