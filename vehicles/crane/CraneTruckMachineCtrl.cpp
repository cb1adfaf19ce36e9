/*
 * Runs the crane truck's cockpit and its switch between driving and crane work. Awake builds the
 * panel and wires its buttons to the handlers here. OnChangeControl passes a switch request to
 * CraneControl, whose completion callback leads to ChangeControlOver; that moves the camera, swaps
 * the panel roots and flips canRun. Between the two, canChange stays false and blocks further
 * requests. Update refreshes gauges, sounds and the switch button each frame, mostly through
 * cockpit helpers that are handed this object.
 */
#include "vehicles/crane/CraneTruckMachineCtrl.h"

#include <string>

#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioManager.h"
#include "engine/sound/PersistentAudioSettings.h"
#include "ui/widget/UITween.h"
#include "vehicles/control/CockpitSupport.h"
#include "vehicles/control/VehicleLevel.h"
#include "vehicles/crane/DiscControl.h"

using cockpit::SetActive;
using engine::GameObject;
using engine::Vector3;

void CraneTruckMachineCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("autoDetectInput", &CraneTruckMachineCtrl::autoDetectInput);
  t.Field("leftBackLight", &CraneTruckMachineCtrl::leftBackLight);
  t.Field("rightBackLight", &CraneTruckMachineCtrl::rightBackLight);
  t.Field("backRunLight", &CraneTruckMachineCtrl::backRunLight);
  t.Field("breakLight", &CraneTruckMachineCtrl::breakLight);
  t.Field("swperRight", &CraneTruckMachineCtrl::swperRight);
  t.Field("swperLeft", &CraneTruckMachineCtrl::swperLeft);
  t.Field("nearLight", &CraneTruckMachineCtrl::nearLight);
  t.Field("farLight", &CraneTruckMachineCtrl::farLight);
  t.Field("flashSoundClip", &CraneTruckMachineCtrl::flashSoundClip);
  t.Field("breakSoundClip", &CraneTruckMachineCtrl::breakSoundClip);
  t.Field("craneControl", &CraneTruckMachineCtrl::craneControl);
  t.Field("canRun", &CraneTruckMachineCtrl::canRun);
  t.Field("canChange", &CraneTruckMachineCtrl::canChange);
  t.Method("OnChangeControl", &CraneTruckMachineCtrl::OnChangeControl);
  t.Method("ChangeControlOver", &CraneTruckMachineCtrl::ChangeControlOver);
  t.Method("TwoFlash", &CraneTruckMachineCtrl::TwoFlash);
  t.Method("LeftFlash", &CraneTruckMachineCtrl::LeftFlash);
  t.Method("RightFlash", &CraneTruckMachineCtrl::RightFlash);
  t.Method("StartBackFreash", &CraneTruckMachineCtrl::StartBackFreash);
  t.Method("BackFreash", &CraneTruckMachineCtrl::BackFreash);
  t.Method("OnSwper", &CraneTruckMachineCtrl::OnSwper);
  t.Method("OnCarLight", &CraneTruckMachineCtrl::OnCarLight);
  t.Method("OnTrumpet", &CraneTruckMachineCtrl::OnTrumpet);
  t.Method("OnEngineStart", &CraneTruckMachineCtrl::OnEngineStart);
  t.Method("OnNextAudio", &CraneTruckMachineCtrl::OnNextAudio);
  t.Method("Change", &CraneTruckMachineCtrl::Change);
}

bool CraneTruckMachineCtrl::SoundOn() {
  const auto volume = engine::PersistentAudioSettings::MixerVolume();
  return !volume || *volume != 0;
}

// Looks the crane up on this object when craneControl is still unset, so it does not depend on
// Awake having reached that assignment. Returns null without a crane or a disc, and the callers
// then leave the camera target as it was.
engine::Transform* CraneTruckMachineCtrl::HookTransform() {
  CraneControl* crane = craneControl ? craneControl.Get() : GetComponent<CraneControl>();
  DiscControl* hook = crane ? crane->disc.Get() : nullptr;
  return hook ? hook->transform() : nullptr;
}

