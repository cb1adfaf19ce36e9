/*
 * Ties the player's control of a plane to its flight model, panel, minimap point and cameras.
 * Awake creates the panel, hooks up its camera button, runs Init and ends with control switched
 * off. ChangeToCanControl then switches all of these together, and CanControl reads the flag back
 * from the flight model, so no second copy can disagree with it.
 */
#include "vehicles/air/PlaneMachineCtrl.h"

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "vehicles/camera/CamerasCollect.h"

void PlaneMachineCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("cameraTarget_Door", &PlaneMachineCtrl::cameraTarget_Door);
  t.Field("firstViewObj", &PlaneMachineCtrl::firstViewObj);
  t.Field("bodyObj", &PlaneMachineCtrl::bodyObj);
  t.Method("Change", &PlaneMachineCtrl::Change);
}

AirCraftController* PlaneMachineCtrl::FlightModel() {
  // Found on first use, so callers need not wait for Awake; a failed lookup is tried again on the
  // next call.
  if (!flightModel_) flightModel_ = engine::Ref<AirCraftController>(GetComponent<AirCraftController>());
  return flightModel_.Get();
}

void PlaneMachineCtrl::Awake() {
  if (contrlUIPrefab)
    if (engine::GameObject* panel = engine::Instantiate(contrlUIPrefab)) {
      panel_ = engine::Ref<engine::GameObject>(panel);
      ui = engine::Ref<PlaneUI>(panel->GetComponentInChildren<PlaneUI>(true));
    }
  if (PlaneUI* p = ui.Get())
    if (engine::Button* button = p->cameraButton.Get()) {
      // The listener holds a Ref and checks it on each click, because the button belongs to
      // another object and may outlive this one.
      engine::Ref<PlaneMachineCtrl> self(this);
      button->onClick.AddListener([self] {
        if (PlaneMachineCtrl* c = self.Get()) c->CameraNextChange();
      });
    }
  Init();
  ChangeToCanControl(false);
}

void PlaneMachineCtrl::Init() { VehicleMachineCtrl::Init(); }

bool PlaneMachineCtrl::CanControl() {
  AirCraftController* plane = FlightModel();
  return plane && plane->canControl;
}

void PlaneMachineCtrl::ChangeToCanControl(bool can) {
  VehicleMachineCtrl::ChangeToCanControl(can);
  if (AirCraftController* plane = FlightModel()) plane->canControl = can;
  ShowControlPanel(panel_.Get(), can);
  ToggleMiniMapPoint(can);
  // Giving up control also stops the plane, which would otherwise carry on with its last velocity.
  if (!can)
    if (engine::Rigidbody* body = Rigid()) body->SetVelocity(engine::Vector3::Zero());
  if (auto* cameras = engine::FindObjectOfType<CamerasCollect>()) cameras->ChangeToFarDistanceCamera(can);
  if (can)
    if (SmoothFollow* f = followCamera.Get()) {
      f->target = engine::Ref<engine::Transform>(transform());
      if (!cameraList.empty()) f->ChangeCameraByName(cameraList.front(), true);
    }
}

void PlaneMachineCtrl::CameraNextChange() {
  if (!AdvanceCameraIndex(CanControl())) return;
  // The name must match the entry in cameraList letter for letter; respelling it here alone would
  // leave the cockpit view unrecognised.
  const bool cockpit = cameraList[static_cast<size_t>(nowCameraIndex)] == "FristCamera";
  for (auto& obj : firstViewObj)
    if (engine::GameObject* g = obj.Get()) {
      if (cockpit && !g->activeSelf()) g->SetActive(true);
      if (!cockpit && g->activeSelf()) g->SetActive(false);
    }
  for (auto& obj : bodyObj)
    if (engine::GameObject* g = obj.Get())
      for (engine::MeshRenderer* r : g->GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(!cockpit);
  SwitchToCameraIndex();
  CheckShowForkliftVideo("");
}

void PlaneMachineCtrl::Update() { CheckSpeedLine(); }
