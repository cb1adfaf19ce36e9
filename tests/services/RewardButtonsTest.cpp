// Rewarded-video buttons: looks following readiness, taps with and without a video, analytics under the keyword,
// the repeated-reward guards (on real time), the cool-down window and its mends, the skip-level choice, the button
// effect, and the garage's unlock pop-up.
#include <memory>

#include "core/hub/Main.h"
#include "core/hub/TimeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/CooldownWindow.h"
#include "services/ads/RewardWatchAdButtonItem.h"
#include "services/ads/WatchADsGetRewardNoWait.h"
#include "services/ads/WatchAdButtonWithTwoStates.h"
#include "services/ads/WatchAdGetReward.h"
#include "services/ads/WatchAdGetRewardButtonEffect.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "tests/services/AdvertFixture.h"
#include "ui/widget/UpperLinks.h"

namespace services_test {
namespace {

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  auto* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform());
  return child;
}

TEST_F(AdvertFixture, TwoStateButtonFollowsReadinessAndCountsUnderItsKeyword) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  auto* root = engine::GameObject::Create("button");
  auto* on = Child(root, "on");
  auto* off = Child(root, "off");
  off->SetActive(false);
  root->SetActive(false);  // fields first, as a scene sets them, then Awake
  auto* button = root->AddComponent<WatchAdButtonWithTwoStates>();
  button->availableObject = on;
  button->noAvailableObject = off;
  root->SetActive(true);
  // Set after Awake, yet both counters below use it, so the keyword is read when something is
  // counted and not kept from the start.
  button->analyticsKeyWord = "Shop";
  int noVideo = 0, rewards = 0;
  button->onNoAvailable.AddListener([&] { ++noVideo; });
  button->OnReward.AddListener([&] { ++rewards; });
  EXPECT_FALSE(on->activeSelf());  // the unavailable look until the first check
  EXPECT_TRUE(off->activeSelf());
  // No facade runs yet, so this tap takes the no-video path. It still counts as a tap, which is
  // why the final figures are two taps and one success.
  button->OnClickWatchVideo();
  EXPECT_EQ(noVideo, 1);
  StartFacade();
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  button->OnClickWatchVideo();
  // The reward comes only after the simulated video has run its course, which 5.2 s covers.
  Advance(5.2f);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Counter("Shop_tap times {0}"), 2);
  EXPECT_EQ(Counter("Shop_success times {0}"), 1);
}

TEST_F(AdvertFixture, ItemButtonWithoutAVideoRunsItsCallbacksThenTheTip) {
  Fills(Fill::None, Fill::None, Fill::None);
  StartFacade();
  auto* item = engine::GameObject::Create("item")->AddComponent<RewardWatchAdButtonItem>();
  std::vector<std::string> calls;
  item->noAvailableAction = [&] { calls.push_back("action"); };
  item->noAvailableActionButton = [&](RewardWatchAdButtonItem* b) { calls.push_back(b == item ? "self" : "?"); };
  item->OnClickWatchVideo();
  // The plain action runs first, then the one that receives the button itself.
  EXPECT_EQ(calls, (std::vector<std::string>{"action", "self"}));
  EXPECT_NE(InfoWindowsCtrl::Sington(), nullptr);
  // This flag holds back only the tip. The window from the first tap is cleared and a frame
  // stepped before the second, so a window found afterwards could only be a new one.
  item->showNoVailableAdDialog = false;
  InfoWindowsCtrl::ClearInfo();
  Step();
  item->OnClickWatchVideo();
  EXPECT_EQ(InfoWindowsCtrl::Sington(), nullptr);
}

