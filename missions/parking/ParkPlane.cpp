/*
 * Takes over an arriving plane in a single trigger callback: physics off, control off, tweens to
 * the stand, throttle to zero, then a delayed end of the sound. The flight components are reached
 * by name through reflection, so this code does not need their types. `CloseAudio` runs once the
 * tween's duration has passed and uses the `airCraftState` stored by the callback.
 */
#include "missions/parking/ParkPlane.h"

#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTween.h"

void ParkPlane::Reflect(engine::TypeInfo& t) {
  t.Field("ParkObjName", &ParkPlane::ParkObjName);
  t.Field("fixedPosition", &ParkPlane::fixedPosition);
  t.Field("target", &ParkPlane::target);
  t.Field("moveTime", &ParkPlane::moveTime);
  t.Field("airCraftController", &ParkPlane::airCraftController);
  t.Field("airCraftState", &ParkPlane::airCraftState);
  t.Method("CloseAudio", &ParkPlane::CloseAudio);
}

namespace {
// The flight model's switches are reached by their reflected names, as the stand needs only these two of them.
template <class T>
void SetNamed(engine::Component* component, std::string_view field, T value, std::string_view typeName) {
  if (!component) return;
  const engine::TypeInfo* owner = nullptr;
  const engine::FieldInfo* info = component->GetType().FindField(field, owner);
  // The cast below is valid only when the declared type matches; with another type the value goes
  // to the method call instead.
  if (info && info->TypeName() == typeName) {
    *static_cast<T*>(info->address(owner->Adjust(component))) = value;
    return;
  }
  // A flight model that keeps the value behind a setter takes it as a call of that name.
  if (!component->CallMethod(field, value))
    engine::Log::Error("ParkPlane: " + component->GetType().Name() + " has no " + std::string(field),
                       component->name());
}
}  // namespace

void ParkPlane::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->name() != ParkObjName) return;
  engine::Transform* root = other->transform()->root();
  // The marker may sit deep in the vehicle, so the name of the topmost object decides: "Plane_01"
  // passes, "plane" does not.
  if (root->gameObject()->name().find("Plane") == std::string::npos) return;
  // The lookup by name comes first. If it finds nothing, or something that is not a
  // `VehicleMachineCtrl`, the search by type follows.
  auto* plane = dynamic_cast<VehicleMachineCtrl*>(root->gameObject()->GetComponent("PlaneMachineCtrl"));
  if (!plane) plane = root->gameObject()->GetComponent<VehicleMachineCtrl>();
  if (!plane) {
    engine::Log::Error("ParkPlane: " + root->gameObject()->name() + " has no plane controller", name());
    return;
  }
  target = engine::Ref<VehicleMachineCtrl>(plane);
  // Forces do not move a kinematic body, so physics does not work against the tweens.
  if (engine::Rigidbody* body = plane->Rigid()) body->SetIsKinematic(true);
  airCraftController = engine::Ref<engine::Component>(root->gameObject()->GetComponent("AirCraftController"));
  SetNamed(airCraftController.Get(), "canControl", false, "bool");
  if (fixedPosition) {
    engine::TransformTween::Move(root, fixedPosition->position(), moveTime);
    // The root has no parent, so its local rotation equals the world angles passed here.
    engine::TransformTween::LocalRotate(root, fixedPosition->eulerAngles(), moveTime, engine::RotateMode::Fast);
  } else {
    engine::Log::Error("ParkPlane: no stand position", name());
  }
  SetNamed(airCraftController.Get(), "Throttle", 0.0f, "float");
  airCraftState = engine::Ref<engine::Component>(root->gameObject()->GetComponent("AirCraftState"));
  // The delay equals the tweens' duration; the notification below goes out at once, not on
  // arrival.
  Invoke("CloseAudio", moveTime);
  NotificationCenter::DefaultCenter()->PostNotification(this, "PlaneWheelLowed");
}

void ParkPlane::CloseAudio() {
  if (airCraftState) airCraftState->CallMethod("OnGameEnd");
}
