/*
 * Joins the car physics to the cockpit's lamps, dials, sounds and control panel. Awake builds the
 * panel, wires its buttons to the On... and flash methods and leaves the vehicle uncontrolled;
 * ChangeToCanControl later hands it over. Button presses change stored state such as backFlashType
 * and carLightState, while Update reads the physics and input and refreshes what is seen and
 * heard. Blinking and the reversing beep run on repeating timers outside Update, sharing
 * backLightIsOn and isBackPlaying with it. The shared steps live in the cockpit templates, which
 * reach this class's fields by name.
 */
#include "vehicles/control/CarMachineCtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioManager.h"
#include "ui/widget/UITween.h"
#include "vehicles/control/CockpitSupport.h"
#include "vehicles/control/VehicleLevel.h"
#include "vehicles/looks/Trailer.h"

using cockpit::SetActive;
using cockpit::SetText;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

void CarMachineCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("autoDetectInput", &CarMachineCtrl::autoDetectInput);
  t.Field("leftBackLight", &CarMachineCtrl::leftBackLight);
  t.Field("rightBackLight", &CarMachineCtrl::rightBackLight);
  t.Field("backRunLight", &CarMachineCtrl::backRunLight);
  t.Field("breakLight", &CarMachineCtrl::breakLight);
  t.Field("swperRight", &CarMachineCtrl::swperRight);
  t.Field("swperLeft", &CarMachineCtrl::swperLeft);
  t.Field("nearLight", &CarMachineCtrl::nearLight);
  t.Field("farLight", &CarMachineCtrl::farLight);
  t.Field("leftFlashUiLight", &CarMachineCtrl::leftFlashUiLight);
  t.Field("rightFlashUiLight", &CarMachineCtrl::rightFlashUiLight);
  t.Field("nearUiLight", &CarMachineCtrl::nearUiLight);
  t.Field("farUiLight", &CarMachineCtrl::farUiLight);
  t.Field("noLightUi", &CarMachineCtrl::noLightUi);
  t.Field("dirText", &CarMachineCtrl::dirText);
  t.Field("speedText", &CarMachineCtrl::speedText);
  t.Field("steeringWheel", &CarMachineCtrl::steeringWheel);
  t.Field("insideSpeedArrow", &CarMachineCtrl::insideSpeedArrow);
  t.Field("insideRpmArrow", &CarMachineCtrl::insideRpmArrow);
  t.Field("insideWaterArrow", &CarMachineCtrl::insideWaterArrow);
  t.Field("radioui", &CarMachineCtrl::radioui);
  t.Field("flashSoundClip", &CarMachineCtrl::flashSoundClip);
  t.Field("breakSoundClip", &CarMachineCtrl::breakSoundClip);
  t.Field("drivePerson", &CarMachineCtrl::drivePerson);
  t.Field("isTruck", &CarMachineCtrl::isTruck);
  t.Method("TwoFlash", &CarMachineCtrl::TwoFlash);
  t.Method("LeftFlash", &CarMachineCtrl::LeftFlash);
  t.Method("RightFlash", &CarMachineCtrl::RightFlash);
  t.Method("OnSwper", &CarMachineCtrl::OnSwper);
  t.Method("OnCarLight", &CarMachineCtrl::OnCarLight);
  t.Method("OnTrumpet", &CarMachineCtrl::OnTrumpet);
  t.Method("OnEngineStart", &CarMachineCtrl::OnEngineStart);
  t.Method("OnNextAudio", &CarMachineCtrl::OnNextAudio);
  t.Method("StartBackFreash", &CarMachineCtrl::StartBackFreash);
  // This name and PlayBackSound must match the strings given to InvokeRepeating and CancelInvoke.
  t.Method("BackFreash", &CarMachineCtrl::BackFreash);
  t.Method("PlayBackSound", &CarMachineCtrl::PlayBackSound);
  t.Method("Change", &CarMachineCtrl::Change);
}

namespace {
const Color kGreen{0, 1, 0, 1};
const Color kWhite{1, 1, 1, 1};
// White with zero alpha, which makes a symbol invisible while its object stays active.
const Color kClear{1, 1, 1, 0};

void Tint(const engine::Ref<engine::Image>& i, Color c) {
  if (engine::Image* image = i.Get()) image->color = c;
}
}  // namespace

