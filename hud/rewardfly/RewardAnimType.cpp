/*
 * Dresses a reward flight and hands it to GetRewardAnim, icons first, then text and animation. The
 * list overloads hide the entries or play the first one that flies to the requested counter. The
 * callback is passed along the whole way, and runs at once when there is no animation to play.
 */
#include "hud/rewardfly/RewardAnimType.h"

#include "engine/object/GameObject.h"

void RewardAnimType::Reflect(engine::TypeInfo& t) {
  t.Field("rewardAnim", &RewardAnimType::rewardAnim);
  t.Field("infoText", &RewardAnimType::infoText);
  t.Field("setNativeSize", &RewardAnimType::setNativeSize);
  t.Field("icons", &RewardAnimType::icons);
}

void RewardAnimType::Init() {
  // activeSelf is the object's own flag, so an object under a hidden parent is switched off too.
  if (rewardAnim && rewardAnim->gameObject()->activeSelf()) rewardAnim->gameObject()->SetActive(false);
}

void RewardAnimType::PlayRewardAnim(const std::shared_ptr<engine::UITexture>& iconSprite, const std::string& info,
                                    std::function<void()> callback) {
  if (iconSprite)
    for (const auto& icon : icons) {
      if (!icon) continue;
      icon->sprite = iconSprite;
      // Comes after the assignment, because the native size is that of the new sprite.
      if (setNativeSize) icon->SetNativeSize();
    }
  GetRewardAnim::PlayRewardAnim(info, infoText.Get(), rewardAnim.Get(), std::move(callback));
}

void RewardAnimType::Init(std::vector<RewardAnimType>& animTypes) {
  for (auto& anim : animTypes) anim.Init();
}

RewardAnimType* RewardAnimType::PlayRewardAnim(std::vector<RewardAnimType>& animTypes,
                                               FinalPosition::PositionType type,
                                               const std::shared_ptr<engine::UITexture>& iconSprite,
                                               const std::string& info, std::function<void()> callback) {
  for (auto& anim : animTypes) {
    if (!anim.rewardAnim || anim.rewardAnim->finalPositionType != type) continue;
    // The callback is moved out here, so the loop has to return right after. The returned pointer
    // refers into animTypes and lasts only as long as that vector keeps its elements in place.
    anim.PlayRewardAnim(iconSprite, info, std::move(callback));
    return &anim;
  }
  GetRewardAnim::InvokeAction(callback);
  return nullptr;
}
