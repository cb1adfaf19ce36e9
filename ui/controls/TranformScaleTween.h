#pragma once
// Bounces its transform's scale once on request: to the target and back, in real time. A running bounce is not
// stopped by a new one.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/tween/Easing.h"

class TranformScaleTween : public engine::Behaviour {
  ENGINE_TYPE(TranformScaleTween, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
  float tweenTime = 0.3f;
  engine::Ease ease = engine::Ease::OutExpo;
  engine::Vector3 oldScale{1, 1, 1};

  void DoScale();
  void DoScaleOver();
};
