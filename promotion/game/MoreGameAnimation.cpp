/*
 * Switches between two objects by the readiness of the more-games list and replays an animation at
 * intervals. Update runs the timer and starts the animation; EndPlayAnimation resets both and
 * starts the tween.
 */
#include "promotion/game/MoreGameAnimation.h"

#include "engine/runtime/Time.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/library/PromotDetailFillItem.h"
#include "ui/widget/UITween.h"

void MoreGameAnimation::Reflect(engine::TypeInfo& t) {
  t.Field("hasObject", &MoreGameAnimation::hasObject);
  t.Field("noObject", &MoreGameAnimation::noObject);
  t.Field("timeDuration", &MoreGameAnimation::timeDuration);
  t.Field("yoAnimation", &MoreGameAnimation::yoAnimation);
  t.Field("uitweenname", &MoreGameAnimation::uitweenname);
  t.Method("EndPlayAnimation", &MoreGameAnimation::EndPlayAnimation);
}

void MoreGameAnimation::Update() {
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  const bool ready = list && list->readyToShow();
  Vorbel::PromotDetailFillItem::SetActive(hasObject.Get(), ready);
  Vorbel::PromotDetailFillItem::SetActive(noObject.Get(), !ready);
  // The timer stands still while the ready object is off.
  if (!hasObject || (!hasObject->activeSelf() && !hasObject->activeInHierarchy())) return;
  timer += engine::Time::unscaledDeltaTime();
  // With a duration of 5 the timer starts at 5, so the first positive frame step passes it. Later
  // rounds wait 5 s from the end of the previous animation.
  if (isPlaying || timer <= timeDuration) return;
  // Set before PlayOnce, because EndPlayAnimation has to be the last to write it.
  isPlaying = true;
  if (yoAnimation) {
    yoAnimation->PlayOnce([ref = engine::Ref<MoreGameAnimation>(this)] {
      if (ref) ref->EndPlayAnimation();
    }, true);
  } else {
    EndPlayAnimation();
  }
}

void MoreGameAnimation::EndPlayAnimation() {
  timer = 0;
  isPlaying = false;
  UITween::ShowTween(uitweenname, true);
}
