/*
 * Turns a fraction of a spline's length into a segment, position or direction, and a point back
 * into such a fraction. The tf queries go through the three-argument TfToSegment, which finds the
 * segment and the fraction within it; SegmentToTF goes the other way. Nearest-point searches run
 * in the spline's local space, and their world versions convert on the way in and out.
 */
#include "tools/splines/SplineAdapter.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"

using engine::Quaternion;
using engine::Spline;
using engine::SplineControlPoint;
using engine::Vector3;

SplineControlPoint* SplineAdapter::TfToSegment(const Spline* spline, float tf) {
  float local = 0;
  return TfToSegment(spline, tf, local);
}

SplineControlPoint* SplineAdapter::TfToSegment(const Spline* spline, float tf, float& localTf) {
  localTf = -1;
  if (!spline) return nullptr;
  const float length = spline->Length();
  // Written as a negated comparison so that a NaN length is refused along with zero. A null spline
  // has already returned by here, without a log entry.
  if (spline->SegmentCount() == 0 || !(length > 0)) {
    engine::Log::Error("TfToSegment Error:" +
                           std::string(spline->SegmentCount() == 0 ? "the spline has no segment"
                                                                   : "the spline has no length") +
                           " --> " + spline->gameObject()->name() + " -> tf:" + engine::Strings::ToString(tf) +
                           " --> road Length " + engine::Strings::ToString(length),
                       spline->gameObject()->name());
    return nullptr;
  }
  float local = 0;
  SplineControlPoint* segment = spline->TFToSegment(tf, local);
  if (segment) localTf = local;
  return segment;
}

// Unlike the tf lookup, this makes no length check and logs nothing itself; a null spline gives
// null and a local distance of 0.
SplineControlPoint* SplineAdapter::DistanceToSegment(const Spline* spline, float distance, float& localDistance) {
  localDistance = 0;
  return spline ? spline->DistanceToSegment(distance, localDistance) : nullptr;
}

// Returns 0 when the segment, its spline or the length is missing, which a caller cannot tell from
// the spline's start.
float SplineAdapter::SegmentToTF(const SplineControlPoint* segment, float localF) {
  const Spline* spline = segment ? segment->spline() : nullptr;
  if (!spline) return 0;
  const float length = spline->Length();
  if (!(length > 0)) return 0;
  // The middle of a segment that starts at 30 and is 20 long, on a spline of length 100, gives (30
  // + 20 × 0.5) / 100 = 0.4.
  return (segment->Distance() + segment->Length() * localF) / length;
}

Vector3 SplineAdapter::LocalPosition(const Spline* spline, float tf) {
  float local = 0;
  SplineControlPoint* segment = TfToSegment(spline, tf, local);
  return segment ? segment->Interpolate(local, spline->interpolation) : Vector3::Zero();
}

// Without a segment the local zero is still converted, so the result is that point in world space.
// World zero is returned outright for a null spline.
Vector3 SplineAdapter::WorldPosition(const Spline* spline, float tf) {
  return spline ? spline->ToWorldPosition(LocalPosition(spline, tf)) : Vector3::Zero();
}

// The second argument's type picks the overload: a float is a place on the curve, a Vector3 is a
// point merely moved between spaces. Without a spline the point comes back unconverted.
Vector3 SplineAdapter::LocalPosition(const Spline* spline, Vector3 worldPoint) {
  return spline ? spline->ToLocalPosition(worldPoint) : worldPoint;
}

Vector3 SplineAdapter::WorldPosition(const Spline* spline, Vector3 localPoint) {
  return spline ? spline->ToWorldPosition(localPoint) : localPoint;
}

Vector3 SplineAdapter::TfToForward(const Spline* spline, float tf) {
  float local = 0;
  SplineControlPoint* segment = TfToSegment(spline, tf, local);
  return segment ? segment->GetTangent(local) : Vector3::Zero();
}

Vector3 SplineAdapter::GetOrientationUpFast(const Spline* spline, float tf) {
  float local = 0;
  SplineControlPoint* segment = TfToSegment(spline, tf, local);
  return segment ? segment->GetOrientationUpFast(local) : Vector3::Zero();
}

// The order of the operands sets the side: up (0, 1, 0) crossed with forward (0, 0, 1) gives (1,
// 0, 0), and swapping them would give the opposite direction.
Vector3 SplineAdapter::TfToRightward(const Spline* spline, float tf) {
  return Vector3::Cross(TfToUpward(spline, tf), TfToForward(spline, tf));
}

