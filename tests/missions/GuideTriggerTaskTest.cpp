// The guide arrow and its nearest-target rule, the world triggers, the small-car lane snap, the task checkers and
// the controller's small services (nearest forklift box, the cockpit radio, the skip button).
#include <gtest/gtest.h>

#include <cmath>

#include "core/city/CityScene.h"
#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/forklift/ForkliftBox.h"
#include "missions/guide/MissionArrow.h"
#include "missions/parking/ParkTriger.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/CarDistanceDetect.h"
#include "missions/tasks/CarHitDetect.h"
#include "missions/tasks/CarNeedDetect.h"
#include "missions/tasks/CtrlDetect.h"
#include "missions/tasks/DoubleFlashDetect.h"
#include "missions/tasks/FirstCameraDetect.h"
#include "missions/tasks/FlashLightDetect.h"
#include "missions/tasks/InGameMission.h"
#include "missions/tasks/InGameTimeDetect.h"
#include "missions/tasks/KeepMaxSpeedDetect.h"
#include "missions/tasks/LowSpeedDetect.h"
#include "missions/tasks/swperDetect.h"
#include "missions/triggers/DeadZone.h"
#include "missions/triggers/EndTriger.h"
#include "missions/triggers/OtherMissionTrigger.h"
#include "missions/triggers/PositionFixedTrigger.h"
#include "missions/triggers/UseCarBackCameraTrigger.h"
#include "vehicles/camera/CarBackCameraDeal.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/control/UserVehicles.h"

namespace {

// Runs the tests inside the real play scene. Enter loads it and quiets the parts that would
// interfere, and the helpers add bare objects for the tests to use as targets, vehicles and
// colliders.
class PlayScene : public engine::testing::RuntimeFixture {
 protected:
  // Loads the scene in forklift level mode, then waits up to 60 further steps for a controlled
  // vehicle. A test must call this before it touches rule.
  CarParkGameRule* Enter() {
    ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftLevel);
    EXPECT_TRUE(engine::SceneManager::LoadScene("ingame"));
    Step(3);
    // The level's first steps place its forklift and hand it control.
    for (int i = 0; i < 60 && !UserVehicles::GetSington()->nowUserCar; ++i) Step();
    rule = CarParkGameRule::single.Get();
    rule->CancelInvoke("FreashLookTarget");  // the tests drive the refresh themselves
    // Empties the target list, live entries included, so the level's own targets cannot compete
    // with those a test adds.
    rule->ingameMission->ClearNullItem();
    return rule;
  }
  static engine::Transform* At(const std::string& name, engine::Vector3 p) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->SetPosition(p);
    return g->transform();
  }
  // The triggers tell colliders apart by what is set here: tests pass "ParkCube" as the name for
  // the parking detector, or "Player" as the tag for the vehicle body.
  static engine::Collider* ColliderNamed(const std::string& name, const std::string& tag = "Untagged") {
    auto* g = engine::GameObject::Create(name);
    g->SetTag(tag);
    return g->AddComponent<engine::BoxCollider>();
  }
  // Null until Enter has run; it points at the loaded scene's rule, which the fixture does not
  // own.
  CarParkGameRule* rule = nullptr;
};

