// The plane: the flight model's steps (inert start, throttle, lift, drag, altitude, self-levelling, banked turn),
// the player's stick, the camera cycle; the damage state (hit table, crash timeline, water), the gear, the sound and
// the propeller.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/axes/VirtualAxis.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/sound/PersistentAudioSettings.h"
#include "engine/testing/RuntimeFixture.h"
#include "vehicles/air/AirCraftController.h"
#include "vehicles/air/AirCraftState.h"
#include "vehicles/air/AirCraftUserControl4Axis.h"
#include "vehicles/air/AirLandingGear.h"
#include "vehicles/air/AirplaneAudio.h"
#include "vehicles/air/AirplanePropellerAnimator.h"
#include "vehicles/air/PlaneMachineCtrl.h"
#include "vehicles/control/VehicleLevel.h"

namespace {

using engine::Vector3;
// Multiplying by this turns degrees into radians, the unit of the flight model's roll and pitch
// angles: 30 * kDegrees is about 0.524.
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// Calls the flight model with fixed inputs in every physics step.
class Stick : public engine::Behaviour {
  ENGINE_TYPE(Stick, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  float roll = 0, pitch = 0, yaw = 0, throttle = 0;
  bool brakes = false;
  // The values are passed on in each physics step, so an input set by a test holds until the test
  // changes it. The null check covers an object that carries a Stick but no flight model.
  void FixedUpdate() override {
    if (auto* plane = GetComponent<AirCraftController>()) plane->Move(roll, pitch, yaw, throttle, brakes);
  }
};

class Air : public engine::testing::RuntimeFixture {
 protected:
  // A fixture object is built for each test, so the static flag keeps the type from being
  // registered more than once per process.
  Air() {
    static bool registered = false;
    if (!registered) engine::RegisterType<Stick>();
    registered = true;
  }

  // A bare flight model on a body, started; gravity off unless asked, so only the model moves it.
  AirCraftController* Plane(Vector3 at, Vector3 euler = {}, bool gravity = false) {
    // `stick` is replaced on each call and so drives the plane built last; a test with two planes
    // can steer the second one only. The angular drag is set to 0 so that it cannot hide a turn
    // made by the model. The final step lets the components start before the test reads or sets
    // anything.
    engine::GameObject* g = engine::GameObject::Create("TestPlane");
    g->transform()->SetPosition(at);
    g->transform()->SetEulerAngles(euler);
    g->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 6});
    auto* body = g->AddComponent<engine::Rigidbody>();
    body->SetMass(1000);
    body->SetUseGravity(gravity);
    body->SetAngularDrag(0);
    auto* plane = g->AddComponent<AirCraftController>();
    stick = g->AddComponent<Stick>();
    Step();
    return plane;
  }
  engine::GameObject* Ground(float y = 0) {
    engine::GameObject* g = engine::GameObject::Create("Ground");
    g->SetLayer(10);
    // The box is 1 m high, so putting its centre half a metre below `y` makes the top face lie
    // exactly at `y`. It reaches 1000 m from the origin along x and z.
    g->transform()->SetPosition({0, y - 0.5f, 0});
    g->AddComponent<engine::BoxCollider>()->SetSize({2000, 1, 2000});
    return g;
  }
  // The first call for a name creates and registers the axis; later calls find it in `axes_` and
  // change the same object, so a name is registered once per fixture. A held value stays until the
  // next call for that name.
  void Hold(const std::string& name, float value) {
    auto& axis = axes_[name];
    if (!axis) {
      axis = std::make_shared<engine::VirtualAxis>(name);
      engine::VirtualAxisManager::RegisterVirtualAxis(axis);
    }
    axis->Update(value);
  }
  // A template that cannot be loaded is reported as a failed expectation and gives null.
  engine::GameObject* PlaneTemplate(Vector3 at) {
    auto tpl = engine::Resources::Load<engine::Template>("Bus/Plane/Plane1");
    EXPECT_TRUE(tpl);
    return tpl ? engine::Instantiate(tpl, at, engine::Quaternion::Identity()) : nullptr;
  }

