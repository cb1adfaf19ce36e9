/*
 * Turns the ordered child control points of an object into a curve that can be sampled by distance
 * or by fraction of length. Refresh copies the children's local positions and builds one cached
 * segment per neighbouring pair, with a running start distance and, when curved, a table of arc
 * lengths. Queries along the curve first rebuild if the children changed, then FindSegment maps a
 * distance to a segment and the segment helpers turn the fraction into a point or tangent. Those
 * helpers index the caches unchecked, so they need a fresh cache and a valid index. Edits change
 * the child objects and mark the cache dirty, leaving the rebuild to the next query.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

constexpr int kSamplesPerSegment = 32;  // length table resolution of a curved segment

// std::clamp passes NaN through, because both of its comparisons fail, and UToLocalF casts the
// result to an array index. NaN therefore becomes 0 first.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void Spline::Reflect(TypeInfo& t) { t.Field("interpolation", &Spline::interpolation); }

// ---- building -------------------------------------------------------------------------------------------------------

void Spline::Refresh() {
  // Points that left must lose their index, since SplineControlPoint::spline() takes an index of 0
  // or more as attached. The owner check leaves alone a point that another spline has claimed.
  for (const Ref<SplineControlPoint>& p : points_)
    if (SplineControlPoint* cp = p.Get(); cp && cp->spline_.Get() == this) cp->index_ = -1;
  points_.clear();
  positions_.clear();
  segments_.clear();
  length_ = 0;
  Transform* own = transform();
  childCount_ = own ? own->childCount() : 0;
  childrenVersion_ = own ? own->ChildrenVersion() : 0;
  if (own) {
    for (Transform* child : own->Children()) {
      GameObject* g = child ? child->gameObject() : nullptr;
      SplineControlPoint* cp = g ? g->GetComponent<SplineControlPoint>() : nullptr;
      // Children without a live control point are skipped, so a point's index can be lower than
      // its sibling index.
      if (!cp || !cp->IsAlive()) continue;
      cp->spline_ = this;
      cp->index_ = static_cast<int>(points_.size());
      points_.emplace_back(cp);
      // Grows in step with points_, so one index fits both arrays.
      positions_.push_back(child->localPosition());
    }
  }
  const int n = static_cast<int>(points_.size());
  for (int i = 0; i + 1 < n; ++i) BuildSegment(i);
  dirty_ = false;
  initialized_ = true;
}

// Caches the segment between points i and i + 1 and adds its length to length_. Calls must come in
// ascending order, because the start is the running total: lengths 4, 6 and 5 give starts 0, 4 and
// 10 and a total of 15.
void Spline::BuildSegment(int i) {
  const int n = static_cast<int>(positions_.size());
  SegmentCache s;
  s.p1 = positions_[static_cast<size_t>(i)];
  s.p2 = positions_[static_cast<size_t>(i + 1)];
  // At the ends the missing neighbour is mirrored, so the curve leaves and enters the end points straight.
  s.p0 = i > 0 ? positions_[static_cast<size_t>(i - 1)] : s.p1 * 2 - s.p2;
  // Two points alone at x = 0 and x = 2 get neighbours at -2 and 4, which makes the curved form a
  // straight, evenly paced line.
  s.p3 = i + 2 < n ? positions_[static_cast<size_t>(i + 2)] : s.p2 * 2 - s.p1;
  // The local rotation gives the up direction in the spline's own space, the same space as the
  // positions.
  s.up1 = points_[static_cast<size_t>(i)]->transform()->localRotation() * Vector3::Up();
  s.up2 = points_[static_cast<size_t>(i + 1)]->transform()->localRotation() * Vector3::Up();
  s.start = length_;
  if (interpolation == SplineInterpolation::Linear) {
    s.length = Vector3::Distance(s.p1, s.p2);
  } else {
    s.table.resize(kSamplesPerSegment + 1);
    s.table[0] = 0;
    Vector3 prev = s.p1;
    float total = 0;
    // Summing the chords of equal parameter steps makes table[k] the distance travelled at u = k /
    // 32. The entries never decrease, which the binary search in LocalFToU depends on.
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      const Vector3 p = CurvePoint(s, static_cast<float>(k) / kSamplesPerSegment, SplineInterpolation::Curved);
      total += Vector3::Distance(prev, p);
      s.table[static_cast<size_t>(k)] = total;
      prev = p;
    }
    s.length = total;
  }
  // A NaN or infinite length would spread through length_ into the start of each later segment.
  if (!std::isfinite(s.length)) s.length = 0;
  length_ += s.length;
  segments_.push_back(std::move(s));
}

// Without a transform this reports stale on every call, so each query refreshes to an empty
// spline.
bool Spline::Stale() const {
  if (dirty_ || !initialized_) return true;
  const Transform* own = transform();
  // The curve lives in the spline's own space: only edits of its children (the control points) change it.
  return !own || own->childCount() != childCount_ || own->ChildrenVersion() != childrenVersion_;
}

// Const queries may rebuild here, which replaces the contents of the point, position and segment
// arrays.
void Spline::EnsureFresh() const {
  if (Stale()) const_cast<Spline*>(this)->Refresh();
}

// ---- control points -------------------------------------------------------------------------------------------------

int Spline::ControlPointCount() const {
  EnsureFresh();
  return static_cast<int>(points_.size());
}

std::vector<Ref<SplineControlPoint>> Spline::ControlPoints() const {
  EnsureFresh();
  return points_;
}

SplineControlPoint* Spline::ControlPoint(int index) const {
  EnsureFresh();
  if (index < 0 || index >= static_cast<int>(points_.size())) return nullptr;
  return points_[static_cast<size_t>(index)].Get();
}

SplineControlPoint* Spline::FirstVisibleControlPoint() const { return ControlPoint(0); }

// An empty spline asks for index -1, which ControlPoint answers with null.
SplineControlPoint* Spline::LastVisibleControlPoint() const { return ControlPoint(ControlPointCount() - 1); }

int Spline::SegmentCount() const {
  EnsureFresh();
  return static_cast<int>(segments_.size());
}

// A segment is named by the control point that starts it. With four points, indices 0 to 2 are
// segments, and index 3 gives null although ControlPoint(3) exists.
SplineControlPoint* Spline::Segment(int index) const {
  if (index < 0 || index >= SegmentCount()) return nullptr;
  return ControlPoint(index);
}

std::vector<SplineControlPoint*> Spline::Segments() const {
  std::vector<SplineControlPoint*> out;
  const int n = SegmentCount();
  for (int i = 0; i < n; ++i) out.push_back(ControlPoint(i));
  return out;
}

// The pointer leads into segments_ and is lost at the next rebuild, so don't keep it across an
// edit and a further query.
const Spline::SegmentCache* Spline::SegmentAt(int index) const {
  EnsureFresh();
  if (index < 0 || index >= static_cast<int>(segments_.size())) return nullptr;
  return &segments_[static_cast<size_t>(index)];
}

// ---- length and positions -------------------------------------------------------------------------------------------

float Spline::Length() const {
  EnsureFresh();
  return length_;
}

float Spline::TFToDistance(float tf) const { return Clamp01(tf) * Length(); }

// On a length of 20, distance 5 gives 0.25 and distance 30 gives 1.
float Spline::DistanceToTF(float distance) const {
  const float len = Length();
  if (len <= 0 || std::isnan(distance)) return 0;
  return std::clamp(distance, 0.0f, len) / len;
}

// Returns -1 and a local distance of 0 when there are no segments; otherwise the index is valid
// for segments_ until the next rebuild.
int Spline::FindSegment(float distance, float& localDistance) const {
  EnsureFresh();
  localDistance = 0;
  if (segments_.empty()) return -1;
  if (std::isnan(distance)) distance = 0;
  distance = std::clamp(distance, 0.0f, length_);
  // The last segment whose start is at or before the distance (a shared end point belongs to the later segment).
  auto it = std::upper_bound(segments_.begin(), segments_.end(), distance,
                             [](float d, const SegmentCache& s) { return d < s.start; });
  // upper_bound finds the first segment that starts beyond the distance, so the one before it is
  // wanted. With starts 0, 4 and 10, distance 4 finds index 2 and steps back to 1, local distance
  // 0. A zero-length segment in the middle shares its start with the next one and is passed over.
  int i = static_cast<int>(it - segments_.begin()) - 1;
  i = std::clamp(i, 0, static_cast<int>(segments_.size()) - 1);
  // Zero-length segments at the very end: stay on the last one that has length.
  localDistance =
      std::clamp(distance - segments_[static_cast<size_t>(i)].start, 0.0f, segments_[static_cast<size_t>(i)].length);
  return i;
}

SplineControlPoint* Spline::DistanceToSegment(float distance, float& localDistance) const {
  const int i = FindSegment(distance, localDistance);
  return i < 0 ? nullptr : ControlPoint(i);
}

// With segment lengths 4, 6 and 5, a tf of 0.6 is distance 9. That lies 5 into the second segment,
// so localF is 5 / 6, about 0.83.
SplineControlPoint* Spline::TFToSegment(float tf, float& localF) const {
  float local = 0;
  const int i = FindSegment(TFToDistance(tf), local);
  localF = 0;
  if (i < 0) return nullptr;
  const float len = segments_[static_cast<size_t>(i)].length;
  localF = len > 0 ? local / len : 0.0f;
  return ControlPoint(i);
}

float Spline::SegmentToTF(const SplineControlPoint* segment, float localF) const {
  if (!segment || segment->spline() != this) return 0;
  const SegmentCache* s = SegmentAt(segment->Index());
  const float len = Length();
  // After the ownership check, a point without a segment is the last one, which stands for the end
  // of the spline whatever localF is.
  if (!s) return segment->IsLastControlPoint() && len > 0 ? 1.0f : 0.0f;
  if (len <= 0) return 0;
  return (s->start + s->length * Clamp01(localF)) / len;
}

Vector3 Spline::Interpolate(float tf) const { return InterpolateByDistance(TFToDistance(tf)); }

Vector3 Spline::InterpolateByDistance(float distance) const {
  float local = 0;
  const int i = FindSegment(distance, local);
  if (i < 0) return positions_.empty() ? Vector3::Zero() : positions_.front();
  const float len = segments_[static_cast<size_t>(i)].length;
  return SegmentPoint(i, len > 0 ? local / len : 0.0f);
}

Vector3 Spline::GetTangent(float tf) const { return GetTangentByDistance(TFToDistance(tf)); }

Vector3 Spline::GetTangentByDistance(float distance) const {
  float local = 0;
  const int i = FindSegment(distance, local);
  if (i < 0) return Vector3::Zero();
  const float len = segments_[static_cast<size_t>(i)].length;
  return SegmentTangent(i, len > 0 ? local / len : 0.0f);
}

Vector3 Spline::GetOrientationUpFast(float tf) const {
  float localF = 0;
  SplineControlPoint* seg = TFToSegment(tf, localF);
  if (!seg) return Vector3::Up();
  return SegmentUp(seg->Index(), localF);
}

Quaternion Spline::GetOrientationFast(float tf, bool inverse) const {
  float localF = 0;
  SplineControlPoint* seg = TFToSegment(tf, localF);
  if (!seg) return Quaternion::Identity();
  return seg->GetOrientationFast(localF, inverse);
}

float Spline::GetNearestPointTF(Vector3 localPoint) const {
  Vector3 ignored;
  return GetNearestPointTF(localPoint, ignored);
}

// Finds the nearest point of each segment, compares squared distances and turns the winner into a
// tf through its start. With lengths 4, 6 and 5, fraction 0.5 on the third segment gives (10 +
// 2.5) / 15, about 0.83.
float Spline::GetNearestPointTF(Vector3 localPoint, Vector3& nearest) const {
  EnsureFresh();
  nearest = positions_.empty() ? Vector3::Zero() : positions_.front();
  if (segments_.empty()) return -1;
  float best = std::numeric_limits<float>::max();
  float bestTf = 0;
  for (int i = 0; i < static_cast<int>(segments_.size()); ++i) {
    const float f = SegmentNearestF(i, localPoint);
    const Vector3 q = SegmentPoint(i, f);
    const float d = (q - localPoint).SqrMagnitude();
    // Neighbouring segments share an end point, so equal distances are ordinary there. Taking the
    // later one agrees with FindSegment.
    if (d <= best) {  // ties go to the later segment
      best = d;
      nearest = q;
      const SegmentCache& s = segments_[static_cast<size_t>(i)];
      bestTf = length_ > 0 ? (s.start + s.length * f) / length_ : 0.0f;
    }
  }
  return bestTf;
}

Vector3 Spline::MoveByFast(float& tf, int& direction, float distance, SplineClamping clamping) const {
  const float len = Length();
  tf = Clamp01(tf);
  // Without a length or a finite step the follower stays put and its direction is left as it was.
  if (len <= 0 || !std::isfinite(distance)) return Interpolate(tf);
  // Only the sign of direction counts, and 0 means forward.
  const int sign = direction < 0 ? -1 : 1;
  double d = static_cast<double>(tf) * len + static_cast<double>(distance) * sign;
  switch (clamping) {
    case SplineClamping::Clamp: d = std::clamp(d, 0.0, static_cast<double>(len)); break;
    case SplineClamping::Loop:
      d = std::fmod(d, static_cast<double>(len));
      // fmod keeps the sign of its first argument: on a length of 10, -3 stays -3 and must become
      // 7. Landing exactly on the end wraps to 0.
      if (d < 0) d += len;
      break;
    case SplineClamping::PingPong: {
      // Unfolded, the follower runs on a line of out-and-back spans; the second half of each span runs backwards.
      const double span = 2.0 * len;
      double m = std::fmod(d, span);
      if (m < 0) m += span;
      // On a length of 10, going forward 5 from 8 gives 13, which folds to 20 - 13 = 7 with the
      // direction reversed. Going backward 5 from 2 gives -3, wrapped to 17 and folded to 3, again
      // reversed. Going forward far enough to reach 23 wraps to 3 after two turns, so the
      // direction is kept.
      if (m >= len) {
        d = span - m;
        direction = -sign;
      } else {
        d = m;
        direction = sign;
      }
      break;
    }
  }
  tf = static_cast<float>(d / len);
  tf = Clamp01(tf);
  return Interpolate(tf);
}

// ---- spaces ---------------------------------------------------------------------------------------------------------

Vector3 Spline::ToWorldPosition(Vector3 localPoint) const {
  const Transform* t = transform();
  return t ? t->TransformPoint(localPoint) : localPoint;
}

Vector3 Spline::ToLocalPosition(Vector3 worldPoint) const {
  const Transform* t = transform();
  return t ? t->InverseTransformPoint(worldPoint) : worldPoint;
}

Vector3 Spline::ToWorldDirection(Vector3 localDirection) const {
  const Transform* t = transform();
  return t ? t->TransformDirection(localDirection) : localDirection;
}

Vector3 Spline::ToLocalDirection(Vector3 worldDirection) const {
  const Transform* t = transform();
  return t ? t->InverseTransformDirection(worldDirection) : worldDirection;
}

// ---- editing --------------------------------------------------------------------------------------------------------

SplineControlPoint* Spline::NewPoint(Vector3 localPosition, int siblingIndex) {
  Transform* own = transform();
  if (!own) return nullptr;
  GameObject* g = GameObject::Create("Control Point", own->gameObject()->scene());
  // The parent comes first, because the local position and the sibling index are both relative to
  // it.
  g->transform()->SetParent(own, false);
  g->transform()->SetLocalPosition(localPosition);
  if (siblingIndex >= 0) g->transform()->SetSiblingIndex(siblingIndex);
  auto* cp = g->AddComponent<SplineControlPoint>();
  // The new point gets its index from the next rebuild, which this flag forces.
  dirty_ = true;
  return cp;
}

SplineControlPoint* Spline::Add(Vector3 localPosition) { return NewPoint(localPosition, -1); }

// Each Add only marks the spline dirty, so a whole batch is measured once, at the next query.
std::vector<SplineControlPoint*> Spline::Add(const std::vector<Vector3>& localPositions) {
  std::vector<SplineControlPoint*> out;
  for (const Vector3& p : localPositions) out.push_back(Add(p));
  return out;
}

SplineControlPoint* Spline::InsertBefore(SplineControlPoint* point) {
  EnsureFresh();
  if (!point) {
    SplineControlPoint* first = FirstVisibleControlPoint();
    if (!first) return Add(Vector3::Zero());
    // The new point takes the first one's position and sibling place, so a segment of no length
    // leads the curve until one of them moves.
    return NewPoint(first->transform()->localPosition(), first->transform()->GetSiblingIndex());
  }
  if (point->spline() != this) return nullptr;
  const Vector3 at = point->transform()->localPosition();
  SplineControlPoint* prev = point->PreviousControlPoint();
  const Vector3 p = prev ? (prev->transform()->localPosition() + at) * 0.5f : at;
  // The sibling index is used rather than the point's own index, because children that are not
  // control points take up sibling places too. Taking the point's place pushes it one further
  // along.
  return NewPoint(p, point->transform()->GetSiblingIndex());
}

SplineControlPoint* Spline::InsertAfter(SplineControlPoint* point) {
  EnsureFresh();
  if (!point) {
    SplineControlPoint* last = LastVisibleControlPoint();
    return Add(last ? last->transform()->localPosition() : Vector3::Zero());
  }
  if (point->spline() != this) return nullptr;
  const Vector3 at = point->transform()->localPosition();
  SplineControlPoint* next = point->NextControlPoint();
  const Vector3 p = next ? (next->transform()->localPosition() + at) * 0.5f : at;
  return NewPoint(p, point->transform()->GetSiblingIndex() + 1);
}

void Spline::Delete(SplineControlPoint* point) {
  if (!point || point->spline() != this) return;
  GameObject* g = point->gameObject();
  // Unparenting takes the point out of the children now, whereas the object itself lives on until
  // the end of the frame and would still be listed by a rebuild.
  g->transform()->SetParent(nullptr, true);
  // Clearing both fields makes the point report no spline at once, and keeps its later OnDestroy
  // from marking this spline dirty again.
  point->spline_ = nullptr;
  point->index_ = -1;
  Destroy(g);
  dirty_ = true;
}

void Spline::Clear() {
  // Walks a copy, because the ownership check in Delete refreshes the spline and so rebuilds
  // points_ during the loop.
  const std::vector<Ref<SplineControlPoint>> all = ControlPoints();
  for (const Ref<SplineControlPoint>& p : all) Delete(p.Get());
}

// ---- curve maths ----------------------------------------------------------------------------------------------------

Vector3 Spline::CurvePoint(const SegmentCache& s, float u, SplineInterpolation kind) const {
  if (kind == SplineInterpolation::Linear) return Vector3::LerpUnclamped(s.p1, s.p2, u);
  const float u2 = u * u;
  const float u3 = u2 * u;
  // Catmull-Rom form: u = 0 gives p1 and u = 1 gives p2. Equal steps of u do not cover equal
  // distances: with x values 0, 0, 4 and 4, u = 0.25 lies at 0.8125 rather than 1, which is why
  // the length tables exist.
  return 0.5f * (2.0f * s.p1 + (s.p2 - s.p0) * u + (2.0f * s.p0 - 5.0f * s.p1 + 4.0f * s.p2 - s.p3) * u2 +
                 (3.0f * s.p1 - s.p0 - 3.0f * s.p2 + s.p3) * u3);
}

Vector3 Spline::CurveDerivative(const SegmentCache& s, float u, SplineInterpolation kind) const {
  if (kind == SplineInterpolation::Linear) return s.p2 - s.p1;
  // At u = 1 this equals (p3 - p1) / 2, the same as the next segment's value at u = 0, so the
  // direction does not jump at an inner control point.
  return 0.5f * ((s.p2 - s.p0) + 2.0f * (2.0f * s.p0 - 5.0f * s.p1 + 4.0f * s.p2 - s.p3) * u +
                 3.0f * (3.0f * s.p1 - s.p0 - 3.0f * s.p2 + s.p3) * u * u);
}

// Turns a fraction of length into the curve parameter by searching the table and interpolating
// between two entries. If the table begins 0, 1, 3 and the target distance is 2, the search stops
// at entry 2, halfway from entry 1, so u is 1.5 / 32.
float Spline::LocalFToU(const SegmentCache& s, float localF) const {
  localF = Clamp01(localF);
  // A straight segment has no table, and its parameter already is the length fraction.
  if (s.table.empty() || s.length <= 0) return localF;
  const float target = localF * s.length;
  auto it = std::lower_bound(s.table.begin(), s.table.end(), target);
  if (it == s.table.begin()) return 0;
  if (it == s.table.end()) return 1;
  const size_t k = static_cast<size_t>(it - s.table.begin());
  const float a = s.table[k - 1];
  const float b = s.table[k];
  const float frac = b > a ? (target - a) / (b - a) : 0.0f;
  return (static_cast<float>(k - 1) + frac) / kSamplesPerSegment;
}

float Spline::UToLocalF(const SegmentCache& s, float u) const {
  u = Clamp01(u);
  if (s.table.empty() || s.length <= 0) return u;
  const float x = u * kSamplesPerSegment;
  // At u = 1, x is 32. Capping k at 31 keeps k + 1 inside the 33 entries, and the remainder of 1
  // then lands on the last one.
  const size_t k = std::min(static_cast<size_t>(x), static_cast<size_t>(kSamplesPerSegment - 1));
  const float d = s.table[k] + (s.table[k + 1] - s.table[k]) * (x - static_cast<float>(k));
  return Clamp01(d / s.length);
}

Vector3 Spline::SegmentPoint(int index, float localF) const {
  const SegmentCache& s = segments_[static_cast<size_t>(index)];
  if (interpolation == SplineInterpolation::Linear) return CurvePoint(s, Clamp01(localF), interpolation);
  return CurvePoint(s, LocalFToU(s, localF), interpolation);
}

Vector3 Spline::SegmentTangent(int index, float localF) const {
  const SegmentCache& s = segments_[static_cast<size_t>(index)];
  const float u = interpolation == SplineInterpolation::Linear ? Clamp01(localF) : LocalFToU(s, localF);
  return CurveDerivative(s, u, interpolation).Normalized();
}

Vector3 Spline::SegmentUp(int index, float localF) const {
  const SegmentCache& s = segments_[static_cast<size_t>(index)];
  const Vector3 up = Vector3::LerpUnclamped(s.up1, s.up2, Clamp01(localF)).Normalized();
  // Opposite up directions cancel out halfway and leave nothing to normalise, so the start's up
  // stands in.
  return up == Vector3::Zero() ? s.up1 : up;
}

float Spline::SegmentNearestF(int index, Vector3 localPoint) const {
  const SegmentCache& s = segments_[static_cast<size_t>(index)];
  if (interpolation == SplineInterpolation::Linear) {
    const Vector3 ab = s.p2 - s.p1;
    const float sq = ab.SqrMagnitude();
    // Projects the point onto the line and clamps to the ends. From (0, 0, 0) to (10, 0, 0), the
    // point (3, 4, 0) gives 30 / 100 = 0.3.
    return sq > 0 ? Clamp01(Vector3::Dot(localPoint - s.p1, ab) / sq) : 0.0f;
  }
  // Coarse: the nearest of the table's samples; fine: a golden-section search around it.
  int bestK = 0;
  float best = std::numeric_limits<float>::max();
  // The distance to a curve can dip more than once and the fine search follows a single dip, so
  // this scan over the whole segment chooses which.
  for (int k = 0; k <= kSamplesPerSegment; ++k) {
    const float d =
        (CurvePoint(s, static_cast<float>(k) / kSamplesPerSegment, interpolation) - localPoint).SqrMagnitude();
    if (d < best) {
      best = d;
      bestK = k;
    }
  }
  // The bracket spans one sample on either side: bestK = 10 gives 9 / 32 to 11 / 32. At an end it
  // is cut to one side.
  float lo = static_cast<float>(std::max(bestK - 1, 0)) / kSamplesPerSegment;
  float hi = static_cast<float>(std::min(bestK + 1, kSamplesPerSegment)) / kSamplesPerSegment;
  constexpr float kGolden = 0.618034f;
  auto dist = [&](float u) { return (CurvePoint(s, u, interpolation) - localPoint).SqrMagnitude(); };
  float x1 = hi - kGolden * (hi - lo);
  float x2 = lo + kGolden * (hi - lo);
  float f1 = dist(x1), f2 = dist(x2);
  // The golden ratio lets one of the two probes be reused after each cut, so a round costs a
  // single curve evaluation. Thirty rounds shrink the bracket to about half a millionth of its
  // width.
  for (int i = 0; i < 30; ++i) {
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = dist(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = dist(x2);
    }
  }
  float u = 0.5f * (lo + hi);
  // The ends themselves may be nearer than anything inside the bracket.
  if (dist(0) <= dist(u) && bestK <= 1) u = 0;
  // The middle of the bracket stops just short of an end, so 0 and 1 are tried by themselves, but
  // only when the bracket touches that end.
  if (dist(1) < dist(u) && bestK >= kSamplesPerSegment - 1) u = 1;
  // The search ran in the curve parameter, while callers expect a fraction of length.
  return UToLocalF(s, u);
}

}  // namespace engine
