/*
 * Builds small scenes, runs them through the physics world and compares the outcome with values
 * worked out from sizes, masses and times. The usual path is to create objects, let Step advance
 * the world by 0.02 s a step, then read transforms, velocities, probe counts, ray hits or the log.
 * Cases that share one scene come as tables or parameterised suites, so that a failure names its
 * case. Where a body must settle or be known to the world before it is disturbed, the steps in
 * between are part of the test.
 */
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/engine/physics/PhysicsProbe.h"

namespace engine {
namespace {

using testing::PhysicsProbe;

using PhysicsTest = testing::PhysicsFixture;

// isfinite is false for NaN as well as for both infinities, so one check per axis covers all the
// bad values.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(PhysicsTest, BodyFallsAndRestsOnBox) {
  Ground();
  GameObject* box = Box("Crate", Vector3(0, 5, 0), Vector3::One(), true);
  auto* probe = box->AddComponent<PhysicsProbe>();
  // 150 steps are 3 s. At Earth gravity the 4.5 m drop from 5 to 0.5 takes about 0.96 s, or 48
  // steps, and the rest is time to settle.
  Step(150);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
  EXPECT_LT(box->GetComponent<Rigidbody>()->velocity().Magnitude(), 0.05f);
  // An exit followed by a new enter while the crate settles would raise both counts, so these two
  // lines also show that the contact does not flicker.
  EXPECT_EQ(probe->Count("CollisionEnter", "Ground"), 1);
  EXPECT_EQ(probe->Count("CollisionExit"), 0);
  ASSERT_GT(probe->lastCollision.contactCount(), 0);
  // The normal points from the ground towards the crate.
  EXPECT_GT(probe->lastCollision.GetContact(0).normal.y, 0.9f);
  // The contact is given from the listener's side: thisCollider is the crate's own box, not the
  // ground's.
  EXPECT_EQ(probe->lastCollision.GetContact(0).thisCollider.Get(), box->GetComponent<BoxCollider>());
}

TEST_F(PhysicsTest, ContactsReachTheBodysObjectAndEndWithOneExit) {
  Ground();
  GameObject* cart = GameObject::Create("Cart");
  cart->transform()->SetPosition(Vector3(0, 2, 0));
  cart->AddComponent<Rigidbody>();
  GameObject* wheelBox = Box("Bumper", Vector3::Zero(), Vector3::One(), false);
  // With false the local pose is kept, so the bumper's zero offset puts it at the cart's origin,
  // at y = 2. Keeping the world pose would leave it at the world origin, sunk into the ground.
  wheelBox->transform()->SetParent(cart->transform(), false);
  auto* bodyProbe = cart->AddComponent<PhysicsProbe>();
  auto* partProbe = wheelBox->AddComponent<PhysicsProbe>();
  auto* groundProbe = GameObject::Find("Ground")->AddComponent<PhysicsProbe>();
  Step(100);
  // One touching pair is heard by three objects: the one with the body, the one with the collider,
  // and the ground. The ground is told "Bumper" and not "Cart", because the other side is named by
  // its collider's object.
  EXPECT_EQ(bodyProbe->Count("CollisionEnter", "Ground"), 1);
  EXPECT_EQ(partProbe->Count("CollisionEnter", "Ground"), 1);
  EXPECT_EQ(groundProbe->Count("CollisionEnter", "Bumper"), 1);
  // The fall of 1.5 m takes about 28 of the 100 steps, so around 70 stays can arrive; the limit of
  // 10 leaves room for settling.
  EXPECT_GT(partProbe->Count("CollisionStay", "Ground"), 10);
  // Seen from the ground, the normal points from the cart towards the ground.
  EXPECT_LT(groundProbe->lastCollision.GetContact(0).normal.y, -0.9f);
  // The collision names the bumper as collider but the cart's body as rigidbody, found on the
  // parent.
  EXPECT_EQ(groundProbe->lastCollision.rigidbody.Get(), cart->GetComponent<Rigidbody>());
  // Lifted away: one exit each.
  cart->transform()->SetPosition(Vector3(0, 5, 0));
  // Three steps are 0.06 s, in which the cart falls a few centimetres of its 4.5 m gap. It cannot
  // land again and add a second enter or exit.
  Step(3);
  EXPECT_EQ(partProbe->Count("CollisionExit", "Ground"), 1);
  EXPECT_EQ(bodyProbe->Count("CollisionExit", "Ground"), 1);
  EXPECT_EQ(groundProbe->Count("CollisionExit", "Bumper"), 1);
}

TEST_F(PhysicsTest, ShapesRestAtTheirSizeAndScale) {
  Ground();
  struct Case {
    const char* what;
    std::function<void(GameObject*)> build;
    // Where the origin settles, which differs from the centre of the shape when the collider has
    // an offset.
    float restY;  // of the object's origin
  };
  const Case cases[] = {
      {"sphere", [](GameObject* g) { g->AddComponent<SphereCollider>()->SetRadius(0.5f); }, 0.5f},
      {"scaled sphere",
       [](GameObject* g) {
         // The scale applies to the radius: 0.5 * 2 = 1, the height at which the origin rests.
         g->transform()->SetLocalScale(Vector3(2, 2, 2));
         g->AddComponent<SphereCollider>()->SetRadius(0.5f);
       },
       1.0f},
      {"capsule lying along z",
       [](GameObject* g) {
         auto* c = g->AddComponent<CapsuleCollider>();
         c->SetRadius(0.3f);
         c->SetHeight(2);
         // Direction 2 lays the capsule along z, so it rests on its radius, 0.3. Were the
         // direction ignored, it would stand upright on half its height, at 1.0.
         c->SetDirection(2);
       },
       0.3f},
      {"box off centre",
       [](GameObject* g) {
         auto* b = g->AddComponent<BoxCollider>();
         // The box reaches from 1 - 0.2 = 0.8 to 1.2 above the origin. With its underside on the
         // ground at 0, the origin ends 0.8 below it.
         b->SetCenter(Vector3(0, 1, 0));
         b->SetSize(Vector3(1, 0.4f, 1));
       },
       -0.8f},
      {"flat scaled box",
       [](GameObject* g) {
         // The collider keeps its default size, so the scale alone gives the height: 0.5, with
         // half of it, 0.25, under the origin.
         g->transform()->SetLocalScale(Vector3(3, 0.5f, 3));
         g->AddComponent<BoxCollider>();
       },
       0.25f},
  };
  // Objects stand at x = -12, -6, 0, 6 and 12: too far apart to touch each other, and well inside
  // the ground, which ends at 20 on each side.
  float x = -12;
  std::vector<std::pair<const Case*, GameObject*>> made;
  for (const Case& c : cases) {
    GameObject* g = GameObject::Create(c.what);
    g->transform()->SetPosition(Vector3(x, 3, 0));
    x += 6;
    c.build(g);
    // With rotation frozen no shape can roll or tip over, so the rest height depends on its size
    // and scale alone.
    g->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    made.emplace_back(&c, g);
  }
  Step(150);
  for (auto& [c, g] : made) EXPECT_NEAR(g->transform()->position().y, c->restY, 0.05f) << c->what;
}

TEST_F(PhysicsTest, MaterialsSetBounceAndFriction) {
  GameObject* ground = Ground();
  auto bouncy = std::make_shared<PhysicMaterial>();
  bouncy->bounciness = 1;
  bouncy->dynamicFriction = 0;
  // Ground and ball share this material, so their average bounce is 1. The dull ball keeps the
  // default of 0 and gets (1 + 0) / 2 = 0.5. The ground's zero friction also enters the average
  // for both sliders.
  ground->GetComponent<BoxCollider>()->SetSharedMaterial(bouncy);
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition(Vector3(0, 3, 0));
  ball->AddComponent<SphereCollider>()->SetSharedMaterial(bouncy);
  ball->AddComponent<Rigidbody>();
  GameObject* dull = GameObject::Create("Dull");
  dull->transform()->SetPosition(Vector3(5, 3, 0));
  dull->AddComponent<SphereCollider>();
  dull->AddComponent<Rigidbody>();
  // Two sliders pushed alike: ice (no friction on either side) and the default (0.6 and 0.3 average).
  GameObject* ice = Box("Ice", Vector3(-5, 0.5f, 0), Vector3::One(), true);
  auto slick = std::make_shared<PhysicMaterial>();
  slick->dynamicFriction = 0;
  ice->GetComponent<BoxCollider>()->SetSharedMaterial(slick);
  GameObject* rough = Box("Rough", Vector3(-5, 0.5f, 5), Vector3::One(), true);
  // Lets the two sliders settle on the ground before they are pushed. The balls are already
  // falling during these steps.
  Step(5);
  ice->GetComponent<Rigidbody>()->SetVelocity(Vector3(4, 0, 0));
  rough->GetComponent<Rigidbody>()->SetVelocity(Vector3(4, 0, 0));
  float ballPeak = 0, dullPeak = 0;
  for (int i = 0; i < 100; ++i) {
    Step(1);
    // The balls land about 0.71 s after the start, near step 36. Five steps ran before the loop,
    // so i > 40 begins after that landing; earlier samples would take the height of the first fall
    // for a bounce.
    if (i > 40) {
      ballPeak = std::max(ballPeak, ball->transform()->position().y);
      dullPeak = std::max(dullPeak, dull->transform()->position().y);
    }
  }
  EXPECT_GT(ballPeak, 2.0f);  // back up near where it fell from
  // The average bounce of 0.5 gives back a quarter of the 2.5 m drop.
  EXPECT_NEAR(dullPeak, 0.5f + 2.5f * 0.25f, 0.3f);
  // At about 4 m/s the ice crate crosses the ball's place at x = 0 between roughly 1.1 and 1.6 s,
  // while the ball is in the air between landings near 0.7 and 2.1 s. Other speeds or heights
  // could make the two collide.
  EXPECT_GT(ice->GetComponent<Rigidbody>()->velocity().x, 3.5f);
  // A friction of 0.3 slows the crate by about 2.9 m/s², so 4 m/s are gone after some 1.4 s, well
  // within the loop's 2 s.
  EXPECT_LT(rough->GetComponent<Rigidbody>()->velocity().x, 0.1f);
}

// ---- surface grip
// ---------------------------------------------------------------------------------------------------- A crate on a
// plate that is tilted or pulled away under it: it holds on a grippy surface and slides on the default.
struct GripCase {
  const char* name;
  bool gripPlate, gripCrate;
  float tilt;     // degrees about z: the crate would slide towards -x
  float pull;     // m/s² of the plate along +x
  float kick;     // m/s along the slope given to the crate once it rests
  float dynamic;  // the grippy material's dynamic friction (its static one is 1.3)
  bool holds;
};

class GripTest : public PhysicsTest, public ::testing::WithParamInterface<GripCase> {};

TEST_P(GripTest, ACrateHoldsOrSlidesByItsSurfaces) {
  const GripCase& tc = GetParam();
  auto grip = std::make_shared<PhysicMaterial>();
  grip->staticFriction = 1.3f;
  grip->dynamicFriction = tc.dynamic;
  const Quaternion tilt = Quaternion::Euler(0, 0, tc.tilt);
  GameObject* plate = Box("Plate", Vector3::Zero(), Vector3(30, 0.2f, 4), true);
  plate->transform()->SetRotation(tilt);
  auto* plateBody = plate->GetComponent<Rigidbody>();
  // Kinematic, so neither gravity nor the crate's weight shifts the plate; it goes only where
  // MovePosition sends it.
  plateBody->SetIsKinematic(true);
  // Flat, so a hard grip stops it rather than tipping it over.
  GameObject* crate = Box("Crate", tilt * Vector3(0, 0.3f, 0), Vector3(1, 0.4f, 1), true);
  // Half the plate, 0.1, and half the crate, 0.2, put the crate's centre 0.3 from the plate's
  // centre along the tilted normal. With the same rotation as the plate, it starts with its whole
  // underside just touching.
  crate->transform()->SetRotation(tilt);
  if (tc.gripPlate) plate->GetComponent<BoxCollider>()->SetSharedMaterial(grip);
  if (tc.gripCrate) crate->GetComponent<BoxCollider>()->SetSharedMaterial(grip);
  Step(25);  // settled (the first steps stick by static friction whatever the slope)
  const Vector3 along = tilt * Vector3(1, 0, 0);
  // A positive tilt about z raises the +x end, so "along" points uphill and the minus sign sends
  // the crate downhill.
  if (tc.kick != 0) crate->GetComponent<Rigidbody>()->SetVelocity(along * -tc.kick);
  // Measured in the plate's own space, so that the travel of a pulled plate is not taken for
  // sliding of the crate.
  const Vector3 start = plate->transform()->InverseTransformPoint(crate->transform()->position());
  float speed = 0;
  for (int i = 0; i < 75; ++i) {
    // The speed grows by 8 * 0.02 = 0.16 m/s a step and reaches 12 m/s after 75 steps. It is
    // raised before the move, so at the end of the loop it equals the plate's speed in the last
    // step.
    speed += tc.pull * FrameTime();
    plateBody->MovePosition(plate->transform()->position() + Vector3(speed * FrameTime(), 0, 0));
    Step(1);
  }
  const Vector3 end = plate->transform()->InverseTransformPoint(crate->transform()->position());
  const float slid = std::fabs(end.x - start.x);
  // The crate's velocity relative to the plate. On a slope the pull is 0, so this is simply the
  // crate's own speed.
  const float slip = (crate->GetComponent<Rigidbody>()->velocity() - Vector3(speed, 0, 0)).Magnitude();
  // A kicked crate has to slide before it stops: at friction 1.3 on 40° it loses about 3.5 m/s²,
  // so 2 m/s carry it some 0.6 m. Its distance would fail the 0.05 limit, hence only its final
  // speed is checked.
  if (tc.holds && tc.kick == 0) {
    EXPECT_LT(slid, 0.05f) << "held where it was put";
  } else if (tc.holds) {
    EXPECT_LT(slip, 0.05f) << "came to rest on the plate";
  } else {
    EXPECT_GT(slid, 0.4f) << "slid along the plate";
    EXPECT_GT(slip, 0.2f) << "still sliding";
  }
  // Also in plate space: a crate that tipped over, bounced or left the plate would not be 0.3
  // above its centre.
  EXPECT_NEAR(end.y, 0.3f, 0.05f) << "still flat on the plate";
}

// Default friction is 0.6: a 40° slope (tan 0.84) or a pull of 8 m/s² (0.8 g) is beyond it; the grippy pair holds
// (1.3), and so does a grippy crate on the default plate (the average, 0.95). Once sliding, the dynamic friction
// decides: 0.2 lets a kicked crate run on down the slope, 1.3 brings it to rest.
INSTANTIATE_TEST_SUITE_P(Cases, GripTest,
                         ::testing::Values(GripCase{"DefaultSlope", false, false, 40, 0, 0, 1.3f, false},
                                           GripCase{"GripSlope", true, true, 40, 0, 0, 1.3f, true},
                                           GripCase{"GripCrateOnDefaultSlope", false, true, 40, 0, 0, 1.3f, true},
                                           GripCase{"DefaultPulled", false, false, 0, 8, 0, 1.3f, false},
                                           GripCase{"GripPulled", true, true, 0, 8, 0, 1.3f, true},
                                           GripCase{"KickedOnSlickGrip", true, true, 40, 0, 2, 0.2f, false},
                                           GripCase{"KickedOnFirmGrip", true, true, 40, 0, 2, 1.3f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Surfaces come from content: a collider names its material file; a bad file is one error naming the key, and the
// collider keeps the default surface.
TEST_F(PhysicsTest, SurfaceMaterialsLoadFromContentAndBadOnesAreRefusedByKey) {
  testing::TempDir assets;
  // Paths are given relative to the "resources" folder, and missing parent folders are created
  // first, since ofstream does not create them.
  auto write = [&](const std::string& rel, const std::string& text) {
    const auto p = assets.path() / "resources" / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  };
  write("Surfaces/Grip.physicmat.json", R"({"dynamicFriction": 1.1, "staticFriction": 1.3, "bounciness": 0.25})");
  const struct {
    const char* file;
    const char* text;
    const char* error;
  } bad[] = {
      {"Negative", R"({"dynamicFriction": -0.5})", "\"dynamicFriction\" must be a number of at least 0"},
      {"TooBouncy", R"({"bounciness": 1.5})", "\"bounciness\" must be a number from 0 to 1"},
      {"Text", R"({"staticFriction": "high"})", "\"staticFriction\" must be a number of at least 0"},
      {"Typo", R"({"dynamicFricton": 1})", "unknown key \"dynamicFricton\""},
      {"NotAnObject", R"([1, 2])", "not a JSON object"},
  };
  // Each bad file has one fault, so the message it must cause is known exactly.
  for (const auto& b : bad) write(std::string("Surfaces/") + b.file + ".physicmat.json", b.text);
  write("Crate.json", R"({"root": {"name": "Crate", "components": [
      {"type": "BoxCollider", "fields": {"material": {"asset": "Surfaces/Grip"}}}]}})");
  write("BadCrate.json", R"({"root": {"name": "BadCrate", "components": [
      {"type": "BoxCollider", "fields": {"material": {"asset": "Surfaces/Typo"}}}]}})");
  UseAssets(assets.path());

  // The name leaves out the ending: "Surfaces/Grip" finds Surfaces/Grip.physicmat.json.
  auto grip = Resources::Load<PhysicMaterial>("Surfaces/Grip");
  ASSERT_NE(grip, nullptr);
  EXPECT_FLOAT_EQ(grip->dynamicFriction, 1.1f);
  EXPECT_FLOAT_EQ(grip->staticFriction, 1.3f);
  EXPECT_FLOAT_EQ(grip->bounciness, 0.25f);
  for (const auto& b : bad) {
    // Cleared for each file, so that the match below cannot come from an earlier one.
    Log().Clear();
    EXPECT_EQ(Resources::Load<PhysicMaterial>(std::string("Surfaces/") + b.file), nullptr) << b.file;
    EXPECT_TRUE(Log().Contains(std::string(b.file) + ".physicmat.json: " + b.error, LogLevel::Error)) << b.file;
  }
  GameObject* crate = Instantiate(Resources::Load<Template>("Crate"));
  // Compares pointers: the crate's collider holds the very object loaded above, not a second copy
  // with equal values.
  EXPECT_EQ(crate->GetComponent<BoxCollider>()->sharedMaterial(), grip);
  // The Typo file was already refused in the loop. With the log emptied here, the check below
  // needs its error to be reported again for the crate that uses it.
  Log().Clear();
  GameObject* badCrate = Instantiate(Resources::Load<Template>("BadCrate"));
  ASSERT_NE(badCrate->GetComponent<BoxCollider>(), nullptr) << "the rest is built";
  EXPECT_EQ(badCrate->GetComponent<BoxCollider>()->sharedMaterial(), nullptr);
  EXPECT_TRUE(Log().Contains("unknown key \"dynamicFricton\"", LogLevel::Error));
}