  int Lines(const std::string& text) {
    int n = 0;
    // The comparison must match the whole text, and its bool result is added as 0 or 1.
    for (const auto& e : Log().Entries()) n += e.text == text;
    return n;
  }

  Stick* stick = nullptr;

 private:
  std::map<std::string, std::shared_ptr<engine::VirtualAxis>> axes_;
};

TEST_F(Air, ThePlayersPlaneIsInertUntilTheThrottleReadsATenth) {
  Ground();
  engine::GameObject* g = PlaneTemplate({0, 0.3f, 0});
  auto* plane = g->GetComponent<AirCraftController>();
  g->GetComponent<PlaneMachineCtrl>()->ChangeToCanControl(true);
  // The plane is placed 0.3 m up and needs time to settle, so the resting position is taken after
  // these steps. Otherwise the settling would count as movement in the distance check.
  Step(90);
  const Vector3 rest = g->transform()->position();
  Hold("Vertical_Pitch", 1);
  Hold("Horizontal_Roll", 1);
  // 0.09 lies just under the threshold while pitch and roll are held fully over, which shows that
  // neither of them can start the model.
  Hold("Vertical_Speed", 0.09f);
  Step(120);
  EXPECT_FALSE(plane->Started());
  EXPECT_EQ(plane->Throttle, 0);
  EXPECT_LT(Vector3::Distance(g->transform()->position(), rest), 0.05f) << "no force at all";
  // The very step that first reads a tenth starts the model and already moves the throttle.
  Hold("Vertical_Speed", 0.1f);
  // Calling the control's step by hand runs exactly one reading of the axes, so both the start and
  // the first throttle movement are pinned to that reading.
  g->GetComponent<AirCraftUserControl4Axis>()->FixedUpdate();
  EXPECT_TRUE(plane->Started());
  EXPECT_GT(plane->Throttle, 0);
  EXPECT_EQ(Lines("Flight model started: " + g->name()), 1);
  // The axis still reads a tenth during these steps, yet the start line stays at one: starting is
  // a single event and not repeated per step.
  Step(3);
  EXPECT_EQ(Lines("Flight model started: " + g->name()), 1);
}

TEST_F(Air, FullThrottleTakesAboutThreePointThreeSecondsAndStaysInRange) {
  AirCraftController* plane = Plane({0, 100, 0});
  stick->throttle = 1;
  SetFrameTime(0.02f);
  // A full stick moves the throttle by about 0.3 per second, so it stands near 0.96 after 3.2 s
  // and reaches 1 at about 3.3 s, inside the next 0.2 s.
  Advance(3.2f);
  EXPECT_LT(plane->Throttle, 1);
  EXPECT_GT(plane->Throttle, 0.9f);
  Advance(0.2f);
  EXPECT_EQ(plane->Throttle, 1);
  EXPECT_EQ(plane->EnginePower, 40);
  stick->throttle = -1;
  // Four seconds of full reverse stick are longer than the way down needs, so an exact 0 shows
  // that the throttle stops at the lower end of its range.
  Advance(4);
  EXPECT_EQ(plane->Throttle, 0);
}

// Lift fades with speed to nothing at 300 m/s and is nothing at rest; between, it lifts.
TEST_F(Air, LiftIsZeroAtRestAndFromThreeHundredOn) {
  struct Case {
    float speed;
    bool lifts;
  };
  float x = 0;
  // Each case gets a plane of its own, 100 m further along x than the last, so that no two cases
  // share a place.
  for (Case c : {Case{0, false}, Case{150, true}, Case{300, false}, Case{400, false}}) {
    SCOPED_TRACE(c.speed);
    AirCraftController* plane = Plane({x += 100, 500, 0});
    auto* body = plane->GetComponent<engine::Rigidbody>();
    body->SetVelocity({0, 0, c.speed});
    // Gravity is off and the velocity has no vertical part, so whatever vertical speed appears
    // after this one step comes from the flight model's lift.
    Step();
    EXPECT_EQ(plane->ForwardSpeed > 0, c.speed > 0);
    if (c.lifts)
      EXPECT_GT(body->velocity().y, 0.01f);
    else
      EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
    engine::Destroy(plane->gameObject());
  }
}

