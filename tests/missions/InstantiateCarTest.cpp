// The step that puts the level's vehicle in place: which vehicle it makes for each kind and mode (the career's by
// level, also past the end of the mode's list), when it hands over control, and what it leaves alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/hub/ModeInfo.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/vehicle/InstantiateCar.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/control/VehicleMachineCtrl.h"

namespace {

// Game data with three modes and their vehicles, and a bare template for each vehicle.
class PlaceVehicle : public engine::testing::RuntimeFixture {
 protected:
  // The files are written before UseAssets points the runtime at the folder, so mode data and
  // templates are complete when a test first asks for them.
  void SetUp() override {
    // The values keep the possible sources apart. Mode_ForkliftLevel has Forklift2 as its current
    // vehicle, so getting Forklift2 at level 1 shows that the list position was not used. The
    // career's current vehicle is Forklift1, so Forklift3 at level 3 must come from the list.
    Write("gde_data.json", R"({"items": [
      {"key": "UserData", "schema": "UserData", "fields": {"nowMode": "Mode_ForkliftLevel"}},
      {"key": "Forklift1", "schema": "Car", "fields": {}},
      {"key": "Forklift2", "schema": "Car", "fields": {}},
      {"key": "Forklift3", "schema": "Car", "fields": {}},
      {"key": "Crane1", "schema": "Car", "fields": {}},
      {"key": "Mode_ForkliftLevel", "schema": "ModeData", "fields": {"nowlevel": 2, "nowCar": {"ref": "Forklift2"},
        "Car_list": {"refs": ["Forklift1", "Forklift2", "Forklift3"]}}},
      {"key": "Mode_ForkliftCareer", "schema": "ModeData", "fields": {"nowlevel": 1, "nowCar": {"ref": "Forklift1"},
        "Car_list": {"refs": ["Forklift1", "Forklift2", "Forklift3"]}}},
      {"key": "Mode_StoryLine", "schema": "ModeData", "fields": {"nowlevel": 1, "nowCar": {"ref": "Crane1"},
        "Car_list": {"refs": ["Crane1"]}}}]})");
    for (const char* name : {"Forklift1", "Forklift2", "Forklift3"}) Vehicle("Bus/Forklift/", name);
    Vehicle("Bus/ConstructionCrane/", "Crane1");
    for (const char* name : {"Plane", "SmallCar", "Truck"}) Vehicle("T/", name);
    UseAssets(assets_.path());
  }

  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::path file = assets_.path() / rel;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is closed and its text written out when this statement
    // ends.
    std::ofstream(file) << text;
  }
  void Vehicle(const std::string& folder, const std::string& name) {
    // The raw string is closed and reopened around the name, so the root object carries the name
    // the tests look for with "(Clone)" added. Gravity is off, so a placed vehicle does not fall
    // while time advances.
    Write("resources/" + folder + name + ".json", R"({"root": {"name": ")" + name + R"(", "components": [
      {"type": "Rigidbody", "fields": {"useGravity": false}}, {"type": "VehicleMachineCtrl"}]}})");
  }

  // The position and the 90 degree turn are what the made vehicle is later compared with. One
  // frame passes before the node is returned, so a field the caller changes afterwards is changed
  // after that frame but before MissionNode::StartNode.
  InstantiateCar* Node(int carType, bool onlySetPosition = false) {
    auto* g = engine::GameObject::Create("PlaceCar");
    g->transform()->SetPosition({12, 0, -7});
    g->transform()->SetEulerAngles({0, 90, 0});
    auto* node = g->AddComponent<InstantiateCar>();
    node->nodeName = "PlaceCar";
    node->_carType = carType;
    node->onlySetPosition = onlySetPosition;
    node->plane = engine::Resources::Load<engine::Template>("T/Plane");
    node->smallCar = engine::Resources::Load<engine::Template>("T/SmallCar");
    node->truck = engine::Resources::Load<engine::Template>("T/Truck");
    Step();
    return node;
  }
  // The mode has to be set first, because the level is written to the record of whichever mode is
  // current.
  static void Mode(ModeDataDataKeys mode, int level = 1) {
    ModeInfo::GetSington()->nowModeType(mode);
    ModeInfo::GetSington()->GetNowModeData(true)->nowlevel(level);
  }
  static int CountNamed(const std::string& name) {
    int n = 0;
    for (engine::GameObject* g : engine::FindObjectsOfType<engine::GameObject>(true))
      if (g->name() == name) ++n;
    return n;
  }
  static engine::GameObject* InControl() { return UserVehicles::GetSington()->nowUserCar.Get(); }

  engine::testing::TempDir assets_;
};

