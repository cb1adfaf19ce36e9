#pragma once
// The crane hook's sensor: which adjust marker (`targetName`) it overlaps and the centre of which parking place
// (a volume whose name contains "center") it hangs over. Only trigger colliders count.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "missions/parking/ParkTriger.h"

namespace engine {
class Transform;
}

class ParkAreaCenterTrigger : public engine::Behaviour {
  ENGINE_TYPE(ParkAreaCenterTrigger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> target;
  engine::Ref<ParkTriger> centerTrigger;
  std::string targetName = "AdjustArea";

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};
