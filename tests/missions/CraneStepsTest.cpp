// The crane story line's mode node and steps: zones handed out bottom layer first, completion only with every zone
// full and 10 s passed (a zone lifted out and set back counted once), the container sides, the scripted motions,
// the forced set-down on a carrier, a flatbed load and the wait for the unfolded crane.
#include <gtest/gtest.h>

#include "core/hub/ModeInfo.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/crane/CargoBoxMissionNode.h"
#include "missions/crane/ChooseCargoBoxNode.h"
#include "missions/crane/ContainControlNode.h"
#include "missions/crane/ContainToggleNode.h"
#include "missions/crane/CraneAnimatorItem.h"
#include "missions/crane/CraneMode.h"
#include "missions/nodes/ButtonCheckNode.h"
#include "missions/tiles/TileMapLoader.h"
#include "vehicles/control/ContainInfo.h"
#include "vehicles/control/UserVehicles.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Drives the crane mode and its steps by hand: a test of a running step builds its objects, lets a
// frame pass, calls MissionStart and advances time until isActive drops. MakeCraneMode writes a
// tile map for the loader, whose zones appear after the start and affect the mode's count when
// SetFull or Reset changes them. The single steps work on plain objects instead, with the chosen
// cargo and the current vehicle held in the UserVehicles singleton. Fields are set before the
// first Step or init call, because nodes may look up their targets there.
class CraneStepsTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    // The mode type is held by a singleton, so it is set before any node exists.
    ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_StoryLine);
    Step();
  }
  // A crane node over a map of zones at the given heights (in map order).
  CraneMode* MakeCraneMode(const std::vector<float>& heights) {
    GameObject* g = GameObject::Create("Crane");
    auto* loader = g->AddComponent<TileMapLoader>();
    // Off, so that the map waits for the mission; the tests read the zones after MissionStart and
    // 1.2 s.
    loader->LoadAuto = false;
    loader->StaticBatching = false;
    // The only tile, at index 0, which is the number each map record below begins with.
    loader->refTiles = {engine::Resources::Load<engine::Template>("Level/Crane/Tiles/Zone")};
    std::string map;
    // One record per zone, ended by "$": the second of {0, 0, 0} reads
    // "0:508:0.000000:500:0:0:0:0$". The step of 8 keeps zones of equal height apart. No heights
    // give an empty map and so no zones.
    for (size_t i = 0; i < heights.size(); ++i)
      map += "0:" + std::to_string(500 + 8 * static_cast<int>(i)) + ":" + std::to_string(heights[i]) + ":500:0:0:0:0$";
    loader->myLatestMap = map;
    auto* node = g->AddComponent<CraneMode>();
    node->nodeName = "Crane";
    return node;
  }
  std::vector<ContainerArea*> Zones(CraneMode* node) {
    // Inactive zones are included, since those waiting their turn are switched off.
    return node->gameObject()->GetComponentsInChildren<ContainerArea>(true);
  }
  CargoBox* Cargo() { return GameObject::Create("Cargo")->AddComponent<CargoBox>(); }
  int Logged(const std::string& line) {
    int n = 0;
    for (const auto& e : Log().Entries()) n += e.text == line;
    return n;
  }
};

TEST_F(CraneStepsTest, ZonesAreHandedOutLowestLayerFirst) {
  struct Case {
    std::vector<float> heights;
    float first;
  };
  // 0.0 is less than 0.5 below 0.4: the pick moves to 0.4 only.
  const Case cases[] = {{{1.0f, 0.6f, 0.2f}, 0.2f}, {{1.0f, 0.4f, 0.0f}, 0.4f}, {{0.3f, 0.3f}, 0.3f}, {{2.0f}, 2.0f}};
  // The expected picks fit one pass in list order that starts at the first zone and moves on when
  // a zone lies more than 0.5 below the current pick. In {1.0, 0.6, 0.2}, 0.6 is 0.4 lower and is
  // passed over, then 0.2 is 0.8 lower and is taken. The order of the list thus matters as well as
  // the heights.
  for (const Case& c : cases) {
    // The list is filled by hand and the mission never started, so the pick is tested apart from
    // map loading.
    CraneMode* node = MakeCraneMode({});
    for (float h : c.heights) {
      GameObject* zone = GameObject::Create("Zone");
      zone->transform()->SetPosition({0, h, 0});
      node->containerAreas.emplace_back(zone->AddComponent<ContainerArea>());
    }
    ContainerArea* pick = node->GetOneContainArea();
    ASSERT_NE(pick, nullptr);
    EXPECT_FLOAT_EQ(pick->transform()->position().y, c.first) << c.heights.size() << " zones";
    // A zone handed out leaves the list, so it cannot be picked twice.
    EXPECT_EQ(node->containerAreas.size(), c.heights.size() - 1);
  }
  // With no zone left the answer is null, which a caller has to expect.
  EXPECT_EQ(MakeCraneMode({})->GetOneContainArea(), nullptr);
}

