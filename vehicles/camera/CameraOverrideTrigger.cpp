/*
 * Sends the follow camera to the "CarBack" view when a collider tagged "Player" leaves the volume.
 * Awake finds the camera through the "MorvaCamera" tag, and entering only writes a log line for
 * the truck body.
 */
#include "vehicles/camera/CameraOverrideTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

void CameraOverrideTrigger::Reflect(engine::TypeInfo& t) {
  t.Field("cameraName", &CameraOverrideTrigger::cameraName);
  t.Field("oldCameraName", &CameraOverrideTrigger::oldCameraName);
  t.Field("scamera", &CameraOverrideTrigger::scamera);
}

void CameraOverrideTrigger::Awake() {
  // Without a tagged rig, a reference set in the scene stays as it is; with one, it is replaced.
  if (engine::GameObject* rig = engine::GameObject::FindWithTag("MorvaCamera"))
    scamera = engine::Ref<SmoothFollow>(rig->GetComponent<SmoothFollow>());
}

void CameraOverrideTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other && other->CompareTag("TruckBody")) engine::Log::Info("TruckBody entered " + gameObject()->name());
}

void CameraOverrideTrigger::OnTriggerExit(engine::Collider* other) {
  if (SmoothFollow* f = scamera.Get(); f && other && other->CompareTag("Player"))
    f->ChangeCameraByName("CarBack", true);
}
