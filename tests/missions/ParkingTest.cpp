// Parking places and the parking steps: the hold and what stops it, success, the bar one frame behind, the re-arm,
// markers counted one by one, loading a parked vehicle onto its carrier, and the two parking nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/NotificationCenter.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "hud/ingame/MiniMapPoint.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/parking/ParkArea.h"
#include "missions/parking/ParkAreaCenterTrigger.h"
#include "missions/parking/ParkCarNode.h"
#include "missions/parking/ParkOKEvent.h"
#include "missions/parking/ParkPlane.h"
#include "missions/parking/ParkTriger.h"
#include "missions/parking/ParkVehicleNode.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "missions/tasks/ParkFaildetect.h"
#include "vehicles/control/ContainInfo.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/control/VehicleMachineCtrl.h"
#include "vehicles/looks/PartyBus.h"

namespace {

// Records every success message it gets, with its argument.
class ParkReceiver : public engine::Behaviour {
  ENGINE_TYPE(ParkReceiver, engine::Behaviour)
 public:
  // The place sends its success by method name, so this string has to match the name it sends.
  static void Reflect(engine::TypeInfo& t) { t.Method("ParkOK", &ParkReceiver::ParkOK); }
  // One entry per message, so the size of the list shows a success reported twice.
  void ParkOK(engine::GameObject* marker) { got.emplace_back(marker); }
  std::vector<engine::Ref<engine::GameObject>> got;
};
ENGINE_TEST_TYPE(ParkReceiver)

// Counts the gear message of the bus.
class GearListener : public engine::Behaviour {
  ENGINE_TYPE(GearListener, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Method("PlaneWheelLowed", &GearListener::PlaneWheelLowed); }
  void PlaneWheelLowed() { ++lowered; }
  int lowered = 0;
};
ENGINE_TEST_TYPE(GearListener)

// Stands beside a delivery area and notes when its boxes are let go.
class BoxReleaseProbe : public engine::Behaviour {
  ENGINE_TYPE(BoxReleaseProbe, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Method("SetForkliftBoxFreesed", &BoxReleaseProbe::SetForkliftBoxFreesed);
  }
  // Keeps the argument as it comes, where false stands for letting the boxes go; an empty list
  // means no message has arrived.
  void SetForkliftBoxFreesed(bool frozen) { calls.push_back(frozen); }
  std::vector<bool> calls;
};
ENGINE_TEST_TYPE(BoxReleaseProbe)

// A place (centre and four sides, no colliders: the tests hand the volumes their trigger events) and a car with its
// marker, far from everything else.
class ParkPlace : public engine::testing::RuntimeFixture {
 protected:
  // Builds the whole place before the first frame runs, so that its components start with centre,
  // sides and bar already assigned.
  void SetUp() override {
    place = engine::GameObject::Create("Place");
    area = place->AddComponent<ParkArea>();
    area->center = engine::Ref<ParkTriger>(Volume("center"));
    // The order fixes the indices the tests use: 0 left, 1 right, 2 front, 3 back.
    for (const char* side : {"SideLeft", "SideRight", "SideFront", "SideBack"}) area->Sides.emplace_back(Volume(side));
    area->parkinfo = engine::Resources::Load<engine::Template>("LoadBar/ParkInfo");
    // On the same object as the area, so it gets the message without any sending upwards.
    receiver = place->AddComponent<ParkReceiver>();
    car = engine::GameObject::Create("Car");
    car->transform()->SetPosition({0, 50, 0});
    body = car->AddComponent<engine::Rigidbody>();
    // Without this the car would fall from its height of 50 and pick up speed between the frames.
    body->SetUseGravity(false);
    marker = Marker(car, "ParkCube");
    Step();
  }

  // Adds a trigger volume under the place. Passing false keeps the local pose, so it lies at the
  // place's own origin.
  ParkTriger* Volume(const char* name) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->SetParent(place->transform(), false);
    return g->AddComponent<ParkTriger>();
  }
  // Adds a trigger box as a child of the vehicle. The name decides whether a place takes notice of
  // it, which is why some tests pass another name on purpose.
  static engine::Collider* Marker(engine::GameObject* vehicle, const char* name) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->SetParent(vehicle->transform(), false);
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    return box;
  }
  // Calls the handler directly, so the centre's count changes at once; the area notices it in its
  // next frame.
  void Enter() { area->center->OnTriggerEnter(marker); }
  void Leave() { area->center->OnTriggerExit(marker); }
  // Frames with the car held at `velocity` (the physics step would otherwise be free to change it).
  void Hold(float seconds, engine::Vector3 velocity = {0, 0, 0}) {
    // The small margin keeps rounding from adding a frame. Hold(FrameTime()) is exactly one step:
    // 0 is below the limit, and one frame time is not.
    for (float t = 0; t < seconds - 1e-4f; t += FrameTime()) {
      body->SetVelocity(velocity);
      Step();
    }
  }

  engine::GameObject* place = nullptr;
  ParkArea* area = nullptr;
  ParkReceiver* receiver = nullptr;
  engine::GameObject* car = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Collider* marker = nullptr;
};

