#pragma once
// One numeric property of a vehicle (speed, handling, upgrade level, vehicle number, stars) as up to three bars and
// texts: the current value, a target and a maximum, each against the full scale. A text reads the header, the
// value in the displayer's format and the trail ("{0}" in the trail is the full value).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProcessBar.h"

class PropertyDisplayer : public engine::Behaviour {
  ENGINE_TYPE(PropertyDisplayer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float fullValue = 1;
  std::string headerStr;
  std::string valueStringForamt = "D1";
  engine::Ref<engine::Text> maxInfoText;
  engine::Ref<ProcessBar> max;
  engine::Ref<engine::Text> targetInfoText;
  engine::Ref<ProcessBar> target;
  engine::Ref<engine::Text> currentInfoText;
  engine::Ref<ProcessBar> current;

  std::string trailStr() const;
  void trailStr(std::string value) { _trailStr = std::move(value); }

  void Fill(float currentValue);
  void Fill(float currentValue, float targetValue);
  void Fill(float currentValue, float targetValue, float maxValue);
  void FillInfoValue(engine::Text* text, float value);
  // A bar's fill: value / fullValue, so a full scale of 0 fills nothing.
  void Fill(ProcessBar* bar, float value);

  // "D<n>": the value truncated toward zero, at least n digits; "F<n>": n decimals; empty: the plain decimal text.
  static std::string ValueToStringWithFormatCheck(float value, std::string_view valueFormat);
  static bool RequireIntFormat(std::string_view valueFormat);
  static void SetFullValue(std::span<const engine::Ref<PropertyDisplayer>> displayer, float fullValue);
  static void Fill(std::span<const engine::Ref<PropertyDisplayer>> displayer, float currentValue);
  static void Fill(std::span<const engine::Ref<PropertyDisplayer>> displayer, float currentValue, float targetValue);
  static void Fill(std::span<const engine::Ref<PropertyDisplayer>> displayer, float currentValue, float targetValue,
                   float maxValue);

 private:
  float Ratio(float value) const { return fullValue == 0 ? 0 : value / fullValue; }
  std::string _trailStr;
};