TEST_F(PhysicsTest, GravityOffAndConstraintsHoldABodyStill) {
  GameObject* floating = Box("Floating", Vector3(0, 5, 0), Vector3::One(), true);
  floating->GetComponent<Rigidbody>()->SetUseGravity(false);
  GameObject* frozen = Box("Frozen", Vector3(3, 5, 0), Vector3::One(), true);
  // Gravity stays on for this body; only its movement along y is locked.
  frozen->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionY);
  // One second of free fall would take either box about 4.9 m down, far beyond the tolerance of
  // 0.0001.
  Step(50);
  EXPECT_NEAR(floating->transform()->position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(frozen->transform()->position().y, 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, ForcesAndDragMoveBodiesAsExpected) {
  GameObject* a = Box("A", Vector3(0, 10, 0), Vector3::One(), true);
  auto* rb = a->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetMass(2);
  Step(1);
  // An impulse of 4 on 2 kg is 2 m/s at once.
  rb->AddForce(Vector3(4, 0, 0), ForceMode::Impulse);
  // Read before the next step, as an impulse changes the velocity within the call.
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);
  // A force of 2 N on 2 kg for one second adds 1 m/s.
  for (int i = 0; i < 50; ++i) {
    // A force lasts for one step only, so it is given again each time. Each step adds 2 / 2 * 0.02
    // = 0.02 m/s, and 50 of them add 1.
    rb->AddForce(Vector3(2, 0, 0));
    Step(1);
  }
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-3f);
  rb->SetDrag(1.0f);
  Step(50);
  // A drag of 1 over one second leaves about 1/e, or 0.37, of the speed: near 1.1 m/s, under the
  // limit of 1.2.
  EXPECT_LT(rb->velocity().x, 3.0f * 0.4f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushes) {
  Ground();
  GameObject* pusher = Box("Pusher", Vector3(-3, 0.5f, 0), Vector3::One(), true);
  pusher->GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* crate = Box("Crate", Vector3(0, 0.5f, 0), Vector3::One(), true);
  Step(5);
  for (int i = 0; i < 100; ++i) {
    Vector3 p = pusher->transform()->position();
    // The target is built from the transform as the last step left it, so each step has to write
    // the new pose back. 100 moves of 0.05 carry the pusher from -3 to 2.
    pusher->GetComponent<Rigidbody>()->MovePosition(p + Vector3(0.05f, 0, 0));
    Step(1);
  }
  EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-3f);
  // The pusher's front face ends at 2.5 and the crate's half width is 0.5, so a crate that was
  // pushed has its centre at 3 or beyond.
  EXPECT_GT(crate->transform()->position().x, 2.5f);
}

