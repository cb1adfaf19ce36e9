#pragma once
// Base of every texture: size, sampling, and a version the back end compares to know when to upload again.
#include <cstdint>

#include "engine/object/Enum.h"
#include "engine/ui/UITexture.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
ENGINE_ENUM(FilterMode, Point, Bilinear, Trilinear)
enum class TextureWrapMode { Repeat, Clamp, Mirror };
ENGINE_ENUM(TextureWrapMode, Repeat, Clamp, Mirror)
enum class TextureFormat { RGB24, RGBA32 };
ENGINE_ENUM(TextureFormat, RGB24, RGBA32)

class Texture : public UITexture {
 public:
  ~Texture() override = default;
  // Whole pixels; float because the UI reads every picture through one interface.
  float width() const override { return static_cast<float>(width_); }
  float height() const override { return static_cast<float>(height_); }
  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  int anisoLevel = 1;
  // Bumped whenever the pixels or size change (the back end uploads again).
  uint64_t Version() const { return version_; }

 protected:
  void Touch() { ++version_; }
  int width_ = 0;
  int height_ = 0;

 private:
  uint64_t version_ = 1;
};

}  // namespace engine
