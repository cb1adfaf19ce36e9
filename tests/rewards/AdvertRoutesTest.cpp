// The advert routes of the daily bonus and the flying gift, through their rewarded-video buttons and the local
// advert network: a ready video is shown for the button, and its reward pays the daily advert claim once or runs
// the gift's actions; without a video nothing is paid and the player is told.
#include <gtest/gtest.h>

#include "core/hub/TimeManager.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "rewards/DailyBonusControl.h"
#include "rewards/gift/DialogPanel_FlyReward.h"
#include "rewards/gift/FlyRewardControl.h"
#include "services/ads/SDKManager.h"
#include "services/ads/WatchAdWitchTwoStates_FlyReward.h"

namespace {

using Fill = engine::LocalAdUnitSettings::Fill;

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  auto* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  return child;
}

class AdvertRoutes : public engine::testing::RuntimeFixture {
 protected:
  // The local network's rewarded-video fill, then the advert facade and its first loads.
  void Rewarded(Fill fill) {
    engine::LocalAdNetworkSettings s;
    s.rewardedVideo.fill = fill;
    engine::LocalAdNetwork::Of(runtime()).SetSettings(s);
    SDKManager::Instance();
    Advance(0.6f);
  }
  // A daily panel of seven counted cells with its advert button item; today's normal reward already claimed.
  DailyBonusControl* DailyPanel() {
    auto* root = engine::GameObject::Create("DailyBonus");
    root->SetActive(false);
    auto* control = root->AddComponent<DailyBonusControl>();
    for (int i = 0; i < 7; ++i) {
      OneDayItem* cell = Child(root, "Day")->AddComponent<OneDayItem>();
      cell->watchADsReward.AddListener([this, i] { advertCredits.push_back(i); });
      control->dayList.emplace_back(cell);
    }
    advert = Child(root, "AdvertClaim")->AddComponent<RewardWatchAdButtonItem>();
    control->watchAdToGetMoreReward = engine::Ref<RewardWatchAdButtonItem>(advert);
    root->SetActive(true);
    Step();
    control->OnClickGetRewards();
    Step();
    return control;
  }
  // The gift's controller and dialog, the dialog's advert button wired to it as the level's content wires it.
  FlyRewardControl* Gift() {
    auto* control = engine::GameObject::Create("FlyingGift")->AddComponent<FlyRewardControl>();
    control->watchAdSucceedEvents.AddListener([this] { ++giftActions; });
    auto* dialogObject = engine::GameObject::Create("GiftDialog");
    auto* dialog = dialogObject->AddComponent<DialogPanel_FlyReward>();
    dialog->m_FlyRewardControl = engine::Ref<FlyRewardControl>(control);
    control->dialogPanel_FlyReward = engine::Ref<DialogPanel_FlyReward>(dialog);
    auto* yes = Child(dialogObject, "Watch");
    watch = yes->AddComponent<WatchAdWitchTwoStates_FlyReward>();
    engine::Ref<DialogPanel_FlyReward> d(dialog);
    watch->onNoAvailable.AddListener([d] { d->OnNoAD(); });
    watch->OnReward.AddListener([d] { d->OnWatchAdSucceed(); });
    dialog->yes = engine::Ref<engine::GameObject>(yes);
    Step();
    return control;
  }

  RewardWatchAdButtonItem* advert = nullptr;
  WatchAdWitchTwoStates_FlyReward* watch = nullptr;
  std::vector<int> advertCredits;
  int giftActions = 0;
};