TEST_F(AdvertFixture, NoWaitButtonPaysARepeatedRewardOnceEvenWhileFrozen) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  auto* button = engine::GameObject::Create("nowait")->AddComponent<WatchADsGetRewardNoWait>();
  int rewards = 0;
  button->OnReward.AddListener([&] { ++rewards; });
  Step();
  // Frozen game time would never reach the end of a guard that counted it. Here the second reward
  // falls inside the 0.5 s and is dropped, and the third, 0.6 s of real time later, is paid.
  TimeManager::FreezeTime(button->gameObject());
  button->OnRewardAdCompleted();
  button->OnRewardAdCompleted();  // within 0.5 s
  EXPECT_EQ(rewards, 1);
  Advance(0.6f);  // frozen game, real time runs: the guard ends and a later reward is not lost
  button->OnRewardAdCompleted();
  EXPECT_EQ(rewards, 2);
}

// The device's clock is a fixed start plus ms, so remaining times do not depend on the machine or
// on how long the test runs. Advance does not move it; a test lets the wait pass by adding to ms.
class Cooldown : public AdvertFixture {
 protected:
  void SetUp() override {
    runtime().GetDevice().SetTimeSource([this] { return start + std::chrono::milliseconds(ms); });
  }
  std::chrono::system_clock::time_point start = std::chrono::system_clock::time_point(std::chrono::seconds(1741608000));
  long long ms = 0;
};

TEST_F(Cooldown, ThreeRewardsThenTheWaitThenTheWatchLookAgain) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  auto* root = engine::GameObject::Create("coins");
  auto makeButton = [&](const char* name) { return Child(root, name)->AddComponent<engine::Button>(); };
  auto* reward = root->AddComponent<WatchAdGetReward>();
  reward->keyWord = "Free";
  reward->watchAdButton = makeButton("watch");
  reward->waitAdButton = makeButton("wait");
  reward->noAdButton = makeButton("none");
  reward->text = Child(root, "text")->AddComponent<engine::Text>();
  int paid = 0;
  reward->OnReward.AddListener([&] { ++paid; });
  Step();
  EXPECT_TRUE(reward->watchAdButton->gameObject()->activeSelf());
  for (int i = 0; i < 3; ++i) {
    reward->OnRewardAdCompleted();
    // 0.6 s between rewards keeps the repeated-reward guard from swallowing the second and third.
    Advance(0.6f);
  }
  EXPECT_EQ(paid, 3);
  EXPECT_TRUE(reward->waitAdButton->gameObject()->activeSelf());
  EXPECT_FALSE(reward->watchAdButton->gameObject()->activeSelf());
  // The default is the opposite of the expected value, so a key that was never written fails the
  // check. The same holds for the read at the end of the test.
  EXPECT_EQ(engine::Preferences::GetInt("FreeCanWatch", 1), 0);
  ms += 1000;
  Step();
  // One second of a 600 s wait has passed, so 599 s remain: 9 minutes and 59 seconds.
  EXPECT_EQ(reward->text->text, "09:59");
  // The clock now stands 601 s after the wait began, just past its end, so the next frame brings
  // the watch button back.
  ms += 600 * 1000;
  Step();
  EXPECT_TRUE(reward->watchAdButton->gameObject()->activeSelf());
  EXPECT_EQ(engine::Preferences::GetInt("FreeCanWatch", 0), 1);
}

TEST_F(Cooldown, TheWindowSurvivesARestartAndItsStoredEndIsChecked) {
  const CooldownWindow window{"Free", 600};
  const double now = runtime().GetDevice().LocalSeconds();
  EXPECT_FALSE(window.Reward(now, 2));
  // The limit is 2, so the second reward closes the window. The end is counted from that reward
  // and not from the first: now + 10 + 600 = now + 610.
  EXPECT_TRUE(window.Reward(now + 10, 2));
  EXPECT_EQ(window.LastReTime(now + 20), now + 610);
  Restart();
  EXPECT_FALSE(window.CanWatch());
  // A clock set back: the end is clamped to clock + wait and stored.
  EXPECT_EQ(window.LastReTime(now - 1000), now - 400);
  // The shortened end was stored: a later clock reads the same now - 400 and does not bring back
  // now + 610.
  EXPECT_EQ(window.LastReTime(now + 10000), now - 400);
  // No number: the wait ends, with a warning.
  engine::Preferences::SetString("FreeLastReTime", "soon");
  // Text that cannot be read as a number yields the given clock itself as the end, so nothing is
  // left to wait for.
  EXPECT_EQ(window.LastReTime(now), now);
  EXPECT_TRUE(Log().Contains("is no number", engine::LogLevel::Warning));
}