// ---- triggers -------------------------------------------------------------------------------------------------------
struct TriggerCase {
  const char* name;
  // Whether the moving sphere is a trigger too. The zone must report a solid and a trigger visitor
  // alike.
  bool moverIsTrigger;
  // What happens to the sphere once it is inside: it leaves by moving on, or it is destroyed,
  // disabled or deactivated on the spot.
  enum { WalkThrough, DestroyInside, DisableInside, DeactivateInside } ending;
};

class TriggerTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerTest, ReportsEnterStayAndExitOnceEach) {
  const TriggerCase& tc = GetParam();
  // The zone spans -1 to 1 and the sphere's radius is 0.25, so they overlap while the mover is
  // between -1.25 and 1.25: about 25 steps at 0.1 a step. The 100 steps lead from -5 to 5, clear
  // of the zone on both sides.
  GameObject* zone = Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2), false, true);
  auto* zoneProbe = zone->AddComponent<PhysicsProbe>();
  // The mover's collider sits on a child: its body's object hears too.
  GameObject* mover = GameObject::Create("Mover");
  mover->transform()->SetPosition(Vector3(-5, 0, 0));
  auto* rb = mover->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  GameObject* part = GameObject::Create("Part");
  part->transform()->SetParent(mover->transform(), false);
  auto* sphere = part->AddComponent<SphereCollider>();
  sphere->SetRadius(0.25f);
  sphere->SetIsTrigger(tc.moverIsTrigger);
  auto* partProbe = part->AddComponent<PhysicsProbe>();
  auto* bodyProbe = mover->AddComponent<PhysicsProbe>();

  int inside = 0;
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i) {
    Vector3 p = mover->transform()->position() + Vector3(0.1f, 0, 0);
    mover->transform()->SetPosition(p);
    Step(1);
    // Counts the steps that end with the sphere inside, the step of the enter included.
    if (zoneProbe->Count("TriggerEnter") > 0 && zoneProbe->Count("TriggerExit") == 0) ++inside;
    // At the fifth step inside, the enter and several stays have been heard, which the check for
    // at least three stays needs.
    if (tc.ending != TriggerCase::WalkThrough && inside == 5) {
      switch (tc.ending) {
        case TriggerCase::DestroyInside: Destroy(part); break;
        case TriggerCase::DisableInside: sphere->SetEnabled(false); break;
        case TriggerCase::DeactivateInside: part->SetActive(false); break;
        default: break;
      }
      // The change is made between steps, so the world gets two more steps to report the exit.
      // Setting "ended" then stops the loop, and the change is made once.
      Step(2);
      ended = true;
    }
  }
  // The zone is told the name of the collider's object, "Part", though the body belongs to
  // "Mover".
  EXPECT_EQ(zoneProbe->Count("TriggerEnter", "Part"), 1);
  EXPECT_EQ(zoneProbe->Count("TriggerExit", "Part"), 1);
  EXPECT_GE(zoneProbe->Count("TriggerStay", "Part"), 3);
  // In the DestroyInside case the part's probe is gone with its object, so partProbe may be read
  // only where the part lives through the whole walk.
  if (tc.ending == TriggerCase::WalkThrough) {
    EXPECT_EQ(partProbe->Count("TriggerEnter", "Zone"), 1);
    EXPECT_EQ(bodyProbe->Count("TriggerEnter", "Zone"), 1);
    EXPECT_EQ(bodyProbe->Count("TriggerExit", "Zone"), 1);
  }
  EXPECT_EQ(zoneProbe->Count("CollisionEnter"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerTest,
                         ::testing::Values(TriggerCase{"SolidThrough", false, TriggerCase::WalkThrough},
                                           TriggerCase{"TriggerThrough", true, TriggerCase::WalkThrough},
                                           TriggerCase{"DestroyedInside", false, TriggerCase::DestroyInside},
                                           TriggerCase{"TriggerDestroyedInside", true, TriggerCase::DestroyInside},
                                           TriggerCase{"DisabledInside", false, TriggerCase::DisableInside},
                                           TriggerCase{"DeactivatedInside", false, TriggerCase::DeactivateInside}),
                         [](const auto& info) { return std::string(info.param.name); });

// The world remembers each collider's body between steps; every change of which body holds a collider, made after
// the world has seen it, must still move it (or stop moving it) at the next step.
struct BodyChangeCase {
  const char* name;
  // Each value is one way the owner of the box changes. In the last two the box starts under the
  // cart's body, in the first two under the shelf, which has none.
  enum Change { BodyAddedAbove, MovedUnderBody, MovedOffBody, BodyDestroyed } change;
  // Whether the box should come down afterwards. The one case that expects no fall moves it to a
  // parent without a body.
  bool falls;
};

class BodyChangeTest : public PhysicsTest, public ::testing::WithParamInterface<BodyChangeCase> {};

TEST_P(BodyChangeTest, AColliderFollowsTheBodyItNowBelongsTo) {
  const BodyChangeCase& tc = GetParam();
  Ground();
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->transform()->SetPosition(Vector3(0, 5, 0));
  GameObject* cart = GameObject::Create("Cart");
  cart->transform()->SetPosition(Vector3(5, 5, 0));
  auto* held = cart->AddComponent<Rigidbody>();
  // Kinematic until a case releases it, so before the change the box hangs at y = 5 under either
  // parent, and a fall can only come from the change.
  held->SetIsKinematic(true);
  GameObject* box = Box("Box", Vector3(0, 5, 0), Vector3::One(), false);
  bool underCart = tc.change == BodyChangeCase::MovedOffBody || tc.change == BodyChangeCase::BodyDestroyed;
  // With true the world pose is kept: under the cart at x = 5 the box still hangs at x = 0, with a
  // local offset of -5.
  box->transform()->SetParent(underCart ? cart->transform() : shelf->transform(), true);
  // These steps make the world take in the first owner. Without them the change would come before
  // there is anything remembered to go stale.
  Step(3);
  ASSERT_NEAR(box->transform()->position().y, 5.0f, 1e-3f);

  switch (tc.change) {
    case BodyChangeCase::BodyAddedAbove: shelf->AddComponent<Rigidbody>(); break;
    case BodyChangeCase::MovedUnderBody:
      box->transform()->SetParent(cart->transform(), true);
      // The cart is let go after the box has joined it, so a box still treated as static would
      // stay behind at 5.
      held->SetIsKinematic(false);
      break;
    case BodyChangeCase::MovedOffBody:
      box->transform()->SetParent(shelf->transform(), true);
      // Here the cart falls and the box has to stay. If the world still counted the box to the
      // cart's body, it would be carried down.
      held->SetIsKinematic(false);
      break;
    case BodyChangeCase::BodyDestroyed:
      Destroy(held);
      // Destroy does not take effect at once; this step lets the body go before a new one is
      // added.
      Step(1);
      // A body above the cart now: the box must find it, not the freed one.
      shelf->AddComponent<Rigidbody>();
      // The box is now two levels below the shelf. The search for its body must pass the cart,
      // which has lost its own, and go on to the shelf.
      cart->transform()->SetParent(shelf->transform(), true);
      break;
  }
  // Two seconds, about twice what the 4.5 m fall needs.
  Step(100);
  if (tc.falls)
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.1f);
  else
    EXPECT_NEAR(box->transform()->position().y, 5.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BodyChangeTest,
                         ::testing::Values(BodyChangeCase{"BodyAddedAbove", BodyChangeCase::BodyAddedAbove, true},
                                           BodyChangeCase{"MovedUnderBody", BodyChangeCase::MovedUnderBody, true},
                                           BodyChangeCase{"MovedOffBody", BodyChangeCase::MovedOffBody, false},
                                           BodyChangeCase{"BodyDestroyed", BodyChangeCase::BodyDestroyed, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Contacts go only to objects with a behaviour; one added to a body already resting hears them from the next step.
TEST_F(PhysicsTest, ABehaviourAddedToARestingBodyHearsItsContacts) {
  Ground();
  GameObject* crate = Box("Crate", Vector3(0, 1, 0), Vector3::One(), true);
  // The crate drops half a metre and lies still long before the probe exists, so the contact's
  // enter is over when the probe is added.
  Step(100);
  auto* probe = crate->AddComponent<PhysicsProbe>();
  Step(3);
  // Checks the stay, since the touching began before anyone was there to hear it.
  EXPECT_GT(probe->Count("CollisionStay", "Ground"), 0);
}

TEST_F(PhysicsTest, StaticCollidersInsideATriggerReportNothing) {
  GameObject* zone = Box("Zone", Vector3(0, 0, 0), Vector3(4, 4, 4), false, true);
  auto* probe = zone->AddComponent<PhysicsProbe>();
  // The wall lies wholly inside the zone, but neither of them has a body. Overlap between two
  // static colliders is no event.
  Box("Wall", Vector3(0, 0, 0), Vector3::One(), false);
  Step(5);
  EXPECT_TRUE(probe->events.empty());
}

// ---- queries --------------------------------------------------------------------------------------------------------
TEST_F(PhysicsTest, RaysRespectLayersTriggersAndDistance) {
  GameObject* near = Box("Near", Vector3(0, 0, 5), Vector3::One(), false);
  near->SetLayer(8);
  GameObject* zone = Box("Zone", Vector3(0, 0, 10), Vector3::One(), false, true);
  (void)zone;
  Box("Far", Vector3(0, 0, 20), Vector3::One(), false);

  struct Case {
    const char* what;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  // The distance is to the near face, half a metre before the centre: 5 gives 4.5, 10 gives 9.5
  // and 20 gives 19.5. The mask ~(1 << 8) leaves out layer 8 alone, which removes Near and lets
  // the ray reach what is behind it.
  const Case cases[] = {
      {"nearest first", Physics::kInfinity, Physics::kAllLayers, QueryTriggerInteraction::Ignore, "Near", 4.5f},
      {"masked layer skipped", Physics::kInfinity, ~(1 << 8), QueryTriggerInteraction::Ignore, "Far", 19.5f},
      {"trigger hit when asked", Physics::kInfinity, ~(1 << 8), QueryTriggerInteraction::Collide, "Zone", 9.5f},
      {"too short", 4.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore, nullptr, 0},
      {"only layer 8", 100.0f, 1 << 8, QueryTriggerInteraction::Collide, "Near", 4.5f},
      {"empty mask", 100.0f, 0, QueryTriggerInteraction::Collide, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    // No step has run since the boxes were created, so the query itself must see new colliders and
    // their poses.
    bool got = Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1), hit, c.maxDistance, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(got) << c.what;
      // Without a hit there is no collider to read, and the checks below would go through an empty
      // reference.
      continue;
    }
    ASSERT_TRUE(got) << c.what;
    EXPECT_EQ(hit.collider->gameObject()->name(), c.expected) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
    // The ray travels towards +z, so the face it meets looks back along -z.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << c.what;
  }

  auto all = Physics::RaycastAll(Vector3::Zero(), Vector3(0, 0, 1), 50.0f, Physics::kAllLayers,
                                 QueryTriggerInteraction::Collide);
  // 50 m reach past the last box at 19.5, and triggers are asked for, so all three are found, the
  // nearest first.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject()->name(), "Near");
  EXPECT_EQ(all[1].collider->gameObject()->name(), "Zone");
  EXPECT_EQ(all[2].collider->gameObject()->name(), "Far");
  // The global setting decides when the query does not.
  Physics::SetQueriesHitTriggers(false);
  // This call names no trigger choice, so the setting above applies and Zone drops out: 3 - 1 = 2.
  EXPECT_EQ(Physics::RaycastAll(Vector3::Zero(), Vector3(0, 0, 1), 50.0f).size(), 2u);
}

TEST_F(PhysicsTest, ShortRaysOnALargeGroundAreExact) {
  // Wheels cast rays of a few decimetres at grounds hundreds of metres wide.
  for (float size : {40.0f, 400.0f, 4000.0f}) {
    // The top stays at y = 0 whatever the size, so the same ray must give the same distance on
    // each ground.
    GameObject* ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(size, 1, size), false);
    for (float x : {0.0f, 0.37f, 13.1f}) {
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(Vector3(x, 0.1f, 0.2f), Vector3::Down(), hit, 0.55f)) << size << " at " << x;
      EXPECT_NEAR(hit.distance, 0.1f, 1e-4f) << size << " at " << x;
      EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f) << size << " at " << x;
    }
    // Removed at once: the grounds share one place, and an old one left there could answer the
    // next size's rays.
    DestroyImmediate(ground);
  }
}

TEST_F(PhysicsTest, RaysHitCollidersOnBodiesByTheirOwnLayer) {
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* cabin = GameObject::Create("Cabin");
  cabin->transform()->SetParent(car->transform(), false);
  // The cabin's near face is at 4.5 and the bed's at 7.5, so an unmasked ray would meet the cabin
  // first.
  cabin->transform()->SetLocalPosition(Vector3(0, 0, 5));
  cabin->AddComponent<BoxCollider>();
  cabin->SetLayer(18);
  GameObject* bed = GameObject::Create("Bed");
  bed->transform()->SetParent(car->transform(), false);
  bed->transform()->SetLocalPosition(Vector3(0, 0, 8));
  bed->AddComponent<BoxCollider>();
  Step(1);
  RaycastHit hit;
  // Leaving out layer 18 skips the cabin but not the bed, though both belong to one body: the
  // filter looks at each collider's own layer.
  ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1), hit, 50.0f, ~(1 << 18)));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Bed");
  // The bed has no body itself; the hit gives the one on its parent.
  EXPECT_EQ(hit.rigidbody(), car->GetComponent<Rigidbody>());
  ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1), hit, 50.0f, 1 << 18));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Cabin");
}

