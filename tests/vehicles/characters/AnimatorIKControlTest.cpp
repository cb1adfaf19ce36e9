// Posing a figure through its IK configurations: which goals and hints reach the animator, with what weight, and
// the helpers' meshes.
#include "vehicles/characters/AnimatorIKControl.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

using engine::AvatarIKGoal;
using engine::AvatarIKHint;
using engine::GameObject;
using engine::Vector3;

// The rig covers one reason for each goal to be applied or left out: the right hand has everything
// on, the right foot has rotation off, the left foot is inactive and the left hand has no target.
// The weights read from the animator after a step then tell which condition was applied.
class AnimatorIKControlTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    GameObject* figure = GameObject::Create("Operator");
    animator = figure->AddComponent<engine::Animator>();
    animator->states = {engine::AnimatorState{}};
    animator->states[0].name = "Sit";
    // Only the hand's target carries a mesh, which the hide and show test looks at. The foot's
    // target serves both feet, so the left foot's zero weight comes from its inactive flag and not
    // from a missing target.
    hand = Target("HandTarget", Vector3(1, 2, 3), true);
    foot = Target("FootTarget", Vector3(0, 0, 1), false);
    elbow = Target("ElbowTarget", Vector3(-1, 1, 0), false);
    handBone = GameObject::Create("HandBone")->transform();
    // The right hand is the only goal bound to a bone, so it is the one whose effect can be seen
    // in a transform. The bone is given no position and starts at the origin, which the blend
    // check below counts on.
    animator->ikBones = {{AvatarIKGoal::RightHand, engine::Ref<engine::Transform>(handBone)}};

    ik = figure->AddComponent<AnimatorIKControl>();
    ik->animator = animator;
    // The order matters: the setter test reaches the right hand as index 0 and the left hand as
    // index 3.
    ik->iKConfigures = {Goal(AvatarIKGoal::RightHand, hand, true, true, true, 0.5f),
                        Goal(AvatarIKGoal::RightFoot, foot, true, true, false, 1.0f),
                        Goal(AvatarIKGoal::LeftFoot, foot, false, true, true, 1.0f),
                        Goal(AvatarIKGoal::LeftHand, nullptr, true, true, true, 1.0f)};
    IKHintConfigure bend;
    bend.ikActive = true;
    bend.targetIkHint = AvatarIKHint::LeftElbow;
    bend.targetTransform = elbow;
    bend.weight = 0.3f;
    // The copy keeps the elbow target and the weight of 0.3, so a zero weight on the right knee
    // can only come from the inactive flag.
    IKHintConfigure idle = bend;
    idle.ikActive = false;
    idle.targetIkHint = AvatarIKHint::RightKnee;
    ik->iKHintConfigures = {bend, idle};
  }

  static engine::Transform* Target(const char* name, Vector3 at, bool withMesh) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    if (withMesh) g->AddComponent<engine::MeshRenderer>();
    return g->transform();
  }
  static IKConfigure Goal(AvatarIKGoal goal, engine::Transform* target, bool active, bool position, bool rotation,
                          float weight) {
    IKConfigure c;
    c.ikActive = active;
    c.targetIk = goal;
    c.targetTransform = target;
    c.positionIk = position;
    c.rotationIk = rotation;
    c.weight = weight;
    return c;
  }

  engine::Animator* animator = nullptr;
  AnimatorIKControl* ik = nullptr;
  engine::Transform *hand = nullptr, *foot = nullptr, *elbow = nullptr, *handBone = nullptr;
};

