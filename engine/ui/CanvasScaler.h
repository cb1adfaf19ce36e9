#pragma once
// Sets the scale factor of its root canvas from the screen size: a constant factor, or matched to a reference
// resolution by width, height or a blend of the two.
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"

namespace engine {

class CanvasScaler : public Behaviour {
  ENGINE_TYPE(CanvasScaler, Behaviour)
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  ENGINE_NESTED_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  ENGINE_NESTED_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

  static void Reflect(TypeInfo& t);

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0 matches the width, 1 the height
  float referencePixelsPerUnit = 100.0f;
  float physicalUnitDpi = 96.0f;  // density the physical-size mode treats as scale 1

  // The factor for a screen of this size (1 when the reference resolution has a zero side).
  float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
  // Applies the factor to the canvas on this object.
  void Apply();

  void OnEnable() override;
};

}  // namespace engine
