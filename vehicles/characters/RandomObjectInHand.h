#pragma once
// A figure's hand prop: at start (and on demand) it holds one of its objects, `pesent` times in 100, or nothing.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class RandomObjectInHand : public engine::Behaviour {
  ENGINE_TYPE(RandomObjectInHand, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<engine::GameObject>> inHandObjects;
  int pesent = 50;  // percent
  void ChangeObject();
  void Start() override { ChangeObject(); }
};
