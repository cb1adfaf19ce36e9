#pragma once
// The daily cells' reward handlers: credit coins with the coin sound.
#include "engine/object/Component.h"

class GainCoin : public engine::Behaviour {
  ENGINE_TYPE(GainCoin, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void DailyGainCoin(int num);
  void DailyVideoCash(int num);
};
