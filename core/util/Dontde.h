#pragma once
// Keeps its object across scene loads; sas() clears every object named "Tree".
#include "engine/object/Component.h"

class Dontde : public engine::Behaviour {
  ENGINE_TYPE(Dontde, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Method("sas", &Dontde::sas); }

  void Start() override;
  void sas();
};
