#pragma once
// The ambient traffic; for now only the object the level switches off in the forklift challenge.
#include "engine/object/Component.h"

class EasyTrafficSystem : public engine::Behaviour {
  ENGINE_TYPE(EasyTrafficSystem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
