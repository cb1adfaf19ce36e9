#pragma once
// Spins a UI element from its start angles to its end angles, endlessly by default, in real time.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class RotationAnimation : public engine::Behaviour {
  ENGINE_TYPE(RotationAnimation, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float delay = 0;
  float duration = 1;
  engine::Ref<engine::RectTransform> item;
  engine::Vector3 startValue{};
  engine::Vector3 endValue{};
  engine::RotateMode rotateMode = engine::RotateMode::Fast;
  engine::Ease easeType = engine::Ease::Linear;
  int loopCount = -1;
  engine::LoopType loopType = engine::LoopType::Restart;

  void Start() override { StartTween(); }
  void OnDestroy() override { EndTween(); }
  void StartTween();
  // Stops where it stands, without completing.
  void EndTween();
};
