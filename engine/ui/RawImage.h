#pragma once
// A texture drawn in a rectangle, with the part of the texture to show (0..1 coordinates).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/UITexture.h"

namespace engine {

class RawImage : public Graphic {
  ENGINE_TYPE(RawImage, Graphic)
 public:
  static void Reflect(TypeInfo& t);

  std::shared_ptr<UITexture> texture;
  Rect uvRect{0, 0, 1, 1};

  // Sizes the rectangle to the shown part of the texture; nothing without a texture.
  void SetNativeSize() override;
  float LayoutPreferredSize(int axis) const override;
};

}  // namespace engine
