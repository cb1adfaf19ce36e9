/*
 * Hands a stored camera preset to the follow camera, or fills that preset from the rig in the
 * scene.
 */
#include "vehicles/camera/OverrideMorvaCamera.h"

#include "engine/object/GameObject.h"

void OverrideMorvaCamera::Reflect(engine::TypeInfo& t) {
  t.Field("cameraName", &OverrideMorvaCamera::cameraName);
  t.Field("cameraData", &OverrideMorvaCamera::cameraData);
}

void OverrideMorvaCamera::OverrideTargetData(SmoothFollow* nowCamera) {
  // The rig matches on the name inside cameraData, not on cameraName.
  if (nowCamera) nowCamera->OverrideCamera(cameraData);
}

void OverrideMorvaCamera::ReadNowCameraData() {
  engine::GameObject* rig = engine::GameObject::FindWithTag("MorvaCamera");
  SmoothFollow* follow = rig ? rig->GetComponent<SmoothFollow>() : nullptr;
  // Without a rig or its follow component, the stored preset stays untouched.
  if (!follow) return;
  cameraName = follow->CurrentData().name;
  cameraData = follow->CurrentData();
}
