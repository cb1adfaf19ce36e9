// The vehicle, camera and truck-body steps: the id registries, who ends in control, the self-starting placer, the
// camera cut, the autopilot step's timing, the hitch geometry and the door timings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/data/LevelDataData.h"
#include "core/hub/Main.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/crane/ContainControlNode.h"
#include "missions/crane/ContainToggleNode.h"
#include "missions/parking/ParkArea.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "missions/truck/ConnectBodyToTruck.h"
#include "missions/truck/DoorNode.h"
#include "missions/truck/GetBodyNode.h"
#include "missions/truck/OpenTruckBodyDoor.h"
#include "missions/truck/TruckMode.h"
#include "missions/truck/UnlockBodyNode.h"
#include "missions/vehicle/AnimatorViewNode.h"
#include "missions/vehicle/AnimatorViewTarget.h"
#include "missions/vehicle/ChangeUserVehicleNode.h"
#include "missions/vehicle/SetCarPositionNode.h"
#include "missions/vehicle/VehicleAiMissionNode.h"
#include "missions/vehicle/VehicleAiMissionPath.h"
#include "vehicles/ai/VehiclePositionAiControl.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/characters/DancePeople.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/looks/PartyBus.h"
#include "WorksiteSourceDir.h"

namespace {

// Ground, the level controller with the follow camera, and the game's small car and truck.
class RoadNodes : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    // The box is 1 high and centred at -0.5, which puts its top at y = 0. Tests that compare
    // heights rely on that.
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    rig = Make("Camera/MorvaCamera", {0, 2, -20})->GetComponent<SmoothFollow>();
    rule = engine::GameObject::Create("GameRule")->AddComponent<CarParkGameRule>();
    rule->EditorLevel = true;
    // The camera is linked to the rule before the first frames run, so the rule's start-up already
    // finds it. The vehicles are made before those frames too.
    rule->followCamera = engine::Ref<SmoothFollow>(rig);
    smallCar = Make("Bus/SmallCar1", {-3, 0.3f, 0});
    truck = Make("Bus/Truck1", {3, 0.3f, 0});
    Step(2);
    // The vehicle set is read after two frames, when the objects made above have started. Tests
    // use this pointer to choose who is in control before they start a step.
    set = UserVehicles::GetSington();
  }
  engine::GameObject* Make(const std::string& path, engine::Vector3 at) {
    auto tpl = engine::Resources::Load<engine::Template>(path);
    // A missing template is reported and gives null instead of ending the test, because gtest's
    // ASSERT macros cannot be used in a function that returns a value. Tests that depend on the
    // result assert on it themselves.
    EXPECT_TRUE(tpl) << path;
    return tpl ? engine::Instantiate(tpl, at, engine::Quaternion::Identity()) : nullptr;
  }
  // Makes a step on an object of its own, at the scene root. Tests that need an order of steps
  // parent the result themselves, and fields they set before the next Step are in place when the
  // step starts up.
  template <class N>
  N* Node(const std::string& name) {
    auto* n = engine::GameObject::Create(name)->AddComponent<N>();
    n->nodeName = name;
    n->useJump = false;
    return n;
  }
  SmoothFollow* rig = nullptr;
  CarParkGameRule* rule = nullptr;
  engine::GameObject* smallCar = nullptr;
  engine::GameObject* truck = nullptr;
  UserVehicles* set = nullptr;
};

TEST_F(RoadNodes, RegistriesAnswerTheFirstEnabledEntryOrLogTheMiss) {
  auto target = [](int id) {
    auto* t = engine::GameObject::Create("View")->AddComponent<AnimatorViewTarget>();
    t->viewTargetId = id;
    return t;
  };
  AnimatorViewTarget* first = target(4);
  AnimatorViewTarget* second = target(4);
  // The ids are written after AddComponent, so a frame is run before the first lookup. Both
  // targets carry id 4 and the one made first answers.
  Step(1);
  EXPECT_EQ(AnimatorViewTarget::GetViewTarget(4), first);
  // Disabling takes the entry out of the lookup at once, without a frame in between. Enabling puts
  // it back at the end, so the order of answers is the order of enabling and not of creation.
  first->SetEnabled(false);
  EXPECT_EQ(AnimatorViewTarget::GetViewTarget(4), second);
  first->SetEnabled(true);  // re-enabled: now after the second
  EXPECT_EQ(AnimatorViewTarget::GetViewTarget(4), second);

  auto* path = engine::GameObject::Create("Path")->AddComponent<VehicleAiMissionPath>();
  path->pathId = 2;
  Step(1);
  EXPECT_EQ(VehicleAiMissionPath::GetAiPath(2), path);
  // The log is cleared so that both messages checked below come from the two misses that follow.
  // Each miss returns null and logs the id that was asked for.
  Log().Clear();
  EXPECT_EQ(VehicleAiMissionPath::GetAiPath(3), nullptr);
  EXPECT_EQ(AnimatorViewTarget::GetViewTarget(5), nullptr);
  EXPECT_TRUE(Log().Contains("Can't find Taraget Item with error id 3 --> Time "));
  EXPECT_TRUE(Log().Contains("Can't find Taraget Item with error id 5 --> Time "));
}