// Looks the component up on first use and keeps it. While none is found the lookup is repeated on
// each call and the result is null, so callers test it.
engine::CarPhysicsController* CarMachineCtrl::carPhysicsController() {
  if (!_carPhysicsController)
    _carPhysicsController = engine::Ref<engine::CarPhysicsController>(GetComponent<engine::CarPhysicsController>());
  return _carPhysicsController.Get();
}

void CarMachineCtrl::ShowLightSymbols(int state) {
  Tint(nearUiLight, state == 1 ? kGreen : kClear);
  Tint(farUiLight, state == 2 ? kGreen : kClear);
  Tint(noLightUi, state == 0 ? kWhite : kClear);
}

// The panel has to exist before the wiring and before ChangeToCanControl, which passes the panel's
// root on. Without a prefab or a TruckUi in it, the wiring is skipped and the vehicle works
// without a panel.
void CarMachineCtrl::Awake() {
  for (auto* lamp : {&leftBackLight, &rightBackLight, &backRunLight, &breakLight}) SetActive(*lamp, false);
  ShowLightSymbols(0);
  if (contrlUIPrefab)
    if (GameObject* panel = engine::Instantiate(contrlUIPrefab)) {
      ui = engine::Ref<TruckUi>(panel->GetComponentInChildren<TruckUi>(true));
      ctrlui = engine::Ref<CarControlUI>(panel->GetComponentInChildren<CarControlUI>(true));
    }
  if (TruckUi* p = ui.Get()) {
    cockpit::WireDrivingButtons(this, p);
    cockpit::WireRoadSwitches(this, p);
  }
  cockpit::MakeTickAndHiss(*this);
  Init();
  ChangeToCanControl(false);
  PartyBus = engine::Ref<::PartyBus>(GetComponent<::PartyBus>());
}

void CarMachineCtrl::Init() { VehicleMachineCtrl::Init(); }

bool CarMachineCtrl::CanControl() {
  engine::CarPhysicsController* car = carPhysicsController();
  return car && car->canControl;
}

// Taking control also moves to the first camera; giving it up leaves the camera alone.
void CarMachineCtrl::ChangeToCanControl(bool can) {
  VehicleMachineCtrl::ChangeToCanControl(can);
  SetCarControl(carPhysicsController(), PanelRoot(ui.Get()), can);
  if (can) FollowWithFirstCamera();
}

void CarMachineCtrl::CameraNextChange() {
  if (!AdvanceCameraIndex(CanControl())) return;
  // The view named "FristCamera" hides the driver figure and the bus info; every other view brings
  // both back. The string must match the entry in cameraList exactly.
  if (cameraList[static_cast<size_t>(nowCameraIndex)] == "FristCamera") {
    UITween::HideTween("UIBusInfo", true);
    SetActive(drivePerson, false);
  } else {
    UITween::ShowTween("UIBusInfo", true);
    if (GameObject* d = drivePerson.Get(); d && !d->activeSelf()) d->SetActive(true);
  }
  SwitchToCameraIndex();
  CheckShowForkliftVideo("");
}

// Both dashboard arrows go back to white here even when the call switches the indicators off.
// Pressing left twice gives type 1, then 0, and the second press leaves no arrow green.
void CarMachineCtrl::StartBackFreash(int type) {
  cockpit::StartIndicators(*this, type);
  Tint(leftFlashUiLight, kWhite);
  Tint(rightFlashUiLight, kWhite);
}

void CarMachineCtrl::BackFreash() {
  // This flips backLightIsOn first, so the tints below show the new phase and stay in step with
  // the outside lamps.
  cockpit::BlinkIndicators(*this);
  if (backFlashType == 0) return;
  if (cockpit::LeftBlinks(backFlashType)) Tint(leftFlashUiLight, backLightIsOn ? kGreen : kWhite);
  if (cockpit::RightBlinks(backFlashType)) Tint(rightFlashUiLight, backLightIsOn ? kGreen : kWhite);
}

void CarMachineCtrl::OnCarLight() {
  cockpit::CycleHeadLights(*this);
  ShowLightSymbols(carLightState);
}