// First and Second both lie 10 away, so list order decides between them. High is about 50.2 away
// in a straight line but only 5 on the ground, and therefore wins.
TEST_F(PlayScene, TheNearestTargetIsHorizontalAndTheEarliestWinsATie) {
  Enter();
  InGameMission* mission = rule->ingameMission.Get();
  engine::Transform* self = At("Self", {0, 0, 0});
  engine::Transform* first = At("First", {10, 0, 0});
  engine::Transform* second = At("Second", {-10, 0, 0});
  mission->mainTarget = {engine::Ref<engine::Transform>(first), engine::Ref<engine::Transform>(second)};
  EXPECT_EQ(mission->GetNearestTarget(self, false), first);
  engine::Transform* high = At("High", {0, 50, 5});
  mission->mainTarget.emplace_back(high);
  EXPECT_EQ(mission->GetNearestTarget(self, false), high) << "height does not count";
  engine::Destroy(high->gameObject());
  Step();
  // The lookup itself removes destroyed entries from mainTarget, which is why the size is checked
  // after this call.
  EXPECT_EQ(mission->GetNearestTarget(self, false), first);
  EXPECT_EQ(mission->mainTarget.size(), 2u) << "destroyed entries are dropped";
  // The flag asks for the side targets; none are set, and the lookup does not fall back to the
  // main ones.
  EXPECT_EQ(mission->GetNearestTarget(self, true), nullptr);
  // Both remaining entries are still alive, so this call clears the whole list, not just the dead
  // references.
  mission->ClearNullItem();
  EXPECT_TRUE(mission->mainTarget.empty());
}

// The return takes two refreshes. The first finds no side target, leaves side mode and turns the
// arrow from red to green with no target; only the second picks the main target.
TEST_F(PlayScene, InSideModeWithoutSideTargetsTheRefreshTurnsBackToMainTargets) {
  Enter();
  // A vehicle without a guide arrow of its own: the level's arrow does the pointing.
  UserVehicles* vehicles = UserVehicles::GetSington();
  vehicles->nowUserCar = engine::Ref<engine::GameObject>(At("Car", {0, 0, 0})->gameObject());
  vehicles->vehicleQuanLookAt(nullptr);
  engine::Transform* main = At("Main", {0, 0, 200});
  rule->ingameMission->mainTarget.emplace_back(main);
  rule->ChangeToLookOther();
  EXPECT_EQ(rule->arrow->arrowMat->GetColor("_Color"), (engine::Color{1, 0, 0, 1}));
  rule->FreashLookTarget();
  EXPECT_FALSE(rule->arrowLookOther);
  EXPECT_EQ(rule->arrow->lookTarget.Get(), nullptr);
  EXPECT_EQ(rule->arrow->arrowMat->GetColor("_Color"), (engine::Color{0, 1, 0, 1}));
  rule->FreashLookTarget();
  EXPECT_EQ(rule->arrow->lookTarget.Get(), main);
}

// Both limits are inclusive: 20 and 5000 show the arrow, 19.9 and 5000.5 hide it.
TEST_F(PlayScene, TheArrowShowsBetweenTwentyAndFiveThousandMetres) {
  Enter();
  engine::Vector3 car = UserVehicles::GetSington()->nowUserCar->transform()->position();
  MissionArrow* arrow = rule->arrow.Get();
  for (auto [distance, shown] : {std::pair{19.9f, false}, std::pair{20.0f, true}, std::pair{25.0f, true},
                                 std::pair{5000.0f, true}, std::pair{5000.5f, false}}) {
    // The target sits 2 below the car, and that drop must not count. Measured straight from the
    // car's position, 19.9 along and 2 down would come to just over 20 and wrongly show the arrow.
    arrow->lookTarget = engine::Ref<engine::Transform>(At("Target", car + engine::Vector3{0, -2, distance}));
    Step();
    // The arrow is hidden by scaling it to zero, so visibility is read from the scale and not from
    // the active state.
    EXPECT_EQ(arrow->transform()->localScale().x, shown ? 1.0f : 0.0f) << distance;
  }
  arrow->show = false;
  Step();
  EXPECT_EQ(arrow->transform()->localScale().x, 0.0f);
}

