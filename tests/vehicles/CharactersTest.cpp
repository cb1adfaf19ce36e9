// The walking passenger on real ground: the far-side start, the drop onto the ground, boarding that ends hidden,
// the climb onto a kerb, alighting finished on real time; the greeting draw; the driver's states.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/axes/VirtualAxis.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/utilities/SetGroundPosition.h"
#include "vehicles/characters/DancePeople.h"
#include "vehicles/characters/DriverMan.h"

namespace {

// The walking tests lay box colliders as ground, create a figure and run a step before
// WalkToTarget, so that components have started and the ground can be found. They then run single
// frames and watch position, path index and animation state. State reads the shared animator
// member, which Figure overwrites, so with two figures it describes the later one. The driver test
// builds its own animator and stores it there.
class Passenger : public engine::testing::RuntimeFixture {
 protected:
  // A box whose top is at `top`, spanning z from `z0` to `z1`.
  void Ground(float top, float z0, float z1) {
    auto* g = engine::GameObject::Create("Ground");
    // The box is 1 m high, so its centre lies half a metre below the wanted top: a top of 0.15
    // puts it at -0.35.
    g->transform()->SetPosition({0, top - 0.5f, (z0 + z1) / 2});
    g->AddComponent<engine::BoxCollider>()->SetSize({20, 1, z1 - z0});
  }
  DancePeople* Figure(engine::Vector3 at) {
    auto* g = engine::GameObject::Create("Student1");
    g->transform()->SetPosition(at);
    animator = g->AddComponent<engine::Animator>();
    // The states hold nothing but names, which is enough for the tests to see which one is
    // playing.
    for (const char* s : {"IdleStand", "IdleWalk", "UphillWalk", "HandUp"}) {
      engine::AnimatorState state;
      state.name = s;
      animator->states.push_back(state);
    }
    // DancePeople is added last, so the animator and its states are already there when it starts.
    return g->AddComponent<DancePeople>();
  }
  std::vector<engine::Ref<engine::Transform>> Path(std::initializer_list<engine::Vector3> points) {
    std::vector<engine::Ref<engine::Transform>> out;
    for (const auto& p : points) {
      auto* t = engine::GameObject::Create("Point")->transform();
      t->SetPosition(p);
      out.emplace_back(t);
    }
    return out;
  }
  // During a transition this gives the state being entered, so a test sees the new state as soon
  // as the blend begins.
  std::string State() const {
    return animator->IsInTransition() ? animator->GetNextAnimatorStateInfo().name : animator->GetCurrentStateName();
  }
  engine::Animator* animator = nullptr;
};

// The path runs along z at x 0. The figure at x 1 is on the far side: it keeps its z of 8 and goes
// on with point 1. The one at x -1 is put at the first point and brought down from y 2 to the
// ground.
TEST_F(Passenger, OnTheFarSideItOnlyFinishesThePathElseItStartsOnTheGroundAtTheFirstPoint) {
  Ground(0, -20, 20);
  DancePeople* far = Figure({1, 0, 8});
  DancePeople* near = Figure({-1, 2, 8});
  Step(1);
  auto path = Path({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  far->WalkToTarget(path);
  EXPECT_EQ(far->nowPoint, 1);
  EXPECT_NEAR(far->transform()->position().z, 8, 1e-5f);
  near->WalkToTarget(path);
  EXPECT_EQ(near->nowPoint, 0);
  EXPECT_NEAR(near->transform()->position().x, 0, 1e-4f);
  EXPECT_NEAR(near->transform()->position().y, 0, 1e-4f);
  EXPECT_NEAR(near->transform()->position().z, 0, 1e-4f);
}

TEST_F(Passenger, BoardingClimbsTheStepsToTheLastPointAndIsHiddenOnlyAfterIt) {
  Ground(0, -20, 20);
  DancePeople* p = Figure({0, 0, 0});
  Step(1);
  p->WalkToTarget(Path({{0, 0, 0}, {0, 0, 3}, {0, 0, 6}}));
  bool sawUphillBeforeLast = false;
  // The loop ends when the figure is hidden, or after ten seconds of frames if that never happens.
  for (int i = 0; i < 60 * 10 && p->gameObject()->activeSelf(); ++i) {
    Step(1);
    // Index 2 is the last leg, from z 3 to z 6. The figure must still be walking there and must
    // show the uphill state before it disappears.
    if (p->gameObject()->activeSelf() && p->nowPoint == 2) {
      sawUphillBeforeLast = sawUphillBeforeLast || State() == "UphillWalk";
      EXPECT_TRUE(p->walkToTarget);
    }
  }
  EXPECT_TRUE(sawUphillBeforeLast);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_FALSE(p->walkToTarget);
  // The index ends one past the last point, equal to the path's length of three.
  EXPECT_EQ(p->nowPoint, 3);
  EXPECT_GT(p->transform()->position().z, 5.4f);
}

TEST_F(Passenger, AKerbIsClimbedAtOneMetrePerSecondStartingHalfAMetreBefore) {
  Ground(0, -20, 5);
  Ground(0.15f, 5, 20);
  DancePeople* p = Figure({0, 0, 0});
  Step(1);
  p->WalkToTarget(Path({{0, 0, 0}, {0, 0, 15}}));
  // A negative value means no rise has been seen yet; the walk itself stays at z 0 or above.
  float firstRiseZ = -1;
  float lastY = 0;
  for (int i = 0; i < 60 * 8; ++i) {
    Step(1);
    const engine::Vector3 at = p->transform()->position();
    // The small margin keeps float noise on flat ground from counting as a climb.
    if (at.y > lastY + 1e-5f) {
      if (firstRiseZ < 0) firstRiseZ = at.z;
      // At 1 m/s each frame adds 1/60 m, about 0.0167, so the 0.15 m kerb takes nine frames.
      EXPECT_NEAR(at.y - lastY, 1.0f / 60, 1e-4f) << "climbs at walkUpSpeed x 2";
    }
    lastY = at.y;
    if (at.z > 7) break;
  }
  // The kerb's edge is at z 5, so climbing half a metre ahead starts near 4.5.
  EXPECT_GT(firstRiseZ, 4.4f);
  EXPECT_LT(firstRiseZ, 4.6f);
  EXPECT_NEAR(lastY, 0.15f, 0.03f);
}

TEST_F(Passenger, AlightingEndsStandingAtTheLastPointOnRealTime) {
  Ground(0, -20, 20);
  DancePeople* p = Figure({0, 0, 0});
  Step(1);
  // With isGetOn off the figure is alighting, so it ends standing and visible instead of hidden.
  p->isGetOn = false;
  auto path = Path({{0, 0, 0}, {0, 0, 2}});
  // The last point's own rotation gives the direction the figure must face at the end.
  path.back()->SetEulerAngles({0, 90, 0});
  p->WalkToTarget(path);
  for (int i = 0; i < 60 * 5 && !p->isOver; ++i) Step(1);
  ASSERT_TRUE(p->isOver);
  EXPECT_FALSE(p->walkToTarget);
  EXPECT_TRUE(p->gameObject()->activeSelf());
  engine::Time::SetTimeScale(0);  // the last move ignores the time scale
  Advance(0.5f);
  EXPECT_NEAR(p->transform()->position().z, 2, 1e-3f);
  EXPECT_NEAR(p->transform()->eulerAngles().y, 90, 0.5f);
  EXPECT_EQ(State(), "IdleStand");
}

TEST_F(Passenger, GreetingsAreDrawnFromAllButTheLastName) {
  std::set<std::string> drawn;
  // With two names to draw from, 200 draws make it practically certain that both appear, and that
  // a third would too if it could be drawn.
  for (int i = 0; i < 200; ++i) drawn.insert(DancePeople::PickSound({"Hello1", "Hello2", "Hello3"}));
  EXPECT_EQ(drawn, (std::set<std::string>{"Hello1", "Hello2"}));
  // A single name is still returned although it is also the last one, and an empty list gives an
  // empty string.
  EXPECT_EQ(DancePeople::PickSound({"Only"}), "Only");
  EXPECT_EQ(DancePeople::PickSound({}), "");
}

TEST_F(Passenger, AnEmptySoundListIsReportedOnceByName) {
  DancePeople* p = Figure({0, 0, 0});
  Step();
  // Figure leaves both sound lists empty, so three rounds would log three errors per list if the
  // report were not limited to one.
  for (int i = 0; i < 3; ++i) {
    p->HandUp();
    p->PlayByeAudio();
  }
  for (const char* list : {"helloAudio", "byeAudio"}) {
    const std::string text = std::string("DancePeople on 'Student1': ") + list + " is empty, nothing is played";
    int n = 0;
    for (const auto& e : Log().Entries()) n += e.level == engine::LogLevel::Error && e.text == text;
    EXPECT_EQ(n, 1) << list;
  }
}

// The query starts at y 0.5, between the ground at 0 and the roof's top at 0.9. The trigger box
// surrounds that height, from 0.45 to 0.55, and must not count as ground. For Both, the roof is
// the higher hit and also the nearer one, 0.4 m away against 0.5 m.
TEST_F(Passenger, GroundQueryKeepsHitsAboveBelowOrBoth) {
  Ground(0, -20, 20);
  auto* roof = engine::GameObject::Create("Roof");
  roof->transform()->SetPosition({0, 0.8f, 0});
  roof->AddComponent<engine::BoxCollider>()->SetSize({1, 0.2f, 1});  // top at 0.9
  auto* trigger = engine::GameObject::Create("Trigger");
  trigger->transform()->SetPosition({0, 0.5f, 0});
  auto* box = trigger->AddComponent<engine::BoxCollider>();
  box->SetSize({1, 0.1f, 1});
  box->SetIsTrigger(true);
  Step(1);
  using G = SetGroundPosition;
  const engine::Vector3 at{0, 0.5f, 0};
  EXPECT_NEAR(G::GetGroundPosition(at, 1, 0, G::GroundPositionType::Higher).y, 0.9f, 1e-4f);
  EXPECT_NEAR(G::GetGroundPosition(at, 1, 0, G::GroundPositionType::Lower).y, 0.0f, 1e-4f);
  EXPECT_NEAR(G::GetGroundPosition(at, 1, 0, G::GroundPositionType::Both).y, 0.9f, 1e-4f);
  // Beyond the search height nothing is kept: the source itself.
  EXPECT_NEAR(G::GetGroundPosition({0, 3, 0}, 1, 0, G::GroundPositionType::Both).y, 3.0f, 1e-4f);
}

TEST_F(Passenger, TheDriverFollowsTheSteeringOnlyWhileItsVehicleIsUnderControl) {
  auto* carObject = engine::GameObject::Create("Car");
  auto* car = carObject->AddComponent<engine::CarPhysicsController>();
  auto* driverObject = engine::GameObject::Create("Driver");
  // The driver is a child of the car object, which ties it to that car's controller.
  driverObject->transform()->SetParent(carObject->transform());
  auto* a = driverObject->AddComponent<engine::Animator>();
  for (const char* s : {"IdleDrive", "DriveTurnRight", "DriveTurnLeft"}) {
    engine::AnimatorState state;
    state.name = s;
    a->states.push_back(state);
  }
  animator = a;
  driverObject->AddComponent<DriverMan>();
  auto axis = std::make_shared<engine::VirtualAxis>("Horizontal");
  engine::VirtualAxisManager::RegisterVirtualAxis(axis);
  Step(1);
  axis->Update(1);
  Step(20);
  EXPECT_EQ(State(), "DriveTurnRight");
  car->canControl = false;
  // The axis turns left while the car is out of control, so a driver that ignored canControl would
  // change state here.
  axis->Update(-1);
  Step(20);
  EXPECT_EQ(State(), "DriveTurnRight") << "a vehicle out of control keeps the last state";
  car->canControl = true;
  // The axis still holds -1, so regaining control is enough to bring the left turn.
  Step(20);
  EXPECT_EQ(State(), "DriveTurnLeft");
}

}  // namespace