void CarMachineCtrl::OnSwper() { cockpit::ToggleWipers(*this); }

void CarMachineCtrl::OnTrumpet() { engine::AudioManager::PlaySound("TruckSiren", 1); }

void CarMachineCtrl::OnEngineStart() {
  if (engine::CarPhysicsController* car = carPhysicsController()) car->KillOrStartEngine();
}

void CarMachineCtrl::OnNextAudio() {
  VehicleLevel* level = VehicleLevel::Current();
  // Without a current level the track is empty, which is handled like a radio switched off: the
  // name is hidden and the inside radio stops.
  const std::string track = level ? level->PlayNextMuisc() : std::string();
  cockpit::ShowTrack(ui.Get(), track);
  if (track.empty())
    if (CarInsideRadio* r = radioui.Get()) r->StopPlay();
}

void CarMachineCtrl::PlayBackSound() {
  engine::AudioManager::PlaySound3DAtPosition("CarBackSound", transform()->position(), 1);
}

void CarMachineCtrl::Update() {
  engine::CarPhysicsController* car = carPhysicsController();
  TruckUi* p = ui.Get();
  const float dt = engine::Time::deltaTime();

  // Runs before the tick volume is set, so an indicator started or stopped by the steering is
  // heard or silenced in the same frame.
  cockpit::FollowSteering(*this);

  const bool reversing = cockpit::ShowGear(*this, p);
  SetText(dirText, reversing ? "R" : "D");

  const float brake = cockpit::ShowBrake(*this);
  cockpit::ShowEngine(p, car);
  cockpit::SetTickVolume(*this, true);
  cockpit::UpdateBrakeHiss(*this, brake, true);

  if (car) {
    cockpit::ShowPanelGauges(p, *car, dt);
    cockpit::MoveWaterNeedle(insideWaterArrow.Get(), car->speed, dt);
    // The dial turns clockwise by negative angles: 4000 rpm gives -111 degrees.
    cockpit::SetAngles(insideRpmArrow, {0, 0, car->engineRPM * -0.02775f});
    // The factor 1.5 matches ShownSpeed, so needle and read-out agree: a physics speed of 40 shows
    // 60 km/h with the needle at about -70.7 degrees.
    cockpit::SetAngles(insideSpeedArrow, {0, 0, car->speed * 1.5f * -1.17857f});
    SetText(speedText, cockpit::ShownSpeed(car->speed) + "km/h");
  }

  // Full steering is 540 degrees, one and a half turns, reached from the centre in 1.8 s.
  cockpit::TurnSteeringWheel(nowWheelAngle, steeringWheel.Get(), 540, 300, dt);

  // The trailer copies the lamps' active state after gear and brake have been updated, so those
  // two match within the frame. Copying every frame also carries over the blinking, which a timer
  // drives, and a trailer hitched in mid-blink picks up the current phase.
  if (::PartyBus* bus = PartyBus.Get())
    if (GameObject* hitched = bus->nowConnetBody.Get())
      if (Trailer* trailer = hitched->GetComponent<Trailer>()) {
        // A lamp that is not assigned counts as dark.
        auto lit = [](const engine::Ref<GameObject>& g) { return g && g->activeSelf(); };
        trailer->SetLeftBackLight(lit(leftBackLight));
        trailer->SetRightBackLight(lit(rightBackLight));
        trailer->SetBackRunLight(lit(backRunLight));
        trailer->SetBreakLight(lit(breakLight));
      }

  if (isTruck) {
    // isBackPlaying lets only the change into or out of reverse act. Without it each frame in
    // reverse would schedule another repeating beep; with it one timer sounds after 0.1 s and then
    // every second.
    if (reversing && !isBackPlaying) {
      isBackPlaying = true;
      InvokeRepeating("PlayBackSound", 0.1f, 1.0f);
      engine::Log::Info("PlayBackSound", gameObject()->name());
    } else if (!reversing && isBackPlaying) {
      isBackPlaying = false;
      CancelInvoke("PlayBackSound");
      engine::Log::Info("StopPlayBackSound", gameObject()->name());
    }
  }

  CheckSpeedLine();
}
