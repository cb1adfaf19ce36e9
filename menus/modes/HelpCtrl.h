#pragma once
// A help panel: shown by its tween "Help" whenever it is switched on, with two scene changes.
#include "engine/object/Component.h"

class HelpCtrl : public engine::Behaviour {
  ENGINE_TYPE(HelpCtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  void OnEnable() override;
  void OnBack();
  void OnPlay();
};
