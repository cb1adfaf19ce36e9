// Named tweens: the kinds by their jumps and animations, the registry's reach, relative mode, start events at time
// scale 0, chains, the stagger of the sequencer, and the re-show after a hide.
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UITweenList.h"

namespace widgets_test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Exercises tweens that move one property of their object between a show start, a show target and
// a hide value, and that can be reached by name through a shared registry. Make gives an object
// every component the kinds here work on, so a test picks a kind and sets only that kind's values.
// The Set calls jump and are read at once, while Show and Hide start an animation that needs
// Advance; waits such as 0.6 outlast the default durations. The sequencer tests build on this: a
// list starts its groups of tweens one interval apart and returns the total.
class NamedTweens : public engine::testing::RuntimeFixture {
 protected:
  UITween* Make(const std::string& name, UITweenType kind, const std::string& object = "T") {
    engine::GameObject* g = engine::GameObject::Create(object);
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::Image>();
    g->AddComponent<engine::CanvasGroup>();
    auto* t = g->AddComponent<UITween>();
    // Name and kind are set after the component has been added, so by-name calls have to go by the
    // name a tween carries at the time of the call.
    t->tweenName = name;
    t->tweenType = kind;
    return t;
  }
  static void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
  }
};

// Each kind's value at the three jumps, read back through the tween's own accessors.
TEST_F(NamedTweens, EveryKindJumpsToItsThreeStates) {
  // One row per kind: author sets that kind's three values, and read packs the current value into
  // a Vector3, whatever its real type, so that one loop can compare them all.
  struct Case {
    UITweenType kind;
    std::function<void(UITween&)> author;
    std::function<Vector3(UITween&)> read;
    Vector3 start, target, hide;
  };
  const Case cases[] = {
      {UITweenType::uiPosition,
       [](UITween& t) {
         t.showStartPosition = {1, 2, 0}, t.showTargetPosition = {3, 4, 0}, t.hidePosition = {5, 6, 0};
       },
       [](UITween& t) { return t.GetPositionValue(); },
       {1, 2, 0},
       {3, 4, 0},
       {5, 6, 0}},
      {UITweenType::uiScale,
       [](UITween& t) {
         t.showStartScale = {0, 0, 0}, t.showTargetScale = {1, 1, 1}, t.hideScale = {2, 2, 2};
       },
       [](UITween& t) { return t.GetScaleValue(); },
       {0, 0, 0},
       {1, 1, 1},
       {2, 2, 2}},
      {UITweenType::uiRotate,
       [](UITween& t) {
         t.showStartAngle = {0, 0, 10}, t.showTargetAngle = {0, 0, 20}, t.hideAngle = {0, 0, 30};
       },
       [](UITween& t) { return t.GetRotationValue(); },
       {0, 0, 10},
       {0, 0, 20},
       {0, 0, 30}},
      {UITweenType::uiRectTransfrom,
       [](UITween& t) {
         t.showStartSize = {10, 10}, t.showTargetSize = {20, 30}, t.hideSize = {0, 5};
       },
       [](UITween& t) {
         auto s = t.GetUiRectSizeValue();
         return Vector3{s.x, s.y, 0};
       },
       {10, 10, 0},
       {20, 30, 0},
       {0, 5, 0}},
      {UITweenType::uiColor,
       [](UITween& t) {
         t.showStartColor = {1, 0, 0, 1}, t.showTargetColor = {0, 1, 0, 1}, t.hideColor = {0, 0, 1, 0};
       },
       [](UITween& t) {
         auto c = t.GetColorValue();
         // Only red, green and blue fit the shared vector; the alpha values set above are not
         // compared.
         return Vector3{c.r, c.g, c.b};
       },
       {1, 0, 0},
       {0, 1, 0},
       {0, 0, 1}},
      {UITweenType::CanvasGroupAlpha,
       [](UITween& t) { t.startAlpha = 0.25f, t.showTargetAlpha = 1, t.hideAlpha = 0; },
       [](UITween& t) {
         return Vector3{t.AlphaValue(), 0, 0};
       },
       {0.25f, 0, 0},
       {1, 0, 0},
       {0, 0, 0}},
      {UITweenType::uiColorGradient,
       [](UITween& t) {
         t.colorGradient = engine::Gradient({{Color{1, 0, 0, 1}, 0}, {Color{0, 0, 1, 1}, 1}}, {{1, 0}});
         t.showStartColorGradient = 0, t.showTargetColorGradient = 1, t.hideColorGradient = 0.5f;
       },
       [](UITween& t) {
         auto c = t.GetColorValue();
         // Red and blue show the sampled colour and the third number the position on the gradient.
         // At 0.5, halfway from red to blue, all three are 0.5.
         return Vector3{c.r, c.b, t.currentGradient};
       },
       {1, 0, 0},
       {0, 1, 1},
       {0.5f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    // Tweens of earlier rows stay alive during the loop, so each is named after its kind; with a
    // shared name the by-name query below could be answered by another one.
    UITween* t = Make(engine::EnumName(c.kind), c.kind);
    c.author(*t);
    const std::string kind = engine::EnumName(c.kind);
    t->SetShow();
    ExpectNear(c.read(*t), c.start, kind.c_str());
    EXPECT_TRUE(t->isHide && !t->isShow) << "the show start counts as hidden: " << kind;
    t->SetTarget();
    ExpectNear(c.read(*t), c.target, kind.c_str());
    t->SetHide();
    ExpectNear(c.read(*t), c.hide, kind.c_str());
    // The animation from the show start reaches the target after showTime (real time).
    t->Show();
    EXPECT_TRUE(UITween::GetIsTweening(kind));
    Advance(0.6f);
    ExpectNear(c.read(*t), c.target, kind.c_str());
    EXPECT_FALSE(t->isTweening) << kind;
  }
}

TEST_F(NamedTweens, ByNameCallsReachEnabledTweensAndHonourTheirState) {
  UITween* a = Make("Menu", UITweenType::uiScale, "A");
  UITween* b = Make("Menu", UITweenType::uiScale, "B");
  Make("Other", UITweenType::uiScale, "C");
  a->showTargetScale = b->showTargetScale = {1, 1, 1};
  UITween::SetTweenTarget("Menu");
  EXPECT_TRUE(a->isShow && b->isShow);
  // With false, tweens that are already shown are skipped; with true they start over regardless.
  UITween::ShowTween("Menu", false);
  EXPECT_FALSE(a->isTweening) << "already shown: skipped";
  UITween::ShowTween("Menu", true);
  EXPECT_TRUE(a->isTweening && b->isTweening);
  // No time has passed since the call, so Show itself must put the value back to the start before
  // the animation runs.
  EXPECT_FLOAT_EQ(a->GetScaleValue().x, 0.0f) << "restarted from the show start";

  // An inactive object leaves the registry; a root target that is the tween's own object takes it out once hidden.
  b->gameObject()->SetActive(false);
  // Only a is reached: b keeps the state it had when its object was deactivated.
  UITween::SetTweenHide("Menu");
  EXPECT_TRUE(a->isHide);
  EXPECT_FALSE(b->isHide);
  a->rootTarget = a->gameObject();
  a->SetHide();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  UITween::SetTweenTarget("Menu");
  EXPECT_FALSE(a->isShow);
  UITween::ShowTween("", true);  // the empty name does nothing
  // The cast selects the overload that takes a tween instead of a name; a null tween is logged.
  UITween::ShowTween(static_cast<UITween*>(nullptr), true);
  EXPECT_TRUE(Log().Contains("Target Item is null. --> "));
}

TEST_F(NamedTweens, RelativeShowsMoveByTheirOffsetEachTime) {
  UITween* t = Make("Slide", UITweenType::uiPosition);
  t->isRelated = true;
  t->showStartPosition = {100, 100, 0};  // not applied
  // In relative mode the target is an offset from wherever the object is when the show begins: 0
  // to 10, then 10 to 20. An absolute show would end at 10 both times.
  t->showTargetPosition = {10, 0, 0};
  t->Show();
  Advance(0.6f);
  t->Show();
  Advance(0.6f);
  ExpectNear(t->GetPositionValue(), {20, 0, 0}, "twice as far");
}

TEST_F(NamedTweens, StartEventAndMessagesFollowTheirClocksAtTimeScaleZero) {
  UITween* t = Make("Paused", UITweenType::uiScale);
  // Puts the animation on game time, which stands still at scale 0. The 0.2 delay before the start
  // event still runs out within the 0.3 of real time below.
  t->ignoreTimeScale = false;
  t->showDelayTime = 0.2f;
  int started = 0;
  t->TweenStartEvent.AddListener([&] { ++started; });
  engine::Time::SetTimeScale(0);
  t->Show();
  Advance(0.3f);
  EXPECT_EQ(started, 1) << "the start event keeps real time";
  EXPECT_TRUE(t->isTweening) << "the game-time animation waits";
  // The time scale is global, so it is put back for whatever runs on game time next.
  engine::Time::SetTimeScale(1);
}

TEST_F(NamedTweens, AnEndedAnimationRunsItsActionOnceAndStartsTheChainedName) {
  UITween* first = Make("First", UITweenType::uiScale, "First");
  UITween* next = Make("Next", UITweenType::uiScale, "Next");
  first->useTweenOverCall = true;
  first->ShowOverNextIDToPlayer = "Next";
  first->HideOverNextIDToPlayer = "Next";
  // Makes the call chained after a hide a hide as well, instead of a show.
  first->HideOverIsUseShow = false;
  first->HideOverNextIDToPlayerDelay = 0.2f;
  int calls = 0, overs = 0;
  first->OverCallBack = [&] { ++calls; };
  first->TweenOverEvent.AddListener([&] { ++overs; });
  first->Show();
  EXPECT_FALSE(first->OverCallBack) << "a show drops an action left from before";
  // The action has to be set after Show, since Show clears the one it finds.
  first->OverCallBack = [&] { ++calls; };
  Advance(0.55f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(overs, 1);
  EXPECT_TRUE(next->isShow && next->isTweening) << "chained show";
  // Lets the chained show finish, so that next is at rest when first begins to hide.
  Advance(0.6f);
  first->Hide();
  Advance(0.55f);
  EXPECT_TRUE(next->isShow) << "the chained hide waits for its delay";
  // 0.55 + 0.25 = 0.8 covers both the hide and the 0.2 delay after it; 0.55 alone does not.
  Advance(0.25f);
  EXPECT_TRUE(next->isHide);
  EXPECT_EQ(calls, 1) << "one-shot";

  // An endless show never ends, so nothing follows it.
  first->showLoopTime = -1;
  first->OverCallBack = nullptr;
  first->Show();
  first->OverCallBack = [&] { ++calls; };
  // Several times the length of one show: a finite one would have ended by now and run the action.
  Advance(2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(UITween::GetIsTweening("First"));
  // The jump stops the endless show, which no amount of waiting would do.
  first->SetTarget();
  EXPECT_FALSE(UITween::GetIsTweening("First")) << "false after any jump";
  EXPECT_FALSE(first->OverCallBack) << "a jump drops the pending action";
}

TEST_F(NamedTweens, ShowAndHideStopTheRunningAnimationFirst) {
  UITween* t = Make("Fade", UITweenType::CanvasGroupAlpha);
  t->startAlpha = 0;
  t->showTargetAlpha = 1;
  t->hideAlpha = 0;
  t->SetTarget();
  t->Hide();
  // Leaves the hide partway, with alpha between 1 and 0, so that Show meets an animation still
  // writing the same value.
  Advance(0.2f);
  t->Show();
  Advance(0.6f);
  EXPECT_FLOAT_EQ(t->AlphaValue(), 1.0f) << "the hide does not pull the value back down";
  // Waits on past the time the interrupted hide would have needed, so a leftover of it would show
  // up as a lower alpha.
  Advance(1);
  EXPECT_FLOAT_EQ(t->AlphaValue(), 1.0f);
}

TEST_F(NamedTweens, SequencerStaggersActiveGroupsAndHidesInReverse) {
  struct Case {
    float interval;
    bool ignoreInactive;
    float total;
    std::vector<float> starts;  // per group; negative: never started
  };
  // The total is the interval times the groups that count: 3 * 0.3 = 0.9, or 2 * 0.3 = 0.6 when
  // the inactive middle group is ignored, and the third group then moves up from 0.6 to 0.3. When
  // it is not ignored, the middle group keeps its slot, and as its object is active again by 0.3
  // its tween does run. An interval of 0 starts the active groups together.
  const Case cases[] = {
      {0.3f, true, 0.6f, {0, -1, 0.3f}}, {0.3f, false, 0.9f, {0, 0.3f, 0.6f}}, {0, true, 0, {0, -1, 0}}};
  for (const Case& c : cases) {
    auto* list = engine::GameObject::Create("List")->AddComponent<UITweenList>();
    list->showInterval = c.interval;
    list->ignoreInactiveItemDelay = c.ignoreInactive;
    std::vector<UITween*> tweens;
    for (int i = 0; i < 3; ++i) {
      UITween* t = Make("G" + std::to_string(i), UITweenType::uiScale);
      // Longer than the whole watch of 50 * 0.02 = 1 second, so a tween that has started is still
      // tweening at every later check.
      t->showTime = 10;
      tweens.push_back(t);
      UITweenList::TweenElement e;
      e.items.emplace_back(t);
      list->elementList.push_back(e);
    }
    // Whether a group is inactive is judged when ShowTweens is called, so the object has to be
    // switched off before that.
    tweens[1]->gameObject()->SetActive(false);
    EXPECT_NEAR(list->ShowTweens(), c.total, 1e-5f);
    tweens[1]->gameObject()->SetActive(true);  // too late: the group was left out
    for (int step = 0; step < 50; ++step) {
      const float now = static_cast<float>(step) * 0.02f;
      for (size_t g = 0; g < 3; ++g) {
        // One frame of slack, as a delay runs out within a frame and not exactly on its edge.
        const bool shouldRun = c.starts[g] >= 0 && now >= c.starts[g] + 0.02f;
        if (shouldRun) {
          EXPECT_TRUE(tweens[g]->isTweening) << "group " << g << " at " << now;
        }
        if (c.starts[g] < 0) {
          EXPECT_FALSE(tweens[g]->isTweening) << "group " << g;
        }
      }
      Advance(0.02f);
    }
    // The next case reuses the names G0 to G2, so the old list and tweens are removed, and a frame
    // passes, before they are made again.
    engine::Destroy(list->gameObject());
    for (UITween* t : tweens) engine::Destroy(t->gameObject());
    Step();
  }
  auto* list = engine::GameObject::Create("Empty")->AddComponent<UITweenList>();
  EXPECT_EQ(list->ShowTweens(), 0.0f);
  EXPECT_EQ(list->HideTweens(), 0.0f);
}

TEST_F(NamedTweens, HideTweensStartsWithTheLastGroup) {
  auto* list = engine::GameObject::Create("List")->AddComponent<UITweenList>();
  std::vector<UITween*> tweens;
  for (int i = 0; i < 2; ++i) {
    UITween* t = Make("H" + std::to_string(i), UITweenType::uiScale);
    tweens.push_back(t);
    UITweenList::TweenElement e;
    e.items.emplace_back(t);
    list->elementList.push_back(e);
  }
  // Two groups at the default interval of 0.3 give 0.6. The last group hides during the call and
  // the first follows at 0.3, which the 0.35 below has passed.
  EXPECT_NEAR(list->HideTweens(), 0.6f, 1e-5f);
  EXPECT_TRUE(tweens[1]->isHide);
  EXPECT_FALSE(tweens[0]->isHide);
  Advance(0.35f);
  EXPECT_TRUE(tweens[0]->isHide);
}

}  // namespace
}  // namespace widgets_test
