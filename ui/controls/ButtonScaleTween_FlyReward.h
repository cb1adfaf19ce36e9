/*
 * Holds the scale settings and pointer handlers of a button whose press only animates.
 */
#pragma once
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

// The same feedback without the click event, for the reward fly dialog.
class ButtonScaleTween_FlyReward : public engine::Behaviour,
                                   public engine::PointerDownHandler,
                                   public engine::PointerUpHandler,
                                   public engine::PointerExitHandler {
  ENGINE_TYPE(ButtonScaleTween_FlyReward, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool onlyOnClickEvent = false;
  bool isRelative = true;
  // With isRelative set, this and oldScale go to Rescale on the first pointer event, along with
  // the target's local scale.
  engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
  float tweenTime = 0.3f;
  engine::Ease ease = engine::Ease::OutExpo;
  engine::Vector3 oldScale{1, 1, 1};
  engine::Ref<engine::Transform> animRoot;

  // Resolved on each call, so a newly assigned animRoot is used from the next tween on.
  engine::Transform* targetObject() const { return animRoot ? animRoot.Get() : transform(); }
  void DOScale(const engine::Vector3& value);
  void DOScale(const engine::Vector3& oldValue, const engine::Vector3& value);
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnPointerExit(engine::PointerEventData&) override;

 private:
  void Adjust();
  // Not cleared once set, so scales assigned after the first pointer event are used as they are.
  bool hasCaculateScaleValue = false;
};
