#pragma once
// The controller of every road vehicle the player drives (small car, bus, trucks): the cockpit around the
// car-physics component. It makes the control panel, answers its buttons (indicators, hazard, head lights, wipers,
// horn, engine, radio, camera) and every frame runs the lamps, the reversing beep, the brake hiss, the gauges, the
// steering wheel, the hitched trailer's lamps and the speed lines.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "vehicles/accessories/CarInsideRadio.h"
#include "vehicles/control/CarControlUI.h"
#include "vehicles/control/TruckUi.h"
#include "vehicles/control/VehicleMachineCtrl.h"
#include "vehicles/looks/PartyBus.h"

class CarMachineCtrl : public VehicleMachineCtrl {
  ENGINE_TYPE(CarMachineCtrl, VehicleMachineCtrl)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool autoDetectInput = false;
  engine::Ref<engine::GameObject> leftBackLight, rightBackLight, backRunLight, breakLight;
  engine::Ref<engine::Transform> swperRight, swperLeft;
  engine::Ref<engine::GameObject> nearLight, farLight;
  engine::Ref<engine::Image> leftFlashUiLight, rightFlashUiLight;
  engine::Ref<engine::Image> nearUiLight, farUiLight, noLightUi;
  engine::Ref<engine::Text> dirText, speedText;
  engine::Ref<engine::Transform> steeringWheel;
  engine::Ref<engine::Transform> insideSpeedArrow, insideRpmArrow, insideWaterArrow;
  engine::Ref<CarInsideRadio> radioui;
  std::shared_ptr<engine::AudioClip> flashSoundClip;
  std::shared_ptr<engine::AudioClip> breakSoundClip;
  int backFlashType = 0;  // 0 off, 1 left, 2 right, 3 hazard
  bool backLightIsOn = false;
  bool swperOn = false;
  int carLightState = 0;  // 0 off, 1 dipped, 2 main
  engine::Ref<TruckUi> ui;
  bool canBreak = false;
  engine::Ref<engine::AudioSource> flashAudio, breakAudio;
  float nowWheelAngle = 0;
  engine::Ref<engine::CarPhysicsController> _carPhysicsController;
  engine::Ref<CarControlUI> ctrlui;
  engine::Ref<engine::GameObject> drivePerson;
  bool isBackPlaying = false;
  engine::Ref<::PartyBus> PartyBus;
  bool isTruck = false;

  engine::CarPhysicsController* carPhysicsController();

  void Init() override;
  void ChangeToCanControl(bool can) override;
  void CameraNextChange() override;
  bool CanControl() override;
  void Change() { ChangeToCanControl(false); }

  void TwoFlash() { StartBackFreash(3); }
  void LeftFlash() { StartBackFreash(1); }
  void RightFlash() { StartBackFreash(2); }
  void OnSwper();
  void OnCarLight();
  void OnTrumpet();
  void OnEngineStart();
  void OnNextAudio();
  void StartBackFreash(int type);
  void BackFreash();
  void PlayBackSound();

  void Awake() override;
  void Update() override;

 private:
  void ShowLightSymbols(int state);
};
