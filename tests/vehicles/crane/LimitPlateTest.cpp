// The limit plates: which touched things count, and which input components a touched plate zeroes.
#include <gtest/gtest.h>

#include "engine/physics/WheelCollider.h"
#include "tests/vehicles/crane/CraneFixture.h"

namespace crane_test {
namespace {

using engine::Vector2;

// The tests call OnTriggerEnter themselves instead of letting physics find the contact, so where
// the walls stand plays no part.
class LimitPlateTest : public CraneFixture {
 protected:
  CraneLimitTrigger* Plate(const char* name) { return hookLimits->FindLimitTrigger(name); }
};

TEST_F(LimitPlateTest, OnlySolidThingsOrWaterOfAnotherRootCountAndTheCountIsTakenAfresh) {
  CraneLimitTrigger* plate = Plate("Down");
  engine::BoxCollider* wall = Wall({0, 0, 0});
  engine::BoxCollider* sensorBox = Wall({5, 0, 0});
  sensorBox->SetIsTrigger(true);
  engine::BoxCollider* water = Wall({9, 0, 0});
  water->SetIsTrigger(true);
  // The water is a trigger just like the refused sensor box; its name is what makes it count.
  water->gameObject()->SetName("CityWater");
  // A collider of the crane itself never counts.
  auto* own = upper->AddComponent<engine::BoxCollider>();

  plate->OnTriggerEnter(wall);
  plate->OnTriggerEnter(wall);
  plate->OnTriggerEnter(sensorBox);
  plate->OnTriggerEnter(water);
  plate->OnTriggerEnter(own);
  EXPECT_EQ(plate->hitCount(), 2) << "the wall once and the water";

  // A thing that became a trigger, or was destroyed, drops out when the count is taken.
  wall->SetIsTrigger(true);
  // No exit was reported for the wall. The count checks each remembered collider again and drops
  // those that no longer qualify.
  EXPECT_EQ(plate->hitCount(), 1);
  // Destroyed at once and not at the end of the frame, so that the very next count already finds
  // it gone.
  engine::DestroyImmediate(water->gameObject());
  EXPECT_EQ(plate->hitCount(), 0);
  EXPECT_TRUE(plate->colliderList.empty());
}

TEST_F(LimitPlateTest, AHookedCargoNoLongerCountsForTheHooksPlates) {
  CargoBox* cargo = MakeCargo({0, 0, -10}, {2, 2, 4});
  auto* shell = cargo->gameObject()->AddComponent<engine::BoxCollider>();
  Plate("Down")->OnTriggerEnter(shell);
  EXPECT_EQ(Plate("Down")->hitCount(), 1);
  // The new parent is the only change. The plate compares roots when it counts, so a cargo touched
  // before it was picked up does not go on blocking the hook that carries it.
  cargo->transform()->SetParent(hook->cargoConnectRoot.Get(), true);
  EXPECT_EQ(Plate("Down")->hitCount(), 0) << "now part of the crane's own root";
}

// The truck's fixed parts are solid to what the crane swings: its cab counts, its ray-cast wheels do not, nor does
// anything that turns with the crane.
TEST_F(LimitPlateTest, TheTrucksOwnCabStopsTheHookButNotItsWheelsOrTheTurningCrane) {
  // The crane is not unfolded here, so its upper part is still a child of the truck and the cab
  // shares the topmost object with the hook. Telling them apart therefore takes the crane's own
  // root, not the top of the hierarchy.
  CraneLimitTrigger* plate = Plate("Forward");
  auto* cab = Child("Cab", truck->transform(), {0, 1, 4})->AddComponent<engine::BoxCollider>();
  auto* wheel = Child("Wheel", truck->transform(), {1, 0.5f, 3})->AddComponent<engine::WheelCollider>();
  auto* turret = Child("Turret", upper->transform())->AddComponent<engine::BoxCollider>();
  for (engine::Collider* c : std::initializer_list<engine::Collider*>{cab, wheel, turret}) plate->OnTriggerEnter(c);
  EXPECT_EQ(plate->hitCount(), 1);
  ASSERT_EQ(plate->colliderList.size(), 1u);
  EXPECT_EQ(plate->colliderList[0].Get(), cab);
}

TEST_F(LimitPlateTest, TouchedPlatesZeroTheInputsThatMoveTowardsThem) {
  struct Case {
    const char* plate;
    Vector2 rotation, expectedRotation;  // (body, arm)
    Vector2 stretch, expectedStretch;    // (stretch, cord)
  };
  // In the first row the forward plate stops the lowering arm (-0.8) and the outward stretch
  // (0.7), while the body's turn and the cord pass. The second row has the opposite signs, which
  // lead away from the plate, and nothing is changed. The up and down plates can stop both stretch
  // components at once.
  const Case cases[] = {
      {"Forward", {0.5f, -0.8f}, {0.5f, 0}, {0.7f, 0.3f}, {0, 0.3f}},
      {"Forward", {0.5f, 0.8f}, {0.5f, 0.8f}, {-0.7f, -0.3f}, {-0.7f, -0.3f}},
      // The backward plate blocks a lowering arm exactly as the forward one does.
      {"Backward", {0, -0.8f}, {0, 0}, {-0.7f, 0.3f}, {0, 0.3f}},
      {"Backward", {0, 0.8f}, {0, 0.8f}, {0.7f, 0}, {0.7f, 0}},
      {"Left", {-0.8f, 0.2f}, {0, 0.2f}, {0.7f, 0.3f}, {0.7f, 0.3f}},
      {"Right", {0.8f, 0}, {0, 0}, {-0.7f, -0.3f}, {-0.7f, -0.3f}},
      {"Right", {-0.8f, 0}, {-0.8f, 0}, {0, 0}, {0, 0}},
      {"Up", {0, 0.8f}, {0, 0}, {0.7f, -0.3f}, {0, 0}},
      {"Down", {0, -0.8f}, {0, 0}, {-0.7f, 0.3f}, {0, 0}},
      {"Down", {0, 0.8f}, {0, 0.8f}, {0.7f, -0.3f}, {0.7f, -0.3f}},
  };
  engine::BoxCollider* wall = Wall({0, 0, 0});
  for (const Case& c : cases) {
    // One wall serves all the rows, so the plate touched in the previous row has to forget it
    // first.
    hookLimits->ClearTriggerColliderList();
    Plate(c.plate)->OnTriggerEnter(wall);
    // The clamps change their arguments in place. Working on copies keeps the row's input for the
    // comparison with the returned flag, which has to be true exactly when something was zeroed.
    Vector2 rotation = c.rotation, stretch = c.stretch;
    const bool rotationZeroed = hookLimits->ClampBodyRotationInput(rotation);
    const bool stretchZeroed = hookLimits->ClampStretchInput(stretch);
    EXPECT_EQ(rotation, c.expectedRotation) << c.plate;
    EXPECT_EQ(stretch, c.expectedStretch) << c.plate;
    EXPECT_EQ(rotationZeroed, rotation != c.rotation) << c.plate;
    EXPECT_EQ(stretchZeroed, stretch != c.stretch) << c.plate;
    // The flag tells that a plate is touched, even in rows where no input had to be zeroed.
    EXPECT_TRUE(hookLimits->LimitFlag()) << c.plate;
  }
}

TEST_F(LimitPlateTest, AGroupMissingAPlateIsResetAndAskedWithoutIt) {
  engine::BoxCollider* wall = Wall({0, 0, 0});
  Plate("Up")->OnTriggerEnter(wall);
  // Only the group's references are cleared; the plate objects remain. The group has to skip the
  // empty places and still see and reset the touched upper plate.
  hookLimits->down = nullptr;
  hookLimits->left = nullptr;
  EXPECT_TRUE(hookLimits->LimitFlag());
  hookLimits->ResetTrigger();
  EXPECT_FALSE(hookLimits->LimitFlag());
  EXPECT_EQ(Plate("Up")->hitCount(), 0);
}

TEST_F(LimitPlateTest, ReversingSwapsTheOpposedPlatesAndTheLayoutFollowsTheSize) {
  // Taken before the reversal, because afterwards the same names in the group lead to the opposite
  // plates.
  CraneLimitTrigger* forward = hookLimits->forward.Get();
  CraneLimitTrigger* right = hookLimits->right.Get();
  hookLimits->SetInverDiretion(true);
  EXPECT_EQ(hookLimits->backward.Get(), forward);
  EXPECT_EQ(hookLimits->left.Get(), right);
  hookLimits->limitSize = {2, 1, 4};
  hookLimits->SetTriggerCombosSize();
  EXPECT_TRUE(hookLimits->inReverse) << "the reversal is applied again";
  // A plate sits half the size plus 0.1 from the middle: 4 / 2 + 0.1 = 2.1 along z and 2 / 2 + 0.1
  // = 1.1 along x. The plate first called forward keeps its place on the positive side although
  // the group now uses it as backward.
  EXPECT_FLOAT_EQ(forward->transform()->localPosition().z, 2.1f);
  EXPECT_FLOAT_EQ(right->transform()->localPosition().x, 1.1f);
  EXPECT_EQ(forward->transform()->localScale(), engine::Vector3(2, 1, 0.1f));
  hookLimits->limitSize = {};
  hookLimits->SetInverDiretion(false);
  // The size was zeroed before, so the 2 and 4 can only have been worked out from how the plates
  // are laid out.
  hookLimits->GetTriggerCombosSize();
  EXPECT_NEAR(hookLimits->limitSize.x, 2, 1e-5);
  EXPECT_NEAR(hookLimits->limitSize.z, 4, 1e-5);
}

}  // namespace
}  // namespace crane_test