TEST_F(CraneStepsTest, TheLevelCompletesWhenEveryZoneIsFullAndNotBeforeTenSeconds) {
  CraneMode* node = MakeCraneMode({0, 0, 0});
  Step();
  node->MissionStart();
  Advance(1.2f);
  std::vector<ContainerArea*> zones = Zones(node);
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_EQ(node->areaNumber, 3);
  auto active = [&] {
    int n = 0;
    for (auto* z : zones) n += z->gameObject()->activeSelf();
    return n;
  };
  EXPECT_EQ(active(), 1) << "one zone at a time";
  ContainerArea* first = nullptr;
  // All three zones share one height, so the test looks for the one switched on and does not
  // assume its place in the list.
  for (auto* z : zones)
    if (z->gameObject()->activeSelf()) first = z;
  first->SetFull(Cargo());
  EXPECT_EQ(active(), 2) << "the next zone appears";
  EXPECT_EQ(Logged("ContainOK"), 1);

  // Lifted out and set back: still one full zone.
  first->Reset();
  first->SetFull(Cargo());
  // The second SetFull on the same zone must not raise the count, or refilling one zone three
  // times would look like three full zones.
  EXPECT_EQ(node->containerAreasNumber, 1);
  // Filling a zone switches on the next, which may stand earlier in the list and be missed by this
  // pass; the loop after it fills whatever is left.
  for (auto* z : zones)
    if (z->gameObject()->activeSelf() && z->isEmpty) z->SetFull(Cargo());
  for (auto* z : zones)
    if (z->isEmpty) z->SetFull(Cargo());
  EXPECT_EQ(node->containerAreasNumber, 3);
  Step();
  EXPECT_TRUE(node->isActive) << "10 s have not passed since the node was made";

  // A zone emptied again holds the completion back.
  first->Reset();
  // With the 1.2 s before, a little over 10 s have now passed since the node was made, so only the
  // empty zone can still hold the level open.
  Advance(9);
  EXPECT_TRUE(node->isActive);
  first->SetFull(Cargo());
  Step(2);
  EXPECT_FALSE(node->isActive);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CraneStepsTest, AMapWithoutZonesCompletesOnceItsTimeHasPassed) {
  CraneMode* node = MakeCraneMode({});
  Step();
  node->MissionStart();
  // Zero of zero zones are full from the start, so at 1.2 s the time alone keeps the node active;
  // 9 s more take it past 10.
  Advance(1.2f);
  EXPECT_EQ(node->areaNumber, 0);
  EXPECT_TRUE(node->isActive);
  Advance(9);
  EXPECT_FALSE(node->isActive);
}

