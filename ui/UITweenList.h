#pragma once
// Groups of tweens played together, one group after the other.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/UITween.h"

class UITweenList : public engine::Behaviour {
  ENGINE_TYPE(UITweenList, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("tweens", &UITweenList::tweens); }
  std::vector<engine::Ref<UITween>> tweens;

  // Every tween jumps, without animation, to its show-start state.
  void SetTweensInitShow();
  void Play();
};
