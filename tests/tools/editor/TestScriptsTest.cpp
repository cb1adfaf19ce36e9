// The test scripts: the frame-rate read-out, the angle read-out, the resolution chooser and the lookups by type
// name.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "tools/editor/AngleTest.h"
#include "tools/editor/DemoScript1.h"
#include "tools/editor/ShowTestInfo.h"
#include "tools/editor/setrssss.h"

namespace {

// Gives the tests a running engine to create objects in. The tests set the scripts' fields by hand
// and either call a method directly or let frames pass with Advance.
class TestScripts : public engine::testing::RuntimeFixture {};

TEST_F(TestScripts, FrameRateIsCountedOverHalfSecondsOfRealTime) {
  auto* go = engine::GameObject::Create("Info");
  auto* text = go->AddComponent<engine::Text>();
  auto* info = go->AddComponent<ShowTestInfo>();
  info->info = text;
  // 1.1 s takes the count past two half-second marks, with 0.1 s to spare. A window of 30 frames
  // in 0.5 s reads as 60.
  Advance(1.1f);
  EXPECT_EQ(text->text, "60 FPS");
  EXPECT_EQ(info->m_CurrentFps, 60);
}

TEST_F(TestScripts, AngleBetweenForwardDirections) {
  auto* test = engine::GameObject::Create("Angles")->AddComponent<AngleTest>();
  test->cube1 = engine::GameObject::Create("A");
  test->cube2 = engine::GameObject::Create("B");
  struct Case {
    float turn, angle;
  };
  // A turn of -90 must also give 90: the angle is the size of the turn, without its direction.
  for (const Case c : {Case{0, 0}, Case{180, 180}, Case{90, 90}, Case{-90, 90}}) {
    test->cube2->transform()->SetEulerAngles({0, c.turn, 0});
    test->getAngles();
    EXPECT_NEAR(test->angles, c.angle, 1e-3f) << c.turn;
  }
}

TEST_F(TestScripts, ResolutionFromTheDiagonal) {
  struct Case {
    int w, h;
    float dpi;
    bool chosen;
    int ow, oh;
  };
  // 1920 x 1080 has a diagonal of about 2203 pixels: 5.5 inches at 400 dpi, but 4.6 at 480 dpi,
  // which gets the smaller size. A dpi of 0 yields no diagonal, so nothing is chosen and both
  // outputs stay 0.
  const Case cases[] = {{1920, 1080, 400, true, 1280, 768}, {1920, 1080, 480, true, 800, 480},
                        {1000, 600, 100, true, 800, 480},   {700, 400, 200, true, 480, 320},
                        {1920, 1080, 0, false, 0, 0}};
  for (const auto& c : cases) {
    int w = 0, h = 0;
    EXPECT_EQ(setrssss::Choose(c.w, c.h, c.dpi, w, h), c.chosen) << c.dpi;
    EXPECT_EQ(w, c.ow) << c.w << "x" << c.h << " at " << c.dpi;
    EXPECT_EQ(h, c.oh) << c.w << "x" << c.h << " at " << c.dpi;
  }
}

TEST_F(TestScripts, LookupsByTypeNameFindTheFirstAndAllAndAnEmptyNameIsAnError) {
  auto* root = engine::GameObject::Create("Root");
  auto* child = engine::GameObject::Create("Child");
  child->transform()->SetParent(root->transform(), false);
  // The Text sits on the child while the script sits on the root, so the lookup has to reach past
  // the script's own object.
  child->AddComponent<engine::Text>();
  auto* demo = root->AddComponent<DemoScript1>();
  demo->targetTypeName = "Text";
  demo->GetComponentList();
  EXPECT_EQ(demo->current.Get(), child->GetComponent<engine::Text>());
  EXPECT_EQ(demo->list.size(), 1u);
  // The first lookup has filled both results, so this one also shows that an empty name clears
  // them and leaves nothing stale.
  demo->targetTypeName.clear();
  demo->GetComponentList();
  EXPECT_FALSE(demo->current);
  EXPECT_TRUE(demo->list.empty());
  EXPECT_TRUE(Log().Contains("is NUll", engine::LogLevel::Error));
}

}  // namespace