// The zones listen for different colliders. The side zone and the back camera zone answer to the
// parking detector, the end zone to the body tagged Player, so each handler is called directly
// with a chosen collider.
TEST_F(PlayScene, WorldTriggersReactOnlyToThePlayersVehicle) {
  Enter();
  engine::Collider* parkCube = ColliderNamed("ParkCube");
  engine::Collider* player = ColliderNamed("Body", "Player");
  auto* other = engine::GameObject::Create("Zone");
  auto* side = other->AddComponent<OtherMissionTrigger>();
  side->OnTriggerEnter(player);
  EXPECT_FALSE(rule->arrowLookOther) << "the side zone watches for the parking detector";
  side->OnTriggerEnter(parkCube);
  EXPECT_TRUE(rule->arrowLookOther);
  side->OnTriggerExit(parkCube);
  EXPECT_FALSE(rule->arrowLookOther);

  auto* back = other->AddComponent<UseCarBackCameraTrigger>();
  CarBackCameraDeal* deal = rule->followCamera->GetComponent<CarBackCameraDeal>();
  back->OnTriggerEnter(parkCube);
  EXPECT_TRUE(deal->useAngel);
  // No exit call follows when a trigger is disabled with the detector still inside, so the
  // component has to undo its own effect at this point.
  back->SetEnabled(false);
  EXPECT_FALSE(deal->useAngel) << "disabling while inside switches the tilt off";

  auto* end = other->AddComponent<EndTriger>();
  // Here the roles are reversed: the parking detector must not end the mission, and the player's
  // body must.
  end->OnTriggerEnter(parkCube);
  EXPECT_FALSE(Log().Contains("MissionComplete: "));
  end->OnTriggerEnter(player);
  EXPECT_TRUE(Log().Contains("MissionComplete: Forklift_Level1")) << "the end wins before the nodes finish";
}

// Entry and exit each start a crash sequence of their own. Both log their crash within 1.1 s, but
// the fail panel may open only once for the two of them.
TEST_F(PlayScene, ADeadZoneCrashesOnEntryAndOnExit) {
  Enter();
  auto* zone = engine::GameObject::Create("Dead")->AddComponent<DeadZone>();
  zone->OnTriggerEnter(ColliderNamed("Body", "Player"));
  EXPECT_FALSE(rule->failing());
  engine::Collider* parkCube = ColliderNamed("ParkCube");
  zone->OnTriggerEnter(parkCube);
  zone->OnTriggerExit(parkCube);
  Advance(1.1f);
  int crashed = 0;
  // The comparison adds 1 for each entry whose text matches exactly and 0 for the rest.
  for (const auto& e : Log().Entries()) crashed += e.text == "Crashed: Forklift_Level1";
  EXPECT_EQ(crashed, 2) << "two crash sequences";
  Advance(2.1f);
  int panels = 0;
  for (const auto& e : Log().Entries()) panels += e.text == "Fail panel: Crashed";
  EXPECT_EQ(panels, 1);
}

// One row of the table: the car's yaw against a lane facing 0, whether something occupies the
// space in front, and whether the snap is expected. The name becomes part of the test's name, so
// it must be unique and made of letters and digits.
struct LaneCase {
  const char* name;
  float yaw;
  bool frontBusy;
  bool snapped;
};

