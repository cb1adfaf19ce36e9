#pragma once
// A joint that is a local rotation (Euler angles in degrees). A full-circle joint (range exactly 360) jogged by hand
// turns endlessly, wrapping round; seeking a target is always bounded by the limits.
#include "vehicles/joints/JointItem.h"

class RotateLocalItem : public JointItem {
  ENGINE_TYPE(RotateLocalItem, JointItem)
 public:
  static void Reflect(engine::TypeInfo& t);

  using JointItem::CheckEndActionFlag;
  using JointItem::SetActionDirection;
  using JointItem::SetTargetValue;

  bool CheckEndActionFlag(float& value, float lowLimit, float highLimit) override;
  void SetActionDirection(int targetDirection, float newTargetValue) override;
  void SetTargetValue(float value, bool immediatelyFlag) override;
  void SetCurrentValue(float value) override;

  void ToggleUnlimit(bool unlimitFlag) { unlimit = unlimitFlag; }
  bool CheckRotationLoop() const;

  bool unlimit = false;

 private:
  float Wrap(float value) const;
};
