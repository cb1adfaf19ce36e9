/*
 * Holds what vehicles share: camera choice, control handover, freezing for transport, teleporting
 * and driving-state checks. Init finds the camera, body and shadow projectors that the other
 * methods use. SetFreesed and SetPosition both end in WheelColliderReset, which turns the wheels
 * off and leaves Reset to turn them on again shortly after. The camera methods share
 * `nowCameraIndex`, an index into `cameraList` that is range-checked before use.
 */
#include "vehicles/control/VehicleMachineCtrl.h"

#include "engine/axes/VirtualAxisManager.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Preferences.h"
#include "ui/widget/UITween.h"
#include "vehicles/camera/OverrideMorvaCamera.h"
#include "vehicles/control/VehicleLevel.h"

using engine::Rigidbody;
using engine::Vector3;

void VehicleMachineCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("cameraList", &VehicleMachineCtrl::cameraList);
  t.Field("followCamera", &VehicleMachineCtrl::followCamera);
  t.Field("nowCameraIndex", &VehicleMachineCtrl::nowCameraIndex);
  t.Field("contrlUIPrefab", &VehicleMachineCtrl::contrlUIPrefab);
  t.Field("rigidbody", &VehicleMachineCtrl::rigidbody);
  t.Field("speedLineShowSpeed", &VehicleMachineCtrl::speedLineShowSpeed);
  t.Field("useBreakSound", &VehicleMachineCtrl::useBreakSound);
  t.Field("VType", &VehicleMachineCtrl::VType);
  t.Field("oldMass", &VehicleMachineCtrl::oldMass);
  t.Method("Init", &VehicleMachineCtrl::Init);
  t.Method("CameraNextChange", &VehicleMachineCtrl::CameraNextChange);
  t.Method("ChangeToCanControl", &VehicleMachineCtrl::ChangeToCanControl);
  t.Method("ChangeCameraFar", &VehicleMachineCtrl::ChangeCameraFar);
  t.Method("Reset", &VehicleMachineCtrl::Reset);
}

Rigidbody* VehicleMachineCtrl::Rigid() {
  if (!_rigid) _rigid = engine::Ref<Rigidbody>(GetComponent<Rigidbody>());
  return _rigid.Get();
}

void VehicleMachineCtrl::Init() {
  // A camera assigned beforehand is kept; the level's camera is only the fallback.
  if (!followCamera)
    if (VehicleLevel* level = VehicleLevel::Current())
      followCamera = engine::Ref<SmoothFollow>(level->LevelFollowCamera());
  rigidbody = engine::Ref<Rigidbody>(GetComponent<Rigidbody>());
  // Cleared first so that a second Init does not list the projectors twice.
  projectorShadow.clear();
  for (engine::Projector* p : GetComponentsInChildren<engine::Projector>()) projectorShadow.emplace_back(p);
}

void VehicleMachineCtrl::ChangeToCanControl(bool can) {
  // Taking control applies the vehicle's camera overrides; losing it does nothing at this level.
  if (can) OverrideCamera();
}

void VehicleMachineCtrl::OverrideCamera() {
  for (OverrideMorvaCamera* o : gameObject()->GetComponents<OverrideMorvaCamera>())
    o->OverrideTargetData(followCamera.Get());
}

void VehicleMachineCtrl::ShowControlPanel(engine::GameObject* panel, bool can) {
  if (panel) panel->SetActive(can);
}

void VehicleMachineCtrl::SetCarControl(engine::CarPhysicsController* car, engine::GameObject* panel, bool can) {
  if (car) car->canControl = can;
  ShowControlPanel(panel, can);
  ToggleMiniMapPoint(can);
  // Only losing control stops the vehicle; gaining it leaves the motion as it is. Body and car may
  // each be absent.
  if (can) return;
  if (Rigidbody* body = Rigid()) body->SetVelocity(Vector3::Zero());
  if (car) car->speed = 0;
}

void VehicleMachineCtrl::FollowWithFirstCamera() {
  SmoothFollow* f = followCamera.Get();
  if (!f) return;
  // The target is set before the view change, so the new view already applies to this vehicle.
  f->target = engine::Ref<engine::Transform>(transform());
  if (!cameraList.empty()) f->ChangeCameraByName(cameraList.front(), true);
}