TEST_F(CraneStepsTest, ContainerSidesOpenByIdAndAConflictingIdIsReported) {
  GameObject* parent = GameObject::Create("Level");
  auto makeContainer = [&](const std::string& name, int id) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetParent(parent->transform(), false);
    auto* c = g->AddComponent<ContainControlNode>();
    c->containId = id;
    for (int i = 0; i < 4; ++i) {
      GameObject* side = GameObject::Create("Side" + std::to_string(i));
      side->transform()->SetParent(g->transform(), false);
      c->sideItems.emplace_back(side);
    }
    return c;
  };
  // Both containers carry id 3. The clash is logged with both names, and the later one is what the
  // id then leads to.
  makeContainer("Old", 3);
  ContainControlNode* later = makeContainer("New", 3);
  later->transform()->SetPosition({4, 0, 0});
  GameObject* nodeObject = GameObject::Create("Toggle");
  nodeObject->transform()->SetParent(parent->transform(), false);
  auto* node = nodeObject->AddComponent<ContainToggleNode>();
  node->containId = 3;
  node->targetStateFlag = true;
  node->openSideIds = {0, 2};
  // The node finds its container and moves onto it in this frame, so the ids and New's position
  // have to be set before.
  Step();
  EXPECT_TRUE(Log().Contains("Old Contain OldConflict id with New", engine::LogLevel::Error));
  EXPECT_EQ(node->targetContain.Get(), later);
  EXPECT_EQ(node->transform()->position(), Vector3(4, 0, 0));
  node->MissionStart();
  std::vector<bool> shown;
  for (auto& side : later->sideItems) shown.push_back(side->activeSelf());
  // An open side is a hidden one: 0 and 2 go inactive, 1 and 3 stay.
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
  node->CloseContain();
  for (auto& side : later->sideItems) EXPECT_TRUE(side->activeSelf());

  node->containId = 9;
  // No container has id 9. The 2 in the message counts both containers, although they share an id.
  node->SearchContain();
  EXPECT_TRUE(Log().Contains("error contain id 9 all length :2", engine::LogLevel::Error));
  // Cleared by hand, so that OpenContain meets the null case whatever the failed search left
  // behind.
  node->targetContain = nullptr;
  node->OpenContain();
  EXPECT_TRUE(Log().Contains("null contain, id:9", engine::LogLevel::Error));
}

TEST_F(CraneStepsTest, AnItemWithoutMotionsReportsItsEndAtOnceAndAMissingIdIsAnError) {
  auto* item = GameObject::Create("Gate")->AddComponent<CraneAnimatorItem>();
  item->itemId = 4;
  // No Step lies between setting the id and this lookup, so GetTarget has to work with the item's
  // current id.
  EXPECT_EQ(CraneAnimatorItem::GetTarget(4), item);
  int ends = 0;
  // With no motion to wait for, the callback runs before StartAction returns, so the count can be
  // read straight after.
  item->StartAction([&] { ++ends; });
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Log().Contains("GateFinishAction 0 --> Time"));
  EXPECT_EQ(CraneAnimatorItem::GetTarget(5), nullptr);
  EXPECT_TRUE(Log().Contains("Can't find Taraget Item with error id 5 --> Time ", engine::LogLevel::Error));
  item->gameObject()->SetActive(false);
  EXPECT_EQ(CraneAnimatorItem::GetTarget(4), nullptr) << "only enabled items are found";
}

TEST_F(CraneStepsTest, AForcedSetDownPutsTheNearestCargoInAtOnce) {
  GameObject* zoneObject = GameObject::Create("Zone");
  zoneObject->transform()->SetPosition({0, 0, 10});
  GameObject* placeholder = GameObject::Create("Container");
  placeholder->transform()->SetParent(zoneObject->transform(), false);
  auto* zone = zoneObject->AddComponent<ContainerArea>();
  zone->autoAdd = false;
  zone->sendMassage = false;
  zone->container = placeholder;
  // This cargo lies 30 m from the zone, the other 4 m. It is made first, so a search that took the
  // first cargo it found would fail.
  CargoBox* far = Cargo();
  far->transform()->SetPosition({0, 0, 40});
  CargoBox* near = Cargo();
  near->transform()->SetPosition({0, 0, 14});
  auto* node = GameObject::Create("SetDown")->AddComponent<CargoBoxMissionNode>();
  // Off, as this test has no flatbed for the zone to move onto.
  node->isOnPlateBody = false;
  node->forceParkOK = true;
  node->containerArea = zone;
  node->nodeName = "SetDown";
  Step();
  node->MissionStart();
  // No Step comes before this check: the cargo is set in within MissionStart itself, while the
  // node's own end is checked a frame later.
  EXPECT_EQ(zone->currentCargoBox.Get(), near);
  EXPECT_EQ(near->transform()->parent(), placeholder->transform());
  Step();
  EXPECT_FALSE(node->isActive);
}

