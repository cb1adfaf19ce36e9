#pragma once
// Counts a number shown in a text towards a target over a time, on game time (real time while the game's time scale
// is 0). The counting runs on the text's own component, so it ends with it; a time of 0 or less shows the target on
// the first frame.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

class TextNumberChangeAnim : public engine::Behaviour {
  ENGINE_TYPE(TextNumberChangeAnim, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  // Counts from the number the text holds; a text that is no whole number logs and starts nothing.
  static void ChangeNumber(engine::Text* text, int targetNumber, float changeTime, const std::string& headStr,
                           std::function<void()> callback);
  static void ChangeNumber(engine::Text* text, int oldNumber, int targetNumber, float changeTime,
                           const std::string& headStr, std::function<void()> callback);
  static engine::Routine DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time, std::string headStr,
                                std::function<void()> callback);
};
