#pragma once
// Pays coins for a watched video (bound to a reward event in scenes), with the coin flash "animoney" for 0.5 s.
#include "engine/object/GameObject.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class WatchADGainCoin : public engine::Behaviour {
  ENGINE_TYPE(WatchADGainCoin, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::GameObject> animoney;
  void GainCount(int count);
  void hideAnimoney();
};
