#pragma once
// A light that cycles red, green and blue, half a second each, back and forth forever.
#include "engine/object/Component.h"
#include "engine/render/Light.h"

class LightChange : public engine::Behaviour {
  ENGINE_TYPE(LightChange, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("slight", &LightChange::slight); }

  void Start() override;

  engine::Ref<engine::Light> slight;
};