TEST_F(Air, AtAStandstillNoInputTurnsThePlane) {
  AirCraftController* plane = Plane({0, 500, 0});
  stick->roll = 1;
  stick->pitch = 1;
  stick->yaw = 1;
  // The three turning inputs are fully over but the throttle is 0, so the plane gains no speed.
  // Turning depends on forward speed, and the angular velocity therefore stays at practically
  // nothing.
  Step(30);
  EXPECT_LT(plane->GetComponent<engine::Rigidbody>()->angularVelocity().Magnitude(), 1e-5f);
}

TEST_F(Air, AirBrakesTripleTheDragWhileHeld) {
  AirCraftController* plane = Plane({0, 500, 0});
  auto* body = plane->GetComponent<engine::Rigidbody>();
  body->SetVelocity({0, 0, 100});
  Step();
  const float plain = body->drag();
  // The drag grows by 0.001 per m/s of speed: 100 m/s gives 0.1.
  EXPECT_NEAR(plain, 100 * 0.001f, 1e-4f);
  // The drag of a step comes from the speed the step starts with.
  stick->brakes = true;
  // The speed is sampled before the step because the step itself slows the body; a reading taken
  // afterwards would not match the drag that was set. With brakes the expected drag is about 0.3,
  // and on release it falls back within a single step.
  float v = body->velocity().Magnitude();
  Step();
  EXPECT_NEAR(body->drag(), 3 * v * 0.001f, 1e-4f);
  stick->brakes = false;
  v = body->velocity().Magnitude();
  Step();
  EXPECT_NEAR(body->drag(), v * 0.001f, 1e-4f);
}

TEST_F(Air, AltitudeIsTheDistanceToTheGroundOrTheWorldHeightOverNothing) {
  Ground();
  AirCraftController* over = Plane({0, 50, 0});
  // The ground ends at x = 1000, so nothing lies below this plane and its world height of 70 is
  // expected. The other plane is 50 m above a surface at height 0.
  AirCraftController* beyond = Plane({5000, 70, 0});
  Step();
  EXPECT_NEAR(over->Altitude, 50, 0.1f);
  EXPECT_NEAR(beyond->Altitude, 70, 0.1f);
}

TEST_F(Air, WithoutInputsRollAndPitchLevelOutAndABankTurnsIntoTheTurn) {
  AirCraftController* plane = Plane({0, 500, 0}, {-10, 0, -30});  // nose up, right wing down
  auto* body = plane->GetComponent<engine::Rigidbody>();
  // The velocity follows the tilted nose, so the plane flies straight ahead along its own axis and
  // has the forward speed that turning needs.
  body->SetVelocity(plane->transform()->forward() * 60);
  Step();
  const float roll0 = plane->RollAngle, pitch0 = plane->PitchAngle;
  // Only the size is checked here; the later checks use the measured sign, so they hold whichever
  // way the model counts its angles.
  EXPECT_NEAR(std::fabs(roll0), 30 * kDegrees, 0.05f);
  EXPECT_NEAR(std::fabs(pitch0), 10 * kDegrees, 0.05f);
  // The self-levelling inputs oppose the angles; the bank adds a pitch-up of its own.
  EXPECT_NEAR(plane->RollInput, -roll0 * 0.2f, 1e-4f);
  const float bank = std::sin(roll0);
  // For a bank of 30 degrees the sine is 0.5, and 0.5 * 0.5 * 0.5 makes 0.125 of extra pitch
  // input. Squaring makes the share the same for a left and a right bank.
  EXPECT_NEAR(plane->PitchInput, -pitch0 * 0.2f - bank * bank * 0.5f, 1e-4f);
  const float heading0 = plane->transform()->eulerAngles().y;
  Step(60);
  EXPECT_LT(std::fabs(plane->RollAngle), std::fabs(roll0));
  // Banked with the right wing down (roll angle below 0 in these axes) the nose swings right; the other way left.
  const float turned = std::remainder(plane->transform()->eulerAngles().y - heading0, 360.0f);
  // This check must come first. With a negative roll, a plane that had not turned at all would
  // make both sides of the next comparison false and pass.
  EXPECT_NE(turned, 0);
  EXPECT_EQ(turned > 0, std::sin(roll0) > 0) << "the nose yaws into the bank";
}

