#pragma once

namespace engine {

// Makes the mesh combiner known by name, after the types of the libraries it uses.
// Called once at start by the program and the test kit; later calls do nothing.
void RegisterRenderBatchLibrary();

}  // namespace engine
