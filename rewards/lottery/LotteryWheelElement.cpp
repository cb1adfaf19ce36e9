/*
 * Fits a sector's fill images to its angle and colours them.
 */
#include "rewards/lottery/LotteryWheelElement.h"

void LotteryWheelElement::Reflect(engine::TypeInfo& t) {
  t.Field("bgItemParent", &LotteryWheelElement::bgItemParent);
  t.Field("bgFills", &LotteryWheelElement::bgFills);
}

void LotteryWheelElement::SetAngleView(float angle) {
  for (const auto& fill : bgFills)
    if (fill) fill->SetFillAmount(angle / 360.0f);
  // A 45-degree sector fills 0.125 of the circle and turns this parent by -22.5, half its angle.
  if (bgItemParent) bgItemParent->SetLocalEulerAngles({0, 0, -angle / 2});
}

void LotteryWheelElement::SetColorView(const std::vector<engine::Color>& colors) {
  for (size_t i = 0; i < bgFills.size() && i < colors.size(); ++i)
    if (bgFills[i]) bgFills[i]->color = colors[i];
}