// One combination of flags and the vehicle expected to be in control afterwards. The expected name
// is looked for inside the object's name, so "SmallCar" also matches a longer name such as
// "SmallCar1".
struct FlagCase {
  const char* name;
  bool isTruck, isSmallCar, isFromTruck;
  const char* inControl;  // object name fragment, or "" for the one in control before
};

class VehicleFlags : public RoadNodes, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(VehicleFlags, TheLastTrueKindEndsInControl) {
  const FlagCase& c = GetParam();
  // The truck is put in control first, so a change to the small car is visible. In the third case
  // all three flags are true and the truck is still the one in control, which shows that
  // isFromTruck keeps the small car from taking over.
  set->ChangeVehicle(truck);
  Step(1);
  auto* node = Node<ChangeUserVehicleNode>("Change");
  node->isTruck = c.isTruck;
  node->isSmallCar = c.isSmallCar;
  node->isFromTruck = c.isFromTruck;
  Step(1);
  node->MissionStart();
  // This must stop the test when nobody is in control, because the next line reads the vehicle's
  // name through the reference.
  ASSERT_TRUE(set->nowUserCar);
  EXPECT_NE(set->nowUserCar->name().find(c.inControl), std::string::npos) << set->nowUserCar->name();
  EXPECT_FALSE(node->isActive) << "completes at once";
}

