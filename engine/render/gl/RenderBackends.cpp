/*
 * Chooses where a runtime draws, falling from a desktop window to an off-screen EGL context and
 * then to no drawing at all. Each attempt creates a context, hands its ownership to a renderer,
 * and hands the renderer to the render system. A failed step leaves its reason in an error string
 * that goes into the log before the next choice. The window path also connects the device's screen
 * saver and clipboard to SDL, and stopping undoes the clipboard link before dropping the renderer.
 */
#include "engine/render/gl/RenderBackends.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/SdlWindowContext.h"
#include "engine/runtime/Runtime.h"

namespace engine::render {

namespace {
// A variable that is set but empty counts as no display.
bool DisplayExists() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}
}  // namespace

BackendKind StartBackend(Runtime& runtime, bool headless) {
  RenderSystem& system = runtime.System<RenderSystem>();
  const ScreenState& screen = runtime.ScreenInfo();
  std::string windowError;
  if (!headless) {
    if (!DisplayExists()) {
      windowError = "no display";
    } else if (auto window = gl::SdlWindowContext::Create("Worksite City", screen.width, screen.height,
                                                          screen.fullScreen, windowError)) {
      if (auto renderer = gl::GlRenderer::Create(runtime, std::move(window), windowError)) {
        Log::Info("Rendering to " + renderer->Name());
        float dpi = 0;
        // SDL returns 0 on success; otherwise the runtime keeps the dpi it already had.
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) runtime.ScreenInfo().dpi = dpi;
        system.SetBackend(std::move(renderer));
        // The window system may hold the screen saver off on its own; the game's sleep setting decides instead.
        Device& device = runtime.GetDevice();
        device.SetScreenSaverBackend([](bool allow) { allow ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); });
        // Sets the timeout to its present value again, now that there is a screen saver backend to
        // act on it.
        device.SetScreenSleepTimeout(device.ScreenSleepTimeout());
        // In a window, copy and paste go through the desktop's clipboard, like any other program's.
        runtime.GetDevice().SetClipboardBackend(
            [] {
              // SDL allocates this text, so it is copied into a string and released with SDL_free;
              // a null result becomes an empty string.
              char* text = SDL_GetClipboardText();
              std::string copied = text != nullptr ? text : "";
              SDL_free(text);
              return copied;
            },
            [](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); });
        return BackendKind::Window;
      }
    }
    Log::Warning("No window (" + windowError + "); drawing off-screen instead");
  }
  std::string error;
  if (auto context = gl::EglContext::Create(screen.width, screen.height, error)) {
    if (auto renderer = gl::GlRenderer::Create(runtime, std::move(context), error)) {
      Log::Info("Rendering to " + renderer->Name());
      system.SetBackend(std::move(renderer));
      // Nobody sees an off-screen frame unless it is read back.
      system.SetDrawOnDemand(true);
      return BackendKind::Headless;
    }
  }
  Log::Warning("No GPU context (" + error + "); the game runs without drawing");
  return BackendKind::None;
}

// Works after any outcome of StartBackend, since clearing callbacks that were not set changes
// nothing.
void StopBackend(Runtime& runtime) {
  runtime.GetDevice().SetClipboardBackend({}, {});  // the window's clipboard goes with the window
  runtime.System<RenderSystem>().SetBackend(nullptr);
}

}  // namespace engine::render