TEST_F(Air, TheStickAsksForABankAndPitchAngleAndTheInputIsTheRemainder) {
  engine::GameObject* g = PlaneTemplate({0, 300, 0});
  auto* plane = g->GetComponent<AirCraftController>();
  g->GetComponent<PlaneMachineCtrl>()->ChangeToCanControl(true);
  g->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  // The player's plane ignores its stick until the throttle axis has read a tenth, so full
  // throttle is held for a few steps before the roll is tested.
  Hold("Vertical_Speed", 1);
  Step(3);
  Hold("Horizontal_Roll", 0.25f);
  Step();
  // A quarter stick asks for 20 degrees of bank: from level that is 0.349 rad, under the clamp.
  EXPECT_NEAR(plane->RollInput, 0.25f * 80 * kDegrees - plane->RollAngle, 0.02f);
  // No yaw axis is held; the yaw comes from the roll stick at half its value, 0.25 giving 0.125.
  EXPECT_NEAR(plane->YawInput, 0.125f, 1e-5f);
  Hold("Horizontal_Roll", 1);
  Step();
  // A full stick asks for 80 degrees, about 1.4 rad, and the small bank reached so far takes off
  // too little to bring the remainder under 1.
  EXPECT_EQ(plane->RollInput, 1) << "clamped";
}

TEST_F(Air, TheCameraCyclesOnlyUnderControlAndWrapsWithoutAFade) {
  engine::GameObject* g = PlaneTemplate({0, 0.3f, 0});
  auto* ctrl = g->GetComponent<PlaneMachineCtrl>();
  // With a single camera a change would lead back to the same index, and the checks below could
  // not tell a cycle from standing still.
  ASSERT_GE(ctrl->cameraList.size(), 2u);
  ctrl->CameraNextChange();
  EXPECT_EQ(ctrl->nowCameraIndex, 0) << "without control nothing changes";
  ctrl->ChangeToCanControl(true);
  const size_t n = ctrl->cameraList.size();
  // The index runs 1, 2 and so on up to n - 1 and comes back to 0 on the last change, since n % n
  // is 0.
  for (size_t i = 1; i <= n; ++i) {
    ctrl->CameraNextChange();
    EXPECT_EQ(ctrl->nowCameraIndex, static_cast<int>(i % n));
  }
  // The cockpit view shows the cockpit objects and hides the body.
  for (size_t i = 0; i < n && ctrl->cameraList[static_cast<size_t>(ctrl->nowCameraIndex)] != "FristCamera"; ++i)
    ctrl->CameraNextChange();
  ASSERT_EQ(ctrl->cameraList[static_cast<size_t>(ctrl->nowCameraIndex)], "FristCamera");
  EXPECT_TRUE(ctrl->firstViewObj.front()->activeSelf());
  EXPECT_FALSE(ctrl->bodyObj.front()->GetComponent<engine::MeshRenderer>()->enabled());
  // Leaving the cockpit view has to undo both changes, hiding the cockpit objects and drawing the
  // body again.
  ctrl->CameraNextChange();
  EXPECT_FALSE(ctrl->firstViewObj.front()->activeSelf());
  EXPECT_TRUE(ctrl->bodyObj.front()->GetComponent<engine::MeshRenderer>()->enabled());
}

// ---- damage, gear, sound, propeller ------------------------------------------------------------------------------

