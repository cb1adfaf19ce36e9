#pragma once
// A busy indicator: one block of a ring lit at a time, advancing turnSpeed blocks per second of real time.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class LoadingCircle : public engine::Behaviour {
  ENGINE_TYPE(LoadingCircle, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float currentValue = 0;
  float turnSpeed = 2;
  std::vector<engine::Ref<engine::Transform>> circleblocks;
  bool inverseDirection = false;

  void Start() override;
  void Update() override;
  void SetIndex(int index);
  void SetIndex() { SetIndex(static_cast<int>(currentValue)); }
  void ReverseDirection();
};
