#pragma once
// A colour and its channels as text ("255, 128, 0, 255").
#include <string>

#include "engine/core/Color.h"
#include "engine/object/TypeInfo.h"

struct ColorValue {
  ENGINE_RECORD(ColorValue)
  // The 8-bit colour is not a stored kind of field; its text is.
  static void Reflect(engine::TypeInfo& t) { t.Field("value", &ColorValue::value); }
  ColorValue() { SetColor(engine::Color32(255, 255, 255, 255)); }
  explicit ColorValue(engine::Color32 c) { SetColor(c); }
  void SetColor(engine::Color32 c) {
    color = c;
    value = std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a);
  }
  engine::Color32 color;
  std::string value;
};
