#pragma once
// The level controller. For now what the shared environment reads: the running controller and its level record.
#include <memory>

#include "core/data/LevelDataData.h"
#include "engine/object/Component.h"

class CarParkGameRule : public engine::Behaviour {
  ENGINE_TYPE(CarParkGameRule, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  void Start() override { single = this; }

  // The running controller, set when it starts.
  static inline engine::Ref<CarParkGameRule> single;
  // The current level record (in the career, the current wave's).
  std::shared_ptr<LevelDataData> levelData;
};
