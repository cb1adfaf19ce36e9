// The hook: taking a cargo on the load sensor's report, setting it into an empty zone on the unload sensor's, the
// refusals (logged all the same), the re-arms it asks of its sensors, the forced drop, the shadows and the turn
// over a zone.
#include <gtest/gtest.h>

#include "core/hub/ModeInfo.h"
#include "engine/physics/Rigidbody.h"
#include "tests/vehicles/crane/CraneFixture.h"
#include "vehicles/crane/ContainerArea.h"

namespace crane_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The tests play the part of the sensors: they hand the hook the marker object that a sensor would
// have found, then look at the cargo, the zone, the requests recorded by the sensor link and the
// log.
class HookTest : public CraneFixture {
 protected:
  // A drop zone with its placeholder and marker; `craneMode` as if the level ran in the crane story line.
  ContainerArea* MakeZone(Vector3 at, bool craneMode) {
    GameObject* g = GameObject::Create("Zone");
    g->transform()->SetPosition(at);
    // The placeholder sits 2.5 above the ground of the zone. A cargo has its origin at its top
    // centre, so one of height 2.5 set at the placeholder's origin just reaches the ground.
    GameObject* placeholder = Child("Container", g->transform(), {0, 2.5f, 0});
    GameObject* view = Child("View", g->transform());
    Child("ZoneMarker", g->transform());
    auto* zone = g->AddComponent<ContainerArea>();
    zone->autoAdd = false;
    zone->sendMassage = false;
    zone->container = placeholder;
    zone->view = view;
    Step();
    // Set after the step, so that the value asked for is the one in force when the test uses the
    // zone.
    zone->isCraneMode = craneMode;
    return zone;
  }
  // A report names a child of the cargo or zone, not its root, so the hook has to find the owner
  // from there.
  GameObject* Marker(engine::Component* c, const char* name) { return c->transform()->Find(name)->gameObject(); }
  // Counts the entries whose whole text equals the line. The log is not cleared between reports,
  // so the count covers the test from its start.
  int Logged(const std::string& line) {
    int n = 0;
    for (const auto& e : Log().Entries()) n += e.text == line;
    return n;
  }
};

TEST_F(HookTest, TheLoadSensorTakesTheCargoUnderTheHookAndRearmsItself) {
  Unfold();
  CargoBox* cargo = MakeCargo({3, 0, 3}, {2, 2.5f, 6});
  cargo->positionOffset = {0, -0.2f, 0};
  // Unfolding may already have asked something of the sensors; clearing the record leaves only the
  // requests of this pick-up.
  sensors.calls.clear();
  hook->ParkOK_Load(Marker(cargo, "CargoMarker"));
  EXPECT_EQ(hook->currentCargo.Get(), cargo);
  EXPECT_FALSE(cargo->isAlone);
  EXPECT_EQ(cargo->transform()->parent(), hook->cargoConnectRoot.Get());
  EXPECT_EQ(cargo->transform()->localPosition(), Vector3(0, -0.2f, 0));
  EXPECT_EQ(sensors.calls, std::vector<std::string>{"reset LoadSensor"});
  // The two sensors take turns: with a cargo hanging only the unload sensor listens, and after it
  // is set down only the load sensor does.
  EXPECT_FALSE(loadSensor->enabled());
  EXPECT_TRUE(unloadSensor->enabled());
  EXPECT_EQ(Logged("--------------ParkOK_Load--"), 1);
}

