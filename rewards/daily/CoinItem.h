#pragma once
// The coin cell of the daily bonus: the two amounts fly to the coin counter when claimed, marks show what is
// taken and what an advert adds, and today's cell is highlighted.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"
#include "hud/rewardfly/GetRewardAnim.h"
#include "rewards/daily/OneDayItem.h"

class CoinItem : public OneDayItem {
  ENGINE_TYPE(CoinItem, OneDayItem)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> nomalRewardShow;
  engine::Ref<engine::GameObject> ADRewardShow;
  engine::Ref<engine::GameObject> hasGotRewardShow;
  std::shared_ptr<engine::AudioClip> sound;
  engine::Ref<engine::AudioSource> getRewardsAudio;
  engine::Ref<engine::Text> nomalReward;
  engine::Ref<engine::Text> ADReward;
  engine::Color TodayRewardTextColor = engine::Color::White();
  engine::Ref<engine::Image> icon;
  engine::Ref<GetRewardAnim> nomalRewardAnim;
  engine::Ref<GetRewardAnim> ADsRewardAnim;
  engine::Ref<engine::Text> dayText;
  std::vector<engine::Ref<engine::Image>> daybackground;
  std::shared_ptr<engine::UITexture> normaldaybackground;
  std::shared_ptr<engine::UITexture> todaybackground;
  engine::Color TodayTextColor = engine::Color::White();

  void Int() override;
  void GetNomalReward(std::function<void()> callBack) override;
  void GetADsReward(std::function<void()> callBack) override;
  void SetWatchAds() override;
  void SetToHasGet() override;
  void SetTodayChoosed() override;
  void InvokeRewardEvent(bool nomalReward, bool watchAdsReward) override;
};
