/*
 * Holds the range, timing and looping of a value tween along a gradient, which Start launches
 * without further calls.
 */
#pragma once
// Runs a graphic's colour along a gradient, endlessly by default, in real time.
#include "engine/core/Gradient.h"
#include "engine/object/Component.h"
#include "engine/object/GradientField.h"
#include "engine/object/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

class ColorAniamtion : public engine::Behaviour {
  ENGINE_TYPE(ColorAniamtion, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float delay = 0;
  engine::Ref<engine::Graphic> item;
  float currentValue = 0;
  float duration = 1;
  float startValue = 0;
  float endValue = 1;
  engine::Ease easeType = engine::Ease::Linear;
  int loopCount = -1;
  // Restart jumps from endValue back to startValue, so a gradient whose ends differ shows a
  // visible step at each loop.
  engine::LoopType loopType = engine::LoopType::Restart;
  engine::Gradient colorGradient;

  void Start() override { StartTween(); }
  void StartTween();
  void EndTween();

 private:
  void Apply();
};
