#pragma once
// A spline: a curve through the control points that are the children of its object (in sibling order), curved
// (Catmull-Rom) or straight between them. Positions and directions are in the spline object's local space unless
// a name says World.
//
// A position along the spline is given as a distance from its start or as `tf`, the fraction 0..1 of its length.
// The spline caches a length table; it rebuilds it when asked (Refresh), after its own edits, and by itself when a
// query finds a control point moved, added, removed or reordered (one comparison with its transform's children
// version, however many points). Queries work while the spline's object is inactive.
//
// With fewer than two control points the spline has no length and answers its first point (or the origin).
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/spline/SplineControlPoint.h"

namespace engine {

enum class SplineInterpolation { Linear = 0, Curved = 1 };
ENGINE_ENUM(SplineInterpolation, Linear, Curved)

// What a follower does at the spline's ends.
enum class SplineClamping { Clamp = 0, Loop = 1, PingPong = 2 };
ENGINE_ENUM(SplineClamping, Clamp, Loop, PingPong)

class Spline final : public Behaviour {
  ENGINE_TYPE(Spline, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  SplineInterpolation interpolation = SplineInterpolation::Curved;

  // Rebuilds the control point list and the length table now.
  void Refresh();
  // Marks everything changed; the next query rebuilds.
  void SetDirtyAll() { dirty_ = true; }
  // Built at least once (at creation, or by the first query).
  bool IsInitialized() const { return initialized_; }

  // ---- control points and segments -------------------------------------------------------------------------------
  int ControlPointCount() const;
  // A copy, so that moving points while walking the list (which rebuilds the spline) is safe.
  std::vector<Ref<SplineControlPoint>> ControlPoints() const;
  SplineControlPoint* ControlPoint(int index) const;  // null out of range
  // Every control point of this spline is visible to the curve: the curve starts at the first and ends at the last.
  SplineControlPoint* FirstVisibleControlPoint() const;
  SplineControlPoint* LastVisibleControlPoint() const;
  int SegmentCount() const;
  SplineControlPoint* Segment(int index) const;  // null out of range
  std::vector<SplineControlPoint*> Segments() const;

  // ---- length and positions along it ----------------------------------------------------------------------------
  float Length() const;
  float TFToDistance(float tf) const;        // tf clamped to 0..1
  float DistanceToTF(float distance) const;  // distance clamped to 0..Length
  // The segment holding a position, and where in it (localF, or the distance from the segment's start); clamped to
  // the spline; null without segments.
  SplineControlPoint* TFToSegment(float tf, float& localF) const;
  SplineControlPoint* DistanceToSegment(float distance, float& localDistance) const;
  float SegmentToTF(const SplineControlPoint* segment, float localF) const;

  Vector3 Interpolate(float tf) const;
  Vector3 InterpolateByDistance(float distance) const;
  Vector3 GetTangent(float tf) const;  // unit length, or zero without a direction
  Vector3 GetTangentByDistance(float distance) const;
  // The control points' up directions blended along each segment.
  Vector3 GetOrientationUpFast(float tf) const;
  // Looks along the tangent with that up; `inverse` looks backwards.
  Quaternion GetOrientationFast(float tf, bool inverse = false) const;
  // The tf of the point nearest to a local point (-1 without segments); `nearest` receives that point.
  float GetNearestPointTF(Vector3 localPoint) const;
  float GetNearestPointTF(Vector3 localPoint, Vector3& nearest) const;

  // Moves a follower along the spline by `distance` (times the sign of `direction`) from `tf`: clamped at the ends,
  // looping round, or turning back (then `direction` changes sign). Updates tf and returns the local point there.
  Vector3 MoveByFast(float& tf, int& direction, float distance, SplineClamping clamping) const;

  // ---- spaces ---------------------------------------------------------------------------------------------------
  Vector3 ToWorldPosition(Vector3 localPoint) const;
  Vector3 ToLocalPosition(Vector3 worldPoint) const;
  Vector3 ToWorldDirection(Vector3 localDirection) const;
  Vector3 ToLocalDirection(Vector3 worldDirection) const;

  // ---- editing --------------------------------------------------------------------------------------------------
  // New control points are child objects with a SplineControlPoint. Appends one at a local position.
  SplineControlPoint* Add(Vector3 localPosition);
  std::vector<SplineControlPoint*> Add(const std::vector<Vector3>& localPositions);
  // Inserts before / after `point` (null: at the start / the end), halfway to its neighbour or on `point` itself
  // when it has none. A point of another spline inserts nothing.
  SplineControlPoint* InsertBefore(SplineControlPoint* point);
  SplineControlPoint* InsertAfter(SplineControlPoint* point);
  // Takes the point off the spline at once; its object is destroyed at the end of the frame.
  void Delete(SplineControlPoint* point);
  void Clear();

  void Awake() override { Refresh(); }

 private:
  friend class SplineControlPoint;
  struct SegmentCache {
    Vector3 p0, p1, p2, p3;  // the two ends (p1, p2) and their neighbours, for the curve
    Vector3 up1, up2;
    float start = 0;  // distance from the spline's start
    float length = 0;
    std::vector<float> table;  // distance from p1 at evenly spaced curve parameters, for curved segments
  };

  void EnsureFresh() const;
  bool Stale() const;
  void BuildSegment(int i);
  SplineControlPoint* NewPoint(Vector3 localPosition, int siblingIndex);
  const SegmentCache* SegmentAt(int index) const;
  // The segment holding a distance from the start, and the distance inside it.
  int FindSegment(float distance, float& localDistance) const;

  // Curve maths on one segment; u is the curve's own parameter, localF the length fraction.
  Vector3 CurvePoint(const SegmentCache& s, float u, SplineInterpolation kind) const;
  Vector3 CurveDerivative(const SegmentCache& s, float u, SplineInterpolation kind) const;
  float LocalFToU(const SegmentCache& s, float localF) const;
  float UToLocalF(const SegmentCache& s, float u) const;
  Vector3 SegmentPoint(int index, float localF) const;
  Vector3 SegmentTangent(int index, float localF) const;
  Vector3 SegmentUp(int index, float localF) const;
  float SegmentNearestF(int index, Vector3 localPoint) const;

  std::vector<Ref<SplineControlPoint>> points_;
  std::vector<Vector3> positions_;
  std::vector<SegmentCache> segments_;
  int childCount_ = -1;
  uint64_t childrenVersion_ = 0;
  float length_ = 0;
  bool dirty_ = true;
  bool initialized_ = false;
};

}  // namespace engine
