#pragma once
// One lamp of a sequenced group: "on" shows its on-objects and hides its off-objects, "off" the reverse.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class FlashLight : public engine::Behaviour {
  ENGINE_TYPE(FlashLight, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<engine::GameObject>> onStateFlags;
  std::vector<engine::Ref<engine::GameObject>> offStateFlags;
  void SetLightState(bool on);
};
