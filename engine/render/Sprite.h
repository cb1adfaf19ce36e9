#pragma once
// A rectangle of a texture with a pivot (normalised, (0.5, 0.5) is the centre) and a border for sliced drawing.
// Loaded by path from a ".png"/".jpg" (the whole picture, pivot in the centre) or ".sprite.json":
// {"texture": "Icons/Atlas", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t], "pixelsPerUnit": 100}.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/ui/UITexture.h"

namespace engine {

class Texture2D;

class Sprite : public UITexture {
 public:
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f, Vector4 border = {});
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }  // normalised
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }  // left, bottom, right, top in pixels
  // The rect in texture coordinates (0..1).
  Rect uvRect() const;
  // The rect's size in pixels.
  float width() const override { return rect_.width; }
  float height() const override { return rect_.height; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

// Reads a Sprite from its file (the loader its library registers).
std::shared_ptr<Asset> LoadSpriteAsset(const std::filesystem::path& file, std::string& error);

// Reads a UI picture (a sprite or a render texture) from its file (the loader its library registers).
std::shared_ptr<Asset> LoadUITextureAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
