#pragma once
// Straightens a small car onto the lane when it enters within 30 degrees of the lane's heading, and keeps doing so
// every 0.1 s while `keep` is set and the car stays inside.
#include "engine/object/GameObject.h"
#include "missions/parking/ParkTriger.h"
#include "missions/triggers/WorldTrigger.h"

class PositionFixedTrigger : public WorldTrigger {
  ENGINE_TYPE(PositionFixedTrigger, WorldTrigger)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::GameObject> target;
  bool keep = false;
  float times = 0.5f;
  engine::Ref<ParkTriger> frontTrigger;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void Update() override;

 private:
  void Snap(engine::Transform* car);
};