TEST_F(PhysicsTest, SphereCastAndOverlapsFindTheirColliders) {
  Box("Left", Vector3(-3, 0, 0), Vector3::One(), false);
  Box("Right", Vector3(3, 0, 0), Vector3::One(), false);
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition(Vector3(0, 0, 6));
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  Step(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 0), 0.5f, Vector3(0, 0, 1), hit, 20.0f));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Ball");
  // The cast reports how far the sphere's centre travels: 6 minus both radii, 0.5 + 0.5, is 5. The
  // boxes at the sides start at 2.5 and stay clear of a path only 0.5 wide to each side.
  EXPECT_NEAR(hit.distance, 5.0f, 0.05f);
  // The left box's near face is at -2.5, 0.3 from this centre and so within the radius of 0.5.
  auto inSphere = Physics::OverlapSphere(Vector3(-2.2f, 0, 0), 0.5f);
  ASSERT_EQ(inSphere.size(), 1u);
  EXPECT_EQ(inSphere[0]->gameObject()->name(), "Left");
  // The second vector is half the size: reaching 3 each way, it passes the faces at -2.5 and 2.5.
  // Taken as a full size it would end at 1.5 and find nothing. The ball at z = 6 is outside in
  // either case.
  auto inBox = Physics::OverlapBox(Vector3(0, 0, 0), Vector3(3, 1, 1));
  EXPECT_EQ(inBox.size(), 2u);
}

