#pragma once
// A trigger that parks the player's vehicle (and its hitched trailer) at `StopPosition`: a one-second move on real
// time with the controls off, after which the trailer is lined up and control returns.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class Collider;
}

class AutomaticStop : public engine::Behaviour {
  ENGINE_TYPE(AutomaticStop, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> StopPosition;
  bool inTweening = false;

  void OnTriggerEnter(engine::Collider* other) override;
};
