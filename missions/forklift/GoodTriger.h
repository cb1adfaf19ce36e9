#pragma once
// Counts the goods (objects named "good") inside its trigger and posts "GoodChange" on every change.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {
class Transform;
}

class GoodTriger : public engine::Behaviour {
  ENGINE_TYPE(GoodTriger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  int totleGoods = 0;
  std::vector<engine::Ref<engine::Transform>> goods;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};
