#pragma once
// A street lamp's light that is on only while its object is in some camera's view.
#include "engine/object/Component.h"
#include "engine/render/Light.h"

class LampCull : public engine::Behaviour {
  ENGINE_TYPE(LampCull, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("light", &LampCull::light); }

  void Start() override { Switch(false); }
  void OnBecameVisible() override { Switch(true); }
  void OnBecameInvisible() override { Switch(false); }

  engine::Ref<engine::Light> light;

 private:
  void Switch(bool on) {
    if (light) light->SetEnabled(on);
  }
};
