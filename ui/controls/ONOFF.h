#pragma once
// Mirrors a toggle's state on two images: `on` shows while it is on, `off` while it is off.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

class ONOFF : public engine::Behaviour {
  ENGINE_TYPE(ONOFF, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Image> on;
  engine::Ref<engine::Image> off;

  void Start() override;
  void Update() override;
  void SetState(bool flag);

 private:
  engine::Ref<engine::Toggle> toggle;
};
