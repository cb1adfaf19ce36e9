#pragma once
// The plane's control panel: only its camera button.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

class PlaneUI : public engine::Behaviour {
  ENGINE_TYPE(PlaneUI, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("cameraButton", &PlaneUI::cameraButton); }
  engine::Ref<engine::Button> cameraButton;
};
