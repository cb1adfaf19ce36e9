/*
 * Start records the authored scales, and shake later schedules the two pops that return to them,
 * so Start has to run before the first shake.
 */
#include "menus/garage/UnlockAnimate.h"

#include "engine/object/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTween.h"

void UnlockAnimate::Reflect(engine::TypeInfo& t) {
  t.Field("list", &UnlockAnimate::list).Field("tweenList", &UnlockAnimate::tweenList);
  t.Method("shake", &UnlockAnimate::shake)
      .Method("Play1", &UnlockAnimate::Play1)
      .Method("Play2", &UnlockAnimate::Play2);
}

void UnlockAnimate::Start() {
  // Read once here, not at each pop, so a shake that interrupts a running tween still ends at the
  // full size.
  if (!list.empty() && list[0]) s1 = list[0]->localScale();
  if (list.size() >= 2 && list[1]) s2 = list[1]->localScale();
}

void UnlockAnimate::shake() {
  if (tweenList) tweenList->ShowTweens();
  // The methods are called by name, so these strings must match the ones in Reflect.
  Invoke("Play2", 0);
  Invoke("Play1", 0.1f);
}

void UnlockAnimate::Pop(size_t index, const engine::Vector3& scale) {
  if (list.size() <= index || !list[index]) return;
  engine::Transform* t = list[index].Get();
  t->SetLocalScale(scale * 0.5f);
  engine::TransformTween::Scale(t, scale, 0.5f)->SetEase(engine::Ease::OutElastic);
}

void UnlockAnimate::Play1() { Pop(0, s1); }
void UnlockAnimate::Play2() { Pop(1, s2); }
