// Circle and grid layouts, template warm-up and the capture-hide helper.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/utilities/GridSetPosition.h"
#include "tools/utilities/PrefabItemPreload.h"
#include "tools/utilities/Screenshot.h"
#include "tools/utilities/SetPositionCircles.h"

namespace {

using engine::Vector3;

class Layouts : public engine::testing::RuntimeFixture {
 protected:
  // Children are named by index and attached with their local pose unchanged, so before a layout
  // they all lie at the parent's origin.
  engine::GameObject* Parent(int children) {
    auto* root = engine::GameObject::Create("Root");
    for (int i = 0; i < children; ++i)
      engine::GameObject::Create("Child" + std::to_string(i))->transform()->SetParent(root->transform(), false);
    return root;
  }
  // Measured from +z towards +x, the same sense as a turn about y, so it can be compared with
  // localEulerAngles().y.
  static float AngleOf(const engine::Transform* t) {
    return std::atan2(t->localPosition().x, t->localPosition().z) * 180 / 3.14159265f;
  }
};

TEST_F(Layouts, ThirteenChildrenFillCirclesOfOneSevenAndThirteenWithWholeDegreeSteps) {
  auto* root = Parent(13);
  auto* circles = root->AddComponent<SetPositionCircles>();
  circles->targetRoot = root->transform();
  // Circle c has room for 1 + 6c children: 1, 7 and 13. Thirteen children fill the first two, and
  // the remaining five go on the third.
  circles->circleElementInitCount = 1;
  circles->circleElementCountOffset = 6;
  circles->radiuSettingBetweenCircle = {2, 0, 0};  // circle c has radius 2c
  Step();
  auto* t = root->transform();
  // Circle 0 has radius 0, so its only child sits in the centre.
  EXPECT_NEAR(t->GetChild(0)->localPosition().Magnitude(), 0, 1e-4f);
  for (int i = 1; i <= 7; ++i) EXPECT_NEAR(t->GetChild(i)->localPosition().Magnitude(), 2, 1e-4f) << i;
  for (int i = 8; i <= 12; ++i) EXPECT_NEAR(t->GetChild(i)->localPosition().Magnitude(), 4, 1e-4f) << i;
  // 360 / 7 in whole degrees: 51 apart, not 51.43.
  EXPECT_NEAR(AngleOf(t->GetChild(2)) - AngleOf(t->GetChild(1)), 51, 1e-3f);
  EXPECT_NEAR(t->GetChild(2)->localEulerAngles().y, 51, 1e-3f) << "each child faces along its angle";
  EXPECT_EQ(circles->activeCount, 13);

  // A switched-off child gives up its slot on the next frame and keeps its place.
  const Vector3 kept = t->GetChild(1)->localPosition();
  t->GetChild(1)->gameObject()->SetActive(false);
  // With child 1 out of the count, child 2 becomes the first on circle 1 and moves from 51 degrees
  // to 0.
  Step();
  EXPECT_EQ(t->GetChild(1)->localPosition(), kept);
  EXPECT_NEAR(AngleOf(t->GetChild(2)), 0, 1e-3f) << "child 2 moved into the first slot of circle 1";
}

TEST_F(Layouts, ACircleWithoutRoomStopsTheLayoutWithAnError) {
  auto* root = Parent(5);
  auto* circles = root->AddComponent<SetPositionCircles>();
  circles->targetRoot = root->transform();
  // Circle 0 takes two children at radius 1, then circle 1 has room for 2 - 2 = 0. Without a stop,
  // the layout would move outwards for ever and place no one.
  circles->circleElementInitCount = 2;
  circles->circleElementCountOffset = -2;  // circle 1 would hold no one
  circles->radiuSetting = {1, 0, 0};
  Step();
  EXPECT_TRUE(Log().Contains("a circle holds no children", engine::LogLevel::Error));
  EXPECT_NEAR(root->transform()->GetChild(1)->localPosition().Magnitude(), 1, 1e-4f) << "the first circle is laid";
  EXPECT_EQ(root->transform()->GetChild(4)->localPosition(), Vector3{}) << "the rest stay where they were";
}

TEST_F(Layouts, ValueRuleAddsAStepAndItsGrowth) {
  struct Case {
    int k, c;
    Vector3 inCircle, between;
    float value;
  };
  // The rows follow one rule: c times between is added to inCircle, giving x, y and z, and the
  // value is x + k * y + z * k * (k - 1) / 2. For k = 3 and {1, 2, 3} that is 1 + 6 + 9 = 16. For
  // k = 2, c = 1 the sum is {0, 2, 2}, which gives 4 + 2 = 6.
  const Case cases[] = {{0, 0, {1, 2, 3}, {}, 1},          {1, 0, {1, 2, 3}, {}, 3},
                        {3, 0, {1, 2, 3}, {}, 1 + 6 + 9},  {0, 2, {1, 0, 0}, {0.5f, 0, 0}, 2},
                        {2, 1, {0, 1, 1}, {0, 1, 1}, 4 + 2}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(SetPositionCircles::GetValue(c.k, c.c, c.inCircle, c.between), c.value) << c.k << "," << c.c;
}

TEST_F(Layouts, GridColumnsRowsAndLayers) {
  auto* root = Parent(28);
  auto* grid = root->AddComponent<GridSetPosition>();
  grid->targetRoot = root->transform();
  grid->offset = {10, 3, 20};
  Step();
  struct Case {
    int child;
    Vector3 at;
  };
  // The grid fills five columns, then five rows, then the next layer. Child 7 is column 2 of row
  // 1, so x is 2 * 10 and z is 1 * 20. Child 27 is 25 + 2: column 2, row 0, layer 1, so y is 3.
  const Case cases[] = {{0, {0, 0, 0}}, {4, {40, 0, 0}}, {7, {20, 0, 20}}, {24, {40, 0, 80}}, {27, {20, 3, 0}}};
  for (const auto& c : cases) EXPECT_EQ(root->transform()->GetChild(c.child)->localPosition(), c.at) << c.child;

  grid->ignoreHeight = true;
  // The height of 9 is unlike anything the grid would give, so it shows that only x and z are
  // written.
  root->transform()->GetChild(7)->SetLocalPosition({0, 9, 0});
  grid->offset = {1, 1, 1};
  Step();
  EXPECT_EQ(root->transform()->GetChild(7)->localPosition(), (Vector3{2, 9, 1})) << "its own height kept";
  // Columns divide the child index, so a count of 0 has to be refused before the layout starts.
  grid->columnCount = 0;
  Step();
  EXPECT_TRUE(Log().Contains("columns and rows must be at least 1", engine::LogLevel::Error));
}

TEST_F(Layouts, WarmUpMakesInactiveCopiesOnGameTimeOncePerStart) {
  auto prefab = std::make_shared<engine::Template>();
  prefab->root = nlohmann::json{{"name", "Crate"}};
  auto* first = engine::GameObject::Create("Preload")->AddComponent<PrefabItemPreload>();
  // The null entry in the middle must neither make a copy nor use up an interval.
  first->prefabItemList = {prefab, nullptr, prefab};
  first->delayTime = 0.5f;
  first->itemLoadInterval = 1;
  // Past the delay of 0.5, but before the next copy is due at about 1.5.
  Advance(0.6f);
  EXPECT_EQ(first->Copies().size(), 1u);
  EXPECT_FALSE(first->Copies()[0]->activeSelf());
  EXPECT_EQ(first->Copies()[0]->transform()->parent(), first->transform());
  // The total is now 1.7 seconds. Had the null entry cost an interval, the second copy would come
  // only at about 2.5.
  Advance(1.1f);
  EXPECT_EQ(first->Copies().size(), 2u) << "the absent entry is skipped at once";

  // A different component on a different object also makes nothing, so the mark that warm-up is
  // done is shared between instances and not kept in each.
  auto* second = engine::GameObject::Create("Again")->AddComponent<PrefabItemPreload>();
  second->prefabItemList = {prefab};
  second->delayTime = 0;
  Advance(2);
  EXPECT_TRUE(second->Copies().empty()) << "once per start of the game";
}

TEST_F(Layouts, CaptureHideHidesListedObjectsUntilTheEndOfTheFrame) {
  auto* helper = engine::GameObject::Create("CaptureHide")->AddComponent<Screenshot>();
  auto* shown = engine::GameObject::Create("Shown");
  auto* hidden = engine::GameObject::Create("Hidden");
  hidden->SetActive(false);
  // One object is shown, one is already hidden and one entry is null, so the helper has to
  // remember each state and step over the gap.
  helper->disableGameObject = {shown, hidden, nullptr};
  Step();
  EXPECT_EQ(helper->gameObject()->name(), "Screenshot");
  EXPECT_TRUE(Log().Contains("CaptureHide -> Init :Screenshot"));
  // Hiding happens inside the call; the states come back only when the frame ends.
  helper->GetScreenShot();
  EXPECT_FALSE(shown->activeSelf());
  hidden->SetActive(true);  // shown by something else in that frame
  Step();
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf()) << "back to how it was before the call";

  auto* twin = engine::GameObject::Create("Twin")->AddComponent<Screenshot>();
  // Held as a reference because the object is expected to be destroyed within the next frames.
  engine::Ref<engine::GameObject> twinObject = twin->gameObject();
  Step(2);
  EXPECT_FALSE(twinObject) << "a second instance removes its object";
}

}  // namespace
