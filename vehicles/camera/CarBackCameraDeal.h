#pragma once
// A holder on the follow-camera rig: the level controller writes `useAngel`.
#include "engine/object/Component.h"

class CarBackCameraDeal : public engine::Behaviour {
  ENGINE_TYPE(CarBackCameraDeal, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("useAngel", &CarBackCameraDeal::useAngel); }
  bool useAngel = false;
};
