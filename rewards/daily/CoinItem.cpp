/*
 * Shows one coin day of the daily bonus and plays its claims. Int must run first: it finds the
 * animations and creates the audio source that the later calls use. A claim plays the matching
 * animation and runs the caller's callback after it, and InvokeRewardEvent adds the sound to the
 * base class's handling. The remaining calls switch the marks and colours.
 */
#include "rewards/daily/CoinItem.h"

#include "engine/tween/Tween.h"

void CoinItem::Reflect(engine::TypeInfo& t) {
  t.Field("nomalRewardShow", &CoinItem::nomalRewardShow);
  t.Field("ADRewardShow", &CoinItem::ADRewardShow);
  t.Field("hasGotRewardShow", &CoinItem::hasGotRewardShow);
  t.Field("sound", &CoinItem::sound);
  t.Field("nomalReward", &CoinItem::nomalReward);
  t.Field("ADReward", &CoinItem::ADReward);
  t.Field("TodayRewardTextColor", &CoinItem::TodayRewardTextColor);
  t.Field("icon", &CoinItem::icon);
  t.Field("dayText", &CoinItem::dayText);
  t.Field("daybackground", &CoinItem::daybackground);
  t.Field("normaldaybackground", &CoinItem::normaldaybackground);
  t.Field("todaybackground", &CoinItem::todaybackground);
  t.Field("TodayTextColor", &CoinItem::TodayTextColor);
}

// Each call adds another AudioSource, so run it once per cell. The animations sit on the same
// objects as the amount texts; an amount without one leaves its Ref empty, which PlayThen accepts.
void CoinItem::Int() {
  if (nomalReward) nomalRewardAnim = engine::Ref<GetRewardAnim>(nomalReward->GetComponent<GetRewardAnim>());
  if (ADReward) ADsRewardAnim = engine::Ref<GetRewardAnim>(ADReward->GetComponent<GetRewardAnim>());
  if (hasGotRewardShow) hasGotRewardShow->SetActive(false);
  if (ADRewardShow) ADRewardShow->SetActive(false);
  auto* audio = gameObject()->AddComponent<engine::AudioSource>();
  audio->clip = sound;
  audio->loop = false;
  audio->playOnAwake = false;
  getRewardsAudio = engine::Ref<engine::AudioSource>(audio);
}

namespace {
// The callback runs in either case: at once without an animation, otherwise after animTime, so a
// cell without one still completes its claim.
void PlayThen(GetRewardAnim* anim, std::function<void()> callBack) {
  if (!anim) {
    if (callBack) callBack();
    return;
  }
  anim->PlayAnim();
  engine::Tween::DelayedCall(anim->animTime, [callBack = std::move(callBack)] { GetRewardAnim::InvokeAction(callBack); },
                             true);
}
}  // namespace

void CoinItem::GetNomalReward(std::function<void()> callBack) {
  SetTodayChoosed();
  SetGetNomalReward(false);
  PlayThen(nomalRewardAnim.Get(), std::move(callBack));
}

void CoinItem::GetADsReward(std::function<void()> callBack) { PlayThen(ADsRewardAnim.Get(), std::move(callBack)); }

void CoinItem::SetWatchAds() {
  if (ADRewardShow) ADRewardShow->SetActive(true);
}

// A taken cell has no advert reward left to offer, so that mark goes as the taken mark appears.
void CoinItem::SetToHasGet() {
  if (hasGotRewardShow) hasGotRewardShow->SetActive(true);
  if (ADRewardShow) ADRewardShow->SetActive(false);
}

void CoinItem::SetTodayChoosed() {
  if (dayText) {
    dayText->text = "Today";
    dayText->color = TodayTextColor;
  }
  for (const auto& background : daybackground)
    if (background) background->sprite = todaybackground;
  if (nomalReward) nomalReward->color = TodayRewardTextColor;
  if (ADReward) ADReward->color = TodayRewardTextColor;
}

void CoinItem::InvokeRewardEvent(bool nomalRewardFlag, bool watchAdsReward) {
  OneDayItem::InvokeRewardEvent(nomalRewardFlag, watchAdsReward);
  if (getRewardsAudio) getRewardsAudio->Play();
}