TEST_F(HookTest, RefusedReportsAreLoggedAndChangeNothing) {
  Unfold();
  GameObject* stray = GameObject::Create("Stray");
  hook->ParkOK_Load(stray);
  EXPECT_FALSE(hook->currentCargo);
  ContainerArea* zone = MakeZone({0, 0, 9}, true);
  hook->ParkOK_UnLoad(Marker(zone, "ZoneMarker"));  // nothing hangs
  EXPECT_TRUE(zone->isEmpty);
  CargoBox* cargo = MakeCargo({3, 0, 3}, {2, 2.5f, 6});
  hook->ParkOK_Load(Marker(cargo, "CargoMarker"));
  hook->ParkOK_UnLoad(stray);  // no zone
  zone->SetFull(MakeCargo({9, 0, 9}, {2, 2, 2}));
  hook->ParkOK_UnLoad(Marker(zone, "ZoneMarker"));  // the zone is taken
  EXPECT_EQ(hook->currentCargo.Get(), cargo);
  // The stray object and the real cargo make two load reports. The three unload reports came with
  // an empty hook, with no zone and with a full zone. Each is logged before or despite its
  // refusal, and none counts as an error.
  EXPECT_EQ(Logged("--------------ParkOK_Load--"), 2);
  EXPECT_EQ(Logged("--------------ParkOK_UnLoad"), 3);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST_F(HookTest, TheUnloadSensorSetsTheCargoIntoTheZoneAndClearsBothSensors) {
  Unfold();
  CargoBox* cargo = MakeCargo({3, 0, 3}, {2, 2.5f, 6});
  hook->ParkOK_Load(Marker(cargo, "CargoMarker"));
  ContainerArea* zone = MakeZone({0, 0, 9}, true);
  sensors.calls.clear();
  hook->ParkOK_UnLoad(Marker(zone, "ZoneMarker"));
  EXPECT_FALSE(zone->isEmpty);
  EXPECT_EQ(zone->currentCargoBox.Get(), cargo);
  EXPECT_FALSE(zone->view->activeSelf());
  // The cargo hangs under the zone's placeholder now, without any offset of its own, and the
  // zone's view is hidden while it is full.
  EXPECT_EQ(cargo->transform()->parent(), zone->container->transform());
  EXPECT_EQ(cargo->transform()->localPosition(), Vector3::Zero());
  EXPECT_TRUE(cargo->isAlone);
  EXPECT_FALSE(hook->currentCargo);
  EXPECT_EQ(sensors.calls, (std::vector<std::string>{"reset UnloadSensor", "clear LoadSensor", "clear UnloadSensor"}));
  EXPECT_TRUE(loadSensor->enabled());
  EXPECT_FALSE(unloadSensor->enabled());
}

TEST_F(HookTest, LiftingOutOfAZoneEmptiesItOnlyInTheCraneStoryLine) {
  Unfold();
  // Each round sets a cargo into a fresh zone and lifts it out again. The zone is emptied and its
  // view shown again only with crane mode on; otherwise it stays marked as full although the cargo
  // has left it.
  for (bool craneMode : {true, false}) {
    ContainerArea* zone = MakeZone({0, 0, 9}, craneMode);
    CargoBox* cargo = MakeCargo({3, 0, 3}, {2, 2.5f, 6});
    hook->ParkOK_Load(Marker(cargo, "CargoMarker"));
    hook->ParkOK_UnLoad(Marker(zone, "ZoneMarker"));
    sensors.calls.clear();
    hook->ParkOK_Load(Marker(cargo, "CargoMarker"));
    // A cargo taken out of a zone has the unload sensor re-armed first, whereas one picked up from
    // the ground asks only for the load sensor.
    EXPECT_EQ(sensors.calls.front(), "reset UnloadSensor");
    EXPECT_EQ(zone->isEmpty, craneMode);
    EXPECT_EQ(zone->view->activeSelf(), craneMode);
    // Empties the hook, so that the next round can take its own cargo.
    hook->ForceUnLoad();
  }
}

TEST_F(HookTest, AForcedDropLetsTheCargoFallAndWithoutCargoItIsAnError) {
  Unfold();
  CargoBox* cargo = MakeCargo({3, 0, 3}, {2, 2.5f, 6});
  hook->ParkOK_Load(Marker(cargo, "CargoMarker"));
  sensors.calls.clear();
  hook->ForceUnLoad();
  ASSERT_NE(cargo->GetComponent<engine::Rigidbody>(), nullptr);
  // Not kinematic, so gravity takes the cargo down. The body is there only for the fall, and 2.2 s
  // is just past the 2 s after which it is removed.
  EXPECT_FALSE(cargo->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(sensors.calls, (std::vector<std::string>{"reset UnloadSensor", "clear LoadSensor"}));
  Advance(2.2f);
  EXPECT_EQ(cargo->GetComponent<engine::Rigidbody>(), nullptr) << "gone 2 s after the cargo was let go";

  sensors.calls.clear();
  hook->ForceUnLoad();
  EXPECT_TRUE(Log().Contains("ForceUnLoad: no cargo on the hook", engine::LogLevel::Error));
  EXPECT_TRUE(sensors.calls.empty());
}

TEST_F(HookTest, TheShadowMatchesWhatHangs) {
  hook->FreshDiscShadow();
  EXPECT_FALSE(shadowRoot->activeSelf()) << "folded";
  Unfold();
  EXPECT_TRUE(shadowRoot->activeSelf());
  EXPECT_TRUE(hookShadow->gameObject()->activeSelf());
  // The cargo's name picks the projector: "Box" shows the box shadow, while the default name used
  // further down shows the cargo shadow.
  CargoBox* box = MakeCargo({3, 0, 3}, {2, 2.5f, 6}, "Box");
  hook->ParkOK_Load(Marker(box, "CargoMarker"));
  EXPECT_FALSE(hookShadow->gameObject()->activeSelf());
  EXPECT_TRUE(boxShadow->gameObject()->activeSelf());
  EXPECT_FALSE(cargoShadow->gameObject()->activeSelf());
  hook->ForceUnLoad();
  CargoBox* cargo = MakeCargo({6, 0, 3}, {2, 2.5f, 6});
  hook->ParkOK_Load(Marker(cargo, "CargoMarker"));
  EXPECT_TRUE(cargoShadow->gameObject()->activeSelf());
  EXPECT_FALSE(boxShadow->gameObject()->activeSelf());
  // An orthographic size is half the extent shown, so a cargo of length 6 gives 3.
  EXPECT_FLOAT_EQ(cargoShadow->orthographicSize, 3);
}

TEST_F(HookTest, OverAZoneTheHangingCargoTurnsTheShortWayAtItsSpeedLimit) {
  Unfold();
  CargoBox* cargo = MakeCargo({3, 0, 3}, {2, 2.5f, 6});
  hook->ParkOK_Load(Marker(cargo, "CargoMarker"));
  // With so short a duration the smoothing alone would finish almost at once, which leaves the
  // speed limit to set the pace.
  hook->adjustRotationDuration = 0.01f;  // the speed limit decides
  GameObject* align = GameObject::Create("AdjustArea");
  const float start = hook->cargoRotationAdjustRoot->eulerAngles().y;
  align->transform()->SetEulerAngles({0, start + 350, 0});
  sensors.over = align->transform();
  Step(30);
  const float turned = engine::Mathf::DeltaAngle(start, hook->cargoRotationAdjustRoot->eulerAngles().y);
  EXPECT_LT(turned, 0) << "350 degrees one way is 10 the other";
  // At no more than half a degree a step, 30 steps turn at most 15 degrees; the other 0.5 is
  // tolerance.
  EXPECT_GE(turned, -30 * 0.5f - 0.5f);
  Step(120);
  // After 150 steps in all the turn is complete: start + 350 is the same heading as start - 10.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(hook->cargoRotationAdjustRoot->eulerAngles().y, start - 10), 0, 0.5f);
  EXPECT_FALSE(hook->stopRotation);
  sensors.over = nullptr;
  Step();
  EXPECT_TRUE(hook->stopRotation);
}

TEST_F(HookTest, TheHooksAnglesAreFoldedIntoAHalfTurnEitherWay) {
  hook->transform()->SetLocalEulerAngles({0, 190, 0});
  const Vector3 e = hook->GetEulerAngles();
  // 190 is past the half turn, so it comes back as 190 - 360 = -170.
  EXPECT_NEAR(e.y, -170, 1e-3);
  EXPECT_NEAR(e.x, 0, 1e-3);
}

}  // namespace
}  // namespace crane_test