TEST_F(PhysicsTest, EachColliderOfABodyCollidesByItsOwnLayer) {
  Ground()->SetLayer(5);
  GameObject* body = GameObject::Create("Body");
  body->transform()->SetPosition(Vector3(0, 3, 0));
  body->AddComponent<Rigidbody>();
  GameObject* low = Box("Low", Vector3::Zero(), Vector3::One(), false);
  low->transform()->SetParent(body->transform(), false);
  // Low covers the metre below the body's origin and High the metre above it, so the two meet
  // exactly at the origin.
  low->transform()->SetLocalPosition(Vector3(0, -0.5f, 0));
  low->SetLayer(3);
  GameObject* high = Box("High", Vector3::Zero(), Vector3::One(), false);
  high->transform()->SetParent(body->transform(), false);
  high->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
  high->SetLayer(4);
  // Only Low's layer is kept from the ground's. If the body used one layer for both boxes, it
  // would stop at y = 1 on the low box or fall right through.
  Physics::IgnoreLayerCollision(3, 5);
  Step(150);
  // The low box sinks into the ground; the high one stands on it.
  EXPECT_NEAR(body->transform()->position().y, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, MeshCollidersCollideAsTrianglesOrAsHulls) {
  // A static floor of two triangles, and a convex tetrahedron-ish block that falls onto it.
  GameObject* floor = GameObject::Create("Floor");
  auto* tris = floor->AddComponent<MeshCollider>();
  // Four corners and two triangles that share the diagonal from corner 0 to corner 2, forming a
  // flat square at y = 0.
  ASSERT_TRUE(tris->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2}));
  GameObject* block = GameObject::Create("Block");
  block->transform()->SetPosition(Vector3(0, 3, 0));
  auto* hull = block->AddComponent<MeshCollider>();
  // A convex collider is built from its points alone, so the mesh below comes with an empty index
  // list. Its base is at local y = 0, so the block's origin ends level with the floor.
  hull->SetConvex(true);
  ASSERT_TRUE(hull->SetMesh({{-0.5f, 0, -0.5f},
                             {0.5f, 0, -0.5f},
                             {0.5f, 0, 0.5f},
                             {-0.5f, 0, 0.5f},
                             {-0.5f, 1, -0.5f},
                             {0.5f, 1, -0.5f},
                             {0.5f, 1, 0.5f},
                             {-0.5f, 1, 0.5f}},
                            {}));
  block->AddComponent<Rigidbody>();
  Step(120);
  EXPECT_NEAR(block->transform()->position().y, 0.0f, 0.06f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(5, 2, 5), Vector3::Down(), hit, 5.0f));
  EXPECT_EQ(hit.collider.Get(), tris);
  EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
  // The ray comes down at x = z = 5, on the diagonal that both triangles share. Either index would
  // be right, so the check only asks for a real one.
  EXPECT_GE(hit.triangleIndex, 0);
  // A bad index refuses the whole mesh.
  EXPECT_FALSE(tris->SetMesh({{0, 0, 0}}, {0, 1, 2}));
  // The refused mesh has not replaced the floor: two triangles with three indices each are still
  // there.
  EXPECT_EQ(tris->triangles().size(), 6u);
}

// A stored mesh collides: the collider takes an authored mesh asset, and a mesh given later replaces it.
TEST_F(PhysicsTest, MeshCollidersTakeAStoredMesh) {
  testing::TempDir assets;
  const auto write = [&](const std::string& rel, const std::string& text) {
    const auto p = assets.path() / "resources" / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  };
  // The ramp rises from 0 at z = -5 to 2 at z = 5, so at z = 0 its surface is at 1, the height the
  // first ray must find.
  write("Meshes/Ramp.mesh.json", R"({"vertices": [[-5, 0, -5], [5, 0, -5], [5, 2, 5], [-5, 2, 5]],
                                     "triangles": [0, 2, 1, 0, 3, 2]})");
  write("Ramp.json", R"({"root": {"name": "Ramp", "components": [
      {"type": "MeshCollider", "fields": {"sharedMesh": {"asset": "Meshes/Ramp"}}}]}})");
  UseAssets(assets.path());
  GameObject* ramp = Instantiate(Resources::Load<Template>("Ramp"));
  ASSERT_TRUE(ramp);
  auto* collider = ramp->GetComponent<MeshCollider>();
  ASSERT_TRUE(collider->sharedMesh());
  EXPECT_EQ(collider->triangles().size(), 6u);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::Down(), hit, 20.0f));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);

  auto flat = std::make_shared<Mesh>();
  flat->SetVertices({{-5, 4, -5}, {5, 4, -5}, {5, 4, 5}});
  // This triangle covers the half of the square where x is at least z, so the next ray is cast at
  // (2, -2), which lies within it. The ramp would have answered there with 0.6.
  flat->SetTriangles({0, 2, 1});
  collider->SetSharedMesh(flat);
  ASSERT_TRUE(Physics::Raycast(Vector3(2, 10, -2), Vector3::Down(), hit, 20.0f));
  EXPECT_NEAR(hit.point.y, 4.0f, 1e-4f);
  // Null takes the shape away altogether, so the same ray now finds nothing.
  collider->SetSharedMesh(nullptr);
  EXPECT_FALSE(Physics::Raycast(Vector3(2, 10, -2), Vector3::Down(), hit, 20.0f));
}

