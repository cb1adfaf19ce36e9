#pragma once
// A single scalar machine joint: one number on one axis between a low and a high limit, moved at a speed either in a
// direction from outside (jogging from input, with a target of plus or minus the largest float so it never
// completes) or towards a target (seeking, which completes through a callback). The item kinds map the number onto
// the scene. Percentages are truncated to two decimals, so only the limits themselves read 0 and 100; a joint with
// equal limits reads 0 and maps every percentage to its low limit.
#include <functional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "vehicles/joints/JointItemConfigure.h"

class JointItem : public engine::Behaviour {
  ENGINE_TYPE(JointItem, engine::Behaviour)
 public:
  // Which clock advances the joint: scaled frame time, real frame time (moves while paused), or the physics step.
  enum class UpdateType { Normal = 0, IgnoreTimeScale = 1, Fixed = 2 };
  ENGINE_NESTED_ENUM(UpdateType, Normal, IgnoreTimeScale, Fixed)

  using CallBack = std::function<void(engine::Object*)>;

  static void Reflect(engine::TypeInfo& t);

  // What the editing tool did when the component was added: the joint drives its own transform.
  virtual void AuthoringSetUp();

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  virtual void Init() {}
  virtual void FreshItem();
  virtual void FreshItem(bool ignorePreState);
  virtual bool CheckNeedFreshItem();
  virtual void FreshConnectedItem();
  // The end test of one range: true when the value reached its bound in the direction of travel (then set to it).
  virtual bool CheckEndActionFlag(float& value, float lowLimit, float highLimit);
  virtual void StepAction(float action);
  virtual void BeginAction(float percent, CallBack callBack);
  virtual void EndAction();
  virtual void SetActionDirection(int targetDirection, float newTargetValue);
  virtual void FinishItem(engine::Object* item);
  virtual void SetTargetValue(float value, bool immediatelyFlag);
  virtual void SetCurrentValue(float value);

  float Length() const;
  float GetCurrentValue() const;
  float GetPercentValue() const { return GetPercentFromValue(GetCurrentValue()); }
  float GetPercentFromValue(float value) const;
  float GetValueFromPercent(float percent) const;
  void SetPercentValue(float percent) { SetTargetValue(GetValueFromPercent(percent), true); }
  void SetPercentValue(float percent, bool immediatelyFlag) {
    SetTargetValue(GetValueFromPercent(percent), immediatelyFlag);
  }
  void SetTargetValue(float value) { SetTargetValue(value, true); }
  void SetActionDirection(int targetDirection) { SetActionDirection(targetDirection, targetValue); }
  // The two-range end test of one step: low limit to target, then target to high limit.
  bool CheckEndActionFlag(float& value);
  float StepDelta() const;
  void RecaculateActionSpeed(float duration);
  int CompareWithCurrentValue(float value) const;
  bool InActionState() const;
  void LocalScalePositionToNormalScale(engine::Vector3& localPosition);
  // Where `target` stands in the root's space at the root's scale (kept in `localPosition`) and how far that is;
  // 0, with `localPosition` untouched, without a root or target.
  float DistanceInRootSpace(engine::Transform* target, engine::Vector3& localPosition);

  engine::Ref<engine::Transform> itemRoot;
  int actionDirection = 0;
  engine::Vector3 actionCurrentValue;
  engine::Vector2 actionLimit;
  float actionSpeed = 0;
  float targetValue = 0;
  bool xAxis = false;
  bool yAxis = false;
  bool zAxis = false;  // never consulted: z is the axis when neither x nor y is chosen
  UpdateType updateType = UpdateType::Normal;
  CallBack endActionCallBack;  // of the last BeginAction; kept, so a later completed target fires it again
  bool autoFreshItem = false;
  std::vector<engine::Ref<JointItem>> connectedItems;
  std::vector<JointItemConfigure> subJointItem;
  std::vector<engine::Ref<engine::Object>> subJointItemFinishObjects;
  std::vector<engine::Ref<JointItem>> checkFreshRelativeList;
  std::vector<float> checkFreshRelativeValueList;

 protected:
  JointItem() = default;  // only its kinds are made
  // The transform the kind writes. A joint authored without one drives its own, as the editing tool's set-up would
  // have made it; this holds whichever component of the object wakes first.
  engine::Transform* Root();
  float& SelectedValue();
};
