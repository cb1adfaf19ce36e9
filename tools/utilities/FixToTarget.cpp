/*
 * Copies the target's position and forward direction, not its up direction or scale; without a
 * target the object stays put.
 */
#include "tools/utilities/FixToTarget.h"

#include "engine/object/TypeInfo.h"

void FixToTarget::Reflect(engine::TypeInfo& t) { t.Field("target", &FixToTarget::target); }

void FixToTarget::LateUpdate() {
  const engine::Transform* to = target.Get();
  if (!to) return;
  transform()->SetPosition(to->position());
  transform()->SetForward(to->forward());
}