TEST_F(PhysicsTest, LayerMatrixStopsCollisions) {
  Ground()->SetLayer(3);
  GameObject* ghost = Box("Ghost", Vector3(0, 2, 0), Vector3::One(), true);
  ghost->SetLayer(4);
  Physics::IgnoreLayerCollision(3, 4);
  // Asked with the layers the other way round: the rule holds for the pair, not for one order of
  // it.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
  Step(60);
  // The ghost starts at 2 and falls about 7 m in 1.2 s, so it ends far beneath the ground, whose
  // underside is at -1.
  EXPECT_LT(ghost->transform()->position().y, -2.0f);
}

// A crate resting on a plate of a heavier body: kept apart from the plate it drops through it, also out of a contact
// already made, onto the ground it still meets, and the body is not pushed; a pair switched back meets again.
TEST_F(PhysicsTest, IgnoreCollisionKeepsTwoCollidersApartAndNothingElse) {
  Ground();
  GameObject* body = GameObject::Create("Body");
  body->transform()->SetPosition(Vector3(0, 0.25f, 0));
  // Far heavier than the crate's default mass of 1, so the landing crate hardly moves it and a
  // push on the body would stand out.
  body->AddComponent<Rigidbody>()->SetMass(500);
  for (float x : {-1.5f, 1.5f}) {  // feet either side of the space under the plate
    GameObject* foot = Box("Foot", Vector3::Zero(), Vector3(0.5f, 0.5f, 2), false);
    foot->transform()->SetParent(body->transform(), false);
    // The inner faces of the feet are at -1.25 and 1.25, which leaves a gap 2.5 m wide for a crate
    // of 0.5 m to drop through without touching them.
    foot->transform()->SetLocalPosition(Vector3(x, 0, 0));
  }
  GameObject* plate = Box("Plate", Vector3::Zero(), Vector3(2, 0.1f, 2), false);
  plate->transform()->SetParent(body->transform(), false);
  // The body rests at 0.25, so the plate is at 1.25 and its top at 1.3. Half the crate, 0.25, on
  // top of that gives the 1.55 checked below.
  plate->transform()->SetLocalPosition(Vector3(0, 1, 0));
  GameObject* crate = Box("Crate", Vector3(0, 2, 0), Vector3(0.5f, 0.5f, 0.5f), true);
  Step(90);
  ASSERT_NEAR(crate->transform()->position().y, 1.55f, 0.05f) << "rests on the plate";
  auto* crateCollider = crate->GetComponent<Collider>();
  auto* plateCollider = plate->GetComponent<Collider>();
  // Called while the crate rests on the plate, so an existing contact has to be given up, not just
  // future ones.
  Physics::IgnoreCollision(crateCollider, plateCollider);
  EXPECT_TRUE(Physics::GetIgnoreCollision(plateCollider, crateCollider));
  // Noted before the drop, to show that the crate passes through without pushing the body along.
  const Vector3 bodyAt = body->transform()->position();
  Step(90);
  EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.05f) << "through the plate onto the ground";
  EXPECT_LT(Vector3::Distance(body->transform()->position(), bodyAt), 0.02f);

  // Back on: the crate lifted over the plate lands on it again.
  Physics::IgnoreCollision(crateCollider, plateCollider, false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(crateCollider, plateCollider));
  // The crate lies under the plate by now, so it must be put above it again to show that the pair
  // collides.
  crate->transform()->SetPosition(Vector3(0, 2, 0));
  Step(90);
  EXPECT_NEAR(crate->transform()->position().y, 1.55f, 0.05f);

  // A destroyed collider drops out of the pair by itself.
  Physics::IgnoreCollision(crateCollider, plateCollider);
  Destroy(plate);
  Step();
  EXPECT_FALSE(Physics::GetIgnoreCollision(crateCollider, plateCollider));
}

// ---- joints ---------------------------------------------------------------------------------------------------------
TEST_F(PhysicsTest, HingeHoldsItsLimits) {
  // A door hinged on its left edge to the world, pushed both ways.
  GameObject* door = Box("Door", Vector3(0.5f, 1, 0), Vector3(1, 2, 0.1f), true);
  auto* rb = door->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  auto* hinge = door->AddComponent<HingeJoint>();
  // Half a metre left of the door's centre at x = 0.5 is the world point (0, 1, 0). No body is
  // connected, so the hinge is fixed to the world there.
  hinge->SetAnchor(Vector3(-0.5f, 0, 0));
  hinge->SetAxis(Vector3::Up());
  hinge->SetLimits(JointLimits{-30, 45, 0});
  hinge->SetUseLimits(true);
  for (float dir : {1.0f, -1.0f}) {
    float extreme = 0;
    for (int i = 0; i < 150; ++i) {
      // Torque is given anew at each step, so the door is still pressed against its limit when its
      // angle is read.
      rb->AddTorque(Vector3(0, 2 * dir, 0));
      Step(1);
      // Keeps the furthest angle reached in the push direction, since a door that swings past its
      // limit and comes back would pass a check of the final angle alone.
      extreme = dir > 0 ? std::max(extreme, hinge->angle()) : std::min(extreme, hinge->angle());
    }
    // Turning about the axis by the right-hand rule counts positive.
    EXPECT_NEAR(hinge->angle(), dir > 0 ? 45.0f : -30.0f, 3.0f) << "pushing " << dir;
    EXPECT_LT(std::fabs(extreme), 49.0f) << "pushing " << dir;
  }
  // The hinge stays on its anchor.
  Vector3 edge = door->transform()->TransformPoint(Vector3(-0.5f, 0, 0));
  // A hinge that drifts would let the door's edge leave the point where it was anchored, (0, 1,
  // 0).
  EXPECT_NEAR((edge - Vector3(0, 1, 0)).Magnitude(), 0.0f, 0.02f);
}

TEST_F(PhysicsTest, HingeMotorTurnsTowardsPositiveAngles) {
  GameObject* wheel = Box("Wheel", Vector3(0, 1, 0), Vector3(1, 1, 0.2f), true);
  wheel->GetComponent<Rigidbody>()->SetUseGravity(false);
  auto* hinge = wheel->AddComponent<HingeJoint>();
  hinge->SetAxis(Vector3::Forward());
  hinge->SetMotor(JointMotor{90, 100, false});
  hinge->SetUseMotor(true);
  Step(25);
  // Half a second at 90 degrees a second is at most 45 degrees; the lower limit of 20 leaves time
  // for speeding up.
  EXPECT_GT(hinge->angle(), 20.0f);
  EXPECT_NEAR(hinge->velocity(), 90.0f, 10.0f);
}

