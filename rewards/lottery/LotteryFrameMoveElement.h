#pragma once
// A prize cell of the frame form: it stands on a fixed slot and the highlight frame hops onto it.
#include "rewards/lottery/LotteryBaseElement.h"

class LotteryFrameMoveElement : public LotteryBaseElement {
  ENGINE_TYPE(LotteryFrameMoveElement, LotteryBaseElement)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
