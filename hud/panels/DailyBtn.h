#pragma once
// Opens and closes the daily panel on the widget stack without the top bar.
#include "engine/object/Component.h"

class DailyBtn : public engine::Behaviour {
  ENGINE_TYPE(DailyBtn, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool isclose = true;

  void goDaily();
};
