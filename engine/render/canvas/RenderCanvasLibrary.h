#pragma once

namespace engine {

// Hands the canvas painter to the GL renderer, after registering the render and UI libraries it draws. Called once
// at start by the program and the test kit; later calls do nothing.
void RegisterRenderCanvasLibrary();

}  // namespace engine
