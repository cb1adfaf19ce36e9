/*
 * Drains SDL's event queue and passes what it finds to the runtime, the overlay GUI and the input
 * system. Window and quit events change the runtime's state at once, while clicks, drags and
 * scrolls are queued on the render system's GUI.
 */
#include "engine/render/sdl/WindowEvents.h"

#include <SDL2/SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/render/GUI.h"
#include "engine/render/GuiEvent.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine::render {

void PumpEvents(Runtime& runtime) {
  // Covers headless runs, where the video subsystem was not started.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  InputSystem& input = runtime.System<InputSystem>();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: runtime.Quit(); break;
      case SDL_WINDOWEVENT:
        // A minimised window is a paused application, as a phone sends a game to the background.
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocused(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: runtime.SetFocused(false); break;
          case SDL_WINDOWEVENT_MINIMIZED:
            // Checked first so that an application already paused is not paused again.
            if (!runtime.Paused()) runtime.SetPaused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            if (runtime.Paused()) runtime.SetPaused(false);
            break;
          default: break;
        }
        break;
      // A click counts when the left button is released, not when it is pressed.
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          // Window points to drawable pixels (they differ on high-density screens).
          SDL_Window* w = SDL_GetWindowFromID(e.button.windowID);
          int ww = 0, wh = 0, dw = 0, dh = 0;
          if (w) {
            SDL_GetWindowSize(w, &ww, &wh);
            SDL_GL_GetDrawableSize(w, &dw, &dh);
          }
          // A window 800 points wide with 1600 pixels gives a scale of 2, so a click at x 100 is
          // stored as 200. If the window is no longer found, the sizes stay 0 and the scale is 1.
          const float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
          const float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
          runtime.System<RenderSystem>().gui.pendingClicks.push_back(
              {static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
        }
        break;
      case SDL_MOUSEMOTION:
        // The motion state is a mask of held buttons, so moves without the left one make no drag
        // event.
        if (e.motion.state & SDL_BUTTON_LMASK) {
          GuiEvent drag;
          drag.type = GuiEventType::MouseDrag;
          drag.mousePosition = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
          drag.delta = {static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)};
          runtime.System<RenderSystem>().gui.pendingEvents.push_back(drag);
        }
        break;
      case SDL_MOUSEWHEEL: {
        GuiEvent scroll;
        scroll.type = GuiEventType::ScrollWheel;
        // SDL counts a wheel turn away from the user as positive y; the sign is flipped, so -1
        // from SDL becomes a delta of +1.
        scroll.delta = {static_cast<float>(e.wheel.x), static_cast<float>(-e.wheel.y)};
        runtime.System<RenderSystem>().gui.pendingEvents.push_back(scroll);
        break;
      }
      default: break;
    }
    // The breaks above leave only the switch, so events already handled there arrive here as well.
    input.HandleSdlEvent(e);
  }
}

}  // namespace engine::render
