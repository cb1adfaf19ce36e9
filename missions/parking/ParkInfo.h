#pragma once
// The hold bar shown over a parking place while the vehicle is held there.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

class ParkInfo : public engine::Behaviour {
  ENGINE_TYPE(ParkInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("bar", &ParkInfo::bar);
    t.Method("SetBar", &ParkInfo::SetBar);
  }

  engine::Ref<engine::Image> bar;  // a filled image

  void SetBar(float t) {
    if (bar) bar->SetFillAmount(t);
  }
};