TEST_F(AnimatorIKControlTest, ActiveConfigurationsWithTargetsSetTheGoalsEachPass) {
  hand->SetRotation(engine::Quaternion::Euler(Vector3(0, 90, 0)));
  Step(1);
  // The values are read while the table is being built, so it has to stand after the step that
  // applies the configurations.
  struct {
    const char* what;
    float value, expected;
  } weights[] = {
      {"right hand position", animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.5f},
      {"right hand rotation", animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.5f},
      {"right foot position", animator->GetIKPositionWeight(AvatarIKGoal::RightFoot), 1.0f},
      {"right foot rotation is off", animator->GetIKRotationWeight(AvatarIKGoal::RightFoot), 0.0f},
      {"left foot is inactive", animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f},
      {"left hand has no target", animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f},
      {"left elbow hint", animator->GetIKHintPositionWeight(AvatarIKHint::LeftElbow), 0.3f},
      {"right knee hint is inactive", animator->GetIKHintPositionWeight(AvatarIKHint::RightKnee), 0.0f},
  };
  for (auto& w : weights) EXPECT_FLOAT_EQ(w.value, w.expected) << w.what;
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightFoot), Vector3(0, 0, 1));
  EXPECT_EQ(animator->GetIKHintPosition(AvatarIKHint::LeftElbow), Vector3(-1, 1, 0));
  // With a weight of 0.5 the bone goes from y = 0 half way to the target's y = 2, which gives 1.
  EXPECT_NEAR(handBone->position().y, 1.0f, 1e-4) << "the bound bone moves half way to its target";

  // The goal follows its target as it moves.
  hand->SetPosition(Vector3(4, 4, 4));
  // At full weight the bone lands on the target itself, so its position can be compared exactly
  // instead of as a blend. The new position is handed to no setter; the next pass takes it from
  // the target's transform.
  ik->SetTargetIkControlWeight(AvatarIKGoal::RightHand, 1.0f);
  Step(1);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(4, 4, 4));
  EXPECT_EQ(handBone->position(), Vector3(4, 4, 4));
}

// The plain setters write to the whole list, while the ones with Target in their name write only
// to the entries of the given goal or hint. They change the configurations, and the animator's
// values are looked at after the step.
TEST_F(AnimatorIKControlTest, SettersReachEveryConfigurationOfTheirKind) {
  ik->SetIkControlWeight(0.25f);
  for (const IKConfigure& c : ik->iKConfigures) EXPECT_FLOAT_EQ(c.weight, 0.25f);
  // The left hand had no target until now. This is what lets its weight of 0.25 reach the animator
  // at the end of the test.
  ik->SetTargetIkControlTarget(AvatarIKGoal::LeftHand, elbow);
  EXPECT_EQ(ik->iKConfigures[3].targetTransform.Get(), elbow);
  EXPECT_EQ(ik->iKConfigures[0].targetTransform.Get(), hand) << "other goals keep their targets";
  // The right knee's entry is inactive and still takes the new weight; being active matters when
  // the hints are applied, not when they are set.
  ik->SetTargetIkHintControlWeight(AvatarIKHint::RightKnee, 0.7f);
  EXPECT_FLOAT_EQ(ik->iKHintConfigures[1].weight, 0.7f);
  EXPECT_FLOAT_EQ(ik->iKHintConfigures[0].weight, 0.3f);
  ik->SetTargetIkHintControlTarget(AvatarIKHint::LeftElbow, foot);
  // This overwrites both the 0.7 just given to the knee and the elbow's 0.3, so the elbow hint
  // arrives with 0.9.
  ik->SetIkHintControlWeight(0.9f);
  Step(1);
  EXPECT_EQ(animator->GetIKHintPosition(AvatarIKHint::LeftElbow), Vector3(0, 0, 1));
  EXPECT_FLOAT_EQ(animator->GetIKHintPositionWeight(AvatarIKHint::LeftElbow), 0.9f);
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.25f) << "it has a target now";
}

TEST_F(AnimatorIKControlTest, TargetMeshesHideAtStartAndShowOnRequest) {
  auto* mesh = hand->GetComponent<engine::MeshRenderer>();
  EXPECT_TRUE(mesh->enabled());
  // The mesh is still visible after SetUp; the first step hides it, with no call from the test.
  Step(1);
  EXPECT_FALSE(mesh->enabled());
  ik->EnableRender();
  EXPECT_TRUE(mesh->enabled());
  ik->DisableRender();
  EXPECT_FALSE(mesh->enabled());
}

TEST_F(AnimatorIKControlTest, WithoutAnAnimatorTheFigureKeepsItsPose) {
  // Only the control's reference is cleared. The component stays on the figure, so the fixture's
  // own pointer can still be used to read that no weight was set.
  ik->animator = nullptr;
  Step(2);
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
  EXPECT_EQ(handBone->position(), Vector3::Zero());
}

}  // namespace
