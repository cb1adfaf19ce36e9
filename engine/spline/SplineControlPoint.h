#pragma once
// A control point of a spline: a child object of the spline's object, whose local position (and up direction)
// shape the curve. A control point that is not the last begins a segment, the stretch of curve up to the next one;
// a segment's local parameter `localF` is the fraction of that segment's length (0 at this point, 1 at the next).
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Spline;
enum class SplineInterpolation;

class SplineControlPoint final : public Component {
  ENGINE_TYPE(SplineControlPoint, Component)
 public:
  static void Reflect(TypeInfo&) {}

  // The spline whose child this is (null when it is not under one).
  Spline* spline() const;
  // Place among the spline's control points, -1 when it is not on a spline.
  int Index() const;
  bool IsFirstControlPoint() const;
  bool IsLastControlPoint() const;
  // The following / preceding control point on the same spline, or null.
  SplineControlPoint* NextControlPoint() const;
  SplineControlPoint* PreviousControlPoint() const;
  // Whether a segment starts here (every control point but the last).
  bool IsSegment() const;

  // Distance along the spline from its start to this point, and the same as a fraction of the spline's length.
  float Distance() const;
  float TF() const;
  // Length of the segment that starts here (0 for the last point).
  float Length() const;

  // Along the segment that starts here, in the spline's local space; `localF` is clamped to 0..1.
  Vector3 Interpolate(float localF) const;
  Vector3 Interpolate(float localF, SplineInterpolation kind) const;
  Vector3 GetTangent(float localF) const;  // unit length; zero on a segment of no length
  Vector3 GetOrientationUpFast(float localF) const;
  Quaternion GetOrientationFast(float localF, bool inverse = false) const;
  // The localF of this segment's point nearest to a point in the spline's local space.
  float GetNearestPointF(Vector3 localPoint) const;
  // Conversions between localF and the distance from this point along its segment.
  float LocalFToDistance(float localF) const;
  float DistanceToLocalF(float localDistance) const;

  void OnDestroy() override;
  void OnTransformParentChanged() override;

 private:
  friend class Spline;
  Ref<Spline> spline_;
  int index_ = -1;
};

}  // namespace engine