// Stands in for the level controller: counts the crash entries.
class FakeLevel : public VehicleLevel {
 public:
  SmoothFollow* LevelFollowCamera() override { return nullptr; }
  engine::Component* LevelHud() override { return nullptr; }
  std::string PlayNextMuisc() override { return {}; }
  engine::GameObject* GetTargetForkliftBox() override { return nullptr; }
  bool IsOnForklift(engine::GameObject*) override { return false; }
  std::vector<engine::Ref<engine::Transform>>* MainTargets() override { return nullptr; }
  void CarDead() override { ++crashes; }
  bool LevelRunning() override { return true; }
  int crashes = 0;
};

// Meeting the ground after a flight: too fast along the nose or sinking too fast destroys the plane; a gentle
// touchdown, or a short hop on the take-off run, does not.
TEST_F(Air, AHardTouchdownAfterAFlightDestroysThePlane) {
  Ground();
  // Forward speed and sink rate are in m/s.
  struct Case {
    float forward, sink, seconds;  // the approach, and the time in the air before the wheels reach the ground
    bool destroyed;
  };
  // The first row is gentle in both directions, the second too fast along the nose, and the third
  // sinks too fast. The last is as fast as the second but has spent just 0.4 s in the air, which
  // counts as a hop on the take-off run and not as a flight.
  const Case cases[] = {{50, 4, 1.5f, false}, {80, 2, 1.5f, true}, {20, 10, 1.5f, true}, {80, 1, 0.4f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.forward << " m/s, sinking " << c.sink << " after " << c.seconds << " s");
    // The starting height is chosen so that the plane arrives after `seconds`: sinking at 4 m/s
    // for 1.5 s needs 6 m, on top of the 0.3 m at which it stands. Gravity and drag are turned off
    // below so that the sink rate stays constant on the way.
    engine::GameObject* g = PlaneTemplate({0, 0.3f + c.sink * c.seconds, 0});
    auto* body = g->GetComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetDrag(0);
    body->SetVelocity({0, -c.sink, c.forward});
    Advance(c.seconds + 0.5f);
    using S = AirCraftState::HelicoperState;
    const S state = g->GetComponent<AirCraftState>()->state;
    // The crash runs through two states, burning and then exploded, and either may have been
    // reached when the time is up, so both count as destroyed.
    EXPECT_EQ(state == S::Destroying || state == S::Destroy, c.destroyed) << static_cast<int>(state);
    int lines = 0;
    // rfind with position 0 tests for a prefix, because the rest of the line carries measured
    // values that vary.
    for (const auto& e : Log().Entries()) lines += e.text.rfind("Hard landing: " + g->name() + " at ", 0) == 0;
    EXPECT_EQ(lines, c.destroyed ? 1 : 0);
    engine::Destroy(g);
    Step();
    // The log is cleared so that the next case counts its own landing lines from zero.
    Log().Clear();
  }
}

class PlaneState : public Air {
 protected:
  void SetUp() override {
    plane = PlaneTemplate({0, 200, 0});
    state = plane->GetComponent<AirCraftState>();
    owner = engine::GameObject::Create("Level");
    // The plane reports its crash through the registered level, so the fake has to be in place
    // before a test can trigger one.
    VehicleLevel::Register(&level, owner);
    Step();
  }
  // `level` is a member and dies with the fixture, so it is taken out of the registry first;
  // otherwise the registry would keep a pointer to a dead object.
  void TearDown() override { VehicleLevel::Unregister(&level); }

  // A contact from `other` on the plane's own collider `part`.
  void Hit(engine::GameObject* other, engine::Collider* part) {
    // The collision is put together by hand and given straight to the handler. The other object is
    // its collider, while the contact point names the plane's own part that was touched, because
    // the damage rule looks at both sides.
    engine::Collision c;
    c.collider = engine::Ref<engine::Collider>(other->GetComponent<engine::Collider>());
    engine::ContactPoint p;
    p.point = plane->transform()->position();
    p.thisCollider = engine::Ref<engine::Collider>(part);
    p.otherCollider = c.collider;
    c.contacts.push_back(p);
    state->OnCollisionEnter(c);
  }
  engine::GameObject* Thing(const std::string& name, int layer = 0, const std::string& tag = "Untagged") {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->SetLayer(layer);
    g->SetTag(tag);
    // The object is placed 1000 m away so that it cannot meet the plane in the physics world; its
    // contacts exist only through Hit.
    g->transform()->SetPosition({1000, 0, 0});
    g->AddComponent<engine::BoxCollider>();
    return g;
  }
  // Null is returned both for a path that does not exist and for a part without a collider, so a
  // caller that depends on the part should assert it.
  engine::Collider* Own(const std::string& path) {
    engine::Transform* t = plane->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Collider>() : nullptr;
  }

