#pragma once
// The mode canvas's back button: back to the garage through the fader.
#include "engine/object/Component.h"

class ModeSelectCanvas : public engine::Behaviour {
  ENGINE_TYPE(ModeSelectCanvas, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  void OnBack();
};
