#pragma once
// A sector of the lottery wheel: radial fill images drawn over its angle.
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "rewards/lottery/LotteryBaseElement.h"

class LotteryWheelElement : public LotteryBaseElement {
  ENGINE_TYPE(LotteryWheelElement, LotteryBaseElement)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> bgItemParent;
  std::vector<engine::Ref<engine::Image>> bgFills;

  void SetAngleView(float angle);
  // Colour i to fill image i.
  void SetColorView(const std::vector<engine::Color>& colors);
};