TEST_F(PhysicsTest, CharacterJointTowsAndLetsGoAtRunTime) {
  GameObject* truck = Box("Truck", Vector3(0, 1, 0), Vector3(2, 1, 4), true);
  truck->GetComponent<Rigidbody>()->SetUseGravity(false);
  truck->GetComponent<Rigidbody>()->SetMass(10);
  GameObject* trailer = Box("Trailer", Vector3(0, 1, -4.5f), Vector3(2, 1, 4), true);
  trailer->GetComponent<Rigidbody>()->SetUseGravity(false);
  auto* joint = trailer->AddComponent<CharacterJoint>();
  // The truck's rear is at z = -2 and the trailer's front at -2.5. The anchor, at -4.5 + 2.25 =
  // -2.25, sits in the middle of that gap.
  joint->SetAnchor(Vector3(0, 0, 2.25f));
  joint->SetConnectedBody(truck->GetComponent<Rigidbody>());
  Step(1);
  truck->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 0, 5));
  Step(50);
  // The pair shares the truck's momentum: 10 kg at 5 m/s become 11 kg at 4.55 m/s.
  EXPECT_NEAR(trailer->GetComponent<Rigidbody>()->velocity().z, 50.0f / 11.0f, 0.05f);
  // The trailer starts at -4.5 and covers about 4.5 m in the second of towing, so it ends near 0.
  EXPECT_GT(trailer->transform()->position().z, -0.5f);
  float gap = truck->transform()->position().z - trailer->transform()->position().z;
  EXPECT_NEAR(gap, 4.5f, 0.1f);
  // Unhitched, the trailer keeps its speed and the gap opens.
  joint->SetConnectedBody(nullptr);
  truck->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 0, 10));
  trailer->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 0, 0));
  // The joint takes up its new hold during this step, so the place to compare with is read after
  // it.
  Step(1);
  // With no connected body the joint holds the trailer where it is.
  Vector3 held = trailer->transform()->position();
  Step(20);
  EXPECT_NEAR((trailer->transform()->position() - held).Magnitude(), 0.0f, 0.05f);
  // The gap of 4.5 m grows by about 0.2 m a step over 21 steps, to some 8.7 m. A truck still
  // hitched would have stayed within 4.5.
  EXPECT_GT(truck->transform()->position().z - held.z, 6.0f);
}

// A hitch moves the truck onto its trailer and connects them in the same frame: the joint holds the places they have
// when connected, not the truck's place before the move.
TEST_F(PhysicsTest, AJointConnectedInTheFrameItsBodyWasMovedHoldsTheNewPlaces) {
  GameObject* truck = Box("Truck", Vector3(0, 1, 0), Vector3(2, 1, 4), true);
  GameObject* trailer = Box("Trailer", Vector3(0, 1, -7.5f), Vector3(2, 1, 4), true);
  for (GameObject* g : {truck, trailer}) g->GetComponent<Rigidbody>()->SetUseGravity(false);
  auto* joint = trailer->AddComponent<CharacterJoint>();
  joint->SetAnchor(Vector3(0, 0, 2.25f));
  // The joint first holds the trailer to the world for two steps, so connecting the truck changes
  // a joint that is already in use.
  Step(2);
  truck->transform()->SetPosition(Vector3(0, 1.5f, -3));
  joint->SetConnectedBody(truck->GetComponent<Rigidbody>());
  Step(30);
  // The new places are 4.5 m apart, the old ones 7.5. A joint built from the truck's old place
  // would try to restore that distance and drag both bodies out of position.
  EXPECT_NEAR(trailer->transform()->position().z, -7.5f, 0.02f);
  EXPECT_NEAR(truck->transform()->position().z, -3.0f, 0.02f);
  EXPECT_NEAR(truck->transform()->position().y - trailer->transform()->position().y, 0.5f, 0.02f);
}

// ---- characters -----------------------------------------------------------------------------------------------------
TEST_F(PhysicsTest, CharacterControllerSlidesStepsAndStands) {
  Ground();
  Box("Wall", Vector3(0, 1, 3), Vector3(10, 2, 0.5f), false);
  Box("Step", Vector3(-3, 0.1f, 0), Vector3(1, 0.2f, 1), false);
  GameObject* man = GameObject::Create("Man");
  man->transform()->SetPosition(Vector3(0, 1.2f, 0));
  auto* cc = man->AddComponent<CharacterController>();
  cc->SetHeight(2);
  cc->SetRadius(0.4f);
  Step(1);
  // Falls onto the ground and stands.
  cc->Move(Vector3(0, -1, 0));
  // No step runs between the move and this check: Move brings the transform and the grounded state
  // up to date itself. Of the metre asked for, only 0.2 was free.
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(man->transform()->position().y, 1.0f, 0.1f);
  // Walks diagonally into the wall: stops at it and slides along it.
  for (int i = 0; i < 40; ++i) cc->Move(Vector3(0.1f, -0.05f, 0.1f));
  Vector3 p = man->transform()->position();
  // The wall's face is at 3 - 0.25 = 2.75, and the radius keeps the centre 0.4 before it, at 2.35.
  // Unhindered, the 40 moves would reach z = 4.
  EXPECT_LT(p.z, 3 - 0.25f - 0.4f + 0.01f);
  // The full sideways travel is 40 * 0.1 = 4, so most of it must survive the contact with the
  // wall.
  EXPECT_GT(p.x, 3.5f);
  // Walks over the low step on the other side.
  man->transform()->SetPosition(Vector3(-1, 1, 0));
  // The 20 moves lead from x = -1 to -3, the middle of the step. The small downward part keeps the
  // character on the ground, so isGrounded can be checked after the last move.
  for (int i = 0; i < 20; ++i) cc->Move(Vector3(-0.1f, -0.05f, 0));
  EXPECT_LT(man->transform()->position().x, -2.9f);
  // The step's top is at 0.2 and half the character's height is 1.
  EXPECT_NEAR(man->transform()->position().y, 1.2f, 0.1f);
  EXPECT_TRUE(cc->isGrounded());
}

// ---- bad input ------------------------------------------------------------------------------------------------------
TEST_F(PhysicsTest, BadInputIsRefusedWithOneErrorAndNoNaN) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  Ground();
  GameObject* crate = Box("Crate", Vector3(0, 3, 0), Vector3::One(), true);
  auto* rb = crate->GetComponent<Rigidbody>();
  // The crate has to be in the world before the first case, so that bad values meet a running
  // body.
  Step(1);

  struct Case {
    const char* what;
    std::function<void()> act;
    const char* error;  // text the single error contains
  };
  // The cases run in this order in one world and leave their objects behind. Adding a case means
  // that its object must not disturb the crate or log again later.
  const Case cases[] = {
      {"zero mass", [&] { rb->SetMass(0); }, "mass"},
      {"negative mass", [&] { rb->SetMass(-2); }, "mass"},
      {"NaN force", [&] { rb->AddForce(Vector3(nan, 0, 0)); }, "AddForce"},
      {"infinite torque", [&] { rb->AddTorque(Vector3(0, inf, 0)); }, "AddTorque"},
      {"NaN velocity", [&] { rb->SetVelocity(Vector3(0, nan, 0)); }, "velocity"},
      {"NaN position", [&] { rb->SetPosition(Vector3(nan, 0, 0)); }, "position"},
      {"infinite MovePosition", [&] { rb->MovePosition(Vector3(inf, 0, 0)); }, "MovePosition"},
      {"zero rotation", [&] { rb->SetRotation(Quaternion(0, 0, 0, 0)); }, "rotation"},
      {"NaN transform under a body", [&] { crate->transform()->SetPosition(Vector3(0, nan, 0)); }, "non-finite pose"},
      {"infinite transform of a static collider",
       [&] {
         GameObject* post = Box("Post", Vector3(6, 1, 6), Vector3::One(), false);
         // The post is stepped once with a good pose, so the infinite one arrives as a change to a
         // collider the world already holds.
         Step(1);
         post->transform()->SetPosition(Vector3(inf, 0, 0));
       },
       "non-finite pose"},
      {"negative box size", [&] { crate->GetComponent<BoxCollider>()->SetSize(Vector3(-1, 1, 1)); }, "size"},
      {"zero-size box",
       [&] {
         GameObject* flat = Box("Flat", Vector3(5, 1, 0), Vector3::Zero(), false);
         (void)flat;
       },
       "zero size"},
      {"zero-radius sphere", [&] { GameObject::Create("Dot")->AddComponent<SphereCollider>()->SetRadius(0); },
       "zero radius"},
      {"zero ray direction", [&] { Physics::Raycast(Vector3::Zero(), Vector3::Zero(), 10.0f); }, "direction is zero"},
      {"NaN ray distance", [&] { Physics::Raycast(Vector3::Zero(), Vector3::Up(), nan); }, "NaN"},
      {"NaN ray origin", [&] { Physics::Raycast(Vector3(nan, 0, 0), Vector3::Up(), 1.0f); }, "not finite"},
      {"NaN wheel torque",
       [&] {
         GameObject* w = GameObject::Create("W");
         w->AddComponent<WheelCollider>()->SetMotorTorque(nan);
       },
       "motorTorque"},
      {"NaN character move",
       [&] {
         GameObject* walker = GameObject::Create("Walker");
         walker->transform()->SetPosition(Vector3(-9, 1, 0));
         walker->AddComponent<CharacterController>()->Move(Vector3(nan, 0, 0));
       },
       "non-finite motion"},
      {"hinge limits reversed",
       [&] {
         GameObject::Create("Gate")->AddComponent<HingeJoint>()->SetLimits(JointLimits{10, -10, 0});
       },
       "limits"},
      {"joint to a body being destroyed",
       [&] {
         GameObject* other = Box("Doomed", Vector3(9, 1, 0), Vector3::One(), true);
         // The object is only marked for destruction and still gives out its body in the same
         // frame, which is how a joint can be handed a dying body.
         Destroy(other);
         GameObject::Create("Hitch")->AddComponent<CharacterJoint>()->SetConnectedBody(
             other->GetComponent<Rigidbody>());
       },
       "being destroyed"},
  };
  for (const Case& c : cases) {
    Log().Clear();
    c.act();
    // Some errors, such as a non-finite pose, show only when the world steps. The second step
    // proves that the same fault is not reported again each frame.
    Step(2);
    int errors = 0;
    std::string all;
    for (const auto& line : Log().Entries()) {
      // Only errors are counted; a warning from the same act does not fail the case.
      if (line.level != LogLevel::Error) continue;
      ++errors;
      all += line.text + "\n";
    }
    EXPECT_EQ(errors, 1) << c.what << ":\n" << all;
    EXPECT_NE(all.find(c.error), std::string::npos) << c.what << ":\n" << all;
  }
  // Nothing of it reached the world.
  EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
  // One case wrote NaN into this very transform, so the world must have put a finite pose back.
  EXPECT_TRUE(Finite(crate->transform()->position()));
  EXPECT_TRUE(Finite(rb->velocity()));
  // The crate still has to fall and come to rest as usual, so none of the refused values may have
  // lingered in its body.
  Step(100);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
  // An infinite distance is the usual "as far as it goes", not an error.
  Log().Clear();
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::Down(), Physics::kInfinity));
  EXPECT_EQ(Log().Count(LogLevel::Error), 0);
}

