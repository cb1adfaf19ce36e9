/*
 * Checks how an animator moves between states: by direct calls such as Play and CrossFade, and by
 * transitions that parameters or elapsed time set off. Most tests share a figure with three states
 * and frames of 0.05 s, so a number of steps is also an exact time, and they look at the current
 * state, the next state and the normalised time. A fade keeps the old state current until it is
 * over. Further tests cover the IK pass, states read from JSON, input out of range, and the older
 * Animation component with its clip files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorIKHandler.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

AnimatorState State(const char* name, float length, bool loop) {
  AnimatorState s;
  s.name = name;
  s.length = length;
  s.loop = loop;
  return s;
}

// A figure with three states; frames of 0.05 s.
class AnimatorTest : public testing::RuntimeFixture {
 protected:
  // The first state in the list becomes current, as no default state is named. The lengths of 1,
  // 0.5 and 2 s matter: the expected normalised times below are elapsed time divided by them.
  void SetUp() override {
    SetFrameTime(0.05f);
    animator = GameObject::Create("Figure")->AddComponent<Animator>();
    animator->states = {State("IdleStand", 1, true), State("IdleWalk", 0.5f, true), State("HandUp", 2, false)};
  }
  // Also checks that the two ways of asking agree: a next state has a name exactly while a
  // transition is running.
  void Expect(const char* when, const char* current, const char* next) {
    EXPECT_EQ(animator->GetCurrentStateName(), current) << when;
    EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, next) << when;
    EXPECT_EQ(animator->IsInTransition(), std::string(next) != "") << when;
  }
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CrossFadeKeepsTheSourceCurrentUntilTheFadeEnds) {
  Expect("at start: the first state", "IdleStand", "");
  animator->CrossFadeInFixedTime("IdleWalk", 0.2f);
  Expect("fading", "IdleStand", "IdleWalk");
  Step(2);
  Expect("half way", "IdleStand", "IdleWalk");
  // The next state runs from the start of the fade, not from its end: two frames are 0.1 s of its
  // 0.5 s length.
  EXPECT_NEAR(animator->GetNextAnimatorStateInfo().normalizedTime, 0.1f / 0.5f, 1e-5);
  animator->CrossFadeInFixedTime("IdleWalk", 0.2f);  // the same fade again does not restart it
  // Two more frames make 0.2 s since the first call, so the fade is over. Had the second call
  // restarted it, only half would be done. The time of 0.4 also shows that the new state carried
  // on without a jump.
  Step(2);
  Expect("fade over", "IdleWalk", "");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f / 0.5f, 1e-5);

  animator->CrossFadeInFixedTime("IdleWalk", 0.2f);  // into the state it is in: nothing
  Expect("same state", "IdleWalk", "");

  // Normalised: a fraction of the current state's length (0.5 s x 0.5).
  animator->CrossFade("HandUp", 0.5f);
  // Five frames make the 0.25 s. Taken as plain seconds, the 0.5 would need ten frames and the
  // last check would fail.
  Step(4);
  Expect("0.2 s of a 0.25 s fade", "IdleWalk", "HandUp");
  Step(1);
  Expect("normalised fade over", "HandUp", "");
}

TEST_F(AnimatorTest, InterruptingAndCancellingAFade) {
  animator->CrossFadeInFixedTime("IdleWalk", 0.5f);
  Step(2);
  animator->CrossFadeInFixedTime("HandUp", 0.1f);  // a new target: the fade starts over towards it
  // The source is still IdleStand: a state that was only being faded into never became current.
  // The new fade then takes its own 0.1 s, which is two frames.
  Expect("retargeted", "IdleStand", "HandUp");
  Step(2);
  Expect("retargeted fade over", "HandUp", "");

  animator->CrossFadeInFixedTime("IdleWalk", 1);
  animator->CrossFadeInFixedTime("HandUp", 1);  // back to the state it is in: the fade is dropped
  Expect("dropped", "HandUp", "");

  animator->CrossFadeInFixedTime("IdleWalk", 1);
  // Play ends the running fade and starts the state half way through. The last argument is a
  // normalised time, not seconds.
  animator->Play("IdleStand", -1, 0.5f);  // at once
  Expect("played", "IdleStand", "");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  animator->CrossFadeInFixedTime("IdleWalk", 0);  // no time: at once
  Expect("zero-time fade", "IdleWalk", "");
}

TEST_F(AnimatorTest, SpeedScalesTimeAndGamePauseStopsIt) {
  animator->speed = 2;
  animator->states[0].speed = 0.5f;
  Step(4);
  // The two speeds multiply, 2 x 0.5 = 1, so four frames are 0.2 s of a state 1 s long.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-5);
  Time::SetTimeScale(0);
  Step(10);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-5);
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
  animator->parameters = {{"GearState", AnimatorParameterType::Int, 1},
                          {"Walk", AnimatorParameterType::Trigger, 0},
                          {"Waving", AnimatorParameterType::Bool, 0}};
  AnimatorTransition toWalk;
  toWalk.to = "IdleWalk";
  toWalk.duration = 0;
  // A trigger counts as met while it is set. The threshold plays no part in If and IfNot.
  toWalk.conditions = {{"Walk", AnimatorConditionMode::If, 0}};
  // Open from whichever state is current, apart from IdleWalk itself, as the second SetTrigger
  // shows.
  animator->anyStateTransitions = {toWalk};
  AnimatorTransition raise;
  raise.to = "HandUp";
  raise.duration = 0;
  raise.conditions = {{"GearState", AnimatorConditionMode::Equals, -1}, {"Waving", AnimatorConditionMode::IfNot, 0}};
  // Belongs to IdleWalk alone, so the figure has to be walking before the two conditions can raise
  // the hand.
  animator->states[1].transitions = {raise};
  AnimatorTransition done;  // after the wave's length, back to standing
  done.to = "IdleStand";
  done.duration = 0;
  done.hasExitTime = true;
  // The exit time is a fraction of the state's length, so 1 means the full 2 s of HandUp. With no
  // conditions, time alone sets this transition off.
  done.exitTime = 1;
  animator->states[2].transitions = {done};

  EXPECT_EQ(animator->GetInteger("GearState"), 1);
  animator->SetTrigger("Walk");
  Step();
  EXPECT_EQ(animator->GetCurrentStateName(), "IdleWalk");
  EXPECT_FALSE(animator->GetBool("Walk"));  // the trigger was used up
  animator->SetTrigger("Walk");
  Step();
  EXPECT_TRUE(animator->GetBool("Walk"));  // no transition into the state it is in, so it stays set
  // Cleared by hand, because a trigger that no transition has used would stay set and pull the
  // figure back to IdleWalk after it leaves.
  animator->ResetTrigger("Walk");

  animator->SetBool("Waving", true);
  // GearState now fits, but Waving does not, so the state must stay.
  animator->SetInteger("GearState", -1);
  Step();
  EXPECT_EQ(animator->GetCurrentStateName(), "IdleWalk");  // every condition must hold
  animator->SetBool("Waving", false);
  Step();
  EXPECT_EQ(animator->GetCurrentStateName(), "HandUp");
  // 39 frames are 1.95 s, just short of the wave's 2 s; the next frame reaches them.
  Step(39);
  EXPECT_EQ(animator->GetCurrentStateName(), "HandUp");
  Step(1);
  EXPECT_EQ(animator->GetCurrentStateName(), "IdleStand");
}

// Sets a hand goal and an elbow hint in each IK pass and counts the calls. The test changes weight
// to see how far the hand follows.
class Reacher : public Behaviour, public AnimatorIKHandler {
  ENGINE_TYPE(Reacher, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnAnimatorIK(int layer) override {
    ++calls;
    lastLayer = layer;
    auto* a = GetComponent<Animator>();
    a->SetIKPosition(AvatarIKGoal::RightHand, Vector3(0, 2, 0));
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
    a->SetIKHintPosition(AvatarIKHint::RightElbow, Vector3(1, 1, 0));
    a->SetIKHintPositionWeight(AvatarIKHint::RightElbow, 1);
  }
  int calls = 0, lastLayer = -1;
  float weight = 1;
};
ENGINE_TEST_TYPE(Reacher)

TEST_F(AnimatorTest, IKPassCallsHandlersAndMovesBoundBones) {
  auto* reacher = animator->gameObject()->AddComponent<Reacher>();
  GameObject* hand = GameObject::Create("Hand");
  // Only a limb bound to a transform here can be moved. The elbow hint has no bone and is merely
  // stored, so the test reads it back.
  animator->ikBones = {{AvatarIKGoal::RightHand, Ref<Transform>(hand->transform())}};
  Step();
  EXPECT_EQ(reacher->calls, 1);
  EXPECT_EQ(reacher->lastLayer, 0);
  EXPECT_EQ(hand->transform()->position(), Vector3(0, 2, 0));
  EXPECT_EQ(animator->GetIKHintPosition(AvatarIKHint::RightElbow), Vector3(1, 1, 0));
  EXPECT_FLOAT_EQ(animator->GetIKHintPositionWeight(AvatarIKHint::RightElbow), 1);

  // Put back to zero, because the last pass left the hand at the goal and the blend starts from
  // where the hand is.
  hand->transform()->SetPosition(Vector3::Zero());
  reacher->weight = 0.25f;
  Step();
  // A weight of 0.25 takes the hand a quarter of the way from 0 to 2.
  EXPECT_NEAR(hand->transform()->position().y, 0.5f, 1e-5);

  reacher->SetEnabled(false);  // nobody sets goals: the limb is let go
  hand->transform()->SetPosition(Vector3::Zero());
  Step();
  // A disabled handler is not called, so the count stays at 2. The weight falls back to 0 and the
  // hand is left alone; a goal from the last pass must not hold it.
  EXPECT_EQ(reacher->calls, 2);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0);
  EXPECT_EQ(hand->transform()->position(), Vector3::Zero());
}

// Builds the animator from JSON by instantiating a template, so the states, parameters and
// transitions have to come through reflection.
TEST_F(AnimatorTest, StatesAreAuthoredData) {
  auto t = std::make_shared<Template>();
  t->root = nlohmann::json::parse(R"({
    "name": "Plane",
    "components": [{"type": "Animator", "fields": {
      "defaultState": "DoorAnimation_Close",
      "parameters": [{"name": "GearState", "type": "Int", "defaultValue": 1}],
      "states": [
        {"name": "DoorAnimation_Open", "length": 0.5, "loop": false},
        {"name": "DoorAnimation_Close", "length": 0.5, "loop": false,
         "transitions": [{"to": "DoorAnimation_Open", "duration": 0,
                          "conditions": [{"parameter": "GearState", "mode": "Less", "threshold": 0}]}]}
      ]}}]})");
  GameObject* plane = Instantiate(t);
  ASSERT_NE(plane, nullptr);
  auto* a = plane->GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  // defaultState wins over the order of the list, where the open state comes first.
  EXPECT_EQ(a->GetCurrentStateName(), "DoorAnimation_Close");
  // -1 is less than the threshold 0, and a duration of 0 makes the switch complete in a single
  // step.
  a->SetInteger("GearState", -1);
  Step();
  EXPECT_EQ(a->GetCurrentStateName(), "DoorAnimation_Open");
}

// No states, zero lengths, unknown names and bad numbers: no crash, warnings once, state unchanged.
TEST_F(AnimatorTest, EdgeCases) {
  auto* empty = GameObject::Create("Empty")->AddComponent<Animator>();
  empty->Play("Anything");
  empty->CrossFade("Anything", 0.1f);
  animator->states.push_back(State("Flash", 0, false));
  // A start time that is not a number must not get into the state's clock.
  animator->CrossFade("Flash", 0.5f, -1, NAN);
  animator->CrossFadeInFixedTime("IdleWalk", NAN);
  animator->Play("Nope");
  // The unknown state and the unknown parameter are each used twice on purpose, so the log count
  // at the end can show that only the first use warns.
  animator->CrossFade("Nope", 1);
  animator->SetFloat("Nope", 1);
  animator->SetFloat("Nope", 2);
  // 9 lies outside the goals. The write must be ignored and the read below must give 0, not reach
  // past the stored goals.
  animator->SetIKPositionWeight(static_cast<AvatarIKGoal>(9), 1);
  animator->speed = NAN;
  Step(3);
  // The results are taken once, after the three frames, and each has its own text so that a
  // failure says which rule broke.
  struct Case {
    const char* what;
    bool value;
  } cases[] = {
      {"no states: no current state", empty->GetCurrentStateName().empty()},
      {"no states: not fading", !empty->IsInTransition()},
      {"NaN fade time is at once", animator->GetCurrentStateName() == "IdleWalk" && !animator->IsInTransition()},
      {"NaN speed stands still", animator->GetCurrentAnimatorStateInfo().normalizedTime == 0},
      {"unknown parameter reads 0", animator->GetFloat("Nope") == 0 && !animator->GetBool("Nope")},
      {"other layers are empty", animator->GetCurrentAnimatorStateInfo(3).name.empty()},
      {"goal out of range", animator->GetIKPositionWeight(static_cast<AvatarIKGoal>(9)) == 0},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.value) << c.what;
  animator->speed = 1;
  animator->Play("Flash");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1);  // a state without length is over
  for (const char* line : {"no parameter \"Nope\"", "no state \"Nope\""}) {
    int count = 0;
    for (const auto& e : Log().Entries()) count += e.text.find(line) != std::string::npos;
    EXPECT_EQ(count, 1) << line;  // once, however often it is asked for
  }
}

TEST_F(AnimatorTest, LegacyAnimationListsAndPlaysClips) {
  auto* anim = GameObject::Create("Crowd")->AddComponent<Animation>();
  // The null entry counts as a clip and keeps its index, so GetClipCount gives 3. Indexes outside
  // the list give null as well.
  anim->clips = {AnimationClip::Create("idle", 1, true), AnimationClip::Create("cheer", 0.5f, false), nullptr};
  EXPECT_EQ(anim->GetClipCount(), 3);
  EXPECT_EQ(anim->GetClipAt(1)->name(), "cheer");
  EXPECT_EQ(anim->GetClipAt(2), nullptr);
  EXPECT_EQ(anim->GetClipAt(3), nullptr);
  EXPECT_EQ(anim->GetClipAt(-1), nullptr);
  EXPECT_FALSE(anim->Play());  // no default clip
  EXPECT_TRUE(anim->Play("cheer"));
  EXPECT_TRUE(anim->IsPlaying("cheer"));
  // Ten frames are 0.5 s, the whole of cheer. It does not loop, so playing stops there.
  Step(10);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(anim->Play("idle"));
  // 30 frames are 1.5 s. The idle clip is 1 s long and loops, so its time wraps round to 0.5.
  Step(30);
  EXPECT_TRUE(anim->IsPlaying("idle"));
  EXPECT_NEAR(anim->time(), 0.5f, 1e-4);
  EXPECT_FALSE(anim->Play("missing"));
  // A name that is not found returns false and leaves the running clip alone.
  EXPECT_TRUE(anim->IsPlaying("idle"));
}

// The clip takes its name from the file name without the extension. A wrong field type and a
// missing file both give an empty result.
TEST(AnimationClipFile, LoadsAndRefusesBadFiles) {
  testing::TempDir dir;
  const auto good = dir.path() / "wave.anim";
  const auto bad = dir.path() / "bad.anim";
  std::ofstream(good) << R"({"length": 1.5, "loop": true})";
  // loop is a text here where a bool is needed, so the whole file is refused, with its path in the
  // message.
  std::ofstream(bad) << R"({"loop": "yes"})";
  std::string error;
  auto clip = AnimationClip::FromFile(good, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name(), "wave");
  EXPECT_FLOAT_EQ(clip->length, 1.5f);
  EXPECT_TRUE(clip->loop);
  EXPECT_FALSE(AnimationClip::FromFile(bad, error));
  EXPECT_NE(error.find(bad.string()), std::string::npos);
  EXPECT_FALSE(AnimationClip::FromFile(dir.path() / "none.anim", error));
}

}  // namespace
}  // namespace engine
