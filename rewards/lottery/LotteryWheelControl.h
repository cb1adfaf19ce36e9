#pragma once
// The wheel form of the lottery: sectors of equal whole-degree angles turn under a fixed selector; a spin turns
// forward at least one full round and stops with the target sector under the selector.
#include <vector>

#include "engine/core/Color.h"
#include "engine/object/TypeInfo.h"
#include "engine/tween/RotationTween.h"
#include "rewards/lottery/LotteryBaseControl.h"

class LotteryWheelControl : public LotteryBaseControl {
  ENGINE_TYPE(LotteryWheelControl, LotteryBaseControl)
 public:
  struct WheelColorData {
    ENGINE_RECORD(WheelColorData)
    static void Reflect(engine::TypeInfo& t) { t.Field("bgColor", &WheelColorData::bgColor); }
    std::vector<engine::Color> bgColor;
    bool operator==(const WheelColorData&) const = default;
  };

  static void Reflect(engine::TypeInfo& t);

  float selectorRotationOffset = 0;
  float elementAngleValue = 30;
  engine::Ref<engine::Transform> rotationRoot;
  int additionRoundCount = 2;
  engine::RotateMode rotateMode = engine::RotateMode::FastBeyond360;
  std::vector<WheelColorData> wheelColorDatas;

  void ApplyLayout() override;
  void ExcuteAction() override;
  // The sector under the selector; none without sectors.
  int GetCurrentPointElementIndex() override;
};
