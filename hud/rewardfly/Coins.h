#pragma once
// A counter label that follows a balance on its own: it polls twice a second (real seconds while the game is
// paused) and counts up or down to a new value in one second with the reward sound. Each enabling shows the
// current value at once, silently.
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

class Coins : public engine::Behaviour {
  ENGINE_TYPE(Coins, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> text;
  // The value the counter last took over.
  int money = 232;
  // The next refresh shows its value at once.
  bool firstEnter = true;
  // False while a count runs; refreshes are ignored meanwhile.
  bool FreshFlag = true;

  // The value the counter should show.
  virtual int targetValue() const { return 0; }

  void OnEnable() override;
  void OnDisable() override { StopUpdate(); }
  void StartUpdate();
  void StopUpdate();
  void FreashCoins(int targetNumber);
  // Counts the label from `from` to `to` over `time` seconds (scaled, or real while paused), then `callback`.
  void DoAnim(engine::Text* numberText, int from, int to, float time, std::function<void()> callback);

  struct Utils {
    static engine::Routine WaitForRealSeconds(float time);
  };

 private:
  engine::Routine Poll();
  engine::RoutineHandle poll_{};
};
