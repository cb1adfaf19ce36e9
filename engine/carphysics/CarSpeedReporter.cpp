/*
 * Adds up frame time and logs the car's speed for each full interval, looking the car up on its
 * own object when none is set.
 */
#include "engine/carphysics/CarSpeedReporter.h"

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

void CarSpeedReporter::Reflect(TypeInfo& t) {
  t.Field("car", &CarSpeedReporter::car);
  t.Field("interval", &CarSpeedReporter::interval);
}

void CarSpeedReporter::Update() {
  if (!car) car = Ref<CarPhysicsController>(GetComponent<CarPhysicsController>());
  CarPhysicsController* c = car.Get();
  if (!c || !(interval > 0)) return;
  elapsed_ += Time::deltaTime();
  // A long frame can log more than once: with interval 1 and 2.5 s elapsed, two lines are written
  // and 0.5 s carries over.
  while (elapsed_ + 1e-6f >= interval) {
    elapsed_ -= interval;
    Log::Info(Strings::Format("Car speed: {0:F1} km/h", c->speed), c->gameObject()->name());
  }
}

}  // namespace engine
