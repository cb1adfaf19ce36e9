/*
 * Checks how anchors, pivot, anchored position and size become a local rectangle and a place in
 * the world. The tests build rectangles under the fixture's canvas, change them, and compare with
 * numbers worked out from the parent's edges. Changes made through setters are read back at once,
 * whereas values written into fields by address are read after a Step. The canvas centre lies at
 * world (640, 360), which is where those numbers in the expectations come from.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiFixture {};

// A 400 x 300 parent (pivot at its centre) and one child per case.
struct AnchorCase {
  const char* name;
  // The size is the anchors' span of the parent plus sizeDelta: anchors 0 to 1 across 400 with a
  // sizeDelta of -20 give 380, while point anchors span nothing and leave sizeDelta as the size.
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Measured from the child's own pivot, so its corner is minus pivot times size: pivot (0.25,
  // 0.75) on 100 x 40 gives (-25, -30).
  Rect rect;        // local rectangle
  // The anchor point plus anchoredPosition, seen from the parent's pivot. The bottom-left case
  // gives -200 + 10 = -190 and -150 + 20 = -130. When the anchors are apart, the point between
  // them is taken at the pivot's fraction, so the top strip lands at (0, 150).
  Vector2 localXY;  // the child's local position
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  const AnchorCase cases[] = {
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
      {"bottom-left point, pivot corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -130}},
      {"top-right point, pivot corner",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -20},
       {100, 50},
       {-100, -50, 100, 50},
       {190, 130}},
      {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -150, 400, 300}, {0, 0}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {-190, -130, 380, 260}, {5, 0}},
      {"stretched across, top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {-200, -80, 400, 80}, {0, 150}},
      {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {100, 40}, {-25, -30, 100, 40}, {0, 0}},
  };
  RectTransform* parent = MakeRect("Parent", Root(), {400, 300});
  for (const auto& c : cases) {
    RectTransform* child = MakeRect(c.name, parent, c.sizeDelta);
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(child->rect(), c.rect, c.name);
    EXPECT_NEAR(child->localPosition().x, c.localXY.x, 1e-3f) << c.name;
    EXPECT_NEAR(child->localPosition().y, c.localXY.y, 1e-3f) << c.name;
  }
}

TEST_F(RectTransformTest, OverlayCanvasWorldUnitsAreScreenPixels) {
  ExpectRect(canvas->rectTransform()->rect(), {-640, -360, 1280, 720});
  RectTransform* r = MakeRect("BottomLeft", Root(), {100, 50}, {10, 20}, {0, 0});
  // With the pivot in the corner, the anchored position places that corner itself. With the centre
  // pivot the same numbers would put the corner at (-40, -5).
  r->SetPivot({0, 0});
  auto world = r->GetWorldCorners();
  // Corner 0 is the bottom-left one and corner 2 the top-right one, which adds the size: 10 + 100
  // and 20 + 50.
  EXPECT_EQ(world[0], Vector3(10, 20, 0));
  EXPECT_EQ(world[2], Vector3(110, 70, 0));
}

TEST_F(RectTransformTest, OffsetsAndEdgeSettersKeepTheOtherEdges) {
  RectTransform* parent = MakeRect("Parent", Root(), {400, 300});
  RectTransform* r = MakeRect("Child", parent, {0, 0}, {}, {0, 0});
  r->SetAnchorMax({1, 1});

  // offsetMin runs from the lower-left anchor to the lower-left corner, offsetMax from the
  // upper-right anchor to the upper-right corner. The size is then 400 - 10 - 30 = 360 by 300 - 20
  // - 40 = 240.
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(r->offsetMax(), Vector2(-30, -40));
  ExpectRect(r->rect(), {-180, -120, 360, 240});

  // The size along one axis, whatever the anchors span.
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(r->rect().width, 100);
  // The anchors still span 400, so a width of 100 needs a sizeDelta of 100 - 400.
  EXPECT_FLOAT_EQ(r->sizeDelta().x, -300);

  // Both vertical anchors move to the top edge, so the height no longer follows the parent's.
  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  EXPECT_EQ(r->anchorMin().y, 1.0f);
  EXPECT_EQ(r->anchorMax().y, 1.0f);
  auto world = r->GetWorldCorners();
  // Parent's top edge in world space is 360 + 150.
  EXPECT_NEAR(world[1].y, 360 + 150 - 10, 1e-3f);
  EXPECT_NEAR(world[0].y, 360 + 150 - 60, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndParentResizeMovesChildren) {
  RectTransform* parent = MakeRect("Parent", Root(), {400, 300});
  RectTransform* corner = MakeRect("Corner", parent, {20, 20}, {0, 0}, {1, 1});
  EXPECT_NEAR(corner->localPosition().x, 200, 1e-3f);

  // The parent grows about its centre pivot, so its right edge goes from 200 to 300 and the child
  // anchored there follows without a Step.
  parent->SetSizeDelta({600, 300});
  EXPECT_NEAR(corner->localPosition().x, 300, 1e-3f);

  // This is (250, 100) from the parent's centre. The anchor is the parent's corner at (300, 150),
  // which leaves (-50, -50).
  corner->SetPosition({640 + 250, 360 + 100, 0});
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-50, -50));
  corner->SetAnchoredPosition3D({1, 2, 7});
  EXPECT_EQ(corner->localPosition(), Vector3(301, 152, 7));

  // Written straight into the field, as a loader does: a later turn or scale does not overwrite it, and the
  // frame's update places the rectangle by it.
  const TypeInfo& type = RectTransform::StaticType();
  *static_cast<Vector2*>(type.FindField("anchoredPosition")->address(type.Adjust(corner))) = {-20, -30};
  corner->SetLocalScale({2, 2, 1});
  corner->SetLocalEulerAngles({0, 0, 45});
  Step();
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-20, -30));
  // 300 - 20 and 150 - 30. The field written has no z, so the 7 set earlier stays.
  EXPECT_EQ(corner->localPosition(), Vector3(280, 120, 7));
}

// Loaders and game code write layout fields straight through their reflected addresses. The frame's update places
// what they wrote even after frames with nothing to place, and lands where the setter would have.
TEST_F(RectTransformTest, FieldsWrittenThroughTheirAddressesArePlacedByTheNextFrame) {
  // A case is applied twice, by address to the "written" pair and by setter to the "set" pair, and
  // both must end up alike.
  struct Case {
    const char* field;
    bool onParent;  // written on the parent: the child must follow
    Vector2 value;
    void (RectTransform::*set)(const Vector2&);
  };
  const Case cases[] = {
      {"anchoredPosition", false, {-20, 30}, &RectTransform::SetAnchoredPosition},
      {"anchorMin", false, {0, 0}, &RectTransform::SetAnchorMin},
      {"anchorMax", false, {1, 1}, &RectTransform::SetAnchorMax},
      {"pivot", false, {0, 1}, &RectTransform::SetPivot},
      {"sizeDelta", true, {500, 200}, &RectTransform::SetSizeDelta},
      {"anchorMin", true, {0.25f, 0}, &RectTransform::SetAnchorMin},
      {"pivot", true, {1, 0}, &RectTransform::SetPivot},
  };
  const TypeInfo& type = RectTransform::StaticType();
  for (const Case& c : cases) {
    // anchorMin and pivot occur for the child and for the parent, so the field name alone would
    // not tell which case failed.
    SCOPED_TRACE(std::string(c.field) + (c.onParent ? " of the parent" : ""));
    RectTransform* writtenParent = MakeRect("written parent", Root(), {300, 300}, {-100, 0});
    // The anchor is off the centre so that the child's place depends on the parent's size. With
    // centre anchors and a centre pivot, resizing the parent would move nothing.
    RectTransform* written = MakeRect("written", writtenParent, {40, 60}, {10, 10}, {0.2f, 0.8f});
    RectTransform* setParent = MakeRect("set parent", Root(), {300, 300}, {-100, 0});
    RectTransform* set = MakeRect("set", setParent, {40, 60}, {10, 10}, {0.2f, 0.8f});
    Step(3);  // settled: these frames have nothing to place
    RectTransform* target = c.onParent ? writtenParent : written;
    *static_cast<Vector2*>(type.FindField(c.field)->address(type.Adjust(target))) = c.value;
    ((c.onParent ? setParent : set)->*c.set)(c.value);
    Step();
    // Compared exactly, not within a tolerance: both ways must give the same floats.
    EXPECT_EQ(written->localPosition().x, set->localPosition().x);
    EXPECT_EQ(written->localPosition().y, set->localPosition().y);
    ExpectRect(written->rect(), set->rect());
    DestroyImmediate(writtenParent->gameObject());
    DestroyImmediate(setParent->gameObject());
  }
}

TEST_F(RectTransformTest, ReparentingKeepsTheLayoutOrTheWorldPlaceAsAsked) {
  RectTransform* a = MakeRect("A", Root(), {400, 300}, {-200, 0});
  RectTransform* b = MakeRect("B", Root(), {200, 100}, {300, 0});
  RectTransform* item = MakeRect("Item", a, {50, 50}, {10, 10}, {0, 0});

  // With false the layout values stay and the world place changes: B's left edge is at 840, so the
  // item lands at 850.
  item->SetParent(b, false);
  EXPECT_EQ(item->anchoredPosition(), Vector2(10, 10));
  EXPECT_NEAR(item->position().x, 640 + 300 - 100 + 10, 1e-3f);

  Vector3 before = item->position();
  // With true the world place stays and the anchored position is worked out again from A's
  // lower-left corner at (240, 210), giving (610, 110).
  item->SetParent(a, true);
  EXPECT_EQ(item->position(), before);
  EXPECT_EQ(item->anchoredPosition(), Vector2(before.x - (640 - 200 - 200), before.y - (360 - 150)));
}

TEST_F(RectTransformTest, AddingARectTransformKeepsPoseAndChildren) {
  GameObject* g = GameObject::Create("Plain");
  GameObject* kid = GameObject::Create("Kid");
  kid->transform()->SetParent(g->transform());
  g->transform()->SetLocalPosition({3, 4, 5});

  auto* rt = g->AddComponent<RectTransform>();
  // The new component takes the place of the plain transform, so the transform is fetched again
  // here and the child must point to the new one.
  ASSERT_EQ(g->transform(), rt);
  EXPECT_EQ(kid->transform()->parent(), rt);
  EXPECT_EQ(rt->childCount(), 1);
  EXPECT_EQ(rt->localPosition(), Vector3(3, 4, 5));
  EXPECT_EQ(g->GetComponent<RectTransform>(), rt);
}

TEST_F(RectTransformTest, ScreenPointsConvertToLocalPointsThroughTheRectangle) {
  RectTransform* r = MakeRect("Panel", Root(), {200, 100}, {100, 0});
  r->SetLocalScale({2, 2, 1});
  Vector2 local;
  // The pivot is at (740, 360) and the scale is 2, so a screen offset of (20, 10) is (10, 5) in
  // local units. The same scale makes the half width 200 pixels, hence 199 inside and 201 outside.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {740 + 20, 360 + 10}, nullptr, local));
  EXPECT_EQ(local, Vector2(10, 5));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {740 + 199, 360}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {740 + 201, 360}, nullptr));
}

}  // namespace
}  // namespace engine::testing
