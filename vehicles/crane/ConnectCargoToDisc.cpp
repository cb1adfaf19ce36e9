/*
 * Moves its object under the connect root of the hook found from the given target and zeroes its
 * local pose; when unloading, the parent stays and the pose alone is zeroed.
 */
#include "vehicles/crane/ConnectCargoToDisc.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "vehicles/crane/DiscControl.h"

void ConnectCargoToDisc::Reflect(engine::TypeInfo& t) {
  t.Field("targetDisc", &ConnectCargoToDisc::targetDisc);
  t.Field("isUnload", &ConnectCargoToDisc::isUnload);
  t.Method("ParkOK", &ConnectCargoToDisc::ParkOK);
}

void ConnectCargoToDisc::ParkOK(engine::Object* target) {
  engine::GameObject* object = DiscControl::ObjectOf(target);
  targetDisc = engine::Ref<DiscControl>(object ? object->GetComponentInParent<DiscControl>(true) : nullptr);
  engine::Transform* self = transform();
  if (!isUnload) {
    DiscControl* hook = targetDisc.Get();
    if (!hook || !hook->cargoConnectRoot) {
      engine::Log::Error("ConnectCargoToDisc: no hook above " + name(), name());
      return;
    }
    self->SetParent(hook->cargoConnectRoot.Get(), true);
  }
  // Both paths end here, so the object takes exactly the pose of whatever parent it has now.
  self->SetLocalPosition(engine::Vector3::Zero());
  self->SetLocalRotation(engine::Quaternion::Identity());
}
