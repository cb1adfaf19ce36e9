#pragma once
// A lever gauge: shows an axis on progress bars, snapping out fast and settling back to rest slowly.
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/controls/ProcessBar.h"

class HandlerSimulator : public engine::Behaviour {
  ENGINE_TYPE(HandlerSimulator, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string axisName;
  float nowInput = 0;
  float pivotInputValue = 0;
  engine::Vector2 inputValueRange{-1, 1};
  float backLerpSpeed = 5;
  float activeLerpSpeed = 50;
  float nowPercentFill = 0, targetPercentFill = 0;
  std::vector<engine::Ref<ProcessBar>> simulatorProcessBars;

  void FreshSimulator(bool withoutTween);
  void Start() override { FreshSimulator(true); }
  void Update() override { FreshSimulator(false); }
};
