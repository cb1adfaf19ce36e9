/*
 * Works out how many pixels one canvas unit takes, from a fixed factor, the screen's dpi or its
 * size against a reference resolution, and hands the result to the canvas on the same object.
 * Nested and world-space canvases are left alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::Reflect(TypeInfo& t) {
  t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
  t.Field("scaleFactor", &CanvasScaler::scaleFactor);
  t.Field("referenceResolution", &CanvasScaler::referenceResolution);
  t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
  t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  t.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
  t.Field("physicalUnitDpi", &CanvasScaler::physicalUnitDpi);
}

float CanvasScaler::ComputeScaleFactor(float w, float h, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    case ScaleMode::ConstantPhysicalSize: return (dpi > 0.0f && physicalUnitDpi > 0.0f) ? dpi / physicalUnitDpi : 1.0f;
    case ScaleMode::ScaleWithScreenSize: break;
  }
  if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || !(w > 0.0f) || !(h > 0.0f)) return 1.0f;
  float sx = w / referenceResolution.x;
  float sy = h / referenceResolution.y;
  switch (screenMatchMode) {
    // On a 1600 by 600 screen with a reference of 800 by 600, sx is 2 and sy is 1. Expand picks 1,
    // for a canvas of 1600 by 600; Shrink picks 2, for 800 by 300.
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blend in log space so that a match of 0.5 treats doubling the width like halving the height.
  float m = Mathf::Clamp01(matchWidthOrHeight);
  // With sx = 2, sy = 0.5 and m = 0.5 the logs 1 and -1 blend to 0, giving a factor of 1; a linear
  // blend would give 1.25.
  float logScale = Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), m);
  return std::pow(2.0f, logScale);
}

void CanvasScaler::Apply() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == Canvas::RenderMode::WorldSpace) return;
  canvas->SetScaleFactor(
      ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), Screen::dpi()));
  canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

void CanvasScaler::OnEnable() {
  Apply();
  // Must follow Apply, because placement divides the screen size by the new factor.
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->UpdatePlacement();
}

}  // namespace engine
