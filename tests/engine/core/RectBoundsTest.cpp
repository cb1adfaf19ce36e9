/*
 * Checks 2D rectangles and 3D boxes against coordinates worked out by hand. The two types treat
 * their borders differently: Rect leaves out its maximum edges and does not count touching as
 * overlap, while Bounds includes its faces in both checks. Tests that edit an object run it
 * through a chain of changes, so each expectation depends on the steps before it.
 */
#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, EdgesCentreAndSetters) {
  Rect r(10, 20, 30, 40);
  EXPECT_EQ(r.xMax(), 40.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_EQ(r.center(), Vector2(25, 40));
  r.SetXMin(0);  // keeps the right edge
  EXPECT_EQ(r, Rect(0, 20, 40, 40));
  r.SetYMax(30);
  EXPECT_EQ(r, Rect(0, 20, 40, 10));
  // The size stays and the corner moves: 0 - 40 / 2 = -20 and 0 - 10 / 2 = -5.
  r.SetCenter(Vector2(0, 0));
  EXPECT_EQ(r, Rect(-20, -5, 40, 10));
  // Resizing holds the minimum corner, so the centre moves.
  r.SetSize(Vector2(2, 2));
  EXPECT_EQ(r.position(), Vector2(-20, -5));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
}

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
  const Rect r(0, 0, 10, 10);
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {{{0, 0}, true}, {{5, 5}, true}, {{10, 5}, false}, {{5, 10}, false}, {{-0.01f, 5}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
  }
  // With negative sizes this covers 0 to 10 on both axes. The plain check asks for x >= 10 and x <
  // 0 at once and so finds nothing; passing true accepts the swapped edges.
  const Rect inverted(10, 10, -10, -10);
  EXPECT_FALSE(inverted.Contains(Vector2(5, 5)));
  EXPECT_TRUE(inverted.Contains(Vector3(5, 5, 0), true));
}

TEST(Rect, OverlapsExcludesTouchingEdges) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Overlaps(Rect(9, 9, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(0, -5, 5, 5)));
  EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
  // The negative size makes this span 7 to 12, which reaches into r.
  EXPECT_TRUE(r.Overlaps(Rect(12, 12, -5, -5), true));
}

TEST(Bounds, SizeMinMaxAndEncapsulate) {
  // The constructor takes the full size, while extents holds half of it.
  Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.Min(), Vector3(0, -1, -2));
  EXPECT_EQ(b.Max(), Vector3(2, 3, 4));
  b.Encapsulate(Vector3(5, 0, 0));
  EXPECT_EQ(b.Min(), Vector3(0, -1, -2));
  EXPECT_EQ(b.Max(), Vector3(5, 3, 4));
  // This box spans (-1, 9, -1) to (1, 11, 1), so only the y maximum and the x minimum move.
  b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
  EXPECT_EQ(b.Max(), Vector3(5, 11, 4));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, -2));
  // The amount is added to the full size, so each face moves out by 1.
  b.Expand(2);
  EXPECT_EQ(b.Min(), Vector3(-2, -2, -3));
  b.SetMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2));
  EXPECT_EQ(b.center, Vector3(1, 1, 1));
  EXPECT_EQ(b.Size(), Vector3(2, 2, 2));
}

TEST(Bounds, ContainsIntersectsAndClosestPoint) {
  const Bounds b(Vector3::Zero(), Vector3(2, 2, 2));
  EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
  EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching faces
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(3, 0, 0), Vector3(1, 1, 1))));
  // Each axis is clamped on its own: 5 becomes 1, 0.5 is already inside, and -3 becomes -1.
  EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
  EXPECT_EQ(b.ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f));
  // The closest point is (1, 1, 0), which leaves gaps of 3 and 4.
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4, 5, 0)), 9.0f + 16.0f);
  EXPECT_EQ(b.SqrDistance(Vector3::Zero()), 0.0f);
}

TEST(Bounds, IntersectRay) {
  const Bounds b(Vector3(0, 0, 10), Vector3(2, 2, 2));
  float distance = -1;
  ASSERT_TRUE(b.IntersectRay(Vector3::Zero(), Vector3::Forward(), distance));
  EXPECT_FLOAT_EQ(distance, 9.0f);
  EXPECT_FALSE(b.IntersectRay(Vector3::Zero(), Vector3::Back()));
  // The ray runs parallel to the box at x = 2, outside its span of -1 to 1. Its x direction is 0,
  // so a test that divides by the direction has to handle that axis.
  EXPECT_FALSE(b.IntersectRay(Vector3(2, 0, 0), Vector3::Forward()));
  // A ray that starts inside reports 0, not the distance of 1 to the face where it leaves; the 9
  // from the earlier hit must be overwritten.
  ASSERT_TRUE(b.IntersectRay(Vector3(0, 0, 10), Vector3::Up(), distance));
  EXPECT_EQ(distance, 0.0f);
}

}  // namespace
}  // namespace engine
