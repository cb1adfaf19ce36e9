/*
 * Switches the follow camera to cameraName when an accepted collider enters, and back to the
 * remembered view on exit or after a delay. Counts filters both events, and oldCameraName carries
 * the earlier view from the entry to the return.
 */
#include "vehicles/camera/CameraTriggrt.h"

#include "engine/physics/Collider.h"

void CameraTriggrt::Reflect(engine::TypeInfo& t) {
  t.Field("cameraName", &CameraTriggrt::cameraName);
  t.Field("oldCameraName", &CameraTriggrt::oldCameraName);
  t.Field("scamera", &CameraTriggrt::scamera);
  t.Field("isForkLift", &CameraTriggrt::isForkLift);
  t.Field("autoBack", &CameraTriggrt::autoBack);
  t.Method("AutoBack", &CameraTriggrt::AutoBack);
}

void CameraTriggrt::Awake() {
  if (engine::GameObject* rig = engine::GameObject::FindWithTag("MorvaCamera"))
    scamera = engine::Ref<SmoothFollow>(rig->GetComponent<SmoothFollow>());
}

bool CameraTriggrt::Counts(engine::Collider* other) const {
  if (!other || !other->CompareTag("Player")) return false;
  if (!isForkLift) return true;
  // In fork-lift mode the tag is not enough: the collider must be "ParkCube" and its root object's
  // name must contain "Forklift".
  return other->name() == "ParkCube" &&
         other->transform()->root()->gameObject()->name().find("Forklift") != std::string::npos;
}

void CameraTriggrt::OnTriggerEnter(engine::Collider* other) {
  SmoothFollow* f = scamera.Get();
  if (!f || !Counts(other)) return;
  // The name must be saved before the switch, or the return would lead to the view just selected.
  oldCameraName = f->NowCameraName();
  f->ChangeCameraByName(cameraName, true);
  if (isForkLift && autoBack) Invoke("AutoBack", 3);
}

void CameraTriggrt::OnTriggerExit(engine::Collider* other) {
  SmoothFollow* f = scamera.Get();
  // With autoBack set, leaving early does not cut the view short.
  if (!f || autoBack || !Counts(other)) return;
  f->ChangeCameraByName(oldCameraName, true);
}

void CameraTriggrt::AutoBack() {
  SmoothFollow* f = scamera.Get();
  if (!f || oldCameraName.empty()) return;
  // A view remembered as "Side" is not restored; "CarBack" takes its place.
  f->ChangeCameraByName(oldCameraName == "Side" ? "CarBack" : oldCameraName, true);
}
