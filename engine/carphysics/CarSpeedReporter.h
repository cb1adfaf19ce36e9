#pragma once
// Writes the car's speed to the log once per `interval` seconds of game time ("Car speed: 12.3 km/h").
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class CarPhysicsController;

class CarSpeedReporter : public Behaviour {
  ENGINE_TYPE(CarSpeedReporter, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  Ref<CarPhysicsController> car;  // the one on this object when not set
  float interval = 1.0f;

  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace engine
