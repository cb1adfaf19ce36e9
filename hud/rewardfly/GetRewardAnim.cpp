/*
 * Plays the flight as a chain of tweens on a clone: PlayAnim starts the rise, its completion calls
 * Fly, and Fly leads to Fade, which destroys the clone. The steps share only a Flight copy and a
 * Ref to the clone, and each completion checks that Ref before going on. PlayRewardAnim runs the
 * caller's action from a timer of its own, beside the chain.
 */
#include "hud/rewardfly/GetRewardAnim.h"

#include "engine/object/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/CanvasGroupTween.h"
#include "engine/ui/CanvasGroup.h"

void GetRewardAnim::Reflect(engine::TypeInfo& t) {
  t.Field("finalPositionType", &GetRewardAnim::finalPositionType);
  t.Field("targetText", &GetRewardAnim::targetText);
  t.Field("animTime", &GetRewardAnim::animTime);
  t.Field("moveUpDistance", &GetRewardAnim::moveUpDistance);
  t.Field("moveUpTimePecent", &GetRewardAnim::moveUpTimePecent);
  t.Field("disappearTimepesent", &GetRewardAnim::disappearTimepesent);
  t.Field("loopType", &GetRewardAnim::loopType);
  t.Field("playAnim2", &GetRewardAnim::playAnim2);
  t.Method("PlayAnim", &GetRewardAnim::PlayAnim);
}

namespace {
// What a flight needs after its rise, taken when it starts: the clone finishes its flight and fade even when the
// animation's own object goes meanwhile (a panel closed mid-flight), instead of staying on the counter for good.
struct Flight {
  FinalPosition::PositionType target;
  bool fly;
  float flightTime;
  float fadeTime;
  engine::Ease ease;
};

void Fade(const Flight& f, engine::Ref<engine::Transform> clone) {
  auto* group = clone->GetComponent<engine::CanvasGroup>();
  // Adds the group when the clone has none, so the template need not carry one.
  if (!group) group = clone->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::CanvasGroupTween::Fade(group, 0, f.fadeTime)->SetIgnoreTimeScale(true)->OnComplete([clone] {
    if (clone) engine::Destroy(clone->gameObject());
  });
}

void Fly(const Flight& f, engine::Ref<engine::Transform> clone) {
  // The anchor is looked up after the rise, so a counter enabled or closed during the rise is
  // taken into account. Without one the clone fades where the rise ended.
  FinalPosition* anchor = FinalPosition::GetFinalPosition(f.target);
  if (!anchor || !f.fly) {
    Fade(f, clone);
    return;
  }
  clone->SetParent(anchor->transform(), true);
  engine::TransformTween::Move(clone.Get(), anchor->transform()->position(), f.flightTime)
      ->SetEase(f.ease)
      ->SetIgnoreTimeScale(true)
      ->OnComplete([f, clone] {
        if (clone) Fade(f, clone);
      });
}
}  // namespace

void GetRewardAnim::PlayAnim() {
  engine::Transform* source = targetText.Get();
  if (!source) return;
  engine::GameObject* copy = engine::Instantiate(source->gameObject(), source->position(), source->rotation());
  // An inactive template still yields an active copy.
  copy->SetActive(true);
  copy->transform()->SetParent(source->parent(), true);
  // Set after the parenting, so that the scale counts relative to the new parent.
  copy->transform()->SetLocalScale({1, 1, 1});
  engine::Ref<engine::Transform> clone(copy->transform());
  // With the defaults, 2 seconds split into a rise of 2 x 0.5 = 1, a flight of 2 x (1 - 0.5 - 0.1)
  // = 0.8 and a fade of 0.2. The two shares must add up to less than 1, or no time is left for the
  // flight.
  const Flight flight{finalPositionType, playAnim2, animTime * (1 - moveUpTimePecent - disappearTimepesent),
                      animTime * disappearTimepesent, loopType};
  engine::TransformTween::MoveY(clone.Get(), clone->position().y + moveUpDistance, animTime * moveUpTimePecent)
      ->SetIgnoreTimeScale(true)
      ->OnComplete([flight, clone] {
        if (clone) Fly(flight, clone);
      });
}

void GetRewardAnim::PlayRewardAnim(const std::string& info, engine::Text* rewardValueText, GetRewardAnim* anim,
                                   std::function<void()> rewardValueAction) {
  if (!anim) {
    InvokeAction(rewardValueAction);
    return;
  }
  // Written before PlayAnim, because the clone takes the template's text as it stands at that
  // moment.
  if (rewardValueText) rewardValueText->text = info;
  anim->PlayAnim();
  // Not tied to the animation's object: the credit comes even when the panel closes meanwhile.
  engine::Tween::DelayedCall(
      anim->animTime, [action = std::move(rewardValueAction)] { InvokeAction(action); }, true);
}

void GetRewardAnim::PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim,
                                   std::function<void()> rewardValueAction) {
  PlayRewardAnim("+" + std::to_string(count), rewardValueText, anim, std::move(rewardValueAction));
}