void CraneTruckMachineCtrl::Awake() {
  if (contrlUIPrefab)
    if (GameObject* panel = engine::Instantiate(contrlUIPrefab)) {
      ui = engine::Ref<CraneUI>(panel->GetComponentInChildren<CraneUI>(true));
      ctrlui = engine::Ref<CarControlUI>(panel->GetComponentInChildren<CarControlUI>(true));
    }
  // A truck without a panel prefab runs with no panel: ui stays empty and the wiring is skipped,
  // which is why later uses of ui test it first.
  if (CraneUI* p = ui.Get()) {
    cockpit::WireDrivingButtons(this, p);
    cockpit::WireRoadSwitches(this, p);
    cockpit::Wire(p->changeControlbutton, cockpit::Caller(this)(&CraneTruckMachineCtrl::OnChangeControl));
  }
  cockpit::MakeTickAndHiss(*this);
  // The car controller and ui must be set before ChangeToCanControl below, because that call hands
  // both on to SetCarControl.
  carPhysicsController = engine::Ref<engine::CarPhysicsController>(GetComponent<engine::CarPhysicsController>());
  rigidBody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  Init();
  ChangeToCanControl(false);
  if (!craneControl) craneControl = engine::Ref<CraneControl>(GetComponent<CraneControl>());
  // The observer is given by method name, the same name Reflect registers, so renaming the handler
  // means changing both strings.
  NotificationCenter::DefaultCenter()->AddObserver(this, "OnChangeControl");
}

void CraneTruckMachineCtrl::Init() { VehicleMachineCtrl::Init(); }

bool CraneTruckMachineCtrl::CanControl() {
  engine::CarPhysicsController* car = carPhysicsController.Get();
  return car && car->canControl;
}

// Runs the base class's part first, then applies the flag to the car and the panel. The camera is
// only touched when control is gained; losing control leaves it where it is.
void CraneTruckMachineCtrl::ChangeToCanControl(bool can) {
  VehicleMachineCtrl::ChangeToCanControl(can);
  SetCarControl(carPhysicsController.Get(), PanelRoot(ui.Get()), can);
  if (can) FollowWithFirstCamera();
}

void CraneTruckMachineCtrl::CameraNextChange() {
  // When the index does not advance, nothing else may change: the info panel, camera and follow
  // target stay as they are.
  if (!AdvanceCameraIndex(CanControl())) return;
  if (cameraList[static_cast<size_t>(nowCameraIndex)] == "FristCamera")
    UITween::HideTween("UIBusInfo", true);
  else
    UITween::ShowTween("UIBusInfo", true);
  SwitchToCameraIndex();
  CheckShowForkliftVideo("");
  SmoothFollow* f = followCamera.Get();
  if (!f) return;
  // A view flagged useOtherTarget follows the hook, the others follow the truck. If the flag is
  // set but no hook is found, the previous target is kept.
  if (f->nowFollowData.useOtherTarget) {
    if (engine::Transform* hook = HookTransform()) f->target = engine::Ref<engine::Transform>(hook);
  } else if (f->target.Get() != transform()) {
    f->target = engine::Ref<engine::Transform>(transform());
  }
}

// Starts a switch to the mode opposite to canRun. canRun itself does not change here but in
// ChangeControlOver, once the crane reports that it has finished.
void CraneTruckMachineCtrl::OnChangeControl() {
  if (!canChange) return;
  CraneControl* crane = craneControl.Get();
  if (!crane) {
    engine::Log::Error("Crane truck without a crane rig: " + name(), name());
    return;
  }
  // Taken only after the crane check, so a truck without a crane rig does not stay locked. It is
  // set before the call to the crane, so it already holds while the crane moves, and
  // ChangeControlOver releases it.
  canChange = false;
  // The completion goes through a Ref that is tested before use, since it may run long after this
  // call has returned.
  engine::Ref<CraneTruckMachineCtrl> self(this);
  crane->ChangeControl(!canRun, [self] {
    if (CraneTruckMachineCtrl* c = self.Get()) c->ChangeControlOver();
  });
  // While the completion is still pending, canRun holds the old mode: leaving driving puts the
  // button in state 1, leaving crane work puts it in state 0.
  if (CraneUI* p = ui.Get())
    if (TwoStateButton* b = p->changeControlbutton.Get()) b->ChangeTo(canRun ? 0 : 1);
}

