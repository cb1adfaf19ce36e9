#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// Axis-aligned box given by its centre and half-size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 centerValue, Vector3 size) : center(centerValue), extents(size * 0.5f) {}

  Vector3 Size() const { return extents * 2.0f; }
  void SetSize(Vector3 size) { extents = size * 0.5f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  // Grows to include the point or box.
  void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
  void Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
  }
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  void Expand(Vector3 amount) { extents += amount * 0.5f; }

  // Faces count as inside.
  bool Contains(Vector3 point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
  }
  bool Intersects(const Bounds& other) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = other.Min();
    const Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
  }
  // The point itself when inside, otherwise the nearest point on the surface.
  Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }
  float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }
  // Slab test; distance is along direction (in units of its length) to the entry point, 0 when starting inside.
  bool IntersectRay(Vector3 origin, Vector3 direction, float& distance) const;
  bool IntersectRay(Vector3 origin, Vector3 direction) const {
    float ignored = 0.0f;
    return IntersectRay(origin, direction, ignored);
  }

  friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
  friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

}  // namespace engine
