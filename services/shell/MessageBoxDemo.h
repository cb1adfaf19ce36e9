#pragma once
// The message box test scene's buttons: each form of the box, and a tip naming the choice.
#include <string>

#include "engine/object/Component.h"

class MessageBoxDemo : public engine::Behaviour {
  ENGINE_TYPE(MessageBoxDemo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  void ShowOkTip();
  void ShowYesNo();
  void ShowOption();
  void ShowMessage(const std::string& text);
};