// Takes its cases from the table below. The test does not call Enter, so it runs without the play
// scene and builds the lane, sensor and car itself.
class LaneSnap : public PlayScene, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneSnap, StraightensASmallCarWithinThirtyDegrees) {
  const LaneCase& c = GetParam();
  auto* lane = engine::GameObject::Create("Lane")->AddComponent<PositionFixedTrigger>();
  auto* front = engine::GameObject::Create("Front")->AddComponent<ParkTriger>();
  // A hit count above zero stands for an occupied space ahead, which must stop the snap even at a
  // good angle.
  front->hitCount = c.frontBusy ? 1 : 0;
  lane->frontTrigger = engine::Ref<ParkTriger>(front);
  auto* car = engine::GameObject::Create("SmallCar1");
  car->transform()->SetPosition({1.5f, 0, 4});
  car->transform()->SetEulerAngles({0, c.yaw, 0});
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  // The collider sits on a child while the Rigidbody and the car's name are on the parent, so the
  // lane has to get from the collider it is handed to the car it must move.
  auto* collider = engine::GameObject::Create("Body");
  collider->transform()->SetParent(car->transform(), false);
  auto* box = collider->AddComponent<engine::BoxCollider>();
  Step();
  // Set after the Step, with no further Step before the checks, so the car has not rolled on and
  // its position can be compared with the starting point.
  body->SetVelocity(car->transform()->forward() * 10);
  lane->OnTriggerEnter(box);
  const engine::Vector3 p = car->transform()->position();
  // The snap removes the sideways offset of 1.5, keeps the 4 along the lane and turns the velocity
  // with the car. Left unturned at 25 degrees, the speed of 10 would read about 4.2 in x and 9.1
  // in z.
  if (c.snapped) {
    EXPECT_NEAR(car->transform()->eulerAngles().y, 0, 0.01f);
    EXPECT_NEAR(p.x, 0, 0.01f);
    EXPECT_NEAR(p.z, 4, 0.01f);
    EXPECT_NEAR(body->velocity().z, 10, 0.05f);
    EXPECT_NEAR(body->velocity().x, 0, 0.05f);
  } else {
    EXPECT_NEAR(p.x, 1.5f, 0.01f);
    // Adding 360 before the remainder brings a slightly negative angle into the range from 0 to
    // 360, while 35 becomes 395 and then 35 again.
    EXPECT_NEAR(std::fmod(car->transform()->eulerAngles().y + 360, 360), c.yaw, 0.01f);
  }
}