// Climbs from one part to the topmost parent, so that the whole panel can be toggled through any
// of its parts.
engine::GameObject* VehicleMachineCtrl::PanelRoot(engine::Component* panelPart) {
  if (!panelPart) return nullptr;
  engine::Transform* root = panelPart->transform();
  while (root->parent()) root = root->parent();
  return root->gameObject();
}

void VehicleMachineCtrl::ToggleMiniMapPoint(bool can) {
  // The mini-map marker belongs to the HUD above the vehicles: reached by its type name.
  if (auto* mark = dynamic_cast<engine::Behaviour*>(gameObject()->GetComponent(std::string_view("MiniMapPoint"))))
    mark->SetEnabled(can);
}

// Swaps the near and far rear views in the list and, if one of them is selected, applies it at
// once. With {"FristCamera", "CarBack"}, index 1 and `isFar` true, entry 1 becomes "CarBack_Far"
// and the camera switches; at index 0 only the list changes.
void VehicleMachineCtrl::ChangeCameraFar(bool isFar) {
  const std::string from = isFar ? "CarBack" : "CarBack_Far", to = isFar ? "CarBack_Far" : "CarBack";
  for (auto& name : cameraList)
    if (name == from) name = to;
  if (nowCameraIndex < 0 || nowCameraIndex >= static_cast<int>(cameraList.size())) return;
  const std::string& now = cameraList[static_cast<size_t>(nowCameraIndex)];
  if (now == "CarBack" || now == "CarBack_Far")
    if (SmoothFollow* f = followCamera.Get()) f->ChangeCameraByName(now, true);
}

bool VehicleMachineCtrl::AdvanceCameraIndex(bool underControl) {
  if (!underControl || cameraList.empty()) return false;
  // Wraps at the end: with three views, index 2 steps to 3 and so back to 0. The result is saved
  // as a preference.
  if (++nowCameraIndex >= static_cast<int>(cameraList.size())) nowCameraIndex = 0;
  engine::Preferences::SetInt("NowCamera", nowCameraIndex);
  return true;
}

void VehicleMachineCtrl::SwitchToCameraIndex() {
  SmoothFollow* f = followCamera.Get();
  if (!f || nowCameraIndex < 0 || nowCameraIndex >= static_cast<int>(cameraList.size())) return;
  const std::string& now = cameraList[static_cast<size_t>(nowCameraIndex)];
  // The step out of "FristCamera" is faded. Index 0 has no entry before it and switches directly.
  if (nowCameraIndex > 0 && cameraList[static_cast<size_t>(nowCameraIndex - 1)] == "FristCamera")
    f->ChangeCameraByNameWithFade(now, 0.5f, 0);
  else
    f->ChangeCameraByName(now, true);
}

void VehicleMachineCtrl::CheckShowForkliftVideo(const std::string& view) {
  VehicleLevel* level = VehicleLevel::Current();
  // The message is optional, so a HUD without a handler for it is fine.
  if (engine::Component* hud = level ? level->LevelHud() : nullptr)
    hud->SendMessage("CheckShowForkliftVideo", engine::Value(view), engine::SendMessageOptions::DontRequireReceiver);
}

// Freezing turns the vehicle into still cargo and, given a parent, attaches it; releasing undoes
// this and always detaches. `parent` and `fixPosition` matter only when freezing.
void VehicleMachineCtrl::SetFreesed(engine::Transform* parent, bool isFreeze, bool fixPosition) {
  Rigidbody* body = Rigid();
  if (isFreeze) {
    for (auto& p : projectorShadow)
      if (p) p->gameObject()->SetActive(false);
    if (body) {
      body->SetVelocity(Vector3::Zero());
      body->SetAngularVelocity(Vector3::Zero());
      body->SetIsKinematic(true);
      // Freezing a frozen vehicle keeps the mass saved the first time, so the release gets the real one back.
      if (!frozen_) oldMass = body->mass();
      body->SetMass(1);
    }
    frozen_ = true;
    if (parent) {
      transform()->SetParent(parent, true);
      // Despite its name, `fixPosition` only aligns the rotation with the parent; the position
      // stays where it was in the world.
      if (fixPosition) transform()->SetLocalRotation(engine::Quaternion::Identity());
    }
    return;
  }
  if (body) {
    body->SetMass(oldMass);
    body->SetVelocity(Vector3::Zero());
    body->SetAngularVelocity(Vector3::Zero());
    body->SetIsKinematic(false);
  }
  frozen_ = false;
  // Detaches with the world pose kept, so the vehicle stays where its carrier brought it. The
  // wheels are restarted after that, at the final place.
  transform()->SetParent(nullptr, true);
  if (body) WheelColliderReset(body);
  for (auto& p : projectorShadow)
    if (p) p->gameObject()->SetActive(true);
}

