#pragma once
// The cockpit radio's level bars: they dance while it plays and fall when it stops.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

class CarInsideRadio : public engine::Behaviour {
  ENGINE_TYPE(CarInsideRadio, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::RectTransform>> bars;

  void StartPlay();
  void StopPlay();
};
