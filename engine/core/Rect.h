/*
 * Stores a 2D rectangle as one corner plus a size and derives the other edges, the centre and the
 * hit tests from those four floats. Width and height may be negative, since nothing clamps them.
 * The plain tests then find no point inside; the allowInverse variants first flip the rectangle
 * through Normalized.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// Axis-aligned 2D rectangle from a corner (x, y) and a size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
      : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect Zero() { return {}; }
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }

  // Moving one edge keeps the opposite edge where it is.
  void SetXMin(float value) {
    const float oldMax = xMax();
    x = value;
    width = oldMax - x;
  }
  void SetYMin(float value) {
    const float oldMax = yMax();
    y = value;
    height = oldMax - y;
  }
  void SetXMax(float value) { width = value - x; }
  void SetYMax(float value) { height = value - y; }
  void SetMin(Vector2 value) {
    SetXMin(value.x);
    SetYMin(value.y);
  }
  void SetMax(Vector2 value) {
    SetXMax(value.x);
    SetYMax(value.y);
  }
  // Uses the current size, so set the size first when changing both; SetSize keeps the (x, y)
  // corner and thereby shifts the centre.
  void SetCenter(Vector2 value) {
    x = value.x - width * 0.5f;
    y = value.y - height * 0.5f;
  }
  // Moves the whole rectangle with its size intact, whereas SetMin stretches it.
  void SetPosition(Vector2 value) {
    x = value.x;
    y = value.y;
  }
  void SetSize(Vector2 value) {
    width = value.x;
    height = value.y;
  }

  // The minimum edges are inside, the maximum edges outside, so tiled rects never both contain a point.
  bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  bool Contains(Vector3 point) const { return Contains(Vector2(point)); }
  // With allowInverse a rect of negative width or height still contains the points it covers.
  bool Contains(Vector3 point, bool allowInverse) const {
    return allowInverse ? Normalized().Contains(Vector2(point)) : Contains(Vector2(point));
  }
  // Strict comparisons: rectangles that only share an edge do not overlap, so 0..2 and 2..4 give
  // false.
  bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }
  bool Overlaps(const Rect& other, bool allowInverse) const {
    return allowInverse ? Normalized().Overlaps(other.Normalized()) : Overlaps(other);
  }

  // Compares the stored values exactly, so x = 5, width = -3 differs from x = 2, width = 3
  // although both span 2..5.
  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

 private:
  Rect Normalized() const {
    Rect result = *this;
    if (result.width < 0.0f) {
      // The corner has to move before the sign flips: x = 5, width = -3 becomes x = 2, width = 3.
      result.x += result.width;
      result.width = -result.width;
    }
    if (result.height < 0.0f) {
      result.y += result.height;
      result.height = -result.height;
    }
    return result;
  }
};

}  // namespace engine
