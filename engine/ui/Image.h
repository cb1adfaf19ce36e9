#pragma once
// A sprite (or a plain colour without one) in a rectangle: drawn whole, sliced, tiled, or filled to a fraction
// horizontally, vertically or radially. The renderer builds the geometry from these fields.
#include <memory>

#include "engine/object/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITexture.h"

namespace engine {

class Image : public Graphic {
  ENGINE_TYPE(Image, Graphic)
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  ENGINE_NESTED_ENUM(Type, Simple, Sliced, Tiled, Filled)
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  ENGINE_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
  // fillOrigin values per method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 90 BottomLeft 0,
  // TopLeft 1, TopRight 2, BottomRight 3; radial 180 and 360 Bottom 0, Left 1, Top 2, Right 3.

  static void Reflect(TypeInfo& t);

  std::shared_ptr<UITexture> sprite;
  // Shown instead of the sprite while set (selectable sprite swaps).
  std::shared_ptr<UITexture> overrideSprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  bool fillClockwise = true;
  int fillOrigin = 0;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a NaN is refused.
  void SetFillAmount(float value);

  const std::shared_ptr<UITexture>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  bool IsRadialFill() const { return type == Type::Filled && fillMethod >= FillMethod::Radial90; }
  // For a horizontal or vertical fill: the drawn part of the local rectangle and of the sprite (0..1 coordinates).
  // Other types give the whole rectangle and the whole sprite.
  Rect FilledLocalRect() const;
  Rect FilledUV() const;

  // Sizes the rectangle to the sprite's pixels (anchors collapsed to the minimum anchor); nothing without a sprite.
  void SetNativeSize() override;

  float LayoutPreferredSize(int axis) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
