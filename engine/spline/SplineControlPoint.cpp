/*
 * Answers questions about one control point through the spline that lists it. Queries go through
 * spline(), which refreshes the owner and with it this point's index_, so the field is valid only
 * after that call. The index then selects the segment starting here in the spline's cache. Without
 * a spline, or at the last point where no segment starts, a fallback value is returned.
 */
#include "engine/spline/SplineControlPoint.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/spline/Spline.h"

namespace engine {

Spline* SplineControlPoint::spline() const {
  Spline* s = spline_.Get();
  if (s) {
    s->EnsureFresh();
    // The refresh resets the index to -1 if this point has left the spline, and the search then
    // moves on to the current parent.
    if (index_ >= 0) return s;
  }
  // Not yet seen by its spline (just added under one): ask the parent.
  Transform* parent = transform() ? transform()->parent() : nullptr;
  if (!parent) return nullptr;
  s = parent->gameObject()->GetComponent<Spline>();
  if (!s) return nullptr;
  s->EnsureFresh();
  // The parent's refresh sets both fields only if it lists this point.
  return index_ >= 0 && spline_.Get() == s ? s : nullptr;
}

int SplineControlPoint::Index() const { return spline() ? index_ : -1; }

bool SplineControlPoint::IsFirstControlPoint() const { return Index() == 0; }

bool SplineControlPoint::IsLastControlPoint() const {
  Spline* s = spline();
  return s && index_ == s->ControlPointCount() - 1;
}

SplineControlPoint* SplineControlPoint::NextControlPoint() const {
  Spline* s = spline();
  return s ? s->ControlPoint(index_ + 1) : nullptr;
}

SplineControlPoint* SplineControlPoint::PreviousControlPoint() const {
  Spline* s = spline();
  return s && index_ > 0 ? s->ControlPoint(index_ - 1) : nullptr;
}

bool SplineControlPoint::IsSegment() const {
  Spline* s = spline();
  // Four points make three segments, so the last index, 3, fails the test.
  return s && index_ < s->SegmentCount();
}

float SplineControlPoint::Distance() const {
  Spline* s = spline();
  if (!s) return 0;
  const auto* seg = s->SegmentAt(index_);
  // The last point starts no segment and lies at the full length.
  return seg ? seg->start : s->Length();
}

float SplineControlPoint::TF() const {
  Spline* s = spline();
  if (!s) return 0;
  const float len = s->Length();
  // When all points coincide, the last still reads 1, while a lone point, being first as well,
  // reads 0.
  if (len <= 0) return IsLastControlPoint() && index_ > 0 ? 1.0f : 0.0f;
  return Distance() / len;
}

float SplineControlPoint::Length() const {
  Spline* s = spline();
  const auto* seg = s ? s->SegmentAt(index_) : nullptr;
  return seg ? seg->length : 0.0f;
}

Vector3 SplineControlPoint::Interpolate(float localF) const {
  Spline* s = spline();
  if (!s) return transform() ? transform()->localPosition() : Vector3::Zero();
  // The last point has no segment to move along, so localF has no effect.
  if (!s->SegmentAt(index_)) return s->positions_[static_cast<size_t>(index_)];
  return s->SegmentPoint(index_, localF);
}

Vector3 SplineControlPoint::Interpolate(float localF, SplineInterpolation kind) const {
  Spline* s = spline();
  if (!s || kind == s->interpolation) return Interpolate(localF);
  const auto* seg = s->SegmentAt(index_);
  if (!seg) return s->positions_[static_cast<size_t>(index_)];
  // The other kind has no length table of its own here: its curve parameter stands in for localF.
  return s->CurvePoint(*seg, std::clamp(localF, 0.0f, 1.0f), kind);
}

Vector3 SplineControlPoint::GetTangent(float localF) const {
  Spline* s = spline();
  if (!s || !s->SegmentAt(index_)) return Vector3::Zero();
  return s->SegmentTangent(index_, localF);
}

Vector3 SplineControlPoint::GetOrientationUpFast(float localF) const {
  Spline* s = spline();
  if (!s || !s->SegmentAt(index_)) return transform() ? transform()->localRotation() * Vector3::Up() : Vector3::Up();
  return s->SegmentUp(index_, localF);
}

Quaternion SplineControlPoint::GetOrientationFast(float localF, bool inverse) const {
  const Vector3 tangent = GetTangent(localF);
  // Without a tangent there is nothing to look along.
  if (tangent == Vector3::Zero()) return Quaternion::Identity();
  return Quaternion::LookRotation(inverse ? -tangent : tangent, GetOrientationUpFast(localF));
}

float SplineControlPoint::GetNearestPointF(Vector3 localPoint) const {
  Spline* s = spline();
  if (!s || !s->SegmentAt(index_)) return 0;
  return s->SegmentNearestF(index_, localPoint);
}

float SplineControlPoint::LocalFToDistance(float localF) const {
  // On a segment of length 6, localF 0.5 gives 3. NaN counts as 0, since std::clamp would let it
  // through.
  return Length() * std::clamp(std::isnan(localF) ? 0.0f : localF, 0.0f, 1.0f);
}

float SplineControlPoint::DistanceToLocalF(float localDistance) const {
  const float len = Length();
  if (len <= 0 || std::isnan(localDistance)) return 0;
  return std::clamp(localDistance, 0.0f, len) / len;
}

void SplineControlPoint::OnDestroy() {
  // Reads spline_ directly, because spline() could start a rebuild in the middle of destruction.
  if (Spline* s = spline_.Get()) s->SetDirtyAll();
}

void SplineControlPoint::OnTransformParentChanged() {
  // This is the spline that last listed the point; a new parent notices the arrival through its
  // own child count and version.
  if (Spline* s = spline_.Get()) s->SetDirtyAll();
}

}  // namespace engine
