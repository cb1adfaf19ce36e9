/*
 * Turns an object towards its target every frame, then settles which rotation the object and the
 * target keep. The look rotation is always worked out on the object itself, even when the object
 * is to end up unturned, so the order of steps in LookForwardWithAxis matters.
 */
#include "vehicles/input/AxisForward.h"

#include "engine/object/GameObject.h"

void AxisForward::Reflect(engine::TypeInfo& t) {
  t.Field("targetTransform", &AxisForward::targetTransform);
  t.Field("itemRotaitonOption", &AxisForward::itemRotaitonOption);
  t.Field("targetRotaitonOption", &AxisForward::targetRotaitonOption);
  t.Field("upTransform", &AxisForward::upTransform);
  t.Field("rotationAdjust", &AxisForward::rotationAdjust);
  t.Method("AutoFindTarget", &AxisForward::AutoFindTarget);
  t.Method("RenameTarget", &AxisForward::RenameTarget);
}

// For an object named Arm this looks for ArmTarget among its children, then under its parent. When
// neither search succeeds, any earlier target is cleared.
void AxisForward::AutoFindTarget() {
  const std::string name = gameObject()->name() + "Target";
  engine::Transform* found = transform()->Find(name);
  if (!found && transform()->parent()) found = transform()->parent()->Find(name);
  targetTransform = engine::Ref<engine::Transform>(found);
}

void AxisForward::RenameTarget() {
  if (engine::Transform* t = targetTransform.Get()) t->gameObject()->SetName(gameObject()->name() + "Target");
}

engine::Vector3 AxisForward::targetUpDirection() const {
  engine::Transform* up = upTransform.Get();
  return (up ? up : transform())->up();
}

void AxisForward::LookForwardWithAxis() {
  engine::Transform* target = targetTransform.Get();
  if (!target) return;
  engine::Transform* self = transform();
  _myTransform = engine::Ref<engine::Transform>(self);
  // Saved before LookAt overwrites it; the None case below puts it back.
  if (itemRotaitonOption == TargetRotaitonOption::None) oldItemRotation = self->rotation();
  self->LookAt(target, targetUpDirection());
  if (!(rotationAdjust == engine::Vector3::Zero())) self->Rotate(rotationAdjust, engine::Space::Self);
  // The target copies the rotation before the object is flipped or restored below, so it receives
  // the look direction even when the object keeps its old one.
  if (targetRotaitonOption != TargetRotaitonOption::None) {
    target->SetRotation(self->rotation());
    if (targetRotaitonOption == TargetRotaitonOption::InverseRotation)
      target->Rotate(engine::Vector3::Up(), 180, engine::Space::Self);
  }
  switch (itemRotaitonOption) {
    case TargetRotaitonOption::InverseRotation:
      // The target is already turned by 180 degrees here, so copying it gives the object the same
      // half turn: a look yaw of 30 leaves both at 210.
      if (targetRotaitonOption == TargetRotaitonOption::InverseRotation)
        self->SetRotation(target->rotation());
      else
        self->Rotate(engine::Vector3::Up(), 180, engine::Space::Self);
      break;
    case TargetRotaitonOption::None: self->SetRotation(oldItemRotation); break;
    case TargetRotaitonOption::SameRotation: break;
  }
}
