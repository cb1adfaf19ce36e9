#pragma once
// Draws the eye to the unlock area: replays a tween sequence and pops up to two objects (the lock badge, the price
// panel) from half size back to their own size with an elastic ease, the second first and the first 0.1 s later.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/widget/UITweenList.h"

class UnlockAnimate : public engine::Behaviour {
  ENGINE_TYPE(UnlockAnimate, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::Transform>> list;
  engine::Ref<UITweenList> tweenList;

  void Start() override;
  void shake();
  void Play1();
  void Play2();

 private:
  void Pop(size_t index, const engine::Vector3& scale);
  engine::Vector3 s1, s2;
};