struct HoldCase {
  const char* name;
  // Whether the marker also touches a side volume while it is in the centre.
  bool onSide;
  engine::Vector3 velocity;
  // Degrees between the car and the place, which itself is not turned.
  float yaw;
  bool needDir;
  bool needSpeedZero;
  // Whether the timer is expected to advance under these conditions.
  bool runs;
};

class HoldTable : public ParkPlace, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTable, TheTimerRunsOnlyWhileEveryConditionHolds) {
  const HoldCase& c = GetParam();
  area->needDir = c.needDir;
  area->needSpeedZero = c.needSpeedZero;
  car->transform()->SetEulerAngles({0, c.yaw, 0});
  // The front side. The marker is then in a side and in the centre at once, as with a vehicle
  // standing over the line.
  if (c.onSide) area->Sides[2]->OnTriggerEnter(marker);
  Enter();
  Hold(0.5f, c.velocity);
  if (c.runs) {
    EXPECT_NEAR(area->time, 0.5f, 0.02f);
    // Progress is time over completeTime: 0.5 s of the default 2 s gives 0.25.
    EXPECT_NEAR(area->progress, 0.25f, 0.01f);
    EXPECT_TRUE(area->bar);
  } else {
    // Exactly 0, not merely small: a hold that may not run must not collect a single frame.
    EXPECT_EQ(area->time, 0.0f);
    EXPECT_FALSE(area->bar) << "no bar before the hold starts";
  }
  EXPECT_FALSE(area->succeed);
  EXPECT_TRUE(receiver->got.empty());
}

