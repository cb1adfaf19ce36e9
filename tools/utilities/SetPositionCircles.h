#pragma once
// Lays the active children of an object out on concentric circles (rings of seats, spectators, props) and lays
// them out again whenever a setting or the number of active children changes. Circle c holds
// circleElementInitCount + c x circleElementCountOffset children.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class SetPositionCircles : public engine::Behaviour {
  ENGINE_TYPE(SetPositionCircles, engine::Behaviour)
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  ENGINE_NESTED_ENUM(Axis, X, Y, Z)
  static void Reflect(engine::TypeInfo& t);

  Axis forwardAxis = Axis::Z, _forwardAxis = Axis::Z;
  engine::Ref<engine::Transform> targetRoot;
  int activeCount = 0;
  bool executeInEditModeFlag = false;
  Axis circleAxis = Axis::Y, _circleAxis = Axis::Y;
  int circleElementInitCount = 0, _circleElementInitCount = 0;
  int circleElementCountOffset = 0, _circleElementCountOffset = 0;
  engine::Vector3 radiuSetting, _radiuSetting;
  engine::Vector3 radiuSettingBetweenCircle, _radiuSettingBetweenCircle;
  bool averangeRotationInSameCircle = true, _averangeRotationInSameCircle = true;
  engine::Vector3 rotationSetting, _rotationSetting;
  engine::Vector3 rotationSettingBetweenCircle, _rotationSettingBetweenCircle;
  engine::Vector3 positionSetting, _positionSetting;
  engine::Vector3 positionSettingBetweenCircle, _positionSettingBetweenCircle;

  bool CheckNeedSortPosition() const;
  void CacheSettingValues();
  void SetElementPosition();
  void SetItem(engine::Transform* child, Axis axis, float radius, float angle, float position, Axis forward);
  void Update() override;
  void AuthoringSetUp() { targetRoot = transform(); }

  // value(k, c) of a setting pair: x the first child's value, y the step, z the step's growth; B moves all three.
  static float GetValue(int k, int c, const engine::Vector3& inCircle, const engine::Vector3& betweenCircle);
  // The circle of a running index; `index` becomes the place on it, `circleCount` that circle's size. -1 when a
  // circle before it would hold no child (the layout cannot go on).
  static int GetCircleIndexInfo(int& index, int firstCount, int countOffset, int& circleCount);
  static float GetOffsetValue(int k, int c, float valueInCircle, float increaseInCircle, float valueBetweenCircle,
                              float increaseBetweenCircle);
  static float GetInitValue(int k, int c, float initValue, float offsetBetweenCircle);

 private:
  bool CheckSettingValuesChange() const;
  int GetActiveCount(const engine::Transform* root) const;
};
