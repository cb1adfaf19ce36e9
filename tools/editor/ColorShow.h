#pragma once
// Authoring read-out: keeps the colour of a text label and writes it into the label's text on request. The text
// operations without a label write an error and change nothing.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "tools/editor/ColorValue.h"

class ColorShow : public engine::Behaviour {
  ENGINE_TYPE(ColorShow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Text> targetText;
  engine::Color32 targetColor;
  ColorValue currentMax;
  std::vector<ColorValue> colorList;
  // Authoring set-up: the label on this object.
  void Reset();
  void Update() override;
  void AddColorValueStringToText();
  void AddColorToList();
  void ClearText();
};
