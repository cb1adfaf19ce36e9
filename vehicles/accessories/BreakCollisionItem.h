#pragma once
// A scenery prop that stands still until something physical comes close, can then be knocked about, and goes back
// to standing 5 s after the last visitor left, or is removed 5 s after it was hit.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class BreakCollisionItem : public engine::Behaviour {
  ENGINE_TYPE(BreakCollisionItem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Transform> com;
  float checkTime = 5;
  float checkTimeLeft = 5;
  bool isHit = false;
  std::vector<engine::Ref<engine::Collider>> triggerInList;
  float mass = 10;
  engine::Ref<engine::Rigidbody> currentRigidbody;

  void SetNormalState();
  void SetRigidbodyState();
  // A solid collider with a rigid body on its object or above.
  static bool Condition(engine::Collider* collider);
  void Reset() { com = engine::Ref<engine::Transform>(transform()); }

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void Update() override;
};