// Samples on both sides but not at tf itself: tf 0.5 with step 0.01 reads 0.49 and 0.51. Nothing
// is clamped here, so near an end a sample can fall outside 0..1.
Vector3 SplineAdapter::GetAverangeValue(const GetValue& value, const Spline* spline, float tf, float step) {
  return (value(spline, tf - step) + value(spline, tf + step)) / 2.0f;
}

// The mean of two unit vectors is shorter than one unit when they differ (about 0.71 for
// perpendicular ones), hence the normalising.
Vector3 SplineAdapter::TfToUpwardAverage(const Spline* spline, float tf, float step) {
  return GetAverangeValue([](const Spline* s, float t) { return TfToUpward(s, t); }, spline, tf, step).Normalized();
}

Vector3 SplineAdapter::TfToForwardAverage(const Spline* spline, float tf, float step) {
  return GetAverangeValue([](const Spline* s, float t) { return TfToForward(s, t); }, spline, tf, step).Normalized();
}

Vector3 SplineAdapter::TfToRightwardAverage(const Spline* spline, float tf, float step) {
  return GetAverangeValue([](const Spline* s, float t) { return TfToRightward(s, t); }, spline, tf, step)
      .Normalized();
}

Quaternion SplineAdapter::GetOrientationFast(const Spline* spline, float tf, bool inverse) {
  float local = 0;
  SplineControlPoint* segment = TfToSegment(spline, tf, local);
  return segment ? segment->GetOrientationFast(local, inverse) : Quaternion::Identity();
}

// tf has to be set first, as the segment is looked up from it. Without segments tf is -1 and the
// lookup returns null.
SplineControlPoint* SplineAdapter::GetNearestPoint(const Spline* spline, Vector3 worldPoint, Vector3& nearest,
                                                   float& tf) {
  tf = GetNearestPointTF(spline, worldPoint, nearest);
  return TfToSegment(spline, tf);
}

float SplineAdapter::GetNearestPointTF(const Spline* spline, Vector3 worldPoint, Vector3& nearest) {
  nearest = Vector3::Zero();
  if (!spline) return -1;
  Vector3 local = Vector3::Zero();
  // Start 0 with stop -1 searches the whole spline. Without segments local stays zero and -1 comes
  // back, so test the result before using nearest.
  const float tf = GetNearestLocalPointTF(spline, spline->ToLocalPosition(worldPoint), local, 0, -1);
  nearest = spline->ToWorldPosition(local);
  return tf;
}

float SplineAdapter::GetNearestLocalPointTF(const Spline* spline, Vector3 localPoint, Vector3& nearest,
                                            int startSegmentIndex, int stopSegmentIndex) {
  nearest = Vector3::Zero();
  const int count = spline ? spline->SegmentCount() : 0;
  if (count == 0) return -1;
  if (stopSegmentIndex == -1) stopSegmentIndex = count - 1;
  const int first = std::clamp(startSegmentIndex, 0, count - 1);
  // Keeps at least one segment in the search: with 5 segments, start 3 and stop 1 give first 3 and
  // end 4, so segment 3 alone is examined.
  const int end = std::clamp(stopSegmentIndex + 1, first + 1, count);
  float best = std::numeric_limits<float>::max();
  SplineControlPoint* bestSegment = nullptr;
  float bestF = 0;
  for (int i = first; i < end; ++i) {
    SplineControlPoint* segment = spline->Segment(i);
    const float f = segment->GetNearestPointF(localPoint);
    const Vector3 q = segment->Interpolate(f);
    // Squared distances rank the same as distances and need no square root.
    const float d = (q - localPoint).SqrMagnitude();
    if (d <= best) {  // a tie goes to the later segment
      best = d;
      bestSegment = segment;
      bestF = f;
      nearest = q;
    }
  }
  // bestF is a fraction of the winning segment alone and is converted here to one of the whole
  // spline.
  return SegmentToTF(bestSegment, bestF);
}

// The marking comes before the refresh so that the refresh covers the whole spline. The connector
// calls this before it reads end points.
void SplineAdapter::ForceRefresh(Spline* spline) {
  if (!spline) return;
  spline->SetDirtyAll();
  spline->Refresh();
}
