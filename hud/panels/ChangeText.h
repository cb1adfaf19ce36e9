#pragma once
// A text label of a menu or loading screen that cycles through authored tips, each fading in over half a second;
// it starts at a random tip. With no tips it shows nothing new and says so.
#include <string>
#include <vector>

#include "engine/object/Component.h"

class ChangeText : public engine::Behaviour {
  ENGINE_TYPE(ChangeText, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<std::string> strs;
  int nowIndex = 0;
  float changetime = 2;

  void Start() override;
  void Change();
};