// Switches the wheel colliders off and schedules Reset to switch them on 0.1 s later. It also
// makes the body non-kinematic, which SetPosition relies on to end its own kinematic phase.
void VehicleMachineCtrl::WheelColliderReset(Rigidbody* body) {
  if (!body) return;
  tempRigidbody = engine::Ref<Rigidbody>(body);
  body->SetIsKinematic(false);
  for (engine::WheelCollider* w : body->gameObject()->GetComponentsInChildren<engine::WheelCollider>())
    w->SetEnabled(false);
  // Drops a pending Reset, so after two calls in quick succession the wheels come back 0.1 s after
  // the last one.
  CancelInvoke("Reset");
  Invoke("Reset", 0.1f);
}

void VehicleMachineCtrl::Reset() {
  Rigidbody* body = tempRigidbody.Get();
  // The body may have been destroyed during the delay.
  if (!body) return;
  for (engine::WheelCollider* w : body->gameObject()->GetComponentsInChildren<engine::WheelCollider>())
    w->SetEnabled(true);
}

void VehicleMachineCtrl::SetPosition(engine::Transform* target, const std::function<void()>& callBack) {
  Rigidbody* body = Rigid();
  if (target) {
    // Kinematic during the move, so physics does not drive the body while it is placed.
    if (body) body->SetIsKinematic(true);
    transform()->SetPosition(target->position());
    transform()->SetEulerAngles(target->eulerAngles());
  }
  if (body) {
    WheelColliderReset(body);
    // Speed from before the move is cleared, or the vehicle would carry it on at the new place.
    // This happens even without a target.
    body->SetAngularVelocity(Vector3::Zero());
    body->SetVelocity(Vector3::Zero());
  }
  // Called with or without a target or body, so the caller can continue either way.
  if (callBack) callBack();
}

void VehicleMachineCtrl::CheckSpeedLine() {
  Rigidbody* body = Rigid();
  if (!body) return;
  const float v = body->velocity().Magnitude();
  // `speedLineIsShow` makes each tween start once per crossing. With a limit of 30, reaching 31
  // shows the lines, 32 does nothing more, and 30 hides them.
  if (v > speedLineShowSpeed && !speedLineIsShow) {
    UITween::ShowTween("SpeedLine", true);
    speedLineIsShow = true;
  } else if (v <= speedLineShowSpeed && speedLineIsShow) {
    UITween::HideTween("SpeedLine", true);
    speedLineIsShow = false;
  }
}

// Needs both reverse input and real backward motion, so braking while still rolling forward does
// not count.
bool VehicleMachineCtrl::InBackRuning() {
  Rigidbody* body = Rigid();
  if (!body || !(engine::VirtualAxisManager::GetAxis("Vertical") < 0)) return false;
  // Local z is the forward axis: -1.5 counts as reversing, -0.5 does not.
  return transform()->InverseTransformVector(body->velocity()).z < -1;
}

// Maps steering to 1 for left, 2 for right and 0 in the dead zone from -0.2 to 0.2: -0.5 gives 1,
// 0.1 gives 0.
int VehicleMachineCtrl::DetectBackFlashType() {
  const float h = engine::VirtualAxisManager::GetAxis("Horizontal");
  if (h < -0.2f) return 1;
  if (h > 0.2f) return 2;
  return 0;
}
