#pragma once
// OpenGL 3.3 core without any display, through EGL's surfaceless platform (Mesa's llvmpipe on CI machines). The
// screen is an off-screen framebuffer the renderer owns.
#include <memory>
#include <string>

#include "engine/render/gl/GlContext.h"

namespace engine::gl {

class EglContext : public GlContext {
 public:
  // Null, with the reason in `error`, when EGL or the context is unavailable.
  static std::unique_ptr<EglContext> Create(int width, int height, std::string& error);
  ~EglContext() override;
  std::string Describe() const override { return description_; }
  bool MakeCurrent() override;
  bool HasWindow() const override { return false; }
  void DrawableSize(int& width, int& height) const override {
    width = width_;
    height = height_;
  }
  void RequestSize(int width, int height, bool) override {
    width_ = width;
    height_ = height;
  }
  void Swap() override {}

 private:
  EglContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string description_;
};

}  // namespace engine::gl
