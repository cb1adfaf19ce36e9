#pragma once
// Conversions between screen pixels, world space and a rectangle's local space. A null camera means an overlay
// canvas, whose world units are screen pixels.
#include <array>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/CameraProjection.h"

namespace engine {

class Component;
class RectTransform;

class RectTransformUtility {
 public:
  // The camera interface of a camera component (null when it has none).
  static const CameraProjection* Projection(const Component* camera);

  static Vector2 WorldToScreenPoint(const CameraProjection* camera, const Vector3& world);
  // Where the screen point's ray meets the rectangle's plane; false when the ray runs parallel to it.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const CameraProjection* camera, Vector3& world);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const CameraProjection* camera, Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                           const CameraProjection* camera);
  // Point in a convex quad given in order around it (either winding).
  static bool QuadContains(const std::array<Vector2, 4>& quad, const Vector2& p);
};

}  // namespace engine
