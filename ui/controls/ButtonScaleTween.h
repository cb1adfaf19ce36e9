#pragma once
// Scale feedback on a button: grows while pressed and shrinks back on release or exit; in click-event mode each
// press plays one grow-and-back bounce and then fires the click event. Real time, so it plays while paused.
#include "engine/core/Vector3.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

class ButtonScaleTween : public engine::Behaviour,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::PointerExitHandler {
  ENGINE_TYPE(ButtonScaleTween, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool onlyOnClickEvent = false;
  engine::AuthoredEvent<> onClickEvent;
  bool isRelative = true;
  engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
  float tweenTime = 0.3f;
  engine::Ease ease = engine::Ease::OutExpo;
  engine::Vector3 oldScale{1, 1, 1};
  engine::Ref<engine::Transform> animRoot;

  engine::Transform* targetObject() const { return animRoot ? animRoot.Get() : transform(); }
  engine::TweenPtr DOScale(const engine::Vector3& value);
  engine::TweenPtr DOScale(const engine::Vector3& oldValue, const engine::Vector3& value);
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnPointerExit(engine::PointerEventData&) override;

 protected:
  void Adjust();
  bool hasCaculateScaleValue = false;
};
