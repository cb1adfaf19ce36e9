/*
 * Turns rootItem towards targetDot and stretches it along one local axis until it reaches there.
 * FreshLine does both steps; the other bound methods find or name the target and measure the
 * length that counts as scale 1.
 */
#include "tools/utilities/LineItemTrack.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"

void LineItemTrack::Reflect(engine::TypeInfo& t) {
  t.Field("axis", &LineItemTrack::axis);
  t.Field("rootItem", &LineItemTrack::rootItem);
  t.Field("targetDot", &LineItemTrack::targetDot);
  t.Field("unitLength", &LineItemTrack::unitLength);
  t.Field("UpDirection", &LineItemTrack::UpDirection);
  t.Method("FreshLine", &LineItemTrack::FreshLine);
  t.Method("AutoFindTarget", &LineItemTrack::AutoFindTarget);
  t.Method("RenameTarget", &LineItemTrack::RenameTarget);
  t.Method("CaculateUnitLength", &LineItemTrack::CaculateUnitLength);
  t.Method("AuthoringSetUp", &LineItemTrack::AuthoringSetUp);
}

float LineItemTrack::GetValue(const engine::Vector3& v, LineAxis a) const {
  switch (a) {
    case LineAxis::X:
      return v.x;
    case LineAxis::Y:
      return v.y;
    case LineAxis::Z:
      return v.z;
  }
  engine::Log::Error("Error Axis ", gameObject()->name());
  return 0;
}

void LineItemTrack::SetValue(engine::Vector3& v, LineAxis a, float value) const {
  switch (a) {
    case LineAxis::X:
      v.x = value;
      return;
    case LineAxis::Y:
      v.y = value;
      return;
    case LineAxis::Z:
      v.z = value;
      return;
  }
  engine::Log::Error("Error Axis ", gameObject()->name());
}

// Direction comes first: once the target lies on the chosen axis, the scales of the other two axes
// no longer distort the distance SetLengthScale measures.
void LineItemTrack::FreshLine() {
  SetDirection();
  SetLengthScale();
}

void LineItemTrack::SetDirection() {
  engine::Transform* root = rootItem.Get();
  engine::Transform* target = targetDot.Get();
  if (!root || !target) return;
  const engine::Vector3 d = target->position() - root->position();
  // With both at the same place there is no direction, so the rotation is kept.
  if (d.SqrMagnitude() <= 0) return;
  switch (axis) {
    case LineAxis::X:
      root->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Right(), d.Normalized()));
      break;
    case LineAxis::Y:
      root->SetUp(d.Normalized());
      break;
    case LineAxis::Z:
      // A missing up reference is filled with the root itself and stays set.
      if (!UpDirection) UpDirection = root;
      root->LookAt(target, UpDirection->up());
      break;
  }
}

void LineItemTrack::SetLengthScale() {
  engine::Transform* root = rootItem.Get();
  engine::Transform* target = targetDot.Get();
  if (!root || !target) return;
  if (unitLength == 0) unitLength = 1;
  targetScale = root->localScale();
  // The axis is set to 1 before measuring, since the local distance is divided by the current
  // scale. With an unscaled parent, a distance of 6 and unitLength 2 give scale 3; measured at the
  // old scale 3, the distance would read 2 and the scale would drop to 1.
  SetValue(targetScale, axis, 1);
  root->SetLocalScale(targetScale);
  const float d = root->InverseTransformPoint(target->position()).Magnitude();
  SetValue(targetScale, axis, d / unitLength);
  root->SetLocalScale(targetScale);
}

// Looks under the root first, then under its parent. If neither has the name, targetDot is
// cleared.
void LineItemTrack::AutoFindTarget() {
  engine::Transform* root = rootItem.Get();
  if (!root) return;
  const std::string name = gameObject()->name() + "Target";
  engine::Transform* found = root->Find(name);
  if (!found && root->parent()) found = root->parent()->Find(name);
  targetDot = found;
}

// Gives the target the name AutoFindTarget searches for.
void LineItemTrack::RenameTarget() {
  if (auto* target = targetDot.Get()) target->gameObject()->SetName(gameObject()->name() + "Target");
}

void LineItemTrack::CaculateUnitLength() {
  engine::Transform* root = rootItem.Get();
  engine::Transform* target = targetDot.Get();
  // Measured at the current scale, so with the target on the axis the next SetLengthScale keeps
  // that scale.
  if (root && target) unitLength = root->InverseTransformPoint(target->position()).Magnitude();
}