TEST_F(PhysicsTest, JointWhoseConnectedBodyIsDestroyedHoldsToTheWorld) {
  GameObject* anchor = Box("Anchor", Vector3(0, 5, 0), Vector3::One(), true);
  anchor->GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* weight = Box("Weight", Vector3(0, 3, 0), Vector3::One(), true);
  auto* joint = weight->AddComponent<FixedJoint>();
  // The anchor is kinematic and hangs 2 m above, so the joint alone keeps the weight from falling.
  joint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
  Step(10);
  Destroy(anchor);
  // Destroy has not taken effect yet: the loss is noticed in the steps that follow, so clearing
  // here hides nothing.
  Log().Clear();
  Step(20);
  // One error over 20 steps, as the joint drops the lost body and has nothing further to report.
  EXPECT_EQ(Log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log().Contains("lost its connected body"));
  EXPECT_EQ(joint->connectedBody(), nullptr);
  EXPECT_TRUE(Finite(weight->transform()->position()));
  // In 0.4 s a loose weight would fall about 0.8 m, so staying within 0.1 shows that the joint now
  // holds it to the world.
  EXPECT_NEAR(weight->transform()->position().y, 3.0f, 0.1f);
}

// ---- run-time changes -----------------------------------------------------------------------------------------------
TEST_F(PhysicsTest, BodiesAndCollidersComeAndGoAtRunTime) {
  Ground();
  GameObject* crate = Box("Crate", Vector3(0, 3, 0), Vector3::One(), false);
  Step(20);
  EXPECT_NEAR(crate->transform()->position().y, 3.0f, 1e-5f);  // static: no body yet
  auto* rb = crate->AddComponent<Rigidbody>();
  rb->SetMass(5);
  Step(100);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
  DestroyImmediate(rb);
  Step(5);
  // Static colliders do not count as bodies: Ground and Crate are both still in the world, yet the
  // number is 0.
  EXPECT_EQ(PhysicsWorld::Get().BodyCount(), 0u);
  RaycastHit hit;
  // The collider outlives its body and goes back to being static, so the ray still finds the
  // crate.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::Down(), hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Crate");
  crate->GetComponent<BoxCollider>()->SetEnabled(false);
  // Cast straight after the switch, without a step, so disabling must reach the queries at once.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::Down(), hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
}

// The benchmark rebuilds a bare Bullet world from this view, so it must show every object as the world runs it.
TEST_F(PhysicsTest, TheBulletWorldShowsBodiesAndTriggersAtTheirPoses) {
  Ground();
  GameObject* crate = Box("Crate", Vector3(2, 3, 0), Vector3::One(), true);
  Box("Zone", Vector3(-4, 1, 0), Vector3(2, 2, 2), false, true);
  Step(1);
  const btDiscreteDynamicsWorld& world = PhysicsWorld::Get().BulletWorld();
  ASSERT_EQ(world.getNumCollisionObjects(), 3);
  int bodies = 0, triggers = 0;
  for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
    const btCollisionObject* o = world.getCollisionObjectArray()[i];
    const btVector3 at = o->getWorldTransform().getOrigin();
    // upcast gives null for anything but a rigid body. The total of one therefore also shows that
    // the ground and the zone are plain collision objects.
    if (btRigidBody::upcast(o)) {
      ++bodies;
      EXPECT_NEAR(at.x(), 2.0f, 1e-4f);
      // The crate has already fallen for one step, so it is compared with its transform and not
      // with the starting height of 3.
      EXPECT_NEAR(at.y(), crate->transform()->position().y, 1e-4f);
    }
    // Bullet reports contacts of an object with this flag but does not push anything because of
    // them, which is what marks a trigger here.
    if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) {
      ++triggers;
      EXPECT_NEAR(at.x(), -4.0f, 1e-4f);
    }
  }
  EXPECT_EQ(bodies, 1);
  EXPECT_EQ(triggers, 1);
}

// ---- determinism ----------------------------------------------------------------------------------------------------
uint64_t HashPoses(const std::vector<GameObject*>& objects) {
  // Changing this start value changes the result of each hash, the fixed one in the test below
  // included.
  uint64_t h = 1469598103934665603ull;
  for (GameObject* g : objects) {
    Vector3 p = g->transform()->position();
    Quaternion q = g->transform()->rotation();
    float values[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    unsigned char bytes[sizeof(values)];
    // The raw bytes are hashed, not rounded numbers, so a difference in the last bit of one
    // coordinate gives another result.
    std::memcpy(bytes, values, sizeof(values));
    // Each byte is mixed in before the multiplication, so the order of objects and values counts
    // as well as their content.
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  }
  return h;
}

TEST_F(PhysicsTest, SameSceneTwiceGivesBitIdenticalPoses) {
  auto run = [&] {
    Ground();
    std::vector<GameObject*> boxes;
    // The columns are 0.7 and 0.4 apart, closer than a box is wide, so the falling boxes hit one
    // another. Such a pile-up spreads a tiny difference to many poses, which makes it a sharp
    // test.
    for (int i = 0; i < 30; ++i) {
      GameObject* g =
          Box("B" + std::to_string(i), Vector3((i % 5) * 0.7f, 1 + i * 1.1f, (i % 3) * 0.4f), Vector3::One(), true);
      g->transform()->SetEulerAngles(Vector3(i * 7.0f, i * 13.0f, 0));
      boxes.push_back(g);
    }
    Step(200);
    // Hashed in the order of creation, which is the same in both runs.
    return HashPoses(boxes);
  };
  uint64_t first = run();
  // The second run must start from a fresh world: boxes left from the first would lie in the way
  // and change the outcome.
  Restart();
  uint64_t second = run();
  EXPECT_EQ(first, second);
  // A fixed value too, so a change of behaviour shows even when both runs agree. Update it only for a change that
  // is meant (a new solver setting, a new Bullet), after checking the scene still behaves.
  EXPECT_EQ(first, 0xaa69e8232d9f4cc6ull) << std::hex << "poses hash 0x" << first;
}

}  // namespace
}  // namespace engine
