#pragma once
// Mirrors one object's own active flag onto others (and its opposite onto a second list).
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class ActiveTrack : public engine::Behaviour {
  ENGINE_TYPE(ActiveTrack, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> detectItem;
  std::vector<engine::Ref<engine::GameObject>> sameActiveItems;
  std::vector<engine::Ref<engine::GameObject>> inverseActiveItems;

  void CheckActive();
  void Awake() override {
    if (enabled()) CheckActive();
  }
  void Update() override { CheckActive(); }
};
