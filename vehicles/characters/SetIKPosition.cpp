/*
 * Each IK pass moves the goal's weight towards 1 and pins the limb to a point fixed in the
 * target's space.
 */
#include "vehicles/characters/SetIKPosition.h"

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void SetIKPosition::Reflect(engine::TypeInfo& t) {
  t.Field("target", &SetIKPosition::target);
  t.Field("animator", &SetIKPosition::animator);
  t.Field("type", &SetIKPosition::type);
  t.Field("offset", &SetIKPosition::offset);
}

void SetIKPosition::OnAnimatorIK(int) {
  engine::Transform* t = target.Get();
  engine::Animator* a = animator ? animator.Get() : GetComponent<engine::Animator>();
  // Without a target or an animator the weight stays put, so the fade begins once both exist.
  if (!t || !a) return;
  pos = t->TransformPoint(offset);
  weight = engine::Mathf::MoveTowards(weight, 1, 2 * engine::Time::deltaTime());
  a->SetIKPositionWeight(type, weight);
  a->SetIKPosition(type, pos);
  a->SetIKRotation(type, t->rotation());
}