TEST_F(AdvertRoutes, TheDailyAdvertClaimIsPaidThroughItsButtonOnce) {
  Rewarded(Fill::Ready);
  DailyPanel();
  ASSERT_TRUE(advert->gameObject()->activeSelf()) << "the advert claim is offered after the normal one";
  EXPECT_TRUE(advert->adStateFlag) << "the button saw the ready video";
  advert->OnClickWatchVideo();
  Advance(0.5f);
  EXPECT_FALSE(DailyBonusControl::HasGotAdsReward()) << "nothing is paid before the video's reward";
  Advance(5.0f);
  EXPECT_EQ(advertCredits, std::vector<int>{0});
  EXPECT_TRUE(DailyBonusControl::HasGotAdsReward());
  EXPECT_TRUE(Log().Contains("Daily reward claimed: cell 0, advert"));
  EXPECT_FALSE(advert->gameObject()->activeSelf());
  EXPECT_FALSE(advert->enabled()) << "the paid button stops polling";
  advert->OnRewardAdCompleted();  // a second reward for the same claim
  Advance(0.5f);
  EXPECT_EQ(advertCredits.size(), 1u);
}

TEST_F(AdvertRoutes, WithoutAVideoTheDailyAdvertClaimPaysNothingAndSaysSo) {
  Rewarded(Fill::None);
  DailyPanel();
  EXPECT_FALSE(advert->adStateFlag);
  advert->OnClickWatchVideo();
  Advance(6);
  EXPECT_TRUE(advertCredits.empty());
  EXPECT_FALSE(DailyBonusControl::HasGotAdsReward());
  EXPECT_NE(InfoWindowsCtrl::Sington(), nullptr) << "the connection notice";
}

TEST_F(AdvertRoutes, TheGiftsAdvertRunsItsActionsAndEndsTheGift) {
  Rewarded(Fill::Ready);
  FlyRewardControl* gift = Gift();
  gift->StartShow();
  gift->OnClickGift();
  Advance(0.15f);
  ASSERT_EQ(TimeManager::scale(), 0) << "the offer freezes the game";
  ASSERT_TRUE(watch->adStateFlag);
  watch->OnClickWatchVideo();
  Advance(5.2f);  // the network's clock runs while the game is frozen
  EXPECT_EQ(giftActions, 1);
  EXPECT_FALSE(gift->isShowing);
  EXPECT_TRUE(engine::LocalAdNetwork::Of(runtime()).CloseShowing());
  Advance(0.2f);
  EXPECT_EQ(TimeManager::scale(), 1) << "the dialog and the video gone, the game runs again";
}

// The gift's action opens its result tip while the video is still on screen (its overlay holding the game frozen);
// confirming the tip after the video has closed lets the game run again instead of leaving it frozen for good.
TEST_F(AdvertRoutes, TheGiftsTipOpenedUnderTheVideoGivesTheGameBackItsTime) {
  Rewarded(Fill::Ready);
  FlyRewardControl* gift = Gift();
  engine::Ref<DialogPanel_FlyReward> dialog(gift->dialogPanel_FlyReward.Get());
  gift->watchAdSucceedEvents.AddListener(
      [dialog] { dialog->ShowInfo("Extra 120 secs added!", nullptr, true, nullptr, nullptr, nullptr); });
  gift->StartShow();
  gift->OnClickGift();
  Advance(0.15f);
  watch->OnClickWatchVideo();
  Advance(5.2f);  // rewarded, the tip opened; the video still shows
  ASSERT_EQ(giftActions, 1);
  ASSERT_TRUE(dialog->gameObject()->activeSelf()) << "the tip";
  EXPECT_TRUE(engine::LocalAdNetwork::Of(runtime()).CloseShowing());
  Advance(0.2f);
  EXPECT_EQ(TimeManager::scale(), 0) << "the tip keeps the game frozen";
  dialog->OnOK();
  Advance(0.1f);
  EXPECT_EQ(TimeManager::scale(), 1) << "the tip confirmed, the game runs again";
}

TEST_F(AdvertRoutes, WithoutAVideoTheGiftOfferTurnsIntoTheNoAdvertTip) {
  Rewarded(Fill::None);
  FlyRewardControl* gift = Gift();
  gift->StartShow();
  gift->OnClickGift();
  Advance(0.15f);
  watch->OnClickWatchVideo();
  Advance(0.3f);
  EXPECT_EQ(giftActions, 0);
  EXPECT_FALSE(gift->isShowing);
  EXPECT_TRUE(Log().Contains("No Ad Available!"));
}

}  // namespace
