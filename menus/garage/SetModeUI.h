#pragma once
// Hides garage buttons by the current mode: the crane objects always, the paint button in "Mode1", the paint and
// wheel buttons in "Mode5" (whose one vehicle shows only its upgrade).
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class SetModeUI : public engine::Behaviour {
  ENGINE_TYPE(SetModeUI, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> buyCarButton, paintButton, wheelButton, itemPanel;
  std::vector<engine::Ref<engine::GameObject>> CraneModeobj;
  engine::Ref<engine::GameObject> oneCarUpgrade;

  void Start() override { SetMode(); }
  void SetMode();
  void SetOnlyOneCarUIState();
};
