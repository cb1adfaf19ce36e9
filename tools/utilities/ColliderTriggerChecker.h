#pragma once
// Turns a trigger volume into filtered enter and exit events: a collider counts when it passes the kind, name,
// layer and tag filters; enter events fire per counted entry (only the first while one is inside, by default),
// exit events once the last counted collider has left, been destroyed or been switched off.
#include <string>
#include <vector>

#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

class ColliderTriggerChecker : public engine::Behaviour {
  ENGINE_TYPE(ColliderTriggerChecker, engine::Behaviour)
 public:
  enum class ColliderType { BothTriggerAndCollider = 0, OnlyTrigger = 1, OnlyCollider = 2 };
  ENGINE_NESTED_ENUM(ColliderType, BothTriggerAndCollider, OnlyTrigger, OnlyCollider)
  using ColliderTriggerEvent = engine::AuthoredEvent<engine::Collider*>;
  static void Reflect(engine::TypeInfo& t);

  ColliderType colliderType = ColliderType::BothTriggerAndCollider;
  int targetLayer = 0;  // 1 or more: only these layers
  std::vector<std::string> targetTag;
  bool useSpecialNameAsKeyWord = true;
  std::string specialName;
  bool OnlyTriggerWithFirstOne = true;
  std::vector<engine::Ref<engine::Collider>> triggerInList;
  engine::AuthoredEvent<> triggerInAction;
  engine::AuthoredEvent<> triggerExitAction;
  ColliderTriggerEvent triggerInColliderAction;
  ColliderTriggerEvent triggerExitColliderAction;

  bool CheckCondition(const engine::Collider* other) const;
  void InvokeAction(engine::AuthoredEvent<>& action) { action.Invoke(); }
  void InvokeAction(ColliderTriggerEvent& action, engine::Collider* collider) { action.Invoke(collider); }

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  // Counted colliders that were destroyed or switched off inside never report leaving: they leave here.
  void FixedUpdate() override;

 private:
  void Left(engine::Collider* collider);
};
