/*
 * Ties the forklift's car physics, lift rig, follow camera and panel together, and hands most of
 * the dashboard and lamp work to the shared cockpit helpers. Awake builds the panel and finds the
 * parts, then ends with control switched off; ChangeToCanControl(true) later starts the camera
 * cycle at the first preset. Camera changes go through SetToCameraIndex, which brings
 * nowCameraIndex back into range. Update does not check for player control, so lamps, gauges and
 * sounds are refreshed either way.
 */
#include "vehicles/forklift/ForkliftMachineCtrl.h"

#include <string>

#include "core/hub/TimeManager.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioManager.h"
#include "ui/widget/UITween.h"
#include "vehicles/control/CockpitSupport.h"
#include "vehicles/control/VehicleLevel.h"

using cockpit::SetActive;
using engine::GameObject;
using engine::Vector3;

// Runtime state such as backFlashType, nowWheelAngle and ui is not registered here; Awake and the
// per-frame code fill it in.
void ForkliftMachineCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("steeringWheel", &ForkliftMachineCtrl::steeringWheel);
  t.Field("autoDetectInput", &ForkliftMachineCtrl::autoDetectInput);
  t.Field("leftBackLight", &ForkliftMachineCtrl::leftBackLight);
  t.Field("rightBackLight", &ForkliftMachineCtrl::rightBackLight);
  t.Field("backRunLight", &ForkliftMachineCtrl::backRunLight);
  t.Field("breakLight", &ForkliftMachineCtrl::breakLight);
  t.Field("flashSoundClip", &ForkliftMachineCtrl::flashSoundClip);
  t.Field("breakSoundClip", &ForkliftMachineCtrl::breakSoundClip);
  t.Field("swperOn", &ForkliftMachineCtrl::swperOn);
  t.Field("carLightState", &ForkliftMachineCtrl::carLightState);
  t.Field("forkliftControl", &ForkliftMachineCtrl::forkliftControl);
  t.Field("canRun", &ForkliftMachineCtrl::canRun);
  t.Method("SetToCameraIndex", &ForkliftMachineCtrl::SetToCameraIndex);
  t.Method("Change", &ForkliftMachineCtrl::Change);
  t.Method("OnNextAudio", &ForkliftMachineCtrl::OnNextAudio);
  t.Method("OnEngineStart", &ForkliftMachineCtrl::OnEngineStart);
  t.Method("OnTrumpet", &ForkliftMachineCtrl::OnTrumpet);
  t.Method("LeftFlash", &ForkliftMachineCtrl::LeftFlash);
  t.Method("RightFlash", &ForkliftMachineCtrl::RightFlash);
  t.Method("TwoFlash", &ForkliftMachineCtrl::TwoFlash);
  t.Method("StartBackFreash", &ForkliftMachineCtrl::StartBackFreash);
  t.Method("BackFreash", &ForkliftMachineCtrl::BackFreash);
}

namespace {
// No stored master volume counts as sound on.
bool SoundOn() { return engine::AudioManager::MasterVolume() != 0; }
}  // namespace

// Looks the component up on first use and caches it. While none is found the lookup is repeated on
// each call, so callers must handle null.
engine::CarPhysicsController* ForkliftMachineCtrl::carPhysicsController() {
  if (!_carPhysicsController)
    _carPhysicsController = engine::Ref<engine::CarPhysicsController>(GetComponent<engine::CarPhysicsController>());
  return _carPhysicsController.Get();
}

GameObject* ForkliftMachineCtrl::PanelRoot() const { return VehicleMachineCtrl::PanelRoot(ui.Get()); }

void ForkliftMachineCtrl::Awake() {
  if (contrlUIPrefab)
    if (GameObject* panel = engine::Instantiate(contrlUIPrefab))
      ui = engine::Ref<ForkliftUI>(panel->GetComponentInChildren<ForkliftUI>(true));
  // Must come before SetControlCount below, which takes its count from this component's liftItems;
  // a reference that is already set is kept.
  if (!forkliftControl) forkliftControl = engine::Ref<ForkliftControl>(GetComponent<ForkliftControl>());
  if (ForkliftUI* p = ui.Get()) {
    p->SetControlCount(forkliftControl ? static_cast<int>(forkliftControl->liftItems.size()) : 0);
    cockpit::WireDrivingButtons(this, p);
    ctrlui = engine::Ref<CarControlUI>(PanelRoot()->GetComponentInChildren<CarControlUI>(true));
  }
  cockpit::MakeTickAndHiss(*this);
  if (engine::CarPhysicsController* car = carPhysicsController())
    rigidBody = engine::Ref<engine::Rigidbody>(car->Rigidbody());
  Init();
  // Comes last because it uses the panel and the car found above; the forklift starts without
  // player control.
  ChangeToCanControl(false);
}

