#pragma once
// Authoring read-out: a colour as "r,g,b,255" in 0..255 (cut toward zero; the alpha is always written 255).
#include <string>

#include "engine/core/Color.h"
#include "engine/object/Component.h"

class GetColorData : public engine::Behaviour {
  ENGINE_TYPE(GetColorData, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Color nowColor = engine::Color::White();
  std::string colordata;
  void GetColor();
};
