#pragma once
// A traffic car: drives from control point to control point along its road (a random continuation at a road's
// end), sits on the ground, slows for obstacles ahead, stands 5 s after a hit by a body and is removed when it
// leaves the player's surroundings ("CarMainTrigger"). Moved by its transform, not by physics.
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/spline/SplineControlPoint.h"

class NpcCar : public engine::Behaviour {
  ENGINE_TYPE(NpcCar, engine::Behaviour)
 public:
  enum class NpcCarState { run = 0, hit = 1, pause = 2 };
  ENGINE_NESTED_ENUM(NpcCarState, run, hit, pause)
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::SplineControlPoint> target;
  engine::Ref<engine::Transform> ray;
  float rayDistance = 0.5f;
  float speed = 5;
  float hitSleepTime = 5;
  int groundLayer = 0;
  int barrierLayer = 0;
  NpcCarState state = NpcCarState::run;
  float nowSpeed = 0;
  std::vector<engine::Ref<engine::Transform>> wheels;
  int number = 0;  // the scene's count at its creation, from 1

  void ChangeToRun() { state = NpcCarState::run; }
  // A position as the traffic's log lines give it: "(x, y, z)", one decimal.
  static std::string Place(const engine::Vector3& p);

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  void Remove(const char* why);
  bool removed_ = false;
  // The player's surroundings the car is inside: each player vehicle carries one, and a car still inside another
  // (the truck's and the car it carries, say) stays.
  std::vector<engine::Ref<engine::Collider>> surroundings_;
};
