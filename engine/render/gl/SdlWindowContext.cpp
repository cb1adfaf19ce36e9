/*
 * Wraps an SDL window and its OpenGL context in one object that owns both. Create acquires the
 * video subsystem, the window and the context in that order, and each failure releases what was
 * already acquired before returning null with the reason. The destructor releases them in reverse.
 */
#include "engine/render/gl/SdlWindowContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace engine::gl {

std::unique_ptr<SdlWindowContext> SdlWindowContext::Create(const std::string& title, int width, int height,
                                                           bool fullScreen, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes while creating the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    error = std::string("SDL window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Asks for swaps in step with the display's refresh; a refusal is ignored and drawing goes on
  // without it.
  SDL_GL_SetSwapInterval(1);
  std::unique_ptr<SdlWindowContext> out(new SdlWindowContext());
  out->window_ = window;
  out->context_ = context;
  // Needs a current context, which SDL_GL_CreateContext has just made this one.
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  out->description_ = std::string("SDL window, ") + (renderer ? renderer : "?");
  return out;
}

SdlWindowContext::~SdlWindowContext() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowContext::MakeCurrent() { return SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) == 0; }

// Size in pixels, which on a high-density screen can exceed the window size in points.
void SdlWindowContext::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void SdlWindowContext::RequestSize(int width, int height, bool fullScreen) {
  // Full screen keeps the desktop's resolution, so width and height matter only in a window. That
  // mode is left first, so the new size applies to the normal window.
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullScreen) SDL_SetWindowSize(window_, width, height);
}

void SdlWindowContext::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine::gl
