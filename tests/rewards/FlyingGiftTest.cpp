// The flying gift: its interval on game time, its dialog giving back the time scale it found, and its actions.
#include <gtest/gtest.h>

#include "core/hub/TimeManager.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/spline/Spline.h"
#include "engine/testing/RuntimeFixture.h"
#include "rewards/gift/DialogPanel_FlyReward.h"
#include "rewards/gift/FlyFollowSpline.h"
#include "rewards/gift/FlyRewardControl.h"
#include "rewards/gift/FlyRewards.h"

namespace {

// The fixture wires a gift control and its dialog together, then the tests move both along with
// Step and Advance. The control counts game time and shows the gift, a click on the gift opens the
// dialog, and the dialog's OnNo ends the gift and gives the time scale back. The time scale is
// static state that tests change, so each test sets the value it needs before it advances.
class FlyingGift : public engine::testing::RuntimeFixture {
 protected:
  // The two components refer to each other, and both references are set before Step runs their
  // first frame. The interval of 30 is the number the timing test below counts against.
  FlyRewardControl* Control() {
    auto* root = engine::GameObject::Create("FlyingGift");
    auto* control = root->AddComponent<FlyRewardControl>();
    control->intervalTime = 30;
    auto* dialogObject = engine::GameObject::Create("Dialog");
    auto* dialog = dialogObject->AddComponent<DialogPanel_FlyReward>();
    dialog->m_FlyRewardControl = engine::Ref<FlyRewardControl>(control);
    control->dialogPanel_FlyReward = engine::Ref<DialogPanel_FlyReward>(dialog);
    Step();
    return control;
  }
};

TEST_F(FlyingGift, TheGiftComesEveryIntervalOfGameTimeOnly) {
  FlyRewardControl* control = Control();
  // The 60 s at scale 0 are twice the interval, so a control that counted real time would fail the
  // first check. At scale 1 the count reaches 29.5 and then 30.1, just past 30.
  TimeManager::scale(0);
  Advance(60);
  EXPECT_FALSE(control->isShowing) << "a paused game brings no gift";
  TimeManager::scale(1);
  Advance(29.5f);
  EXPECT_FALSE(control->isShowing);
  Advance(0.6f);
  EXPECT_TRUE(control->isShowing);
  // No path was given to the control, which is logged, yet the gift still counts as showing.
  EXPECT_TRUE(Log().Contains("Empty Gift path"));
  control->dialogPanel_FlyReward->OnNo();  // declined: the gift ends and the interval restarts
  EXPECT_FALSE(control->isShowing);
  EXPECT_FLOAT_EQ(control->nowTime, 30);
}

TEST_F(FlyingGift, ClosingTheDialogGivesBackTheTimeScaleItFound) {
  FlyRewardControl* control = Control();
  for (const float found : {1.0f, 0.0f}) {
    TimeManager::scale(found);
    control->OnClickGift();
    // In the second round the scale is already 0 here, and the dialog must open all the same, so
    // its opening cannot wait on game time.
    Advance(0.15f);
    EXPECT_TRUE(control->dialogPanel_FlyReward->gameObject()->activeSelf());
    EXPECT_EQ(TimeManager::scale(), 0);
    control->dialogPanel_FlyReward->OnNo();
    EXPECT_EQ(TimeManager::scale(), found) << "a paused game or a result stays frozen";
  }
}

TEST_F(FlyingGift, ActionsAreDrawnByWeightAndNoneIsDrawnWithoutWeight) {
  auto* rewards = engine::GameObject::Create("Rewards")->AddComponent<FlyRewards>();
  std::vector<int> given;
  rewards->AddActionList([&] { given.push_back(0); }, 100);
  rewards->AddActionList([&] { given.push_back(1); }, 0);
  // With weights 100 and 0 the first action owns the whole range from 0 to 1. The draw of 1.0 sits
  // on its upper end, where the empty range of the second action lies.
  runtime().Random().Inject({0.2f, 1.0f});
  rewards->InvokeRandomAction();
  rewards->InvokeRandomAction();
  EXPECT_EQ(given, (std::vector<int>{0, 0})) << "weight 0 is never drawn, not even by r = 1";
  auto* none = engine::GameObject::Create("None")->AddComponent<FlyRewards>();
  none->AddActionList([&] { given.push_back(2); }, 0);
  none->InvokeRandomAction();
  EXPECT_TRUE(Log().Contains("Null Action", engine::LogLevel::Error));
  EXPECT_EQ(given.size(), 2u);
}

TEST_F(FlyingGift, TheFirstGiftIsGivenOncePerDevice) {
  int firsts = 0, drawn = 0;
  // Each round makes a new component, so only the stored preference can tell the second that the
  // first gift is gone. Of the four calls one runs the first reward and three draw from the list.
  for (int scene = 0; scene < 2; ++scene) {
    auto* rewards = engine::GameObject::Create("Rewards")->AddComponent<FlyRewards>();
    rewards->AddActionList([&] { ++drawn; }, 1);
    rewards->firstRewardAction = FlyRewards::ActionConfigure([&] { ++firsts; }, 1);
    rewards->InvokeRandomAction();
    rewards->InvokeRandomAction();
  }
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(drawn, 3);
  EXPECT_EQ(engine::Preferences::GetInt("GiftFlyRewardFirstReward"), 1);
}

// The gift's path follower: from its start fraction at its speed, the end event once at 0.99; backward it stops at
// the path's start without one; while the game is paused it stands still.
TEST_F(FlyingGift, TheFollowerFliesFromItsStartFractionAndEndsAtNinetyNinePercent) {
  struct Case {
    const char* name;
    bool forward;
    float timeScale;
    int ends;
    float x;  // where the gift is after 2 s
  };
  for (const Case& c :
       {Case{"forward", true, 1, 1, 99}, Case{"backward", false, 1, 0, 0}, Case{"paused", true, 0, 0, 50}}) {
    auto* path = engine::GameObject::Create("Path")->AddComponent<engine::Spline>();
    path->Add(std::vector<engine::Vector3>{{0, 0, 0}, {100, 0, 0}});
    auto* gift = engine::GameObject::Create("Gift")->AddComponent<FlyFollowSpline>();
    gift->Spline = engine::Ref<engine::Spline>(path);
    gift->InitialF = 0.5f;
    gift->Speed = -50;  // taken as its size
    gift->Forward = c.forward;
    int ends = 0;
    gift->overEvents.AddListener([&ends] { ++ends; });
    TimeManager::scale(c.timeScale);
    Advance(2);
    EXPECT_EQ(ends, c.ends) << c.name;
    EXPECT_NEAR(gift->transform()->position().x, c.x, 1.0f) << c.name;
    // The listener holds a reference to ends, a local of this round, so the gift must not fly on
    // into the next one.
    engine::Destroy(gift->gameObject());
    engine::Destroy(path->gameObject());
  }
  // The paused case comes last and leaves the scale at 0.
  TimeManager::scale(1);
}

}  // namespace