// The occupied case repeats the 25 degrees of the first, so the busy front alone accounts for the
// different result; 35 lies beyond the limit of 30.
INSTANTIATE_TEST_SUITE_P(Table, LaneSnap,
                         ::testing::Values(LaneCase{"TwentyFiveDegrees", 25, false, true},
                                           LaneCase{"ThirtyFiveDegrees", 35, false, false},
                                           LaneCase{"FrontOccupied", 25, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the checkers side by side for 10.2 s with nobody driving. The clock and low-speed checkers
// must have switched themselves off by then, and the others must still be on.
TEST_F(PlayScene, EveryCheckerAtItsDefaultsAfterTenSeconds) {
  Enter();
  std::vector<std::pair<EasyPrefabExData*, bool>> checkers;  // and whether it should be off by then
  // GetExData fills dataList and SetExData reads it back, so the defaults have to survive the
  // round trip for the timings below to hold. The checkers differ in type and are kept through
  // their common base.
  auto add = [&](auto* c, bool off) {
    c->GetExData();
    c->SetExData(c->dataList);  // the layout round trip
    checkers.emplace_back(c, off);
  };
  // Each checker needs an object of its own, because it switches off the whole object and would
  // take any neighbour with it.
  auto object = [](const char* name) { return engine::GameObject::Create(name); };
  add(object("Distance")->AddComponent<CarDistanceDetect>(), false);
  add(object("Hit")->AddComponent<CarHitDetect>(), false);
  add(object("Need")->AddComponent<CarNeedDetect>(), false);
  add(object("FirstCamera")->AddComponent<FirstCameraDetect>(), false);
  add(object("Flash")->AddComponent<FlashLightDetect>(), false);
  add(object("Clock")->AddComponent<InGameTimeDetect>(), true);
  add(object("Slow")->AddComponent<LowSpeedDetect>(), true);
  add(object("Ctrl")->AddComponent<CtrlDetect>(), false);
  add(object("Double")->AddComponent<DoubleFlashDetect>(), false);
  add(object("MaxSpeed")->AddComponent<KeepMaxSpeedDetect>(), false);
  add(object("Swiper")->AddComponent<swperDetect>(), false);
  Advance(9.9f);
  // Index 6 is the low-speed checker by order of adding, so inserting one above it means changing
  // this number.
  EXPECT_TRUE(checkers[6].first->gameObject()->activeSelf()) << "the low-speed checker waits its 10 s";
  Advance(0.3f);
  for (auto [checker, off] : checkers) EXPECT_EQ(checker->gameObject()->activeSelf(), !off) << checker->name();
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

// The number passed in is the one shown to the player: 2 reads missionInfos[1], "B", under the
// label TASK2. With three texts, 0 and 4 both fall outside.
TEST_F(PlayScene, TaskTextsAreNumberedFromOneAndOutsideIndexesGiveNothing) {
  Enter();
  InGameMission* mission = rule->ingameMission.Get();
  mission->missionInfos = {"A", "B", "C"};
  EXPECT_EQ(mission->FailInfo(2), "TASK2 B");
  EXPECT_EQ(mission->SucceedInfo(3), "TASK3 C");
  EXPECT_EQ(mission->FailInfo(0), "");
  EXPECT_EQ(mission->SucceedInfo(4), "");
}

TEST_F(PlayScene, TheNearestBoxSkipsDeliveredOnesAndTheEarliestWinsATie) {
  Enter();
  // onArea marks a box as delivered and onForks as being carried; the two flags can be set
  // together.
  auto box = [](engine::Vector3 p, bool onArea, bool onForks) {
    auto* b = engine::GameObject::Create("Box")->AddComponent<ForkliftBox>();
    b->transform()->SetPosition(p);
    b->isonBox = onArea;
    b->isOnForklift = onForks;
    return engine::Ref<ForkliftBox>(b);
  };
  engine::Transform* from = At("Forks", {0, 0, 0});
  std::vector<engine::Ref<ForkliftBox>> boxes{box({0, 0, 1}, true, false), box({3, 0, 0}, false, false),
                                              box({-3, 0, 0}, false, false)};
  EXPECT_EQ(CarParkGameRule::GetNearestItem(from, boxes), boxes[1].Get());
  // Being on the forks outweighs being delivered: the box at distance 1 counts again and beats the
  // two at 3.
  boxes[0]->isOnForklift = true;
  EXPECT_EQ(CarParkGameRule::GetNearestItem(from, boxes), boxes[0].Get());
  engine::Destroy(boxes[0]->gameObject());
  Step();
  // The lookup erases the destroyed box from the vector passed in, so the later boxes move down
  // one place and boxes[0] is now the one at (3, 0, 0).
  ForkliftBox* nearest = CarParkGameRule::GetNearestItem(from, boxes);
  ASSERT_EQ(boxes.size(), 2u) << "the destroyed box is dropped";
  EXPECT_EQ(nearest, boxes[0].Get()) << "of two at equal distance, the earlier";
  // The level's own boxes, measured from the forklift's fork camera: the first box ahead of it.
  engine::GameObject* target = rule->GetTargetForkliftBox();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->name(), "Box1_Red");
}

// Three tracks make a cycle of four stops. From index 0 the calls give the second and third
// tracks, then a stop with no track after the end of the list, then the first track.
TEST_F(PlayScene, TheRadioCyclesItsListAndTheSkipButtonWaitsForWaveThree) {
  Enter();
  rule->MusicList = {"Radio1", "Radio2", "Radio3"};
  rule->nowMuiscIndex = 0;
  std::vector<std::string> played;
  for (int i = 0; i < 4; ++i) played.push_back(rule->PlayNextMuisc());
  EXPECT_EQ(played, (std::vector<std::string>{"Radio2", "Radio3", "", "Radio1"}));

  engine::GameObject* skip = rule->uiCtrl->skipButton.Get();
  for (int wave : {1, 2, 3}) {
    rule->currentCareerWave = wave;
    // Asking for the button is not enough: in waves 1 and 2 it stays hidden, and from wave 3 it
    // appears.
    rule->ToggleSkipButton(true);
    EXPECT_EQ(skip->activeSelf(), wave >= 3) << wave;
  }
  // The wave is still 3 here, so it is the request alone that hides the button.
  rule->ToggleSkipButton(false);
  EXPECT_FALSE(skip->activeSelf());
}

}  // namespace