// A flatbed load: the chosen cargo is the one nearest the choosing step, the zone moves onto the nearer of two
// flatbeds, centred on it at its own height, and the step ends once that cargo is set in.
TEST_F(CraneStepsTest, AFlatbedLoadCentresItsZoneOnTheNearestBedAndEndsWithTheCargoSetIn) {
  auto bed = [](const char* name, Vector3 at, float yaw) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    g->transform()->SetEulerAngles({0, yaw, 0});
    g->AddComponent<ContainInfo>()->bodyName = "PlateBody";
    return g->transform();
  };
  // The zone starts about 0.8 m from this bed and about 19.4 m from the other.
  engine::Transform* nearBed = bed("NearBed", {10, 1.2f, 0}, 140);
  bed("FarBed", {30, 1.2f, 0}, 0);
  auto cargo = [&](Vector3 at) {
    CargoBox* c = Cargo();
    c->isCargoBox = true;
    c->transform()->SetPosition(at);
    return c;
  };
  // From the choosing step at (4, 0, 3) this cargo is about 5.6 m away and the chosen one 2.8 m;
  // again the wrong one is made first.
  cargo({0, 2.6f, 0});
  CargoBox* chosen = cargo({4, 2.6f, 4});

  GameObject* zoneObject = GameObject::Create("Zone");
  zoneObject->transform()->SetPosition({10.6f, 1.5f, -0.5f});
  GameObject* placeholder = GameObject::Create("Container");
  placeholder->transform()->SetParent(zoneObject->transform(), false);
  auto* zone = zoneObject->AddComponent<ContainerArea>();
  zone->autoAdd = false;
  zone->sendMassage = false;
  zone->container = placeholder;

  auto* choose = GameObject::Create("Choose")->AddComponent<ChooseCargoBoxNode>();
  choose->transform()->SetPosition({4, 0, 3});
  choose->nodeName = "Choose";
  auto* load = GameObject::Create("Load")->AddComponent<CargoBoxMissionNode>();
  load->containerArea = zone;
  load->nodeName = "Load";
  Step();
  choose->MissionInit();
  load->MissionInit();
  EXPECT_FALSE(zoneObject->activeSelf()) << "hidden until its step starts";
  // The zone is given time after the init to reach its bed, and it gets there while still hidden.
  Advance(0.6f);
  EXPECT_EQ(zoneObject->transform()->parent(), nearBed);
  // x and z become 0 on the bed, while the height is kept: 1.5 over a bed at 1.2 leaves 0.3.
  EXPECT_LT((zoneObject->transform()->localPosition() - Vector3(0, 0.3f, 0)).Magnitude(), 1e-4f);

  // The choice runs before the load step starts, so the cargo is already in UserVehicles when the
  // load begins.
  choose->MissionStart();
  EXPECT_EQ(UserVehicles::GetSington()->nowCargoBox.Get(), chosen);
  load->MissionStart();
  EXPECT_TRUE(zoneObject->activeSelf());
  Step(3);
  EXPECT_TRUE(load->isActive) << "waits for the cargo";
  zone->SetFull(chosen);
  Step();
  EXPECT_FALSE(load->isActive);
  // With sendMassage off, filling this zone does not log the line that a crane mode's zone logs.
  EXPECT_EQ(Logged("ContainOK"), 0);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CraneStepsTest, TheUnfoldWaitEndsWhenTheCurrentVehiclesCraneStandsOpen) {
  GameObject* truck = GameObject::Create("Crane");
  auto* crane = truck->AddComponent<CraneControl>();
  // The wait looks at the crane of the vehicle named here, so it is set before the step starts.
  UserVehicles::GetSington()->nowUserCar = truck;
  auto* wait = GameObject::Create("Unfold")->AddComponent<ButtonCheckNode>();
  wait->nodeName = "Unfold";
  Step();
  wait->MissionStart();
  Step(3);
  EXPECT_TRUE(wait->isActive);
  // Only the flag changes and nothing is called on the node, so the step has to notice it by
  // itself in the next frame.
  crane->inOpenState = true;
  Step();
  EXPECT_FALSE(wait->isActive);
}

}  // namespace
