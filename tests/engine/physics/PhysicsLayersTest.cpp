// The layer file of the assets folder: names, "only" and "ignore" rules, bad entries, and the game's own file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/engine/physics/PhysicsProbe.h"

namespace engine {
namespace {

class PhysicsLayersTest : public testing::RuntimeFixture {
 protected:
  PhysicsLayersTest() { SetFrameTime(0.02f); }

  // An assets folder holding only the given layer file.
  void UseLayerFile(const std::string& text) {
    std::filesystem::create_directories(assets.path());
    std::ofstream(assets.path() / "physics.json") << text;
    UseAssets(assets.path());
    PhysicsWorld::Get();  // the world reads the file when it is made
  }
  testing::TempDir assets;
};

TEST_F(PhysicsLayersTest, OnlyAndIgnoreRulesDecideWhichLayersMeet) {
  UseLayerFile(R"({"layers": {"Default": 0, "Water": 4, "Car": 18, "Range": 20, "Spawn": 21},
                  "only": {"Range": ["Car", "Spawn"]}, "ignore": [["Car", "Water"]]})");
  EXPECT_EQ(PhysicsLayers::NameToLayer("Range"), 20);
  EXPECT_EQ(PhysicsLayers::LayerToName(21), "Spawn");
  EXPECT_EQ(PhysicsLayers::NameToLayer("Nothing"), -1);
  struct Case {
    int a, b;
    bool meet;
  };
  const Case cases[] = {{20, 18, true}, {20, 21, true}, {20, 0, false}, {20, 20, false}, {20, 4, false},
                        {18, 4, false}, {18, 0, true},  {21, 0, true},  {0, 0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(!PhysicsWorld::Get().GetIgnoreLayerCollision(c.a, c.b), c.meet) << c.a << " and " << c.b;
    EXPECT_EQ(!PhysicsWorld::Get().GetIgnoreLayerCollision(c.b, c.a), c.meet) << c.b << " and " << c.a;
  }
}

TEST_F(PhysicsLayersTest, ATriggerOnALayerThatDoesNotMeetSeesNothing) {
  UseLayerFile(R"({"layers": {"Default": 0, "Car": 18, "Range": 20}, "only": {"Range": ["Car"]}})");
  GameObject* range = GameObject::Create("Range");
  range->SetLayer(20);
  range->AddComponent<BoxCollider>()->SetSize({10, 10, 10});
  range->GetComponent<BoxCollider>()->SetIsTrigger(true);
  range->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* probe = range->AddComponent<testing::PhysicsProbe>();
  for (int layer : {0, 18}) {
    GameObject* g = GameObject::Create(layer == 0 ? "Wall" : "Car");
    g->SetLayer(layer);
    g->AddComponent<BoxCollider>();
  }
  Step(3);
  EXPECT_EQ(probe->Count("TriggerEnter", "Car"), 1);
  EXPECT_EQ(probe->Count("TriggerEnter", "Wall"), 0);
}

TEST_F(PhysicsLayersTest, BadEntriesAreNamedAndTheRestApplies) {
  UseLayerFile(R"({"layers": {"Default": 0, "Car": 18, "Far": 40},
                  "ignore": [["Car", "Boat"], ["Car"], ["Car", 0]]})");
  EXPECT_TRUE(Log().Contains("layer Far needs a number 0..31, not 40"));
  EXPECT_TRUE(Log().Contains("unknown layer \"Boat\""));
  EXPECT_TRUE(Log().Contains("an ignore entry needs two layers"));
  EXPECT_TRUE(PhysicsWorld::Get().GetIgnoreLayerCollision(18, 0));
  EXPECT_EQ(PhysicsLayers::NameToLayer("Far"), -1);
}

// Numbers past 32 bits once wrapped to small layers (4294967296 named layer 0, renaming "Default"): every number
// outside 0..31 is refused as it stands, one error each, wherever a layer is given.
TEST_F(PhysicsLayersTest, NumbersOutsideTheLayerRangeAreRefusedBeforeConversion) {
  const char* numbers[] = {"4294967296", "4294967300", "-4294967296", "18446744073709551615", "-1", "32", "2.0"};
  for (const char* number : numbers) {
    SCOPED_TRACE(number);
    UseLayerFile(std::string(R"({"layers": {"Default": 0, "Car": 18, "Wrapped": )") + number +
                 R"(}, "ignore": [["Car", )" + number + "]]}");
    EXPECT_EQ(Log().Count(LogLevel::Error), 2);
    EXPECT_TRUE(Log().Contains(std::string("layer Wrapped needs a number 0..31, not ") + number));
    EXPECT_TRUE(Log().Contains(std::string("unknown layer ") + number));
    EXPECT_EQ(PhysicsLayers::LayerToName(0), "Default");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Wrapped"), -1);
    for (int layer = 0; layer < 32; ++layer) EXPECT_FALSE(PhysicsWorld::Get().GetIgnoreLayerCollision(18, layer));
    Log().Clear();
  }
}

TEST_F(PhysicsLayersTest, AnUnreadableFileIsReportedAndEveryLayerMeets) {
  UseLayerFile("{ not json");
  EXPECT_TRUE(Log().Contains("physics.json: cannot be read as a JSON object"));
  EXPECT_FALSE(PhysicsWorld::Get().GetIgnoreLayerCollision(20, 0));
}

// The game's file: the player's surroundings meet only the traffic and its spawn points, so they pass no ring and
// no dead zone; the traffic's layer still meets the world.
TEST_F(PhysicsLayersTest, TheGamesPlayerRangeMeetsOnlyTrafficAndSpawnPoints) {
  const int range = PhysicsLayers::NameToLayer("CarMainTrigger"), spawn = PhysicsLayers::NameToLayer("CarTriggerPoint");
  const int npc = PhysicsLayers::NameToLayer("NpcCar");
  ASSERT_GE(range, 0);
  ASSERT_GE(spawn, 0);
  EXPECT_EQ(npc, 18);
  EXPECT_EQ(PhysicsLayers::NameToLayer("Ground"), 10);
  EXPECT_EQ(PhysicsLayers::NameToLayer("Water"), 4);
  for (int other = 0; other < 32; ++other) {
    const bool meets = other == npc || other == spawn;
    EXPECT_EQ(!PhysicsWorld::Get().GetIgnoreLayerCollision(range, other), meets) << other;
  }
  EXPECT_FALSE(PhysicsWorld::Get().GetIgnoreLayerCollision(npc, 0));
  EXPECT_FALSE(PhysicsWorld::Get().GetIgnoreLayerCollision(npc, 10));
}

}  // namespace
}  // namespace engine
