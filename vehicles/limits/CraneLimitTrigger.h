#pragma once
// One limit plate beside the crane's hook or a cargo: a trigger that keeps the solid things it touches (and water,
// which is a trigger), but never what moves with the plate: the part of its own root it hangs from (the crane's
// turning upper with the hook and a hooked cargo, or a standing cargo itself) and the root object's own colliders,
// so the crane and whatever hangs on it do not block themselves. The fixed parts of the same vehicle (the crane
// truck's cab and body) do count, so a swung load stops at them as it does at another truck's cab.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

class CraneLimitTrigger : public engine::Behaviour {
  ENGINE_TYPE(CraneLimitTrigger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::Collider>> colliderList;

  // The touched things that still count: entries destroyed, turned into triggers or now part of the plate's root
  // (a cargo just hooked) are dropped first, walking from the end.
  int hitCount();
  // Whether `other` counts: solid or a trigger named with "Water"; on entering also of another root than the plate.
  bool TriggerCondition(engine::Collider* other, bool enterFlag);
  void DealCollider(engine::Collider* other, bool addFlag);

  void OnTriggerEnter(engine::Collider* other) override { DealCollider(other, true); }
  void OnTriggerExit(engine::Collider* other) override { DealCollider(other, false); }

 private:
  bool Counts(engine::Collider* other, bool rootTest) const;
  bool MovesWithPlate(const engine::Collider* other) const;
};
