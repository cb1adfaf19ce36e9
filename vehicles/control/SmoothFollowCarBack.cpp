/*
 * Swaps the follow camera between the reversing view and the view before it, by the target's
 * speed. Awake subscribes to camera changes, and OnViewChanged then records the last ordinary view
 * and the vehicle to watch. Update reads both once DelayCanUse has opened the gate.
 */
#include "vehicles/control/SmoothFollowCarBack.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "vehicles/control/VehicleMachineCtrl.h"

void SmoothFollowCarBack::Reflect(engine::TypeInfo& t) {
  t.Field("smoothFollowCamera", &SmoothFollowCarBack::smoothFollowCamera);
  t.Field("cameraName", &SmoothFollowCarBack::cameraName);
  t.Field("useCameraList", &SmoothFollowCarBack::useCameraList);
  t.Method("Init", &SmoothFollowCarBack::Init);
  t.Method("DelayCanUse", &SmoothFollowCarBack::DelayCanUse);
}

void SmoothFollowCarBack::Awake() {
  smoothFollowCamera = engine::Ref<SmoothFollow>(GetComponent<SmoothFollow>());
  if (SmoothFollow* f = smoothFollowCamera.Get())
    f->OnChangeCamera.Subscribe(this, [this](engine::Transform* t, const SmoothFollowData& s) { OnViewChanged(t, s); });
  carBackCameraDeal = engine::Ref<CarBackCameraDeal>(GetComponent<CarBackCameraDeal>());
  Invoke("Init", 0.1f);
  Invoke("DelayCanUse", 3);
}

void SmoothFollowCarBack::Init() {
  // Picks up the target the camera already has, in case no view change has reported one yet.
  if (SmoothFollow* f = smoothFollowCamera.Get()) target = f->target;
}

bool SmoothFollowCarBack::Usable(const std::string& name) const {
  return std::find(useCameraList.begin(), useCameraList.end(), name) != useCameraList.end();
}

void SmoothFollowCarBack::OnViewChanged(engine::Transform* t, const SmoothFollowData& s) {
  // The reversing view is not recorded, or the way back would lead to itself.
  if (s.name != cameraName) lastname = s.name;
  tempTarget = engine::Ref<engine::Transform>(t);
  auto* v = t ? t->gameObject()->GetComponent<VehicleMachineCtrl>() : nullptr;
  const bool road = v && (v->VType == VehicleMachineCtrl::VehicleType::Truck ||
                          v->VType == VehicleMachineCtrl::VehicleType::SmallCar);
  // For other vehicle types the target is cleared, which turns the speed checks in Update off.
  target = engine::Ref<engine::Transform>(road ? t : nullptr);
}

void SmoothFollowCarBack::Update() {
  SmoothFollow* f = smoothFollowCamera.Get();
  if (!canUse || !f) return;
  // Nothing to return to before a first view was seen.
  if (lastname.empty()) return;
  const std::string& now = f->NowCameraName();
  if (engine::Transform* t = target.Get()) {
    // Speed along the vehicle's own forward axis: -3 enters the reversing view, 3 leaves it, and
    // between -2 and 2 the view stays, so it does not flicker near standstill.
    const float v = t->InverseTransformDirection(f->targetSpeed).z;
    if (v < -2 && now != cameraName && Usable(lastname)) {
      f->ChangeCameraByName(cameraName, true);
    } else if (v > 2 && now == cameraName) {
      f->ChangeCameraByName(lastname, true);
    }
  }
  // Asks for the name again, as the switch above may have changed it.
  if (f->NowCameraName() == cameraName && !Usable(lastname)) f->ChangeCameraByName(lastname, true);
}
