/*
 * Lays the sectors out at negative multiples of one angle and turns the root by the positive
 * multiple, so the two cancel for the target sector. ApplyLayout computes elementAngleValue, which
 * both the spin and the reading of the current sector use, so it has to run again whenever the
 * number of cells changes.
 */
#include "rewards/lottery/LotteryWheelControl.h"

#include <cmath>

#include "engine/tween/TransformTween.h"
#include "rewards/lottery/LotteryWheelElement.h"

void LotteryWheelControl::Reflect(engine::TypeInfo& t) {
  t.Field("selectorRotationOffset", &LotteryWheelControl::selectorRotationOffset);
  t.Field("rotationRoot", &LotteryWheelControl::rotationRoot);
  t.Field("additionRoundCount", &LotteryWheelControl::additionRoundCount);
  t.Field("rotateMode", &LotteryWheelControl::rotateMode);
  t.Field("wheelColorDatas", &LotteryWheelControl::wheelColorDatas);
}

void LotteryWheelControl::ApplyLayout() {
  const int count = Count();
  // Whole degrees: 7 sectors take 51 each, leaving 3 uncovered.
  elementAngleValue = count > 0 ? static_cast<float>(360 / count) : 0;
  for (int i = 0; i < count; ++i) {
    auto* sector = dynamic_cast<LotteryWheelElement*>(items[static_cast<size_t>(i)].Get());
    if (!sector) continue;
    sector->SetAngleView(elementAngleValue);
    sector->transform()->SetLocalEulerAngles({0, 0, -elementAngleValue * static_cast<float>(i)});
    // Colour sets repeat when there are fewer of them than sectors: with 3 sets, sector 4 takes
    // set 1.
    if (!wheelColorDatas.empty()) sector->SetColorView(wheelColorDatas[static_cast<size_t>(i) % wheelColorDatas.size()].bgColor);
  }
}

void LotteryWheelControl::ExcuteAction() {
  LotteryBaseControl::ExcuteAction();
  // With 8 sectors of 45 degrees, no offset, target 3 and 2 rounds, the end angle is 135 + 720 =
  // 855.
  const float end = selectorRotationOffset + elementAngleValue * static_cast<float>(targetElementIndex) +
                    static_cast<float>(additionRoundCount * 360);
  engine::Ref<LotteryWheelControl> self(this);
  auto tween = engine::TransformTween::LocalRotate(rotationRoot.Get(), {0, 0, end}, duration, rotateMode);
  tween->SetIgnoreTimeScale(ignoreTimeScale);
  SetEase(tween);
  tween->OnComplete([self] {
    if (self) self->Finish();
  });
}

int LotteryWheelControl::GetCurrentPointElementIndex() {
  const int count = Count();
  if (count == 0 || elementAngleValue <= 0 || !rotationRoot) return -1;
  float z = std::fmod(rotationRoot->localEulerAngles().z, 360.0f);
  // fmod keeps the sign, so a negative angle is lifted into 0 to 360 first.
  if (z < 0) z += 360;
  // Halves go to the even sector.
  const long index = std::lrint((z - selectorRotationOffset) / elementAngleValue);
  // An offset can still make the index negative: with 45-degree sectors, an angle of 10 and an
  // offset of 90 give -2, which wraps to 6 of 8.
  return static_cast<int>(((index % count) + count) % count);
}
