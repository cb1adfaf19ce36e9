/*
 * Computes or takes a target local position, moves the object there, then shifts each direct child
 * back by the world distance the object moved. Both move methods end in
 * SetToTargetPositionWithoutChangeChildren, which reads targetPosition. Reset fills that field
 * from the current position.
 */
#include "tools/editor/AnchorLocalPosition.h"

#include <vector>

#include "engine/object/Transform.h"

void AnchorLocalPosition::Reflect(engine::TypeInfo& t) {
  t.Field("anchorValue", &AnchorLocalPosition::anchorValue).Field("targetPosition", &AnchorLocalPosition::targetPosition);
  t.Method("Reset", &AnchorLocalPosition::Reset)
      .Method("AuthoringSetUp", &AnchorLocalPosition::Reset)
      .Method("SetToAnchorPositionWithoutChangeChildren", &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren)
      .Method("SetToTargetPositionWithoutChangeChildren", &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
}

void AnchorLocalPosition::Reset() { targetPosition = transform()->localPosition(); }

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
  // Scales per axis: local (2, 4, 6) with anchor (0.5, 1, 0) gives the target (1, 4, 0).
  targetPosition = engine::Vector3::Scale(transform()->localPosition(), anchorValue);
  SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
  engine::Transform* t = transform();
  const engine::Vector3 before = t->position();
  t->SetLocalPosition(targetPosition);
  // Measured in world space, because a parent's rotation or scale can make it differ from the
  // local change.
  const engine::Vector3 moved = t->position() - before;
  const std::vector<engine::Transform*> kids = t->Children();
  for (engine::Transform* child : kids) child->SetPosition(child->position() - moved);
}
