/*
 * Finds points on a rectangle by casting a ray through the screen point onto the rectangle's
 * plane, and tests hits the other way round, by projecting the corners to the screen. The local
 * conversion builds on the world one. Both zero their output before anything can fail.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/object/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const CameraProjection* RectTransformUtility::Projection(const Component* camera) {
  return dynamic_cast<const CameraProjection*>(camera);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const CameraProjection* camera, const Vector3& world) {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const CameraProjection* camera, Vector3& world) {
  world = Vector3::Zero();
  if (!rect) return false;
  Vector3 origin, direction;
  if (camera) {
    // Two points under the same pixel, at depths 1 and 2, span the ray, whatever kind of
    // projection the camera uses.
    origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f});
    direction = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 2.0f}) - origin;
  } else {
    // The starting depth does not limit what is hit, since t may come out negative.
    origin = {screenPoint.x, screenPoint.y, -100.0f};
    direction = Vector3::Forward();
  }
  Vector3 normal = rect->rotation() * Vector3::Back();
  float denom = Vector3::Dot(direction, normal);
  if (std::fabs(denom) < 1e-8f) return false;
  // Solves for the t at which origin + direction * t lies in the plane; direction need not have
  // unit length.
  float t = Vector3::Dot(rect->position() - origin, normal) / denom;
  world = origin + direction * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const CameraProjection* camera, Vector2& local) {
  local = Vector2::Zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  local = Vector2(rect->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const CameraProjection* camera) {
  if (!rect) return false;
  auto world = rect->GetWorldCorners();
  std::array<Vector2, 4> quad;
  for (int i = 0; i < 4; ++i) quad[i] = WorldToScreenPoint(camera, world[i]);
  return QuadContains(quad, screenPoint);
}

bool RectTransformUtility::QuadContains(const std::array<Vector2, 4>& q, const Vector2& p) {
  // Same side of every edge (edges count as inside, so touching rectangles both accept a point on the seam).
  bool anyPos = false, anyNeg = false;
  for (int i = 0; i < 4; ++i) {
    Vector2 a = q[i], b = q[(i + 1) % 4];
    // The sign tells on which side of the edge a to b the point lies; zero means on its line and
    // sets neither flag.
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > 0) anyPos = true;
    if (cross < 0) anyNeg = true;
  }
  if (anyPos && anyNeg) return false;
  // A degenerate quad (zero size) contains nothing.
  float area = (q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[3].x - q[1].x) * (q[2].y - q[0].y);
  // The cross product of the diagonals is twice the area, 4 for a 2 by 1 rectangle. Without this
  // test a quad shrunk to a point would accept any point, as all its cross products are zero.
  return std::fabs(area) > 1e-12f;
}

}  // namespace engine
