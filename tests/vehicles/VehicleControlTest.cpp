// The controller base and the player's vehicle set: the camera cycle, freezing and release, the input thresholds,
// hand-overs and the nearest-entry rules.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Time.h"
#include "tests/vehicles/VehicleFixture.h"
#include "ui/widget/UITween.h"

namespace vehicles_test {

// Tests of vehicle controllers and of UserVehicles, the set that decides which vehicle the player
// drives. Control moves through ChangeVehicle, which takes it from the old vehicle, gives it to
// the new one and brings the camera rig along; a null target leaves nobody in control. Tests put
// the car, truck and rig of the base fixture into a known state, make one call and read the
// result, advancing time only where a fade, a pause or a destroyed object needs it. The static
// nearest-entry helpers are tested on bare objects.
class VehicleControl : public VehicleFixture {};

// One press of the camera button: the state before it and the view expected after it.
struct CycleCase {
  const char* name;
  std::vector<std::string> list;
  int startIndex;
  // Decides two results: whether the view changes at all and whether the choice is stored under
  // "NowCamera".
  bool inControl;
  int wantIndex;
  // Differs from viewLater only when a fade holds the switch back.
  const char* viewAtOnce;  // the view right after the press
  const char* viewLater;   // the view 0.6 s later
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class CameraCycle : public VehicleControl, public ::testing::WithParamInterface<CycleCase> {};

// The index steps by one and wraps at the end of the list. Going from "FristCamera" at 1 to "Side"
// at 2 fades, so the old view is still there right after the press; going from "FristCamera" at 2
// round to 0 switches at once.
TEST_P(CameraCycle, StepsWrapsAndFadesOnlyLeavingTheCockpit) {
  const CycleCase& c = GetParam();
  car->cameraList = c.list;
  // The hand-over also passes on the camera list and moves the camera, so the list is set before
  // it, and the starting index and view after it.
  set->ChangeVehicle(car->gameObject());
  if (!c.inControl) set->ChangeVehicle(nullptr);
  car->nowCameraIndex = c.startIndex;
  rig->ChangeCameraByName(c.list[static_cast<size_t>(c.startIndex)], false);
  // With the key removed first, its presence afterwards tells whether this press stored it.
  engine::Preferences::DeleteKey("NowCamera");

  car->CameraNextChange();
  EXPECT_EQ(car->nowCameraIndex, c.wantIndex);
  EXPECT_EQ(rig->NowCameraName(), c.viewAtOnce);
  EXPECT_EQ(engine::Preferences::HasKey("NowCamera"), c.inControl);
  Advance(0.6f);
  EXPECT_EQ(rig->NowCameraName(), c.viewLater);
}

// The lambda turns the case name into the test name, so names must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraCycle,
    ::testing::Values(CycleCase{"Next", {"CarBack", "FristCamera", "Side"}, 0, true, 1, "FristCamera", "FristCamera"},
                      CycleCase{
                          "LeaveCockpitFades", {"CarBack", "FristCamera", "Side"}, 1, true, 2, "FristCamera", "Side"},
                      CycleCase{"WrapNeverFades", {"CarBack", "Side", "FristCamera"}, 2, true, 0, "CarBack", "CarBack"},
                      CycleCase{"OnePreset", {"Side"}, 0, true, 0, "Side", "Side"},
                      CycleCase{"NotInControl", {"CarBack", "Side"}, 0, false, 0, "CarBack", "CarBack"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleControl, FreezingTwiceKeepsTheRealMassAndReleaseDetachesAndPausesTheWheels) {
  engine::Rigidbody* rb = truck->Rigid();
  // An unusual mass, so that it cannot be confused with the 1 a frozen body gets.
  rb->SetMass(3210);
  truck->SetFreesed(body->transform(), true, true);
  // By the second call the body already weighs 1. Saving the mass again here would make the
  // release restore 1 instead of 3210.
  truck->SetFreesed(body->transform(), true, true);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  EXPECT_EQ(truck->transform()->parent(), body->transform());

  truck->SetFreesed(nullptr, false, false);
  EXPECT_FLOAT_EQ(rb->mass(), 3210);
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_EQ(truck->transform()->parent(), nullptr);
  auto wheels = truck->GetComponentsInChildren<engine::WheelCollider>();
  ASSERT_FALSE(wheels.empty());
  EXPECT_FALSE(wheels.front()->enabled());

  // The pause runs on game time: a paused game keeps the wheels off.
  engine::Time::SetTimeScale(0);
  Advance(0.5f);
  EXPECT_FALSE(wheels.front()->enabled());
  engine::Time::SetTimeScale(1);
  Step(3);
  EXPECT_FALSE(wheels.front()->enabled()) << "0.1 s of game time has not passed yet";
  Advance(0.1f);
  EXPECT_TRUE(wheels.front()->enabled());
}

TEST_F(VehicleControl, ReadingsAtTheirExactThresholds) {
  struct {
    float horizontal;
    // 0 is neither side, 1 the negative side and 2 the positive. The limit itself does not count:
    // 0.2 gives 0 and 0.21 gives 2.
    int want;
  } flash[] = {{-0.2f, 0}, {0.2f, 0}, {-0.21f, 1}, {0.21f, 2}, {0, 0}};
  for (auto& f : flash) {
    Hold("Horizontal", f.horizontal);
    EXPECT_EQ(car->DetectBackFlashType(), f.want) << f.horizontal;
  }

  // Speed lines: exactly at the threshold counts as below.
  auto* tweenObject = engine::GameObject::Create("SpeedLines");
  auto* tween = tweenObject->AddComponent<UITween>();
  tween->tweenName = "SpeedLine";
  car->Rigid()->SetIsKinematic(true);
  // No frame runs between setting the velocity and the check, so the exact value is what gets
  // compared.
  car->Rigid()->SetVelocity({0, 0, car->speedLineShowSpeed});
  car->CheckSpeedLine();
  EXPECT_FALSE(tween->isShow);
  car->Rigid()->SetVelocity({0, 0, car->speedLineShowSpeed + 0.01f});
  car->CheckSpeedLine();
  EXPECT_TRUE(tween->isShow);
  EXPECT_TRUE(car->speedLineIsShow);
}

TEST_F(VehicleControl, ReversingReadsTheScaledLocalVelocity) {
  car->Rigid()->SetIsKinematic(true);
  // At scale 1 the local speed is -0.8, too slow to count as reversing. Together with the -1.6
  // below, this places the limit between the two.
  car->Rigid()->SetVelocity({0, 0, -0.8f});
  Hold("Vertical", -1);
  EXPECT_FALSE(car->InBackRuning());
  // Half scale doubles the local vector: -1.6 is reversing.
  car->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  EXPECT_TRUE(car->InBackRuning());
  // Speed and input are both required: the velocity still qualifies here, only the lever has been
  // let go.
  Hold("Vertical", 0);
  EXPECT_FALSE(car->InBackRuning()) << "rolling back without pulling back is not reversing";
}

TEST_F(VehicleControl, FirstHandOverSnapsTheCameraLaterOnesMoveSmoothly) {
  // Without a current vehicle the next hand-over counts as the first, which places the camera at
  // the car at once.
  set->nowUserCar = nullptr;
  set->ChangeVehicle(car->gameObject());
  EXPECT_TRUE(car->CanControl());
  EXPECT_FALSE(truck->CanControl());
  EXPECT_LT(engine::Vector3::Distance(rig->transform()->position(), car->transform()->position()), 1e-4f);
  EXPECT_EQ(set->cameraList, car->cameraList);

  set->ChangeVehicle(truck->gameObject());
  EXPECT_FALSE(car->CanControl());
  EXPECT_TRUE(truck->CanControl());
  // No frame has run since the hand-over. The truck was made 6 units from the car, so a rig that
  // has not jumped is still well away from it.
  EXPECT_GT(engine::Vector3::Distance(rig->transform()->position(), truck->transform()->position()), 1.0f);
  EXPECT_EQ(set->nowUserCar.Get(), truck->gameObject());
  EXPECT_TRUE(set->inControling());
}

TEST_F(VehicleControl, HandingControlToSomethingThatCannotDriveChangesNothing) {
  set->ChangeVehicle(car->gameObject());
  bool called = false;
  // A target without a controller is refused as a whole: the driver stays and the callback is not
  // run. The null target further down is a valid request, so it releases the car and does run the
  // callback.
  set->ChangeVehicle(engine::GameObject::Create("Lamp post"), [&] { called = true; });
  EXPECT_TRUE(Log().Contains("'Lamp post' has no vehicle controller", engine::LogLevel::Error));
  EXPECT_FALSE(called);
  EXPECT_EQ(set->nowUserCar.Get(), car->gameObject());
  EXPECT_TRUE(car->CanControl());

  set->ChangeVehicle(nullptr, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(car->CanControl());
  EXPECT_EQ(set->nowUserCar.Get(), nullptr);
}

TEST_F(VehicleControl, SearchFindsEveryControllerAndTouchesNoControl) {
  set->ChangeVehicle(truck->gameObject());
  set->SearchVehicle();
  // The car, the truck and the trailer body, which has a controller of its own.
  EXPECT_EQ(set->vehicles.size(), 3u);
  EXPECT_TRUE(truck->CanControl());
  EXPECT_EQ(set->GetVehicleByName("Truck"), truck->gameObject());
}

TEST_F(VehicleControl, NearestRules) {
  auto at = [](float x) {
    auto* g = engine::GameObject::Create("Point");
    g->transform()->SetPosition({x, 0, 0});
    return g->transform();
  };
  // Inside this test the name hides the fixture's trailer body.
  auto body = [&](float x) {
    auto* g = engine::GameObject::Create("Body");
    g->transform()->SetPosition({x, 0, 0});
    return engine::Ref<ContainInfo>(g->AddComponent<ContainInfo>());
  };
  engine::Transform* from = at(0);
  std::vector<engine::Ref<ContainInfo>> list;
  // For an empty list the item lookup answers null and the index lookup -1.
  EXPECT_EQ(UserVehicles::GetNearestItem(from, list), nullptr);
  EXPECT_EQ(UserVehicles::GetClosestTarget(list, from), -1);

  list = {body(500)};
  EXPECT_EQ(UserVehicles::GetClosestTarget(list, from), 0) << "one entry, whatever the distance";
  EXPECT_EQ(UserVehicles::GetNearestItem(from, list), list[0].Get());

  auto tieA = body(-4), tieB = body(4), far = body(9);
  // The far entry comes first, so the expected index is 1 and a lookup that simply took the first
  // entry would fail. The other two are both 4 away.
  list = {far, tieA, tieB};
  EXPECT_EQ(UserVehicles::GetNearestItem(from, list), tieA.Get()) << "of equally near entries the earlier wins";
  EXPECT_EQ(UserVehicles::GetClosestTarget(list, from), 1);

  engine::Destroy(tieA->gameObject());
  Step();
  // The index lookup must be checked before the item lookup. It skips the destroyed entry but
  // leaves it in the list, so tieB is still at 2; once the item lookup has removed that entry,
  // tieB would be at 1.
  EXPECT_EQ(UserVehicles::GetClosestTarget(list, from), 2) << "a destroyed entry counts as absent";
  EXPECT_EQ(UserVehicles::GetNearestItem(from, list), tieB.Get());
  EXPECT_EQ(list.size(), 2u) << "the nearest-item lookup drops destroyed entries";

  // The two remaining entries stay in the list as dead references, and a list of only those
  // answers like an empty one.
  for (auto& r : list) engine::Destroy(r->gameObject());
  Step();
  EXPECT_EQ(UserVehicles::GetClosestTarget(list, from), -1);
}

}  // namespace vehicles_test