// The expected name is given without the "(Clone)" suffix. joinsCranes tells whether the vehicle
// must be registered in userCrane, which holds for kinds 0 and 1, the crane and the forklifts.
struct MadeCase {
  const char* name;
  ModeDataDataKeys mode;
  int level;
  int carType;
  const char* made;
  bool joinsCranes;
};

class MadeTable : public PlaceVehicle, public ::testing::WithParamInterface<MadeCase> {};

TEST_P(MadeTable, TheKindAndTheModeChooseTheVehicle) {
  const MadeCase& c = GetParam();
  Mode(c.mode, c.level);
  InstantiateCar* node = Node(c.carType);
  MissionNode::StartNode(node);
  Step();
  ASSERT_TRUE(node->thisCar);
  EXPECT_EQ(node->thisCar->name(), std::string(c.made) + "(Clone)");
  EXPECT_EQ(InControl(), nullptr) << "control comes 0.1 s later";
  const auto& cranes = UserVehicles::GetSington()->userCrane;
  EXPECT_EQ(cranes.size(), c.joinsCranes ? 1u : 0u);
  // 0.12 s passes the 0.1 s delay with a small margin, so control must have arrived by now.
  Advance(0.12f);
  EXPECT_EQ(InControl(), node->thisCar->gameObject());
  EXPECT_NEAR(node->thisCar->transform()->position().x, 12, 1e-4f);
  EXPECT_NEAR(node->thisCar->transform()->eulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(UserVehicles::GetSington()->vehicles.size(), 1u);
  EXPECT_EQ(node->name(), "PlaceCar--Done");
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

// Kind 1 covers both ways of choosing a forklift: the plain mode takes its current vehicle, while
// career level 3 takes the third list entry, Forklift3, although the current vehicle is Forklift1.
// Kinds 2 to 4 run in a forklift mode and still give their own template, so the mode has no say
// there.
INSTANTIATE_TEST_SUITE_P(
    Vehicles, MadeTable,
    ::testing::Values(MadeCase{"Crane", ModeDataDataKeys::Mode_StoryLine, 1, 0, "Crane1", true},
                      MadeCase{"ForkliftOfTheMode", ModeDataDataKeys::Mode_ForkliftLevel, 2, 1, "Forklift2", true},
                      MadeCase{"CareerLevelThree", ModeDataDataKeys::Mode_ForkliftCareer, 3, 1, "Forklift3", true},
                      MadeCase{"CareerLevelOne", ModeDataDataKeys::Mode_ForkliftCareer, 1, 1, "Forklift1", true},
                      MadeCase{"Plane", ModeDataDataKeys::Mode_ForkliftLevel, 1, 2, "Plane", false},
                      MadeCase{"SmallCar", ModeDataDataKeys::Mode_ForkliftLevel, 1, 3, "SmallCar", false},
                      MadeCase{"Truck", ModeDataDataKeys::Mode_ForkliftLevel, 1, 4, "Truck", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The list has three entries, so levels 1 to 3 have a vehicle. Level 4 lies just past the end and
// level 0 just before the start; both must log an error and fall back to the mode's current
// vehicle.
TEST_F(PlaceVehicle, ACareerLevelPastTheVehicleListDrivesTheModesVehicle) {
  for (int level : {4, 0}) {
    Mode(ModeDataDataKeys::Mode_ForkliftCareer, level);
    Log().Clear();
    InstantiateCar* node = Node(1);
    MissionNode::StartNode(node);
    Step();
    ASSERT_TRUE(node->thisCar) << level;
    EXPECT_EQ(node->thisCar->name(), "Forklift1(Clone)") << "the mode's current vehicle";
    EXPECT_TRUE(Log().Contains("career level " + std::to_string(level) + " has no entry in the vehicle list",
                               engine::LogLevel::Error));
    Advance(0.12f);
    EXPECT_EQ(InControl(), node->thisCar->gameObject());
  }
}

TEST_F(PlaceVehicle, AForkliftOnlyMovedWhenOneIsThere) {
  Mode(ModeDataDataKeys::Mode_ForkliftLevel);
  InstantiateCar* first = Node(1);
  MissionNode::StartNode(first);
  Advance(0.12f);
  engine::GameObject* driven = InControl();
  ASSERT_TRUE(driven);
  // The forklift is moved away from the first node's spot, so the x of 5 checked below can only
  // come from the second node.
  driven->transform()->SetPosition({-40, 0, 0});
  engine::GameObject* other = engine::GameObject::Create("Other");
  other->AddComponent<VehicleMachineCtrl>();
  // Control goes to another vehicle first, so a node that took it back for the forklift would
  // show.
  UserVehicles::GetSington()->ChangeVehicle(other);

  InstantiateCar* move = Node(1, true);
  move->transform()->SetPosition({5, 0, 5});
  MissionNode::StartNode(move);
  Step();
  EXPECT_EQ(move->thisCar->gameObject(), driven) << "the registered forklift, no new one";
  EXPECT_EQ(CountNamed("Forklift2(Clone)"), 1);
  EXPECT_NEAR(driven->transform()->position().x, 5, 1e-4f) << "moved at once";
  EXPECT_EQ(InControl(), other) << "control stays where it was";
  EXPECT_EQ(move->name(), "PlaceCar--Done");
}

// With no forklift registered, the node clears onlySetPosition and goes the ordinary way: it makes
// the vehicle at once and hands over control after the delay.
TEST_F(PlaceVehicle, AForkliftToMoveThatIsNotThereIsMadeAndDriven) {
  Mode(ModeDataDataKeys::Mode_ForkliftLevel);
  InstantiateCar* node = Node(1, true);
  MissionNode::StartNode(node);
  Step();
  ASSERT_TRUE(node->thisCar);
  EXPECT_FALSE(node->onlySetPosition);
  EXPECT_EQ(InControl(), nullptr);
  Advance(0.12f);
  EXPECT_EQ(InControl(), node->thisCar->gameObject());
}

TEST_F(PlaceVehicle, WaitsForItsTurnAndActsOnce) {
  Mode(ModeDataDataKeys::Mode_ForkliftLevel);
  InstantiateCar* idle = Node(3);
  // Half a second is five times the handover delay, so a node that acted by itself would have done
  // so by now.
  Advance(0.5f);
  EXPECT_FALSE(idle->thisCar) << "nothing before the step is started";

  InstantiateCar* manual = Node(3);
  manual->AutoInstantiate = false;
  MissionNode::StartNode(manual);
  Advance(0.5f);
  EXPECT_FALSE(manual->thisCar);
  EXPECT_TRUE(manual->isActive) << "without AutoInstantiate it neither makes a vehicle nor completes";

  MissionNode::StartNode(idle);
  Advance(0.12f);
  // The node has already finished here; starting it again must not place a second car, which the
  // count of clones below shows.
  MissionNode::StartNode(idle);
  Advance(0.12f);
  EXPECT_EQ(CountNamed("SmallCar(Clone)"), 1) << "once per level";
}

TEST_F(PlaceVehicle, AnUnknownKindOrAMissingVehicleMakesNothingAndTheLevelGoesOn) {
  Mode(ModeDataDataKeys::Mode_ForkliftLevel);
  // The kinds in the table above run from 0 to 4, so 7 matches none. The node still has to
  // complete, or the level would wait on it.
  InstantiateCar* unknown = Node(7);
  MissionNode::StartNode(unknown);
  Advance(0.12f);
  EXPECT_FALSE(unknown->thisCar);
  EXPECT_EQ(unknown->name(), "PlaceCar--Done");

  InstantiateCar* noTemplate = Node(3);
  noTemplate->smallCar = nullptr;
  MissionNode::StartNode(noTemplate);
  Advance(0.12f);
  EXPECT_TRUE(Log().Contains("the vehicle template smallCar does not load", engine::LogLevel::Error));
  EXPECT_EQ(noTemplate->name(), "PlaceCar--Done");
  EXPECT_EQ(InControl(), nullptr);

  Mode(ModeDataDataKeys::Mode_StoryLine);
  // Nothing earlier in this test asks for the crane, so its first load happens after the file is
  // gone.
  std::filesystem::remove(assets_.path() / "resources/Bus/ConstructionCrane/Crane1.json");
  InstantiateCar* noResource = Node(0);
  MissionNode::StartNode(noResource);
  Advance(0.12f);
  EXPECT_TRUE(Log().Contains("the vehicle Bus/ConstructionCrane/Crane1 does not load", engine::LogLevel::Error));
  EXPECT_TRUE(UserVehicles::GetSington()->userCrane.empty());
}

}  // namespace
