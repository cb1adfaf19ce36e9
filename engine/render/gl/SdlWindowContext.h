#pragma once
// A desktop window (SDL2) with an OpenGL 3.3 core context. The screen is the window's own framebuffer.
#include <memory>
#include <string>

#include "engine/render/gl/GlContext.h"

struct SDL_Window;

namespace engine::gl {

class SdlWindowContext : public GlContext {
 public:
  static std::unique_ptr<SdlWindowContext> Create(const std::string& title, int width, int height, bool fullScreen,
                                                  std::string& error);
  ~SdlWindowContext() override;
  std::string Describe() const override { return description_; }
  bool MakeCurrent() override;
  bool HasWindow() const override { return true; }
  void DrawableSize(int& width, int& height) const override;
  void RequestSize(int width, int height, bool fullScreen) override;
  void Swap() override;
  SDL_Window* Window() const { return window_; }

 private:
  SdlWindowContext() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string description_;
};

}  // namespace engine::gl
