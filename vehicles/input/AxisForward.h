#pragma once
// A look-at with rotation options: the object looks at its target (up from `upTransform` when set), optionally
// adjusted, and the target or the object then takes the same, the opposite or its old rotation.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"

class AxisForward : public engine::Behaviour {
  ENGINE_TYPE(AxisForward, engine::Behaviour)
 public:
  enum class TargetRotaitonOption { InverseRotation = -1, None = 0, SameRotation = 1 };
  ENGINE_NESTED_ENUM(TargetRotaitonOption, InverseRotation, None, SameRotation)
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> targetTransform;
  TargetRotaitonOption itemRotaitonOption = TargetRotaitonOption::SameRotation;
  TargetRotaitonOption targetRotaitonOption = TargetRotaitonOption::None;
  engine::Ref<engine::Transform> upTransform;
  engine::Vector3 rotationAdjust;
  engine::Quaternion oldItemRotation;
  engine::Ref<engine::Transform> _myTransform;

  // The child (or sibling) named after this object plus "Target".
  void AutoFindTarget();
  void RenameTarget();
  engine::Vector3 targetUpDirection() const;
  void LookForwardWithAxis();
  void Update() override { LookForwardWithAxis(); }
};
