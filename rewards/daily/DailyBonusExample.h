#pragma once
// A developer tool for the daily bonus: opens the bonus canvas and pretends a day has passed since the last claim.
#include "engine/object/Component.h"

class DailyBonusExample : public engine::Behaviour {
  ENGINE_TYPE(DailyBonusExample, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  int d = 0;

  void OnOpen();
  // The last claim moves one more day into the past; the day's check runs again at the next start.
  void OneDayLater();
};
