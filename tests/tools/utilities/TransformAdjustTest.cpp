// Adjusting a transform by an operand in one space, and the one step of undo.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/utilities/TransformAdjust.h"
#include "tools/utilities/TransformAdjustRandom.h"

namespace {

using engine::Vector3;

// Runs a transform adjuster on the child of a parent that sits at x 10 with a scale of 2, so a
// result in the wrong space gives different numbers. The fixture builds the pair and attaches the
// component; the tests set its public fields, call the adjustment or its undo directly and read
// the outcome through the component or the transform. The random variant is the exception: it gets
// an object of its own and acts when a frame is stepped.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A child of a moved, doubled parent, so world and local values differ.
class TransformAdjustTest : public engine::testing::RuntimeFixture {
 protected:
  TransformAdjustTest() {
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    child = engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    // In the world this is {10 + 2·8, 2·5, 2·8} = {26, 10, 16}, so the world case that adds 1 to x
    // expects {27, 10, 16}.
    child->transform()->SetLocalPosition({8, 5, 8});
    adjust = child->AddComponent<TransformAdjust>();
  }
  engine::GameObject* child = nullptr;
  TransformAdjust* adjust = nullptr;
};

struct AdjustCase {
  const char* name;
  TransformAdjustSpace space;
  TransformProperties property;
  TransformAdjustCalculation calculation;
  Vector3 operand;
  Vector3 expected;  // read back in the same space
};

TEST_F(TransformAdjustTest, EachCalculationInItsSpace) {
  // Operands work per axis on {8, 5, 8}: dividing by {2, 0, 4} gives {4, 5, 2} with y left alone,
  // and multiplying by {2, 0, -1} gives {16, 0, -8}.
  const AdjustCase cases[] = {
      {"add local", TransformAdjustSpace::Self, TransformProperties::Position, TransformAdjustCalculation::Addition,
       {1, 2, 3}, {9, 7, 11}},
      {"add world", TransformAdjustSpace::World, TransformProperties::Position, TransformAdjustCalculation::Addition,
       {1, 0, 0}, {27, 10, 16}},
      {"multiply", TransformAdjustSpace::Local, TransformProperties::Position, TransformAdjustCalculation::multiply,
       {2, 0, -1}, {16, 0, -8}},
      {"divide skips a zero divisor", TransformAdjustSpace::Self, TransformProperties::Position,
       TransformAdjustCalculation::Divide, {2, 0, 4}, {4, 5, 2}},
      {"set", TransformAdjustSpace::Self, TransformProperties::Position, TransformAdjustCalculation::SetValue,
       {1, 1, 1}, {1, 1, 1}},
      {"turn", TransformAdjustSpace::Self, TransformProperties::Rotaition, TransformAdjustCalculation::Addition,
       {0, 90, 0}, {0, 90, 0}},
      {"scale ignores the world space", TransformAdjustSpace::World, TransformProperties::Scale,
       TransformAdjustCalculation::multiply, {3, 1, 1}, {3, 1, 1}},
  };
  for (const auto& c : cases) {
    // One child and one component serve all the cases, so the pose is put back first; the expected
    // values are worked out from this start.
    child->transform()->SetLocalPosition({8, 5, 8});
    child->transform()->SetLocalEulerAngles({0, 0, 0});
    child->transform()->SetLocalScale({1, 1, 1});
    adjust->targetSpace = c.space;
    adjust->targetProperties = c.property;
    adjust->targetCaculation = c.calculation;
    adjust->adjustValue = c.operand;
    // Read after the fields are set, because the value returned depends on the chosen space and
    // property.
    const Vector3 before = adjust->CurrentValue();
    adjust->Adjust();
    ExpectNear(adjust->CurrentValue(), c.expected, c.name);
    ExpectNear(adjust->oldValue, before, c.name);
  }
  // Needs the scale case to stay last in the table: the child's scale of 3 is what that case left
  // behind, and 2 · 3 = 6.
  EXPECT_NEAR(child->transform()->lossyScale().x, 6, 1e-4f) << "the local scale was tripled under a doubled parent";
}

TEST_F(TransformAdjustTest, UndoSwapsSoASecondUndoRestoresTheAdjustment) {
  // Space, property and calculation keep their defaults, which must amount to adding to the local
  // position: 8 + 1 = 9.
  adjust->adjustValue = {1, 0, 0};
  adjust->Adjust();
  adjust->UndoLastAdjust();
  ExpectNear(child->transform()->localPosition(), {8, 5, 8}, "first undo");
  adjust->UndoLastAdjust();
  ExpectNear(child->transform()->localPosition(), {9, 5, 8}, "second undo");
}

TEST_F(TransformAdjustTest, AnUnknownCalculationOnlyNotesTheOldValue) {
  adjust->targetCaculation = static_cast<TransformAdjustCalculation>(9);
  adjust->adjustValue = {100, 100, 100};
  // A marker that no pose here produces, so finding {8, 5, 8} afterwards proves that the call
  // wrote the old value.
  adjust->oldValue = {-1, -1, -1};
  adjust->Adjust();
  ExpectNear(child->transform()->localPosition(), {8, 5, 8}, "unchanged");
  ExpectNear(adjust->oldValue, {8, 5, 8}, "noted");
}

TEST_F(TransformAdjustTest, RandomOperandStaysInItsRangeAndIsAppliedOnTheFirstFrame) {
  auto* scattered = engine::GameObject::Create("Scattered");
  auto* random = scattered->AddComponent<TransformAdjustRandom>();
  random->randomStartValue = {-1, 2, 5};
  random->randomEndValue = {1, 3, 5};
  Step();
  const Vector3 v = random->adjustValue;
  EXPECT_GE(v.x, -1);
  EXPECT_LE(v.x, 1);
  EXPECT_GE(v.y, 2);
  EXPECT_LE(v.y, 3);
  EXPECT_EQ(v.z, 5) << "equal ends give that value";
  ExpectNear(scattered->transform()->localPosition(), v, "added to the origin");
}

}  // namespace
