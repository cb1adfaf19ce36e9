#pragma once
// Starting the GPU back end for a runtime: a desktop window (SDL2 + OpenGL 3.3 core) when a display exists and the
// run is not headless; otherwise an off-screen EGL context (surfaceless, no display needed); otherwise none, and the
// game runs without drawing. The render system exists in every case.
#include <string>

namespace engine {
class Runtime;
}

namespace engine::render {

enum class BackendKind { None, Window, Headless };

BackendKind StartBackend(Runtime& runtime, bool headless);
// Drops the back end (the GPU objects go with it); the model keeps running.
void StopBackend(Runtime& runtime);

}  // namespace engine::render