  engine::GameObject* plane = nullptr;
  AirCraftState* state = nullptr;
  FakeLevel level;
  engine::GameObject* owner = nullptr;
};

TEST_F(PlaneState, OnlyHitsOnThePlanesOwnPartsFromOtherThingsCost) {
  struct Case {
    const char* what;
    int layer;
    const char* tag;
    const char* part;
    int cost;
  };
  // The first two rows cost a point each, the others nothing: because of the ground's layer,
  // because of the other object's tag, or because the touched part lies outside `uper`. The two
  // costs take hp from 3 to 1, so the plane does not start to burn halfway through the table.
  const Case cases[] = {
      {"a wall on the body", 0, "Untagged", "Uper/Fuselage", 1},
      {"a wall on a wing", 0, "Untagged", "Uper/WingLeft", 1},
      {"the ground", 10, "Untagged", "Uper/Fuselage", 0},
      {"another player vehicle", 0, "Player", "Uper/Fuselage", 0},
      {"a forklift box", 0, "ForkliftBox", "Uper/Fuselage", 0},
      {"a truck body", 0, "TruckBody", "Uper/WingLeft", 0},
      {"a wall on the marker outside uper", 0, "Untagged", "ParkCube", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Collider* part = Own(c.part);
    ASSERT_TRUE(part);
    // The plane is shared by all rows, so a row is judged by the change in hp and not by its
    // value.
    const int before = state->hp;
    Log().Clear();
    Hit(Thing("Other", c.layer, c.tag), part);
    EXPECT_EQ(before - state->hp, c.cost);
  }
}

TEST_F(PlaneState, TheThirdHitBurnsThenExplodesThenHandsTheCrashToTheLevel) {
  engine::GameObject* wall = Thing("Wall");
  // Three hits take hp from 3 to 0, and that starts the fire. The fourth one below brings it to -1
  // without restarting the timeline.
  for (int i = 0; i < 3; ++i) Hit(wall, Own("Uper/Fuselage"));
  EXPECT_EQ(state->state, AirCraftState::HelicoperState::Destroying);
  EXPECT_TRUE(state->center->childCount() > 0) << "fire at the centre";
  // Hits while burning still count but start nothing new.
  Hit(wall, Own("Uper/Fuselage"));
  EXPECT_EQ(state->hp, -1);
  // Burning lasts about two seconds: the state is unchanged at 1.9 s and has moved on at 2.1 s.
  Advance(1.9f);
  EXPECT_EQ(state->state, AirCraftState::HelicoperState::Destroying);
  Advance(0.2f);
  EXPECT_EQ(state->state, AirCraftState::HelicoperState::Destroy);
  EXPECT_FALSE(plane->activeSelf());
  int wreck = 0;
  // The pieces are recognised by their mass of 2000, so the sum counts the bodies with exactly
  // that mass.
  for (auto* body : engine::FindObjectsOfType<engine::Rigidbody>()) wreck += body->mass() == 2000;
  EXPECT_EQ(wreck, 1) << "the wreck flies apart";
  EXPECT_EQ(level.crashes, 0);
  // The level hears of the crash about a second after the explosion, not at 2.1 s but by 3.2 s.
  // The plane is inactive by then, so the delayed call must still run after the object was
  // switched off. The last check shows that it comes once.
  Advance(1.1f);
  EXPECT_EQ(level.crashes, 1);
  Advance(3);
  EXPECT_EQ(level.crashes, 1);
}

TEST_F(PlaneState, WaterSplashesFourTimesThenNoMore) {
  engine::GameObject* water = Thing("Water", 4);
  // Six entries meet a counter that allows four splashes. It stops at 0 and does not go negative,
  // and the last two entries log nothing.
  for (int i = 0; i < 6; ++i) state->OnTriggerEnter(water->GetComponent<engine::Collider>());
  EXPECT_EQ(state->waterumber, 0);
  EXPECT_EQ(Lines("------------Enter water"), 4);
}

TEST_F(PlaneState, AMissingPartSkipsItsStepWithAnError) {
  state->uper = nullptr;
  state->center = nullptr;
  Hit(Thing("Wall"), Own("Uper/Fuselage"));
  EXPECT_EQ(state->hp, 3);
  EXPECT_TRUE(Log().Contains("AirCraftState: no uper on " + plane->name() + ", the hit counts nothing"));
  // With `uper` missing no hit can bring the plane down, so the destruction is started directly.
  state->StartDestory();
  EXPECT_TRUE(Log().Contains("AirCraftState: no center on " + plane->name() + ", no fire"));
  Advance(2.1f);
  EXPECT_TRUE(Log().Contains("AirCraftState: no center on " + plane->name() + ", no explosion"));
  // The explosion has no centre to appear at, yet the timeline carries on and the plane is still
  // switched off.
  EXPECT_FALSE(plane->activeSelf());
}

TEST_F(PlaneState, TheGearMovesOnlyWhenClimbingOrDescendingThroughForty) {
  auto* gear = plane->GetComponent<AirLandingGear>();
  auto* model = plane->GetComponent<AirCraftController>();
  auto* body = plane->GetComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  struct Case {
    float altitude, vy;
    AirLandingGear::GearState after;
  };
  // The rows build on each other, because the gear keeps its state between them. Climbing at 41 m
  // raises it in the third row; standing still at 39 m or sinking at 41 m leaves it raised;
  // sinking at 39 m lowers it in the last. Changing the order changes what the rows prove.
  const Case cases[] = {{39, 5, AirLandingGear::GearState::Lowered}, {41, 0, AirLandingGear::GearState::Lowered},
                        {41, 5, AirLandingGear::GearState::Raised},  {39, 0, AirLandingGear::GearState::Raised},
                        {41, -5, AirLandingGear::GearState::Raised}, {39, -5, AirLandingGear::GearState::Lowered}};
  for (const Case& c : cases) {
    model->Altitude = c.altitude;
    body->SetIsKinematic(false);
    body->SetUseGravity(false);
    body->SetVelocity({0, c.vy, 0});
    // Update is called without a step in between, so the flight model does not replace the
    // altitude written above.
    gear->Update();
    EXPECT_EQ(gear->m_State, c.after) << c.altitude << " m at " << c.vy;
  }
  // Six updates leave one line for each real change, so an update that keeps the state logs
  // nothing.
  EXPECT_EQ(Lines("Landing gear Raised at 41.0 m"), 1);
  EXPECT_EQ(Lines("Landing gear Lowered at 39.0 m"), 1);
}

// The parking area's message lowers the gear only by the lowering rule, at once, and never raises it.
TEST_F(PlaneState, TheWheelLoweredMessageAppliesTheLoweringRuleAtOnce) {
  auto* gear = plane->GetComponent<AirLandingGear>();
  auto* model = plane->GetComponent<AirCraftController>();
  auto* body = plane->GetComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  using G = AirLandingGear::GearState;
  struct Case {
    G before;
    float altitude, vy;
    G after;
  };
  // Lowering needs both a height under 40 m and a descent: of the raised rows only 39 m at -5 m/s
  // changes. The rows with a lowered gear show that the message leaves it down, even when climbing
  // at 60 m.
  const Case cases[] = {{G::Raised, 60, -5, G::Raised},  {G::Raised, 39, 5, G::Raised},
                        {G::Raised, 39, 0, G::Raised},   {G::Raised, 39, -5, G::Lowered},
                        {G::Lowered, 60, 5, G::Lowered}, {G::Lowered, 39, -5, G::Lowered}};
  for (const Case& c : cases) {
    // The state is set anew for each row, so these rows do not depend on their order.
    gear->m_State = c.before;
    model->Altitude = c.altitude;
    body->SetVelocity({0, c.vy, 0});
    // The gear is checked right after the post, with no Update or step in between, so the message
    // has to take effect within the call.
    NotificationCenter::DefaultCenter()->PostNotification(gear, "PlaneWheelLowed");
    EXPECT_EQ(gear->m_State, c.after) << c.altitude << " m at " << c.vy;
  }
}

TEST_F(PlaneState, SoundFollowsPowerAndFallsSilentInAPauseOrAtTheEnd) {
  auto* audio = plane->GetComponent<AirplaneAudio>();
  auto* model = plane->GetComponent<AirCraftController>();
  model->EnginePower = 10;  // a quarter of full power
  auto* body = plane->GetComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({0, 0, 50});
  audio->Update();
  EXPECT_NEAR(audio->m_WindSoundSource->volume, 0.25f, 1e-3f) << "half the wind's full speed x 0.5";
  EXPECT_NEAR(audio->m_EngineSoundSource->volume, 0.5f, 1e-5f) << "10 / (40 x 0.5)";
  // A quarter of full power adds a quarter of the 1.6 range to the base pitch of 0.4, which makes
  // 0.8.
  EXPECT_NEAR(audio->m_EngineSoundSource->pitch, 0.4f + 0.25f * 1.6f, 1e-5f);
  TimeManager::scale(0);
  Step();
  EXPECT_EQ(audio->m_EngineSoundSource->volume, 0);
  EXPECT_EQ(audio->m_WindSoundSource->volume, 0);
  // With the wind already silent a pause leaves the engine as it is.
  audio->m_EngineSoundSource->volume = 0.7f;
  Step();
  EXPECT_EQ(audio->m_EngineSoundSource->volume, 0.7f);
  TimeManager::scale(1);
  Step();
  // The level's end silences the plane; a master volume of 0 then reads as silence, not a division by zero.
  ASSERT_GT(VehicleLevel::LevelEnded().Count(), 0u);
  VehicleLevel::LevelEnded().Invoke();
  audio->Update();
  EXPECT_EQ(audio->m_EngineSoundSource->volume, 0);
  EXPECT_FALSE(audio->m_EngineSoundSource->enabled());
  // The player's sound switched off counts; no stored setting counts as on.
  EXPECT_TRUE(AirplaneAudio::SoundIsLive());
  engine::PersistentAudioSettings::SetMixerVolume(0);
  EXPECT_FALSE(AirplaneAudio::SoundIsLive());
}

TEST_F(PlaneState, ThePropellerBlursAboveAQuarterThrottle) {
  auto* prop = plane->GetComponent<AirplanePropellerAnimator>();
  auto* model = plane->GetComponent<AirCraftController>();
  struct Case {
    float throttle;
    int state;
  };
  // At 0.3 the solid propeller is still expected; the first blur stage appears by 0.4 and the
  // second by 0.5. The closing 0 shows that the way back works too. Whatever the stage, exactly
  // one of the two renderers is on.
  for (Case c : {Case{0, 0}, Case{0.25f, 0}, Case{0.3f, 0}, Case{0.4f, 1}, Case{0.5f, 2}, Case{1, 2}, Case{0, 0}}) {
    model->Throttle = c.throttle;
    prop->Update();
    EXPECT_EQ(prop->m_PropellorBlurState, c.state) << c.throttle;
    EXPECT_EQ(prop->m_PropellorModelRenderer->enabled(), c.state == 0);
    EXPECT_EQ(prop->m_PropellorBlurRenderer->enabled(), c.state != 0);
  }
  // Without a second texture there is nothing to blur to: the solid propeller stays, with one error.
  prop->m_PropellorBlurTextures.resize(1);
  model->Throttle = 1;
  prop->Update();
  prop->Update();
  EXPECT_EQ(prop->m_PropellorBlurState, 0);
  EXPECT_EQ(Lines("AirplanePropellerAnimator: no second blur texture on " + plane->name()), 1);
}

}  // namespace