// Until the flip below, canRun still names the mode being left. When it is true the truck is
// returning to driving, so the normal camera and the run controls come on; when false, the hook
// camera and the crane controls do. Moving the flip up would swap both choices.
void CraneTruckMachineCtrl::ChangeControlOver() {
  if (canRun)
    ChangeToNomalCamera();
  else
    ChangeToDiskCamera();
  if (CraneUI* p = ui.Get()) {
    SetActive(p->craneControlRoot, !canRun);
    SetActive(p->runControlRoot, canRun);
  }
  // Unlocked and flipped before the one-shot action runs, so that action sees the new mode and may
  // request another switch.
  canChange = true;
  canRun = !canRun;
  engine::Log::Info(canRun ? "Crane control: crane work" : "Crane control: driving", name());
  if (OutChangeControlOver) {
    // The action is moved out and the member cleared before the call. An action that stores a new
    // OutChangeControlOver therefore keeps it for the next switch.
    auto action = std::move(OutChangeControlOver);
    OutChangeControlOver = nullptr;
    action();
  }
}

void CraneTruckMachineCtrl::ChangeToDiskCamera() {
  SmoothFollow* f = followCamera.Get();
  if (!f) return;
  f->ChangeCameraByNameWithFade("CarBack2", 1, 0);
  if (engine::Transform* hook = HookTransform()) f->target = engine::Ref<engine::Transform>(hook);
}

void CraneTruckMachineCtrl::ChangeToNomalCamera() {
  SmoothFollow* f = followCamera.Get();
  if (!f) return;
  // The index is checked against the list before use; when it is out of range the current view
  // stays, but the target still returns to the truck.
  if (nowCameraIndex >= 0 && nowCameraIndex < static_cast<int>(cameraList.size()))
    f->ChangeCameraByNameWithFade(cameraList[static_cast<size_t>(nowCameraIndex)], 1, 0);
  f->target = engine::Ref<engine::Transform>(transform());
}

void CraneTruckMachineCtrl::ToggleChangeControlButton(bool canChangeNow) {
  CraneUI* p = ui.Get();
  TwoStateButton* b = p ? p->changeControlbutton.Get() : nullptr;
  engine::Button* click = b ? b->GetComponent<engine::Button>() : nullptr;
  // Clickable exactly while a switch may start.
  if (click && click->enabled() != canChangeNow) b->ChangeToDisable(canChangeNow);
}

void CraneTruckMachineCtrl::StartBackFreash(int type) { cockpit::StartIndicators(*this, type); }

void CraneTruckMachineCtrl::BackFreash() { cockpit::BlinkIndicators(*this); }

void CraneTruckMachineCtrl::OnCarLight() { cockpit::CycleHeadLights(*this); }

void CraneTruckMachineCtrl::OnSwper() { cockpit::ToggleWipers(*this); }

void CraneTruckMachineCtrl::OnTrumpet() { engine::AudioManager::PlaySound("TruckSiren", 1); }

void CraneTruckMachineCtrl::OnEngineStart() {
  if (engine::CarPhysicsController* car = carPhysicsController.Get()) car->KillOrStartEngine();
}

void CraneTruckMachineCtrl::OnNextAudio() {
  // With no current level an empty track name is passed to the panel.
  VehicleLevel* level = VehicleLevel::Current();
  cockpit::ShowTrack(ui.Get(), level ? level->PlayNextMuisc() : std::string());
}

void CraneTruckMachineCtrl::Update() {
  engine::CarPhysicsController* car = carPhysicsController.Get();
  CraneUI* p = ui.Get();
  const float dt = engine::Time::deltaTime();
  const bool soundOn = SoundOn();

  cockpit::FollowSteering(*this);
  cockpit::ShowGear(*this, p);
  // The brake value returned here also drives the hiss below, so this call has to come first.
  const float brake = cockpit::ShowBrake(*this);
  cockpit::ShowEngine(p, car);
  // The indicator tick is muted while time stands still or sound is off; the hiss depends on
  // useBreakSound and the sound setting instead.
  cockpit::SetTickVolume(*this, TimeManager::scale() != 0 && soundOn);
  cockpit::UpdateBrakeHiss(*this, brake, useBreakSound && soundOn);
  if (car) cockpit::ShowPanelGauges(p, *car, dt);
  cockpit::TurnSteeringWheel(nowWheelAngle, nullptr, 540, 300, dt);

  if (VehicleLevel* level = VehicleLevel::Current(); level && level->LevelRunning()) {
    const CraneControl* crane = craneControl.Get();
    // A switch is offered only while time runs and the crane is not in the middle of a process. A
    // missing crane counts as idle here, and a press then ends in the error logged by
    // OnChangeControl.
    ToggleChangeControlButton(TimeManager::scale() != 0 && !(crane && crane->IsCraneInProsess()));
  }
}