// The first two cases end alike: with both kinds set the small car follows the truck and wins, and
// with the small car alone it replaces the truck chosen by the test.
INSTANTIATE_TEST_SUITE_P(RoadNodes, VehicleFlags,
                         ::testing::Values(FlagCase{"TruckThenSmallCar", true, true, false, "SmallCar"},
                                           FlagCase{"SmallCarOnly", false, true, false, "SmallCar"},
                                           FlagCase{"FromTruckLooksUpNoName", true, true, true, "Truck"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadNodes, TheCarPlacerStartsItselfWhereverItStandsInTheTree) {
  set->ChangeVehicle(smallCar);
  auto* parent = Node<MissionNode>("Tree");
  // "First" stands ahead of the placer in the tree and is never completed. A step that waited for
  // its turn would therefore not run here, and the test never calls MissionStart on the placer.
  Node<MissionNode>("First")->transform()->SetParent(parent->transform());
  auto* placer = Node<SetCarPositionNode>("Place");
  placer->transform()->SetParent(parent->transform());
  // The placer's own position and yaw are the place where the car in control is put: from (-3,
  // 0.3, 0) to x = 20, z = 30, facing 90 degrees.
  placer->transform()->SetPosition({20, 0.3f, 30});
  placer->transform()->SetEulerAngles({0, 90, 0});
  Step(1);
  // The placer acts by itself within this time. The checks compare x, z and yaw but not the
  // height, and the finished placer is recognised by the "--Done" added to its name.
  Advance(0.15f);
  const engine::Vector3 at = smallCar->transform()->position();
  EXPECT_NEAR(at.x, 20, 0.05f);
  EXPECT_NEAR(at.z, 30, 0.05f);
  EXPECT_NEAR(smallCar->transform()->eulerAngles().y, 90, 0.5f);
  EXPECT_EQ(placer->name(), "Place--Done");
}

TEST_F(RoadNodes, TheCameraCutLeavesNoVehicleInControlAndCompletesAfterHalfASecond) {
  set->ChangeVehicle(smallCar);
  Step(1);
  auto* node = Node<AnimatorViewNode>("View");
  // With the node as its own target no id is looked up, so the camera's target can be compared
  // with the node's transform straight after the start.
  node->useSelfAsTarget = true;
  node->withoutTween = true;
  node->cameraViewName = "CarBack";
  Step(1);
  node->MissionStart();
  EXPECT_FALSE(set->nowUserCar);
  EXPECT_EQ(rig->target.Get(), node->transform());
  // The two advances bracket the half second: at 0.4 s the step is still active, and at 0.6 s in
  // total it has completed.
  Advance(0.4f);
  EXPECT_TRUE(node->isActive);
  Advance(0.2f);
  EXPECT_FALSE(node->isActive);
}

TEST_F(RoadNodes, AMissingViewTargetKeepsTheCameraOnItsTarget) {
  set->ChangeVehicle(smallCar);
  Step(1);
  // The target is read after the frame that follows the change of vehicle, so it is the one the
  // camera had just before the step started.
  engine::Transform* before = rig->target.Get();
  auto* node = Node<AnimatorViewNode>("View");
  // No view target with id 77 exists in this scene, so the lookup gives null and logs the miss.
  // The step must then leave the camera's target untouched.
  node->viewTargetId = 77;
  Step(1);
  node->MissionStart();
  EXPECT_EQ(rig->target.Get(), before);
  EXPECT_TRUE(Log().Contains("Can't find Taraget Item with error id 77"));
}

TEST_F(RoadNodes, TheAutopilotStepCompletesAfterItsDelayOrAtThePathEnd) {
  // The path controller and the autopilot share one object and are linked by hand. The autopilot
  // gets no car in this test, so nothing drives, and the end of the path is signalled by calling
  // EndMoveAction.
  auto* path = engine::GameObject::Create("Path")->AddComponent<VehiclePositionAiPathControl>();
  auto* ai = path->gameObject()->AddComponent<VehiclePositionAiControl>();
  path->aiControl = engine::Ref<VehiclePositionAiControl>(ai);
  auto* points = engine::GameObject::Create("Route")->AddComponent<VehicleAiMissionPath>();
  points->pathId = 1;
  points->path.emplace_back(engine::GameObject::Create("P0")->transform());
  // The first pass does not require the path to be finished, so the step ends by time and is
  // inactive after 1.05 s. The second pass requires it, so the step is still active then and ends
  // when the autopilot reports the end. Each pass makes a new node on the same path.
  for (bool require : {false, true}) {
    auto* node = Node<VehicleAiMissionNode>(require ? "Wait" : "Timed");
    node->aiPathControl = engine::Ref<VehiclePositionAiPathControl>(path);
    node->pathId = 1;
    node->requireFinishAction = require;
    Step(1);
    node->MissionStart();
    // Starting the step finds the path by its id and sends the autopilot to the first point at
    // once, before a frame has run.
    EXPECT_EQ(ai->targetPosition.Get(), points->path[0].Get());
    Advance(1.05f);
    EXPECT_EQ(node->isActive, require) << "still driving after 1 s";
    ai->EndMoveAction();  // the last point reached
    EXPECT_FALSE(node->isActive);
  }
}

// A container in a level of its own, with the toggle step that looks it up by id there.
struct ContainedLevel {
  ContainControlNode* contain = nullptr;
  ContainToggleNode* toggle = nullptr;
};
// Builds a root with the container and the toggle step as its children. The toggle searches within
// its own level, so the two must share this root. The ids are separate parameters so that a test
// can start with a container the toggle does not match yet.
ContainedLevel MakeContainedLevel(const std::string& name, int containId, int toggleId) {
  auto* level = engine::GameObject::Create(name);
  auto* box = engine::GameObject::Create(name + "Box");
  box->transform()->SetParent(level->transform(), false);
  ContainedLevel made;
  made.contain = box->AddComponent<ContainControlNode>();
  made.contain->containId = containId;
  auto* toggleObject = engine::GameObject::Create(name + "Toggle");
  toggleObject->transform()->SetParent(level->transform(), false);
  made.toggle = toggleObject->AddComponent<ContainToggleNode>();
  made.toggle->containId = toggleId;
  return made;
}

// The steps that own a container carry its id in their layout parameters: written from the linked container,
// handed back to the one linked on reading, so a toggle step of the read level finds it by that id.
template <class N>
void CheckTheContainerIdTravelsWithTheLayout(const char* kind) {
  // The same checks run for two kinds of step, and the trace names the kind in a failure message.
  SCOPED_TRACE(kind);
  ContainedLevel authored = MakeContainedLevel("Authored", 7, 7);
  auto* node = engine::GameObject::Create("Owner")->AddComponent<N>();
  node->containNode = engine::Ref<ContainControlNode>(authored.contain);
  // GetExData first takes the id from the linked container, then writes it to dataList as text.
  // The number 7 therefore shows up both in the node's field and as the string "7" in the entry
  // named "containid".
  node->GetExData();
  EXPECT_EQ(node->containid, 7) << "taken from the linked container";
  const auto written = std::find_if(node->dataList.begin(), node->dataList.end(),
                                    [](const EasyPrefabsStringData& d) { return d.Name == "containid"; });
  // The entry must exist before its value is read, since an end iterator cannot be dereferenced.
  ASSERT_NE(written, node->dataList.end());
  EXPECT_EQ(written->value, "7");

  // This container starts with id 0 while its toggle looks for 7, so the search below can succeed
  // only after SetExData has passed the id on. The authored level also holds a container with id
  // 7, so finding this one shows that the search stays in the toggle's own level.
  ContainedLevel read = MakeContainedLevel("Read", 0, 7);
  auto* copy = engine::GameObject::Create("Copy")->AddComponent<N>();
  copy->containNode = engine::Ref<ContainControlNode>(read.contain);
  copy->SetExData(node->dataList);
  EXPECT_EQ(read.contain->containId, 7);
  read.toggle->SearchContain();
  EXPECT_EQ(read.toggle->targetContain.Get(), read.contain);

  // With no container linked there is nowhere to pass the id on to. The value read from the layout
  // stays in the node, and writing the layout again gives back "5" instead of losing it.
  auto* unlinked = engine::GameObject::Create("Unlinked")->AddComponent<N>();
  unlinked->SetExData({{"containid", "System.Int32", "5"}});
  EXPECT_EQ(unlinked->containid, 5) << "without a container the id is the node's own";
  unlinked->GetExData();
  EXPECT_TRUE(std::any_of(unlinked->dataList.begin(), unlinked->dataList.end(),
                          [](const EasyPrefabsStringData& d) { return d.Name == "containid" && d.value == "5"; }));
}

TEST_F(RoadNodes, TheContainerIdTravelsWithTheLayoutOfTheStepsThatOwnIt) {
  CheckTheContainerIdTravelsWithTheLayout<GetBodyNode>("hitch step");
  CheckTheContainerIdTravelsWithTheLayout<VehicleAiMissionNode>("autopilot step");
}

TEST_F(RoadNodes, TheHitchMovesTheTruckOntoTheBody) {
  auto* bodyObject = engine::GameObject::Create("Body");
  // The body is placed away from the truck, so a move of either one can be seen. After hitching
  // the body's x must still be 10, which leaves the truck as the one that moved.
  bodyObject->transform()->SetPosition({10, 0.5f, 10});
  auto* bodyRigid = bodyObject->AddComponent<engine::Rigidbody>();
  auto* joint = bodyObject->AddComponent<engine::CharacterJoint>();
  auto* hitch = engine::GameObject::Create("Hitch")->AddComponent<ConnectBodyToTruck>();
  hitch->body = engine::Ref<engine::GameObject>(bodyObject);
  // The hitch holds the body still from its start-up, so it needs this frame after the body has
  // been linked.
  Step(1);
  EXPECT_TRUE(bodyRigid->isKinematic()) << "the body stands still until hitched";
  engine::Transform* connect = truck->transform()->Find("Connect");
  ASSERT_NE(connect, nullptr) << "the truck template carries its hitch point";
  engine::Transform* marker = truck->transform()->Find("ParkCube");
  ASSERT_NE(marker, nullptr);
  // ParkOK is called directly, in place of a real parking manoeuvre. It receives a child of the
  // truck, not the truck itself, and has to find the vehicle from there.
  hitch->ParkOK(marker->gameObject());
  // The truck is placed by its hitch point and not by its origin: the "Connect" child must meet
  // the body's position within a millimetre.
  EXPECT_NEAR((connect->position() - bodyObject->transform()->position()).Magnitude(), 0, 1e-3f);
  EXPECT_NEAR(bodyObject->transform()->position().x, 10, 1e-5f);
  // Hitching leaves a link on both sides, the joint on the body and the reference on the truck's
  // PartyBus, and then lets physics move the body. Unhitching has to undo all three.
  EXPECT_EQ(joint->connectedBody(), truck->GetComponent<engine::Rigidbody>());
  EXPECT_EQ(truck->GetComponent<PartyBus>()->nowConnetBody.Get(), bodyObject);
  EXPECT_FALSE(bodyRigid->isKinematic());
}

// The car-carrier is loaded by driving the small car up its ramp: the greybox car must clear the ramp's foot and its
// top, and come to stand level on the bed inside the carrier's place.
TEST_F(RoadNodes, TheSmallCarDrivesUpTheCarriersRampAndParksOnItsBed) {
  engine::GameObject* carrier = Make("Bus/Greybox/CarCarrier", {});
  ASSERT_NE(carrier, nullptr);
  // At z = 20 the carrier stands ahead of the small car, which waits at z = 0 with the same x, so
  // the car can drive straight up the ramp.
  carrier->transform()->SetPosition({-3, 0.6f, 20});  // where a hitched carrier's hitch point stands
  engine::Transform* cell = carrier->transform()->Find("Cell0");
  ASSERT_NE(cell, nullptr);
  // The place is put exactly on the carrier's cell, which is also the point the autopilot drives
  // to. Reaching the target and standing in the place are thus the same position.
  engine::GameObject* placeObject = Make("Level/Props/CarrierPlace", cell->position());
  ASSERT_NE(placeObject, nullptr);
  auto* place = placeObject->GetComponent<ParkArea>();
  place->completeTime = 0.5f;
  Step(60);
  // Taken after the car has had 60 frames to settle. With the road's top at 0, this is the height
  // of the car's origin above whatever it stands on, and it is compared with the height above the
  // cell at the end.
  const float restOnRoad = smallCar->transform()->position().y;  // the road's top is at 0

  auto* physics = smallCar->GetComponent<engine::CarPhysicsController>();
  auto* ai = smallCar->AddComponent<VehiclePositionAiControl>();
  ai->carTarget = engine::Ref<engine::CarPhysicsController>(physics);
  ai->anchorPosition = engine::Ref<engine::Transform>(smallCar->transform());
  AiPointCondition c;
  c.maxMotorInput = 0.6f;
  c.speedDownDistacne = 6;
  c.brakeDistacne = 4;
  c.stopMaxDistance = 1.5f;
  c.stopMaxSpeed = 1;
  bool stopped = false;
  // The callback captures the local flag by reference, so the flag has to outlive the drive. It
  // does, because the loop below runs the whole drive within this test.
  ai->BeginMoveTargetPosition(cell, c, [&] { stopped = true; });
  // The drive gets at most 1200 frames, 20 seconds at 60 frames a second, and the loop ends early
  // once the car has stopped. A car stuck on the ramp fails the next check with the z it reached.
  for (int i = 0; i < 20 * 60 && !stopped; ++i) Step(1);
  ASSERT_TRUE(stopped) << "the car stuck at z=" << smallCar->transform()->position().z;
  // Parking needs the car to stay in the place for completeTime, 0.5 s. The limit of 90 frames is
  // 1.5 s, which leaves room for the last movement to die out.
  for (int i = 0; i < 90 && !place->succeed; ++i) Step(1);
  EXPECT_TRUE(place->succeed) << "the car stands in the carrier's place";
  // Level on the bed: its wheels rest on the bed's top as they rest on the road.
  EXPECT_NEAR(smallCar->transform()->position().y - cell->position().y, restOnRoad, 0.08f);
  // The angle between the car's up direction and the vertical may be 2 degrees at most. A car with
  // two wheels still on the ramp would be tilted more or stand at the wrong height.
  EXPECT_NEAR(engine::Vector3::Angle(smallCar->transform()->up(), engine::Vector3::Up()), 0, 2);
}

TEST_F(RoadNodes, DoorsCompleteAfterTheirTimes) {
  auto* truckDoor = Node<OpenTruckBodyDoor>("TruckDoor");
  auto* door = Node<DoorNode>("Door");
  Step(1);
  // Both doors start in the same frame. The scene door has completed before its call returns,
  // while the truck's door is still active and completes within the next 0.15 s.
  truckDoor->MissionStart();
  door->MissionStart();
  EXPECT_FALSE(door->isActive) << "a scene door completes at once";
  EXPECT_TRUE(truckDoor->isActive);
  Advance(0.15f);
  EXPECT_FALSE(truckDoor->isActive);
}

// A place whose centre the test fills by hand.
ParkArea* BarePlace(const char* name) {
  auto* place = engine::GameObject::Create(name)->AddComponent<ParkArea>();
  auto* centre = engine::GameObject::Create("center")->AddComponent<ParkTriger>();
  // No template is loaded, so the place has just this centre. It must be linked as well as
  // parented, because the steps reach it through the place's center field.
  centre->transform()->SetParent(place->transform());
  place->center = engine::Ref<ParkTriger>(centre);
  return place;
}

TEST_F(RoadNodes, AnAutoConnectingHitchStepHitchesAsSoonAsTheTruckIsInItsPlaceWithoutAGuideTarget) {
  auto* bodyObject = engine::GameObject::Create("Body");
  bodyObject->transform()->SetPosition({3, 0.5f, -8});
  bodyObject->AddComponent<engine::Rigidbody>();
  bodyObject->AddComponent<engine::CharacterJoint>();
  // The place is made where the truck already stands, so the truck is inside from the beginning
  // and nobody has to drive.
  engine::GameObject* place = Make("Level/Props/BusStopPlace", truck->transform()->position());
  // The hitch sits on the same object as the place, and the step is given the place alone, so it
  // has to reach the hitch through that object.
  auto* hitch = place->AddComponent<ConnectBodyToTruck>();
  hitch->body = engine::Ref<engine::GameObject>(bodyObject);
  auto* node = Node<GetBodyNode>("Hitch");
  node->autoConnect = true;
  node->parkAre = engine::Ref<ParkArea>(place->GetComponent<ParkArea>());
  Step(1);
  Advance(0.15f);  // the step's set-up 0.1 s after it was made
  EXPECT_TRUE(node->parkAre->forceParkOK);
  node->MissionStart();
  // The place needs some frames to notice the truck. The loop waits up to 60 of them and leaves as
  // soon as the step is done.
  for (int i = 0; i < 60 && node->isActive; ++i) Step(1);
  EXPECT_FALSE(node->isActive);
  EXPECT_EQ(truck->GetComponent<PartyBus>()->nowConnetBody.Get(), bodyObject);
  EXPECT_FALSE(node->parkAre->bar) << "no hold bar";
  // Without an in-game mission the list is empty and nothing is compared. Otherwise none of its
  // targets may be the step's own transform.
  for (auto& target :
       rule->ingameMission ? rule->ingameMission->mainTarget : std::vector<engine::Ref<engine::Transform>>{})
    EXPECT_NE(target.Get(), node->transform());
}

TEST_F(RoadNodes, TheTruckModeShowsTheHitchPlacesWithoutABodyAndTheUnhitchPlacesWithOne) {
  // The truck must be in control, because the mode decides by the body linked to the vehicle being
  // driven.
  set->ChangeVehicle(truck);
  auto* hitch = Node<GetBodyNode>("Hitch");
  hitch->parkAre = engine::Ref<ParkArea>(BarePlace("HitchPlace"));
  // This step is never started. Its place has to stay hidden both before and after the truck gets
  // a body, so the mode may show places of active steps only.
  auto* idleHitch = Node<GetBodyNode>("Later");
  idleHitch->parkAre = engine::Ref<ParkArea>(BarePlace("LaterPlace"));
  auto* unhitch = Node<UnlockBodyNode>("Unhitch");
  unhitch->parckAre = engine::Ref<ParkArea>(BarePlace("UnhitchPlace"));
  auto* mode = Node<TruckMode>("Mode");
  Step(1);
  hitch->MissionStart();
  unhitch->MissionStart();
  mode->MissionStart();
  Step(1);
  EXPECT_TRUE(hitch->parkAre->gameObject()->activeSelf());
  EXPECT_FALSE(unhitch->parckAre->gameObject()->activeSelf());
  EXPECT_FALSE(idleHitch->parkAre->gameObject()->activeSelf()) << "a step that has not started is left alone";
  EXPECT_TRUE(Log().Contains("--------HideAllUnlockBodyNode"));
  // The link on the truck is the one thing changed here. A single frame later the shown and hidden
  // places have swapped, so the mode checks the link while it runs and not just at its start.
  truck->GetComponent<PartyBus>()->nowConnetBody = engine::Ref<engine::GameObject>(engine::GameObject::Create("Body"));
  Step(1);
  EXPECT_FALSE(hitch->parkAre->gameObject()->activeSelf());
  EXPECT_TRUE(unhitch->parckAre->gameObject()->activeSelf());
  EXPECT_FALSE(idleHitch->parkAre->gameObject()->activeSelf());
}

TEST_F(RoadNodes, TheTruckModeCountsKilometresWithItsOwnFactor) {
  auto* mode = Node<TruckMode>("Mode");
  auto* car = engine::GameObject::Create("Gauge")->AddComponent<engine::CarPhysicsController>();
  mode->carPhysicsController = engine::Ref<engine::CarPhysicsController>(car);
  mode->isActive = true;
  Step(1);
  // The frame above may already have counted, so the distance is set back to zero and the speed
  // given afterwards. The sum then comes from the sixty updates below alone.
  mode->runDistance = 0;
  car->speed = 100;
  // Update is called by hand, and each call adds one frame of 1/60 s. An exact conversion would
  // give 100 / 3600 = 0.02778 km, which lies outside the tolerance around 0.0277. The test
  // therefore holds the mode to its own rounded factor.
  for (int i = 0; i < 60; ++i) mode->Update();  // one second of frames at 100 km/h
  EXPECT_NEAR(mode->runDistance, 0.0277f, 1e-5f);
}

TEST_F(RoadNodes, AnUnhitchStepWhoseVehicleHasNoBodyNeverCompletes) {
  auto* unhitch = Node<UnlockBodyNode>("Unhitch");
  ParkArea* place = BarePlace("UnhitchPlace");
  unhitch->parckAre = engine::Ref<ParkArea>(place);
  Step(1);
  unhitch->MissionStart();
  // The place is made to look finished by hand, with the truck's marker in the centre and the
  // success flag set. Without a body on the truck the step still waits, here for 30 frames.
  place->center->target = engine::Ref<engine::Transform>(truck->transform()->Find("ParkCube"));
  place->succeed = true;
  Step(30);
  EXPECT_TRUE(unhitch->isActive);
  auto* body = engine::GameObject::Create("Body");
  auto* rigid = body->AddComponent<engine::Rigidbody>();
  auto* joint = body->AddComponent<engine::CharacterJoint>();
  // The joint and the truck's link are both set, the state a real hitch leaves behind. The waiting
  // step then completes within one frame without being started again: it clears both links and
  // holds the body still.
  joint->SetConnectedBody(truck->GetComponent<engine::Rigidbody>());
  truck->GetComponent<PartyBus>()->nowConnetBody = engine::Ref<engine::GameObject>(body);
  Step(1);
  EXPECT_FALSE(unhitch->isActive);
  EXPECT_EQ(joint->connectedBody(), nullptr);
  EXPECT_TRUE(rigid->isKinematic());
  EXPECT_FALSE(truck->GetComponent<PartyBus>()->nowConnetBody);
}

}  // namespace

namespace {

// Each level group of the play scene is a level of the game data, and the passengers the bus stops make load.
class RoadContent : public engine::testing::RuntimeFixture {};

TEST_F(RoadContent, EveryLevelGroupNamesALevelRecordAndThePassengersLoad) {
  std::set<std::string> levels;
  // The keys go into a set first, so each group file can be checked by one lookup. A record
  // without a group file is not reported; the check runs from files to records.
  for (const auto& record : Main::Sington()->cacheLevelDatas()) levels.insert(record->Key);
  const auto folder = std::filesystem::path(WORKSITE_SOURCE_DIR) / "assets/resources/Level/Groups";
  int groups = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Other files in the folder are passed over. For the rest the name without its extension has
    // to be a level's key.
    if (entry.path().extension() != ".json") continue;
    ++groups;
    EXPECT_TRUE(levels.count(entry.path().stem().string())) << entry.path().stem();
  }
  // Without this lower bound an empty folder would pass, since the loop would have nothing to
  // check.
  EXPECT_GE(groups, 3);
  for (const char* name : {"Student1", "Student2", "Student3", "Teacher1", "Teacher2"}) {
    auto person = engine::Resources::Load<engine::Template>(std::string("Persons/") + name);
    ASSERT_TRUE(person) << name;
    engine::GameObject* g = engine::Instantiate(person);
    ASSERT_TRUE(g->GetComponent<DancePeople>());
    // The component's name must equal the last part of the resource path, for example "Student1"
    // for "Persons/Student1". A different name would load the wrong person or none when the
    // passenger is made again.
    EXPECT_EQ(g->GetComponent<DancePeople>()->name, name) << "an alighting stop makes it again from this name";
  }
}

}  // namespace
