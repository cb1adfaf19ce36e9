/*
 * Takes over the player's vehicle when it enters the trigger and slides it to a stop point.
 * OnTriggerEnter turns and halts the vehicle, attaches any trailer, locks the controls and starts
 * the move; the completion callback undoes the attachment and the lock. `inTweening` spans the
 * two.
 */
#include "vehicles/ai/AutomaticStop.h"

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTween.h"
#include "vehicles/looks/PartyBus.h"

void AutomaticStop::Reflect(engine::TypeInfo& t) {
  t.Field("StopPosition", &AutomaticStop::StopPosition);
  t.Field("inTweening", &AutomaticStop::inTweening);
}

void AutomaticStop::OnTriggerEnter(engine::Collider* other) {
  // An entry during the move is ignored, so a second tween cannot start on top of the first.
  if (inTweening || !other || !StopPosition) return;
  engine::Transform* root = other->transform()->root();
  if (!root->gameObject()->CompareTag("Player")) return;
  inTweening = true;
  engine::Transform* stop = StopPosition.Get();
  // Keeps the vehicle's own height and takes only x and z from the stop.
  const engine::Vector3 end{stop->position().x, root->position().y, stop->position().z};
  root->SetForward(stop->forward());
  if (auto* body = root->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vector3::Zero());
  engine::Ref<engine::Transform> trailer;
  if (auto* bus = root->GetComponent<PartyBus>())
    if (bus->nowConnetBody) {
      trailer = engine::Ref<engine::Transform>(bus->nowConnetBody->transform());
      // Parented after the vehicle has been turned, so the trailer shares the slide but not that
      // sudden turn.
      trailer->SetParent(root);
    }
  auto* car = root->GetComponent<engine::CarPhysicsController>();
  if (car) car->canControl = false;
  // The callback runs a second later, when any of these objects may be gone, so it holds
  // references and checks each one.
  engine::Ref<AutomaticStop> self(this);
  engine::Ref<engine::CarPhysicsController> carRef(car);
  engine::TransformTween::Move(root, end, 1)->SetIgnoreTimeScale(true)->OnComplete([self, trailer, carRef] {
    AutomaticStop* s = self.Get();
    if (s) s->inTweening = false;
    if (engine::Transform* t = trailer.Get()) {
      t->SetParent(nullptr);
      if (s && s->StopPosition) engine::TransformTween::Rotate(t, s->StopPosition->eulerAngles(), 0.5f);
    }
    // Does not depend on this trigger still existing. Control returns while the trailer's
    // half-second turn is still running.
    if (auto* c = carRef.Get()) c->canControl = true;
  });
}
