/*
 * Checks a spline against answers worked out by hand, or against dense sampling where the curve
 * has no simple formula. Each test builds its own splines from lists of local points and then asks
 * for lengths, positions, directions or neighbours. Two parameters run through the tests: tf is
 * the fraction of the whole length, localF the place inside one segment. Edits are followed
 * directly by queries, because the spline is expected to notice changed points without being told.
 * The bad-input test repeats the queries with too few points, points in one place and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/spline/Spline.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

// Compares axis by axis, so the tolerance bounds each component and not the distance between the
// points. Curved cases pass a looser tolerance than the default.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class SplineTest : public testing::RuntimeFixture {
 protected:
  // The interpolation kind is set before the points go in, so the first length or position query
  // already sees the final kind. The points are local to the new object, which the tests leave at
  // the origin unless they move it.
  Spline* MakeSpline(const std::vector<Vector3>& points, SplineInterpolation kind, const char* name = "spline") {
    GameObject* g = GameObject::Create(name);
    auto* s = g->AddComponent<Spline>();
    s->interpolation = kind;
    s->Add(points);
    return s;
  }
  // A bent road: the curve through these has no closed-form length.
  std::vector<Vector3> Bend() { return {{0, 0, 0}, {10, 0, 0}, {15, 0, 8}, {15, 4, 20}, {5, 4, 25}}; }
};

// Arc length of the curve measured independently, by many small chords through Interpolate on each segment.
float DenseLength(const Spline& s) {
  // A chord is never longer than the arc it spans, so this sum approaches the true length from
  // below. The five points of Bend() give four segments and so 8000 chords.
  float total = 0;
  for (SplineControlPoint* seg : s.Segments()) {
    // Restarting at the segment's own beginning keeps a gap between two segments, if there were
    // one, out of the total.
    Vector3 prev = seg->Interpolate(0);
    for (int i = 1; i <= 2000; ++i) {
      const Vector3 p = seg->Interpolate(i / 2000.0f);
      total += Vector3::Distance(prev, p);
      prev = p;
    }
  }
  return total;
}

TEST_F(SplineTest, StraightSegmentsLengthAndParameters) {
  Spline* s = MakeSpline({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}, SplineInterpolation::Linear);
  EXPECT_FLOAT_EQ(s->Length(), 10);
  ASSERT_EQ(s->SegmentCount(), 2);
  // Starts at a value no valid answer has, so a call that leaves the output untouched fails the
  // check below.
  float localF = -1;
  SplineControlPoint* seg = s->TFToSegment(0.5f, localF);
  EXPECT_EQ(seg, s->Segment(1));
  // Half of the length 10 is distance 5; the first segment takes 4 of it, which leaves 1 of the
  // second segment's 6.
  EXPECT_NEAR(localF, 1.0f / 6, 1e-6f);
  // The way back: 4 for the first segment plus half of 6 is 7, and 7 of 10 is 0.7.
  EXPECT_NEAR(s->SegmentToTF(s->Segment(1), 0.5f), 0.7f, 1e-6f);
  ExpectNear(s->Interpolate(0.7f), {7, 0, 0});
  ExpectNear(s->InterpolateByDistance(2), {2, 0, 0});
  ExpectNear(s->GetTangent(0.3f), {1, 0, 0});
  ExpectNear(s->Interpolate(1.5f), {10, 0, 0});  // clamped to the end
  EXPECT_NEAR(s->ControlPoint(1)->TF(), 0.4f, 1e-6f);
  EXPECT_FLOAT_EQ(s->ControlPoint(2)->TF(), 1);
  float localDistance = 0;
  EXPECT_EQ(s->DistanceToSegment(4, localDistance), s->Segment(1));  // a shared point belongs to the later segment
  // The local distance counts from the start of the segment returned, so it restarts at 0 on the
  // shared point. The earlier segment would have answered 4.
  EXPECT_EQ(localDistance, 0);
}

TEST_F(SplineTest, CurvedLengthAndFractionDistanceRoundTrip) {
  Spline* s = MakeSpline(Bend(), SplineInterpolation::Curved);
  const float dense = DenseLength(*s);
  // Allows 0.1% of the length, since both sides are approximations: the chord sum here and the
  // spline's own measurement.
  EXPECT_NEAR(s->Length(), dense, dense * 1e-3f);
  // The curve passes through its control points.
  for (const Ref<SplineControlPoint>& cp : s->ControlPoints())
    ExpectNear(s->Interpolate(cp->TF()), cp->transform()->localPosition(), 1e-3f);
  // Adding 0.05f repeatedly can end slightly above 1, so the bound leaves room for that last step.
  // The expected values are cut to 1 because the spline clamps tf.
  for (float tf = 0; tf <= 1.0001f; tf += 0.05f) {
    EXPECT_NEAR(s->DistanceToTF(s->TFToDistance(tf)), std::min(tf, 1.0f), 1e-5f);
    float localF = 0;
    SplineControlPoint* seg = s->TFToSegment(tf, localF);
    EXPECT_NEAR(s->SegmentToTF(seg, localF), std::min(tf, 1.0f), 1e-5f);
  }
  // tf is a fraction of the length: equal steps of tf cover equal stretches of curve.
  const int steps = 200;
  // Chords stand in for arcs here. At a bend a chord is a little shorter than its arc, which is
  // part of what the 2% tolerance absorbs. Using the raw curve parameter as tf would give uneven
  // steps on segments of different length.
  const float step = s->Length() / steps;
  for (int i = 0; i < steps; ++i) {
    const float chord = Vector3::Distance(s->Interpolate(float(i) / steps), s->Interpolate(float(i + 1) / steps));
    EXPECT_NEAR(chord, step, step * 0.02f) << "step " << i;
  }
}

TEST_F(SplineTest, NearestPoint) {
  for (SplineInterpolation kind : {SplineInterpolation::Linear, SplineInterpolation::Curved}) {
    Spline* s = MakeSpline(Bend(), kind);
    // The probes lie off the curve on different sides, including before its start and beyond its
    // bend, so both end points and inner points can be the answer.
    const Vector3 probes[] = {{5, 3, -2}, {14, 9, 9}, {-6, 0, 0}, {30, 4, 30}, {12, 2, 14}, {8, -5, 23}};
    for (const Vector3& p : probes) {
      Vector3 nearest;
      const float tf = s->GetNearestPointTF(p, nearest);
      // The two results must describe the same place: the returned tf, put back into the curve,
      // gives the returned point.
      ExpectNear(nearest, s->Interpolate(tf), 1e-3f);
      // No sample of the curve is nearer.
      float best = std::numeric_limits<float>::max();
      // For the straight version the length is about 43.3, so 5000 steps are under 0.01 apart.
      // Close to the minimum the distance changes very slowly, which is why the sampled best can
      // be trusted to 2e-3.
      for (int i = 0; i <= 5000; ++i) best = std::min(best, Vector3::Distance(s->Interpolate(i / 5000.0f), p));
      EXPECT_NEAR(Vector3::Distance(nearest, p), best, 2e-3f) << EnumName(kind);
    }
  }
  // A probe nearest to the point two segments share answers that point.
  Spline* line = MakeSpline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, SplineInterpolation::Linear);
  Vector3 nearest;
  // The probe projects past the end of the first segment and before the start of the second, so
  // both clamp to the corner (4, 0, 0). That is 4 of the total 8, hence 0.5.
  EXPECT_NEAR(line->GetNearestPointTF({5, 0, -1}, nearest), 0.5f, 1e-6f);
  // The second control point begins the second segment, so the same corner is fraction 0 when
  // asked through that point.
  EXPECT_NEAR(line->ControlPoint(1)->GetNearestPointF({5, 0, -1}), 0, 1e-6f);
}

TEST_F(SplineTest, ControlPointsInOrder) {
  Spline* s = MakeSpline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, SplineInterpolation::Linear);
  SplineControlPoint* a = s->ControlPoint(0);
  SplineControlPoint* b = s->ControlPoint(1);
  SplineControlPoint* c = s->ControlPoint(2);
  EXPECT_EQ(s->FirstVisibleControlPoint(), a);
  EXPECT_EQ(s->LastVisibleControlPoint(), c);
  EXPECT_EQ(a->NextControlPoint(), b);
  EXPECT_EQ(c->NextControlPoint(), nullptr);
  EXPECT_EQ(b->PreviousControlPoint(), a);
  EXPECT_TRUE(c->IsLastControlPoint());
  EXPECT_FALSE(b->IsLastControlPoint());
  // A control point stands for the stretch from itself to the next one, so the last point is no
  // segment and three points give two.
  EXPECT_TRUE(b->IsSegment());
  EXPECT_FALSE(c->IsSegment());
  EXPECT_EQ(s->Segments(), (std::vector<SplineControlPoint*>{a, b}));
  EXPECT_EQ(c->spline(), s);

  // Moving points while walking the list: each move is seen by the next query.
  float x = 0;
  // TF() is asked between the moves, so the spline has to bring itself up to date while its list
  // is being walked. The range must stay valid through that. The points end at x = 0, 2 and 4,
  // which gives length 4.
  for (const Ref<SplineControlPoint>& cp : s->ControlPoints()) {
    cp->transform()->SetLocalPosition({x, 0, 0});
    x += 2;
    EXPECT_GE(cp->TF(), 0.0f);
  }
  EXPECT_FLOAT_EQ(s->Length(), 4);

  // Moving a point is seen by the next query; an explicit refresh gives the same.
  c->transform()->SetLocalPosition({2, 0, 5});
  // The points are now (0, 0, 0), (2, 0, 0) and (2, 0, 5), so the length is 2 + 5.
  EXPECT_FLOAT_EQ(s->Length(), 7);
  s->Refresh();
  EXPECT_FLOAT_EQ(s->Length(), 7);
  // A child object added by hand joins at the next query.
  GameObject* extra = GameObject::Create("extra");
  extra->transform()->SetParent(s->transform(), false);
  extra->transform()->SetLocalPosition({1, 0, 8});
  // Nothing is called on the spline itself: being a child with this component is enough to count
  // as a control point, and the last sibling becomes the last point.
  extra->AddComponent<SplineControlPoint>();
  EXPECT_EQ(s->ControlPointCount(), 4);
  EXPECT_TRUE(extra->GetComponent<SplineControlPoint>()->IsLastControlPoint());
}

// The spline notices edits of its points through its transform's children version: reordering, a moved point and
// a removed one rebuild it; moving the spline's own object (its curve is in its own space) or a point's child does
// not.
TEST_F(SplineTest, NoticesEditsOfItsPointsWithoutWalkingThem) {
  Spline* s = MakeSpline({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}, SplineInterpolation::Linear);
  Transform* own = s->transform();
  GameObject* decoration = GameObject::Create("decoration");
  decoration->transform()->SetParent(s->ControlPoint(1)->transform(), false);
  // The cases run in order on one spline, each starting from what the previous one left. The
  // lambdas look points up by index when they run, so the index in the last case refers to the
  // order after the reordering.
  struct Case {
    const char* name;
    std::function<void()> edit;
    bool changes;
  } cases[] = {
      {"spline object moved", [&] { own->SetPosition({5, 5, 5}); }, false},
      {"a point's child moved", [&] { decoration->transform()->SetLocalPosition({1, 2, 3}); }, false},
      {"point moved", [&] { s->ControlPoint(2)->transform()->SetLocalPosition({10, 0, 8}); }, true},
      {"point turned", [&] { s->ControlPoint(0)->transform()->SetLocalEulerAngles({0, 0, 30}); }, true},
      {"points reordered", [&] { s->ControlPoint(2)->transform()->SetSiblingIndex(0); }, true},
      {"point removed", [&] { DestroyImmediate(s->ControlPoint(1)->gameObject()); }, true},
  };
  // What the curve answers: its length, and the up direction at its start.
  auto shape = [&] { return std::vector<float>{s->Length(), s->GetOrientationUpFast(0).x}; };
  // Lengths along the way: moving the last point turns 10 into 4 + 10 = 14. Turning the first
  // point keeps 14 but tilts its up direction, which is why the shape holds both values.
  // Reordering gives about 16.8, and removing a point leaves 10.
  for (const Case& c : cases) {
    // Read before the queries in shape(), so the cases that expect no change also show that
    // querying leaves the version alone.
    const uint64_t before = own->ChildrenVersion();
    const std::vector<float> shapeBefore = shape();
    c.edit();
    EXPECT_EQ(own->ChildrenVersion() != before, c.changes) << c.name;
    // The comparison is exact on purpose: without an edit that matters, the same floats must come
    // back.
    EXPECT_EQ(shape() != shapeBefore, c.changes) << c.name;
  }
  // The moved point (10, 0, 8) was put first, and the removal took the old first point, now
  // second, so the curve still begins there.
  ExpectNear(s->Interpolate(0), {10, 0, 8});
}

TEST_F(SplineTest, Editing) {
  Spline* s = MakeSpline({{0, 0, 0}, {10, 0, 0}}, SplineInterpolation::Linear);
  SplineControlPoint* a = s->ControlPoint(0);
  SplineControlPoint* b = s->ControlPoint(1);
  // A point inserted between two others starts halfway between them, here (5, 0, 0).
  SplineControlPoint* mid = s->InsertAfter(a);
  ExpectNear(mid->transform()->localPosition(), {5, 0, 0});
  // With no neighbour given, InsertBefore puts the new point at the front and InsertAfter puts it
  // at the back.
  SplineControlPoint* start = s->InsertBefore(nullptr);
  start->transform()->SetLocalPosition({-3, 0, 0});
  SplineControlPoint* end = s->InsertAfter(nullptr);
  end->transform()->SetLocalPosition({10, 0, 2});
  EXPECT_EQ(s->ControlPointCount(), 5);
  EXPECT_EQ(s->ControlPoint(0), start);
  EXPECT_EQ(s->ControlPoint(1), a);
  EXPECT_EQ(s->ControlPoint(2), mid);
  EXPECT_EQ(s->ControlPoint(3), b);
  EXPECT_EQ(s->ControlPoint(4), end);
  // From x = -3 to 10 is 13, and the last stretch along z adds 2. The point in the middle lies on
  // the line and adds nothing.
  EXPECT_FLOAT_EQ(s->Length(), 15);
  // Deleting takes the point out of the list at once, although its object lives until the end of
  // the frame. The count is checked on both sides of Step() so that the later destruction does not
  // remove a second point.
  s->Delete(mid);
  EXPECT_EQ(s->ControlPointCount(), 4);
  EXPECT_EQ(a->NextControlPoint(), b);
  EXPECT_EQ(mid->spline(), nullptr);
  Step();  // the deleted point's object goes at the end of the frame
  EXPECT_EQ(s->ControlPointCount(), 4);
  s->Add(std::vector<Vector3>{{10, 0, 4}, {10, 0, 6}});
  // Removing the middle point left 15, and the two new points add 2 each.
  EXPECT_FLOAT_EQ(s->Length(), 19);
  s->Clear();
  EXPECT_EQ(s->ControlPointCount(), 0);
}

TEST_F(SplineTest, MoveByDistanceWithClamping) {
  Spline* s = MakeSpline({{0, 0, 0}, {10, 0, 0}}, SplineInterpolation::Linear);
  // The line is 10 long, so distance 1 is 0.1 of tf. Loop keeps the fraction: 0.1 - 0.3 = -0.2
  // becomes 0.8, and 0.5 + 2.5 = 3 becomes 0. PingPong reflects at the ends with a period of 2:
  // 0.5 + 1.3 = 1.8 becomes 0.2 going backwards, while 0.5 + 2 = 2.5 is back at 0.5 going
  // forwards. Clamp stops at the end and keeps the direction.
  struct Case {
    SplineClamping clamping;
    float tf;
    int dir;
    float distance;
    float expectedTf;
    int expectedDir;
  };
  const Case cases[] = {
      {SplineClamping::Clamp, 0.5f, 1, 3, 0.8f, 1},     {SplineClamping::Clamp, 0.5f, 1, 30, 1.0f, 1},
      {SplineClamping::Clamp, 0.5f, -1, 30, 0.0f, -1},  {SplineClamping::Loop, 0.8f, 1, 4, 0.2f, 1},
      {SplineClamping::Loop, 0.1f, -1, 3, 0.8f, -1},    {SplineClamping::Loop, 0.5f, 1, 25, 0.0f, 1},
      {SplineClamping::PingPong, 0.8f, 1, 4, 0.8f, -1}, {SplineClamping::PingPong, 0.2f, -1, 4, 0.2f, 1},
      {SplineClamping::PingPong, 0.5f, 1, 20, 0.5f, 1}, {SplineClamping::PingPong, 0.5f, 1, 13, 0.2f, -1},
      {SplineClamping::PingPong, 0.5f, 1, 2, 0.7f, 1},
  };
  for (const Case& c : cases) {
    // MoveByFast reads and updates both variables, so each case works on copies of its starting
    // values.
    float tf = c.tf;
    int dir = c.dir;
    const Vector3 p = s->MoveByFast(tf, dir, c.distance, c.clamping);
    EXPECT_NEAR(tf, c.expectedTf, 1e-5f) << EnumName(c.clamping) << " " << c.tf << " by " << c.distance * c.dir;
    EXPECT_EQ(dir, c.expectedDir) << EnumName(c.clamping) << " " << c.tf << " by " << c.distance * c.dir;
    ExpectNear(p, {tf * 10, 0, 0});
  }
}

TEST_F(SplineTest, SpacesUpAndOrientation) {
  Spline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}}, SplineInterpolation::Curved);
  s->transform()->SetPosition({100, 0, 0});
  // A quarter turn around y takes local z to world x, so the local midpoint (0, 0, 5) lands at 100
  // + 5 on x. Directions turn the same way but ignore the offset of 100.
  s->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  ExpectNear(s->ToWorldPosition(s->Interpolate(0.5f)), {105, 0, 0});
  ExpectNear(s->ToWorldDirection(s->GetTangent(0.5f)), {1, 0, 0});
  ExpectNear(s->ToLocalPosition({105, 0, 0}), {0, 0, 5});
  ExpectNear(s->ToLocalDirection({1, 0, 0}), {0, 0, 1});

  // Up blends from the first point's up to the second's.
  s->ControlPoint(1)->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  ExpectNear(s->GetOrientationUpFast(0), {0, 1, 0});
  ExpectNear(s->GetOrientationUpFast(1), {-1, 0, 0});
  const Vector3 halfway = s->GetOrientationUpFast(0.5f);
  // A plain average of the two ups would have length of about 0.71, so the blend has to be
  // normalized. By symmetry x and y are then equal in size.
  EXPECT_NEAR(halfway.Magnitude(), 1, 1e-5f);
  EXPECT_NEAR(halfway.x, -halfway.y, 1e-4f);
  ExpectNear(s->GetOrientationFast(0.0f) * Vector3::Forward(), {0, 0, 1});
  // The flag reverses the forward direction.
  ExpectNear(s->GetOrientationFast(0.0f, true) * Vector3::Forward(), {0, 0, -1});
  ExpectNear(s->GetOrientationFast(0.0f) * Vector3::Up(), {0, 1, 0});
}

TEST_F(SplineTest, InactiveSplinesStayReadable) {
  Spline* s = MakeSpline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, SplineInterpolation::Linear);
  s->gameObject()->SetActive(false);
  // The edit happens while the object is inactive, and the next query must still see it: 3 + 8 =
  // 11.
  s->ControlPoint(2)->transform()->SetLocalPosition({3, 8, 0});
  EXPECT_FLOAT_EQ(s->Length(), 11);
  EXPECT_TRUE(s->IsInitialized());

  // A spline made on an inactive object is built by its first query.
  GameObject* hidden = GameObject::Create("hidden");
  // Deactivated before the component is added, so the spline is never on an active object and only
  // a query can build it.
  hidden->SetActive(false);
  auto* late = hidden->AddComponent<Spline>();
  late->Add(std::vector<Vector3>{{0, 0, 0}, {0, 2, 0}});
  EXPECT_FLOAT_EQ(late->Length(), 2);
  EXPECT_TRUE(late->IsInitialized());
}

// Dividing by a length of zero would give NaN or infinity, so every kind of query is tried on
// splines without length, with tf in range, out of range and NaN. Tangents and orientations need
// only be finite, because no direction is right for a single place.
TEST_F(SplineTest, BadInputNeverDividesByZero) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<Vector3> points;
    Vector3 answer;  // the point every position query gives
  };
  const Case cases[] = {
      {"no points", {}, {0, 0, 0}},
      {"one point", {{2, 3, 4}}, {2, 3, 4}},
      {"coincident points", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {1, 1, 1}},
  };
  for (SplineInterpolation kind : {SplineInterpolation::Linear, SplineInterpolation::Curved}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + EnumName(kind));
      Spline* s = MakeSpline(c.points, kind, c.name);
      EXPECT_EQ(s->Length(), 0);
      for (float tf : {0.0f, 0.5f, 1.0f, -3.0f, 7.0f, nan}) {
        ExpectNear(s->Interpolate(tf), c.answer);
        const Vector3 tangent = s->GetTangent(tf);
        EXPECT_TRUE(std::isfinite(tangent.x) && std::isfinite(tangent.y) && std::isfinite(tangent.z));
        const Quaternion q = s->GetOrientationFast(tf);
        EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x));
        EXPECT_TRUE(std::isfinite(s->GetOrientationUpFast(tf).y));
        EXPECT_EQ(s->TFToDistance(tf), 0);
        EXPECT_EQ(s->DistanceToTF(tf), 0);
      }
      float tf = 0.5f;
      int dir = 1;
      ExpectNear(s->MoveByFast(tf, dir, 3, SplineClamping::PingPong), c.answer);
      // Position, distance and tf all lack a usable value here; tf must still come out as a
      // number, since callers feed it into the next move.
      tf = nan;
      s->MoveByFast(tf, dir, nan, SplineClamping::Loop);
      EXPECT_FALSE(std::isnan(tf));
      Vector3 nearest;
      const float n = s->GetNearestPointTF({5, 5, 5}, nearest);
      // Both -1 and 0 are accepted as the answer when there is no stretch to search.
      EXPECT_TRUE(n == -1 || n == 0) << n;
      EXPECT_FALSE(std::isnan(nearest.x));
      for (const Ref<SplineControlPoint>& cp : s->ControlPoints()) {
        EXPECT_FALSE(std::isnan(cp->TF()));
        EXPECT_FALSE(std::isnan(cp->GetNearestPointF({1, 2, 3})));
        // Holds for a lone or last point too, which has no next point to interpolate towards.
        ExpectNear(cp->Interpolate(0.5f), c.answer);
      }
      float localF = 0;
      // No point or one point makes no segment, while three coincident points make two of zero
      // length. In that case a segment is still returned, with localF 0.
      const bool hasSegments = !s->Segments().empty();
      EXPECT_EQ(s->TFToSegment(0.5f, localF) != nullptr, hasSegments);
      EXPECT_EQ(localF, 0);
      EXPECT_EQ(s->Segment(-1), nullptr);
      EXPECT_EQ(s->ControlPoint(99), nullptr);
      EXPECT_EQ(s->SegmentToTF(nullptr, 0.5f), 0);
      s->Delete(nullptr);
      s->Clear();
      EXPECT_EQ(s->ControlPointCount(), 0);
    }
  }
  // A control point of another spline is not edited through this one.
  Spline* a = MakeSpline({{0, 0, 0}, {1, 0, 0}}, SplineInterpolation::Linear, "a");
  Spline* b = MakeSpline({{0, 0, 0}, {1, 0, 0}}, SplineInterpolation::Linear, "b");
  // The refused insert returns null and the refused delete changes nothing, so the other spline
  // keeps both points.
  EXPECT_EQ(a->InsertAfter(b->ControlPoint(0)), nullptr);
  a->Delete(b->ControlPoint(0));
  EXPECT_EQ(b->ControlPointCount(), 2);
  // Covers the whole test: empty splines, null arguments and foreign points are all handled
  // without a warning or an error.
  EXPECT_EQ(Log().Count(LogLevel::Warning) + Log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
