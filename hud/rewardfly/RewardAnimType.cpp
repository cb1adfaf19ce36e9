#include "hud/rewardfly/RewardAnimType.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RewardAnimType::Reflect(engine::TypeInfo& t) {
  t.Field("finalPositionType", &RewardAnimType::finalPositionType);
  t.Field("animObject", &RewardAnimType::animObject);
  t.Field("infoText", &RewardAnimType::infoText);
  t.Field("icons", &RewardAnimType::icons);
  t.Field("animTime", &RewardAnimType::animTime);
}

void RewardAnimType::Init(std::vector<RewardAnimType>& animTypes) {
  for (auto& anim : animTypes)
    if (anim.animObject && anim.animObject->activeSelf()) anim.animObject->SetActive(false);
}

RewardAnimType* RewardAnimType::PlayRewardAnim(std::vector<RewardAnimType>& animTypes, FinalPosition::PositionType type,
                                               const std::string&, const std::string& info,
                                               std::function<void()> callback) {
  for (auto& anim : animTypes) {
    if (anim.finalPositionType != type) continue;
    if (anim.infoText) anim.infoText->text = info;
    engine::GameObject* object = anim.animObject.Get();
    if (object) {
      // Replaying restarts the animation.
      object->SetActive(false);
      object->SetActive(true);
    }
    engine::Tween::DelayedCall(
        anim.animTime,
        [object = anim.animObject, callback = std::move(callback)] {
          if (object) object->SetActive(false);
          if (callback) callback();
        },
        true);
    return &anim;
  }
  if (callback) callback();
  return nullptr;
}
