#pragma once
// A prize cell of the strip form: one of the row that slides past the centre marker.
#include "rewards/lottery/LotteryBaseElement.h"

class LotteryAxisMoveElement : public LotteryBaseElement {
  ENGINE_TYPE(LotteryAxisMoveElement, LotteryBaseElement)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