void ForkliftMachineCtrl::OnDestroy() {
  // The panel is hidden first, while ui can still lead PanelRoot to it; Destroy then receives the
  // ForkliftUI component, not the panel object.
  if (GameObject* panel = PanelRoot()) panel->SetActive(false);
  if (ForkliftUI* p = ui.Get()) engine::Destroy(p);
}

void ForkliftMachineCtrl::Init() { VehicleMachineCtrl::Init(); }

bool ForkliftMachineCtrl::CanControl() {
  engine::CarPhysicsController* car = carPhysicsController();
  return car && car->canControl;
}

// Gaining control resets the camera to preset 0, whichever one was used before. Losing control
// leaves the index and the camera target as they are.
void ForkliftMachineCtrl::ChangeToCanControl(bool can) {
  VehicleMachineCtrl::ChangeToCanControl(can);
  SetCarControl(carPhysicsController(), PanelRoot(), can);
  if (can) {
    nowCameraIndex = 0;
    SetToCameraIndex();
  }
}

void ForkliftMachineCtrl::CameraNextChange() {
  if (!CanControl()) return;
  // May step one past the end; SetToCameraIndex wraps it, so with three presets index 2 becomes 3
  // and then 0.
  ++nowCameraIndex;
  SetToCameraIndex();
}

// Applies nowCameraIndex: stores it, shows or hides the info panel, switches the follow camera and
// picks what it follows. With no presets it does nothing, and the stored preference stays
// unchanged.
void ForkliftMachineCtrl::SetToCameraIndex() {
  if (cameraList.empty()) return;
  if (nowCameraIndex < 0 || nowCameraIndex >= static_cast<int>(cameraList.size())) nowCameraIndex = 0;
  // Saved after the range check, so an index outside the list is never stored.
  engine::Preferences::SetInt("NowCamera", nowCameraIndex);
  const std::string& name = cameraList[static_cast<size_t>(nowCameraIndex)];
  if (name == "FristCamera")
    UITween::HideTween("UIBusInfo", true);
  else
    UITween::ShowTween("UIBusInfo", true);
  if (SmoothFollow* f = followCamera.Get()) {
    SwitchToCameraIndex();
    // The preset switched to (a fade switches it only later): whether it rides with the lift.
    bool ridesWithLift = false;
    // Matches by name, not by index; a name the follow camera doesn't know leaves the flag false,
    // and the camera follows the forklift itself.
    for (const auto& preset : f->cameraList)
      if (preset.name == name) ridesWithLift = preset.useOtherTarget;
    // Following the lift needs both the preset's flag and a configured liftMoveItem. Otherwise the
    // target returns to this transform, which also undoes the lift target left by an earlier
    // preset.
    if (ridesWithLift && forkliftControl && forkliftControl->liftMoveItem)
      f->target = engine::Ref<engine::Transform>(forkliftControl->liftMoveItem->transform());
    else if (f->target.Get() != transform())
      f->target = engine::Ref<engine::Transform>(transform());
  }
  CheckShowForkliftVideo(name);
}

void ForkliftMachineCtrl::OnNextAudio() {
  VehicleLevel* level = VehicleLevel::Current();
  cockpit::ShowTrack(ui.Get(), level ? level->PlayNextMuisc() : std::string());
}

void ForkliftMachineCtrl::OnEngineStart() {
  if (engine::CarPhysicsController* car = carPhysicsController()) car->KillOrStartEngine();
}

void ForkliftMachineCtrl::OnTrumpet() { engine::AudioManager::PlaySound("TruckSiren", 1); }

void ForkliftMachineCtrl::StartBackFreash(int type) { cockpit::StartIndicators(*this, type); }

void ForkliftMachineCtrl::BackFreash() { cockpit::BlinkIndicators(*this); }

// The brake value from ShowBrake feeds the hiss below, so the lamp step has to run first. The car
// may be null here and is checked before it is dereferenced for the gauges.
void ForkliftMachineCtrl::Update() {
  engine::CarPhysicsController* car = carPhysicsController();
  ForkliftUI* p = ui.Get();
  const float dt = engine::Time::deltaTime();

  cockpit::FollowSteering(*this);
  cockpit::ShowGear(*this, p);
  const float brake = cockpit::ShowBrake(*this);
  cockpit::ShowEngine(p, car);
  // The indicator tick is silenced while the time scale is 0, as well as when the master volume is
  // 0.
  cockpit::SetTickVolume(*this, TimeManager::scale() != 0 && SoundOn());
  cockpit::UpdateBrakeHiss(*this, brake, useBreakSound && SoundOn());
  if (car) cockpit::ShowPanelGauges(p, *car, dt);
  cockpit::TurnSteeringWheel(nowWheelAngle, steeringWheel.Get(), 50, 150, dt);
}
