#include "vehicles/control/VehicleMachineCtrl.h"

#include "engine/core/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"

void VehicleMachineCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("cameraList", &VehicleMachineCtrl::cameraList);
  t.Field("VType", &VehicleMachineCtrl::VType);
}

void VehicleMachineCtrl::SetPosition(engine::Transform* target, const std::function<void()>& callBack) {
  auto* body = GetComponent<engine::Rigidbody>();
  if (target) {
    transform()->SetPosition(target->position());
    transform()->SetEulerAngles(target->eulerAngles());
  }
  if (body) {
    body->SetAngularVelocity(engine::Vector3::Zero());
    body->SetVelocity(engine::Vector3::Zero());
  }
  if (callBack) callBack();
}
