#pragma once
// A trigger volume of a parking place (its centre, one of its sides, a carrier's cell): counts the vehicle markers
// (objects named `ParkObjName`) inside it. Each marker collider is counted on its own, so with two markers inside
// one leaving keeps the other: `hitCount` is the number of entries of the markers still inside and `target` the
// marker that entered last of those.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class ParkTriger : public engine::Behaviour {
  ENGINE_TYPE(ParkTriger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  int hitCount = 0;
  engine::Ref<engine::Transform> target;
  std::string ParkObjName = "ParkCube";

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // Forgets every marker inside (the place's reset).
  void Clear();

 private:
  struct Entry {
    engine::Ref<engine::Collider> collider;
    int count = 0;
  };
  // In order of the latest entry: the last one is the current target.
  std::vector<Entry> inside_;
  void Refresh();
};
