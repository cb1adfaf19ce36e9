/*
 * Watches who stands in a spawn trigger and asks the traffic system for a car when the spot is
 * free. Traffic cars entering and leaving maintain occupyCars; the entry of a "CarMainTrigger"
 * reads that list and may lead to EasyTrafficSystem::CreatCar, which takes the new car's first
 * `target` from this component.
 */
#include "vehicles/traffic/CreatCarTrigger.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/traffic/EasyTrafficSystem.h"

namespace {
constexpr int kNpcCarLayer = 18;

// The traffic car a collider belongs to: its body's object.
engine::GameObject* CarOf(engine::Collider* c) {
  // Colliders on child objects resolve to the one object holding the body, so entry and exit
  // compare the same car.
  engine::Rigidbody* body = c->attachedRigidbody();
  return body ? body->gameObject() : c->gameObject();
}
}  // namespace

void CreatCarTrigger::Reflect(engine::TypeInfo& t) {
  t.Field("rootSystem", &CreatCarTrigger::rootSystem);
  t.Field("target", &CreatCarTrigger::target);
}

void CreatCarTrigger::GetTarget(engine::Spline* road, float tf) {
  if (!road) return;
  // Takes the first match in list order: with points at 0, 0.4 and 0.8, a `tf` of 0.5 gives the
  // one at 0.8.
  for (const auto& p : road->ControlPoints())
    if (p && p->TF() >= tf) {
      target = p;
      return;
    }
}

void CreatCarTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (other->gameObject()->layer() == kNpcCarLayer) {
    engine::GameObject* car = CarOf(other);
    // A car with several colliders can enter more than once but is listed once.
    if (std::none_of(occupyCars.begin(), occupyCars.end(), [car](const auto& c) { return c.Get() == car; }))
      occupyCars.emplace_back(car);
    return;
  }
  if (other->gameObject()->name() != "CarMainTrigger") return;
  // Cars destroyed while inside leave dead references, which would otherwise still count as
  // occupants.
  std::erase_if(occupyCars, [](const engine::Ref<engine::GameObject>& c) { return !c; });
  if (occupyCars.empty())
    if (EasyTrafficSystem* system = rootSystem.Get()) system->CreatCar(this);
}

void CreatCarTrigger::OnTriggerExit(engine::Collider* other) {
  if (!other || other->gameObject()->layer() != kNpcCarLayer) return;
  engine::GameObject* car = CarOf(other);
  std::erase_if(occupyCars, [car](const engine::Ref<engine::GameObject>& c) { return !c || c.Get() == car; });
}