// The rows sit on both sides of each limit. A speed of 0.1 stops the hold and 0.099 does not; 45
// degrees is accepted and 46 is not. Vertical speed is left out of the speed check, and the angle
// matters only with needDir set.
INSTANTIATE_TEST_SUITE_P(
    Parking, HoldTable,
    ::testing::Values(HoldCase{"StillAndStraight", false, {0, 0, 0}, 0, true, true, true},
                      HoldCase{"TouchingASide", true, {0, 0, 0}, 0, false, true, false},
                      HoldCase{"SpeedExactlyPointOne", false, {0.1f, 0, 0}, 0, false, true, false},
                      HoldCase{"SpeedJustBelowPointOne", false, {0.099f, 0, 0}, 0, false, true, true},
                      HoldCase{"FallingIsNotMoving", false, {0, -3, 0}, 0, false, true, true},
                      HoldCase{"MovingWithoutTheSpeedCheck", false, {5, 0, 0}, 0, false, false, true},
                      HoldCase{"FortyFiveDegrees", false, {0, 0, 0}, 45, true, true, true},
                      HoldCase{"FortySixDegrees", false, {0, 0, 0}, 46, true, true, false},
                      HoldCase{"TurnedAroundWithoutTheAlignment", false, {0, 0, 0}, 180, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParkPlace, HoldingTheTimeSucceedsOnceWithTheMarker) {
  Enter();
  // Just short of the 2 s needed; the next 0.15 s carry it to 2.05 s and over the limit.
  Hold(1.9f);
  EXPECT_FALSE(area->succeed);
  Hold(0.15f);
  EXPECT_TRUE(area->succeed);
  // The time ends on completeTime exactly and not on the overshoot of the last frame, which is
  // also what makes the progress exactly 1.
  EXPECT_EQ(area->time, area->completeTime);
  EXPECT_EQ(area->progress, 1.0f);
  ASSERT_EQ(receiver->got.size(), 1u);
  EXPECT_EQ(receiver->got[0].Get(), marker->gameObject()) << "the message carries the marker's object";
  EXPECT_FALSE(area->bar) << "the bar goes with the success";
  // Searching by name shows that the bar's object itself is gone, beyond the area having dropped
  // its reference to it.
  EXPECT_EQ(engine::GameObject::Find("ParkInfo(Clone)"), nullptr);
  // Longer than a full hold, with the marker still in the centre. A place that started over would
  // send a second message here.
  Hold(3);
  EXPECT_EQ(receiver->got.size(), 1u) << "a place that succeeded stays quiet";
}

TEST_F(ParkPlace, TheBarShowsThePreviousFramesProgressAndGoesWhenTheCentreEmpties) {
  Enter();
  Hold(FrameTime());
  ASSERT_TRUE(area->bar);
  ASSERT_TRUE(area->bar->bar);
  EXPECT_EQ(area->bar->bar->fillAmount(), 0.0f) << "made in the first frame of the hold, filled with the frame before";
  // The area's progress is already above 0 while the bar still shows 0, so the bar is filled
  // before the frame's time is added.
  const float first = area->progress;
  EXPECT_GT(first, 0.0f);
  Hold(FrameTime());
  EXPECT_FLOAT_EQ(area->bar->bar->fillAmount(), first);
  const float kept = area->time;
  Leave();
  // Leaving changes only the centre's count; it takes a frame of the area to remove the bar.
  Hold(FrameTime());
  EXPECT_FALSE(area->bar);
  EXPECT_EQ(area->time, kept) << "an empty centre keeps the timer";
  Enter();
  Hold(FrameTime());
  // One frame on top of the kept time: coming back continues the old hold and does not begin a new
  // one.
  EXPECT_NEAR(area->time, kept + FrameTime(), 1e-5f);
  EXPECT_TRUE(area->bar) << "a new bar for the new hold";
}

TEST_F(ParkPlace, ASideOrAboveFortyFiveDegreesStopsTheHoldDifferently) {
  area->needDir = true;
  Enter();
  Hold(0.5f);
  const float held = area->time;
  const float fill = area->bar->bar->fillAmount();
  // 5 degrees past the limit, with the marker still in the centre and no side touched.
  car->transform()->SetEulerAngles({0, 50, 0});
  Hold(0.5f);
  EXPECT_EQ(area->time, held) << "a turned vehicle freezes the timer";
  EXPECT_EQ(area->bar->bar->fillAmount(), fill) << "and the bar";
  EXPECT_NEAR(area->angle, 50, 0.01f);
  // Straightened first, so that the side is the one thing left that can stop the hold.
  car->transform()->SetEulerAngles({0, 0, 0});
  area->Sides[0]->OnTriggerEnter(marker);
  Hold(FrameTime());
  EXPECT_EQ(area->time, 0.0f) << "a side sets it back to 0";
  area->Sides[0]->OnTriggerExit(marker);
  // The marker never left the centre, so the hold restarts without a new enter event.
  Hold(0.25f);
  EXPECT_NEAR(area->time, 0.25f, 0.02f) << "and it runs again from 0";
}

TEST_F(ParkPlace, APlaceSwitchedOffMidHoldTakesItsBarAlong) {
  Enter();
  Hold(0.5f);
  ASSERT_TRUE(area->bar);
  ASSERT_EQ(engine::GameObject::Find("ParkInfo(Clone)"), area->bar->gameObject());
  // The marker is still in the centre at this point, so it is the switching off that has to remove
  // the bar.
  place->SetActive(false);
  Step();
  EXPECT_FALSE(area->bar);
  EXPECT_EQ(engine::GameObject::Find("ParkInfo(Clone)"), nullptr);
}

TEST_F(ParkPlace, AnInstantHoldSucceedsWithAFullProgress) {
  // With no time to hold, time over completeTime would be 0 / 0, which is not a number; the
  // progress has to come out as 1 without that division.
  area->completeTime = 0;
  Enter();
  Hold(FrameTime());
  EXPECT_TRUE(area->succeed);
  EXPECT_EQ(area->progress, 1.0f) << "not 0 / 0";
  EXPECT_EQ(receiver->got.size(), 1u);
}

TEST_F(ParkPlace, ForcedParkingSucceedsOnTheFirstFrameWithoutABar) {
  area->forceParkOK = true;
  Enter();
  // Forcing skips the waiting time and nothing else. The speed of 3 is still too high, and the
  // next call sets it back to 0.
  Hold(FrameTime(), {3, 0, 0});
  EXPECT_FALSE(area->succeed) << "the other conditions still apply";
  Hold(FrameTime());
  EXPECT_TRUE(area->succeed);
  EXPECT_FALSE(area->bar);
  EXPECT_EQ(receiver->got.size(), 1u);
}

TEST_F(ParkPlace, TheMessageGoesUpwardsOnlyWhenAsked) {
  auto* parent = engine::GameObject::Create("Carrier");
  auto* above = parent->AddComponent<ParkReceiver>();
  // Passing true keeps the place where it is in the world while it becomes a child of the carrier.
  place->transform()->SetParent(parent->transform(), true);
  area->forceParkOK = true;
  for (bool upwards : {false, true}) {
    area->useSendMessageUpwards = upwards;
    // Clears the success of the round before; a place that has succeeded would otherwise send
    // nothing in the second round.
    area->ResetState();
    Enter();
    Hold(FrameTime());
    EXPECT_TRUE(area->succeed);
  }
  // The place hears both rounds and the carrier just the one with the flag set, giving 2 and 1.
  EXPECT_EQ(receiver->got.size(), 2u);
  EXPECT_EQ(above->got.size(), 1u);
  // The field holds the name of the method to call, and no component here registers this one.
  area->SendMessageUpwards = "NobodyListens";
  area->ResetState();
  Enter();
  Hold(FrameTime());
  EXPECT_TRUE(area->succeed) << "no receiver is needed";
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST_F(ParkPlace, TheReArmWaitsForAnEmptyCentreAndBothFlags) {
  // Success then takes one frame, and the times below measure the re-arm alone.
  area->forceParkOK = true;
  // haveReset allows the place to re-arm at all, while doReset asks for it this time. Both have to
  // be set.
  area->haveReset = true;
  Enter();
  Hold(FrameTime());
  ASSERT_TRUE(area->succeed);
  area->doReset = true;
  Hold(2);
  EXPECT_TRUE(area->succeed) << "not while the vehicle is still inside";
  Leave();
  // Still done 0.9 s after leaving, although 2 s passed before that: the wait starts when the
  // centre empties, not when doReset is set.
  Hold(0.9f);
  EXPECT_TRUE(area->succeed);
  // 1.05 s after leaving, which is past the wait.
  Hold(0.15f);
  EXPECT_FALSE(area->succeed);
  // The request is used up, so the next re-arm has to be asked for again.
  EXPECT_FALSE(area->doReset);
  // The countdown is wound back to its full length, ready for the next re-arm.
  EXPECT_EQ(area->times, area->waitTime);
  EXPECT_EQ(area->center->hitCount, 0);
  Enter();
  Hold(FrameTime());
  EXPECT_EQ(receiver->got.size(), 2u) << "usable again";

  area->haveReset = false;
  area->doReset = true;
  Leave();
  Hold(2);
  EXPECT_TRUE(area->succeed) << "a place not made to re-arm stays done";
}

TEST_F(ParkPlace, EachMarkerIsCountedOnItsOwn) {
  engine::GameObject* other = engine::GameObject::Create("Other");
  // A second marker with the same name on another vehicle, so the centre has to tell them apart by
  // object and not by name.
  engine::Collider* second = Marker(other, "ParkCube");
  engine::Collider* stranger = Marker(other, "Body");
  ParkTriger* centre = area->center.Get();
  centre->OnTriggerEnter(stranger);
  EXPECT_EQ(centre->hitCount, 0) << "only objects named ParkCube count";
  centre->OnTriggerEnter(marker);
  centre->OnTriggerEnter(second);
  EXPECT_EQ(centre->hitCount, 2);
  // The latest marker to enter becomes the target.
  EXPECT_EQ(centre->target.Get(), second->transform());
  centre->OnTriggerExit(second);
  EXPECT_EQ(centre->hitCount, 1) << "the first marker is still inside";
  // When the target leaves, the target falls back to a marker that is still inside. Clearing it
  // would drop a vehicle that never moved.
  EXPECT_EQ(centre->target.Get(), marker->transform());
  Hold(0.5f);
  EXPECT_NEAR(area->time, 0.5f, 0.02f) << "the place still holds the vehicle left inside";
  // The count goes from 1 to 2 for the same marker, and the single exit below removes both
  // entries. Taking off one per exit would leave 1, and the place would go on holding an empty
  // centre.
  centre->OnTriggerEnter(marker);
  EXPECT_EQ(centre->hitCount, 2) << "one marker entering twice";
  centre->OnTriggerExit(marker);
  EXPECT_EQ(centre->hitCount, 0) << "leaves with one exit";
  EXPECT_FALSE(centre->target);
}

TEST_F(ParkPlace, TheCraneSensorFollowsTriggerVolumesOnly) {
  auto* sensor = engine::GameObject::Create("Sensor")->AddComponent<ParkAreaCenterTrigger>();
  auto* adjust = engine::GameObject::Create("AdjustArea")->AddComponent<engine::BoxCollider>();
  // The same name as the object above; being solid is the one difference, so the trigger check
  // alone must reject it.
  auto* solid = engine::GameObject::Create("AdjustArea")->AddComponent<engine::BoxCollider>();
  adjust->SetIsTrigger(true);
  // The fixture's centre has no collider, and the sensor's handlers are given colliders, so this
  // test adds one.
  auto* centreBox = area->center->gameObject()->AddComponent<engine::BoxCollider>();
  centreBox->SetIsTrigger(true);
  sensor->OnTriggerEnter(solid);
  EXPECT_FALSE(sensor->target) << "solid colliders are ignored";
  sensor->OnTriggerEnter(adjust);
  sensor->OnTriggerEnter(centreBox);
  EXPECT_EQ(sensor->target.Get(), adjust->transform());
  // The centre is kept in a field of its own, so entering it does not replace the target found
  // before.
  EXPECT_EQ(sensor->centerTrigger.Get(), area->center.Get());
  // Each exit clears just the field its volume had filled: the centre goes first, then the adjust
  // area.
  sensor->OnTriggerExit(centreBox);
  EXPECT_FALSE(sensor->centerTrigger);
  sensor->OnTriggerExit(adjust);
  EXPECT_FALSE(sensor->target);
}

// ---- loading a parked vehicle -----------------------------------------------------------------------------------

class ParkOnCarrier : public ParkPlace {
 protected:
  void SetUp() override {
    // Has to run first, because the car used in the next line is made there.
    ParkPlace::SetUp();
    vehicle = car->AddComponent<VehicleMachineCtrl>();
    // Two carriers, so that a wrongly read flag shows up as a car in the other one's list.
    truckBody = Carrier("TruckBody", "TruckBody", {20, 0, 0});
    plane = Carrier("Plane", "Plane", {-20, 0, 0});
    Step();
  }
  // Makes a carrier with two cells to park on. A cell's index in cellPosition is the number a
  // vehicle step's position refers to.
  ContainInfo* Carrier(const char* name, const char* bodyName, engine::Vector3 at) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->SetPosition(at);
    auto* info = g->AddComponent<ContainInfo>();
    info->bodyName = bodyName;
    for (int i = 0; i < 2; ++i) {
      auto* cell = engine::GameObject::Create("Cell" + std::to_string(i));
      cell->transform()->SetParent(g->transform(), false);
      // Cell 0 lies at z = -3 and cell 1 at z = -3 + 6 = 3, both 1 above the carrier's origin.
      cell->transform()->SetLocalPosition({0, 1, -3.0f + 6.0f * static_cast<float>(i)});
      info->cellPosition.emplace_back(cell->transform());
    }
    return info;
  }
  VehicleMachineCtrl* vehicle = nullptr;
  ContainInfo* truckBody = nullptr;
  ContainInfo* plane = nullptr;
};

TEST_F(ParkOnCarrier, AParkedVehicleIsLoadedWhereTheFlagsSay) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  // A loaded vehicle is attached to the place's parent, so the place needs one here.
  place->transform()->SetParent(holder->transform(), true);
  auto* handler = place->AddComponent<ParkOKEvent>();
  // None of the flags is set by hand, so this call shows the handler's default, which is the
  // truck.
  handler->ParkOK(marker->gameObject());
  ASSERT_EQ(truckBody->InBodyCar.size(), 1u);
  EXPECT_EQ(truckBody->InBodyCar[0].Get(), car);
  EXPECT_EQ(car->transform()->parent(), holder->transform()) << "frozen onto the place's parent";
  // Physics no longer moves a kinematic body by itself, so the vehicle goes along with its parent.
  EXPECT_TRUE(body->isKinematic());

  // The flag used before is cleared each time, so that a single one is set per call.
  handler->isOnTruck = false;
  handler->isOnGround = true;
  handler->ParkOK(marker->gameObject());
  // On the ground the loading is undone: the car has no parent again and physics moves it once
  // more.
  EXPECT_EQ(car->transform()->parent(), nullptr);
  EXPECT_FALSE(body->isKinematic());

  handler->isOnGround = false;
  handler->isOnPlane = true;
  handler->ParkOK(marker->gameObject());
  EXPECT_EQ(plane->InBodyCar.size(), 1u);
  // The truck's list has not grown, so the car went to the plane and not to both.
  EXPECT_EQ(truckBody->InBodyCar.size(), 1u);
  EXPECT_EQ(car->transform()->parent(), holder->transform());

  // An object with neither a vehicle controller nor a parent that could have one; the handler logs
  // it and carries on.
  handler->ParkOK(engine::GameObject::Create("Loose"));
  EXPECT_TRUE(Log().Contains("ParkOK: the parked object has no vehicle controller"));
}

TEST_F(ParkOnCarrier, AVehicleStepRidesOnItsCellAndCompletesAfterTheSuccess) {
  auto* node = engine::GameObject::Create("ParkOnTruck")->AddComponent<ParkVehicleNode>();
  node->nodeName = "ParkOnTruck";
  node->parckAre = engine::Ref<ParkArea>(area);
  // On the place's own object, where the success message arrives.
  node->parkOKEvent = engine::Ref<ParkOKEvent>(place->AddComponent<ParkOKEvent>());
  node->isOnTruck = true;
  node->position = 1;
  node->forceParkOK = true;
  node->keepTime = 3;
  // Near the truck at x = 20 but not on a cell, so a place that snapped to its cell would be
  // noticed below.
  place->transform()->SetPosition({18, 0, 4});
  // The step's first frame switches the place off and copies keepTime, forceParkOK and isOnTruck
  // to it, so all of them had to be set before.
  Step();
  EXPECT_FALSE(place->activeSelf()) << "the place is off until the step runs";
  EXPECT_EQ(area->completeTime, 3.0f);
  EXPECT_TRUE(area->forceParkOK);
  EXPECT_TRUE(node->parkOKEvent->isOnTruck);
  // Shorter than the 0.1 s delay before the place is attached; the following 0.1 s go past it.
  Advance(0.05f);
  EXPECT_EQ(place->transform()->parent(), nullptr);
  Advance(0.1f);
  ASSERT_EQ(place->transform()->parent(), truckBody->cellPosition[1].Get()) << "0.1 s after the step's object starts";
  // Still at x = 18 while the truck is at 20: attaching changes the parent and not the position.
  EXPECT_NEAR(place->transform()->position().x, 18, 1e-4f) << "keeping its place in the world";

  MissionNode::StartNode(node);
  EXPECT_TRUE(place->activeSelf());
  Enter();
  // One frame is enough despite the keepTime of 3 s, because the step has forced the parking.
  Hold(FrameTime());
  ASSERT_TRUE(area->succeed);
  EXPECT_EQ(truckBody->InBodyCar.size(), 1u);
  // The car is attached to the place's parent, and that is cell 1 by now. This is why the place
  // has to be on its cell before a vehicle succeeds in it.
  EXPECT_EQ(car->transform()->parent(), truckBody->cellPosition[1].Get());
  // The success alone does not end the step; completion follows 0.1 s later, between this check
  // and the next.
  Advance(0.05f);
  EXPECT_TRUE(node->isActive);
  Advance(0.1f);
  EXPECT_FALSE(node->isActive) << "0.1 s after the success";
  EXPECT_EQ(node->name(), "ParkOnTruck--Done");
  EXPECT_FALSE(place->activeSelf());

  // doOnce works as a permission still to be used: while it is false, a success no longer
  // completes the step. The test of the carried boxes sets it to true again to complete a step
  // twice.
  node->doOnce = false;
  area->ResetState();
  MissionNode::StartNode(node);
  Enter();
  // Five times the delay of the completion, so a step that was going to complete would have done
  // so.
  Advance(0.5f);
  EXPECT_TRUE(node->isActive) << "it completes once per level";
}

TEST_F(ParkOnCarrier, TheBoxesTheVehicleCarriesAreLetGoHalfASecondAfterTheStep) {
  auto* towed = engine::GameObject::Create("Body");
  // The towed body is linked through this field and is not a child of the car, so a search below
  // the car alone would miss its boxes.
  car->AddComponent<PartyBus>()->nowConnetBody = engine::Ref<engine::GameObject>(towed);
  std::vector<BoxReleaseProbe*> probes;
  for (engine::GameObject* holder : {towed, car}) {
    auto* areaObject = engine::GameObject::Create("DeliveryArea");
    areaObject->transform()->SetParent(holder->transform(), false);
    areaObject->AddComponent<ForkliftBoxArea>();
    // Beside the ForkliftBoxArea on the same object, where the message for the boxes arrives.
    probes.push_back(areaObject->AddComponent<BoxReleaseProbe>());
  }
  // The step takes its ParkedCar from here when it starts, so this has to be set before StartNode.
  UserVehicles::GetSington()->nowUserCar = engine::Ref<engine::GameObject>(car);
  auto* node = engine::GameObject::Create("ParkOnGround")->AddComponent<ParkVehicleNode>();
  node->parckAre = engine::Ref<ParkArea>(area);
  node->forceParkOK = true;
  Step();
  MissionNode::StartNode(node);
  EXPECT_EQ(node->ParkedCar.Get(), car);
  Enter();
  // One frame for the forced success and 0.1 s for the completion.
  Advance(0.15f);
  ASSERT_FALSE(node->isActive);
  // 0.55 s after entering. The step completed after a little over 0.1 s, so the half second runs
  // out shortly past 0.6 s; the next 0.15 s lead to 0.7 s.
  Advance(0.4f);
  for (auto* probe : probes) EXPECT_TRUE(probe->calls.empty());
  Advance(0.15f);
  for (auto* probe : probes) EXPECT_EQ(probe->calls, std::vector<bool>{false}) << "the towed body's and the car's own";

  node->isRequireforkliftBoxUnFreeze = false;
  // The first run has used up the permission to complete, and without it the second run would
  // never end.
  node->doOnce = true;
  area->ResetState();
  MissionNode::StartNode(node);
  Enter();
  // Covers the completion and the half second after it, so a release would have come by now.
  Advance(1);
  EXPECT_FALSE(node->isActive);
  for (auto* probe : probes) EXPECT_EQ(probe->calls.size(), 1u) << "a step told not to keeps the boxes";
}

TEST_F(ParkOnCarrier, AMissingCarrierOrCellIsAnErrorAndTheStepStaysPut) {
  auto* node = engine::GameObject::Create("ParkOnTruck")->AddComponent<ParkVehicleNode>();
  node->parckAre = engine::Ref<ParkArea>(area);
  node->isOnTruck = true;
  // The carrier has the cells 0 and 1, so this is out of range and must be reported, not read.
  node->position = 5;
  // Past the 0.1 s after which the step tries to attach its place.
  Advance(0.2f);
  EXPECT_TRUE(Log().Contains("has no cell 5"));
  EXPECT_EQ(place->transform()->parent(), nullptr);
  engine::Destroy(truckBody->gameObject());
  // A valid cell again, so the missing truck body is the one error left. The plane is still there
  // and must not be taken in its place.
  node->position = 0;
  Step();
  // Called directly instead of waiting for the delayed call again.
  node->SetParent();
  EXPECT_TRUE(Log().Contains("no truck body to park on"));
  EXPECT_EQ(place->transform()->parent(), nullptr);
}

TEST_F(ParkOnCarrier, APlaneOnItsStandIsTakenOverAndGlidesIntoPlace) {
  auto* listener = engine::GameObject::Create("Gear")->AddComponent<GearListener>();
  NotificationCenter::DefaultCenter()->AddObserver(listener, "PlaneWheelLowed");
  auto* stand = engine::GameObject::Create("Stand")->AddComponent<ParkPlane>();
  // The glide lasts 2 s, so the checks below at 1 s and 2.1 s fall in the middle of it and after
  // its end.
  stand->moveTime = 2;
  auto* spot = engine::GameObject::Create("Spot");
  spot->transform()->SetPosition({10, 50, 5});
  spot->transform()->SetEulerAngles({0, 90, 0});
  stand->fixedPosition = engine::Ref<engine::Transform>(spot->transform());

  stand->OnTriggerEnter(marker);
  EXPECT_FALSE(stand->target) << "a vehicle whose name has no Plane in it";
  engine::GameObject* aircraft = engine::GameObject::Create("PlaneYellow");
  aircraft->transform()->SetPosition({0, 50, 0});
  auto* planeBody = aircraft->AddComponent<engine::Rigidbody>();
  planeBody->SetUseGravity(false);
  auto* machine = aircraft->AddComponent<VehicleMachineCtrl>();
  engine::Collider* planeMarker = Marker(aircraft, "ParkCube");
  // The right aircraft but the wrong part. The stand asks for both, a marker named ParkCube and a
  // vehicle with Plane in its name.
  stand->OnTriggerEnter(Marker(aircraft, "Wing"));
  EXPECT_FALSE(stand->target) << "only the marker counts";
  stand->OnTriggerEnter(planeMarker);
  EXPECT_EQ(stand->target.Get(), machine);
  // Physics must not pull on the aircraft while the stand moves it.
  EXPECT_TRUE(planeBody->isKinematic());
  // Taking the aircraft over posts the gear message, once.
  EXPECT_EQ(listener->lowered, 1);
  Advance(1);
  const float halfway = aircraft->transform()->position().x;
  // Wide bounds on the way from 0 to 10: they show that the aircraft is under way and neither
  // jumped nor stayed, without fixing the curve of the movement.
  EXPECT_GT(halfway, 0.5f);
  EXPECT_LT(halfway, 9.5f);
  Advance(1.1f);
  EXPECT_NEAR(aircraft->transform()->position().x, 10, 1e-3f);
  EXPECT_NEAR(aircraft->transform()->position().z, 5, 1e-3f);
  EXPECT_NEAR(aircraft->transform()->eulerAngles().y, 90, 1e-2f);
}

// ---- the service-point step ------------------------------------------------------------------------------------

class ParkCarStep : public ParkPlace {
 protected:
  void SetUp() override {
    ParkPlace::SetUp();
    auto* ruleObject = engine::GameObject::Create("GameRule");
    rule = ruleObject->AddComponent<CarParkGameRule>();
    rule->EditorLevel = true;
    // The mission holds the two lists of guide targets that the steps add themselves to and leave
    // again.
    rule->ingameMission = engine::Ref<InGameMission>(ruleObject->AddComponent<InGameMission>());
    Step(2);
  }
  // Makes a step that uses the fixture's place. No frame has run when it returns, so the caller
  // can still change flags before the step reads them.
  ParkCarNode* Node(bool isOther) {
    auto* node = engine::GameObject::Create("Service")->AddComponent<ParkCarNode>();
    node->nodeName = "Service";
    node->parckAre = engine::Ref<ParkArea>(area);
    node->isOther = isOther;
    return node;
  }
  CarParkGameRule* rule = nullptr;
};

struct BarCase {
  const char* name;
  // In the order in which they are looked at; where two are set, the later one wins.
  bool eat, package, gas, rest, police, hosiptal;
  const char* bar;  // empty: the place keeps its own
};

class BarTable : public ParkCarStep, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarTable, TheLastSetFlagChoosesTheBar) {
  const BarCase& c = GetParam();
  ParkCarNode* node = Node(false);
  node->eat = c.eat;
  node->package = c.package;
  node->gas = c.gas;
  node->rest = c.rest;
  node->police = c.police;
  node->hosiptal = c.hosiptal;
  node->keepTime = 4;
  // Remembered before the step's first frame, to show that a step without a flag leaves the
  // place's bar untouched.
  const auto own = area->parkinfo;
  Step();
  const std::string expected = *c.bar ? c.bar : "LoadBar/ParkInfo";
  // Loading the same path again has to give an equal handle, or this comparison could not hold.
  EXPECT_EQ(area->parkinfo, engine::Resources::Load<engine::Template>(expected));
  if (!*c.bar) {
    EXPECT_EQ(area->parkinfo, own);
  }
  EXPECT_EQ(area->completeTime, 4.0f);
  EXPECT_FALSE(place->activeSelf());
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

// The rows with two flags prove the order: hospital beats eat, gas beats package, and police beats
// rest.
INSTANTIATE_TEST_SUITE_P(
    Parking, BarTable,
    ::testing::Values(BarCase{"NoFlag", false, false, false, false, false, false, ""},
                      BarCase{"Eat", true, false, false, false, false, false, "LoadBar/EatInfo"},
                      BarCase{"EatAndHospital", true, false, false, false, false, true, "LoadBar/HospitalInfo"},
                      BarCase{"PackageAndGas", false, true, true, false, false, false, "LoadBar/GasInfo"},
                      BarCase{"RestAndPolice", false, false, false, true, true, false, "LoadBar/PoliceInfo"},
                      BarCase{"Package", false, true, false, false, false, false, "LoadBar/PackageInfo"},
                      BarCase{"Rest", false, false, false, true, false, false, "LoadBar/RestInfo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParkCarStep, TheStepIsAGuideTargetWhileItRunsAndCompletesOnTheSuccess) {
  for (bool isOther : {false, true}) {
    ParkCarNode* node = Node(isOther);
    // isOther decides which list the step joins; the other one is checked to stay empty.
    auto& list = isOther ? rule->ingameMission->othertarget : rule->ingameMission->mainTarget;
    auto& otherList = isOther ? rule->ingameMission->mainTarget : rule->ingameMission->othertarget;
    // Both rounds share one place. Its success from the first round would make the second step
    // complete at once, as the end of the loop shows.
    area->ResetState();
    Step();
    MissionNode::StartNode(node);
    EXPECT_TRUE(place->activeSelf());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Get(), node->transform());
    EXPECT_TRUE(otherList.empty());
    Enter();
    Hold(0.9f);
    EXPECT_TRUE(node->isActive);
    // 1.05 s in all, past the default keepTime of 1 s. There is no further 0.1 s to wait for as
    // there is with the vehicle step.
    Hold(0.15f);
    EXPECT_FALSE(node->isActive) << "keepTime 1 s";
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(place->activeSelf());
    // The place has already sent its message and sends no other, so the step has to look at the
    // place's state for itself.
    MissionNode::StartNode(node);
    Hold(FrameTime());
    EXPECT_FALSE(node->isActive) << "started again on a place that has succeeded, it completes at once";
    // Removed so that the first round's step no longer acts on the place both rounds share.
    engine::Destroy(node->gameObject());
    Step();
  }
}

TEST_F(ParkCarStep, ASecondaryPlaceIsMarkedRedOnTheMiniMap) {
  auto* mark = engine::GameObject::Create("Mark");
  mark->transform()->SetParent(place->transform(), false);
  auto* point = mark->AddComponent<MiniMapPoint>();
  Node(true);
  // Too early for the colour, which is set about 0.1 s after the step's object starts; by the
  // second check 0.15 s have passed.
  Advance(0.05f);
  EXPECT_EQ(point->uiColor, engine::Color::White());
  Advance(0.1f);
  EXPECT_EQ(point->uiColor, engine::Color::Red());
}

TEST_F(ParkCarStep, ParkingBadlyTooOftenFailsItsTask) {
  auto* detector = engine::GameObject::Create("ParkFail")->AddComponent<ParkFaildetect>();
  // The number of bad parkings at which the task fails: one leaves the detector on, and the second
  // reaches the limit and switches its object off.
  detector->maxTime = 2;
  Step();
  // Written straight into the mission's counter, so no vehicle has to park badly; the detector
  // reads it in the next frame.
  rule->ingameMission->parkFailTimes = 1;
  Step();
  EXPECT_TRUE(detector->gameObject()->activeSelf());
  rule->ingameMission->parkFailTimes = 2;
  Step();
  EXPECT_FALSE(detector->gameObject()->activeSelf());
}

}  // namespace