// Part seconds are cut off, not rounded: 599.5 gives 09:59, and 0.4 already reads 00:00.
TEST(CountdownText, MinutesAndSecondsTwoDigitsEach) {
  for (const auto& [seconds, text] : {std::pair{600.0, "10:00"}, std::pair{599.5, "09:59"}, std::pair{61.0, "01:01"},
                                      std::pair{0.4, "00:00"}})
    EXPECT_EQ(WatchAdGetReward::Countdown(seconds), text);
}

TEST_F(AdvertFixture, ButtonEffectBreathesAndGrowsWhilePressed) {
  auto* effect = engine::GameObject::Create("effect")->AddComponent<WatchAdGetRewardButtonEffect>();
  // With breathing off, the press is the only thing that can change the scale, so exact values can
  // be checked.
  effect->IsAnimate = false;
  Advance(1);
  EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 1.0f);
  effect->HandlePress();
  Advance(1);
  EXPECT_NEAR(effect->transform()->localScale().x, 1.1f, 1e-4);
  effect->HandleRelease();
  effect->clickEffect = false;
  effect->HandlePress();  // ignored
  Advance(1);
  EXPECT_NEAR(effect->transform()->localScale().x, 1.0f, 1e-4);
  effect->IsAnimate = true;
  float largest = 0;
  // Sampling the largest scale over 600 frames avoids depending on where in its cycle the
  // breathing stands at a given frame.
  for (int i = 0; i < 600; ++i) {
    Step();
    largest = std::max(largest, effect->transform()->localScale().x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_LT(largest, 1.11f);
}

TEST_F(AdvertFixture, UnlockPopUpRunsOnlyTheLastOpenersCallbackAndNoneAfterClosing) {
  struct Seen {
    std::shared_ptr<UnLockItemData> item;
    std::function<void()> success;
  } seen;
  UpperLinks::Get().setUnlockPanel = [&](engine::Component*, const std::shared_ptr<UnLockItemData>& item,
                                         std::function<void()> success, bool) {
    if (item) seen.item = item;  // a panel keeps its item when given none
    seen.success = std::move(success);
  };
  auto* popup = engine::GameObject::Create("popup")->AddComponent<WatchAdToUnlockItem>();
  popup->unlockTypePanel = engine::GameObject::Create("panel")->AddComponent<engine::Behaviour>();
  auto first = std::make_shared<UnLockItemData>();
  auto second = std::make_shared<UnLockItemData>();
  std::vector<std::string> ran;
  WatchAdToUnlockItem::AddInfo(nullptr, "one", first, [&] { ran.push_back("first"); });
  WatchAdToUnlockItem::AddInfo(nullptr, "two", second, [&] { ran.push_back("second"); });
  WatchAdToUnlockItem::AddInfo(nullptr, "three", nullptr, [&] { ran.push_back("third"); });
  // The third opener brings no item, so the panel keeps the second one, but its callback still
  // replaces the earlier two.
  EXPECT_EQ(seen.item, second);
  seen.success();
  EXPECT_EQ(ran, (std::vector<std::string>{"third"}));
  WatchAdToUnlockItem::AddInfo(nullptr, "four", first, [&] { ran.push_back("fourth"); });
  // A copy is taken because closing may replace the stored callback. The copy must do nothing
  // afterwards, so the pop-up has to look up its opener's callback at the time of the call.
  auto pending = seen.success;
  WatchAdToUnlockItem::CloseInfo();
  pending();  // unlocked elsewhere after a close: the old callback stays dropped
  EXPECT_EQ(ran, (std::vector<std::string>{"third"}));
  UpperLinks::Get().setUnlockPanel = nullptr;
}

}  // namespace
}  // namespace services_test
