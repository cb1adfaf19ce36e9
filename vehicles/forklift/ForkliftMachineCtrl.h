#pragma once
// The forklift's controller: makes its control panel, gives and takes player control, cycles the camera presets
// (one may ride with the lift), and every frame runs the dashboard, the indicator lamps with their tick, the brake
// lamp and the brake hiss.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/control/CarControlUI.h"
#include "vehicles/control/VehicleMachineCtrl.h"
#include "vehicles/forklift/ForkliftControl.h"
#include "vehicles/forklift/ForkliftUI.h"

class ForkliftMachineCtrl : public VehicleMachineCtrl {
  ENGINE_TYPE(ForkliftMachineCtrl, VehicleMachineCtrl)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> steeringWheel;
  bool autoDetectInput = false;
  engine::Ref<engine::GameObject> leftBackLight, rightBackLight;
  engine::Ref<engine::GameObject> backRunLight;
  engine::Ref<engine::GameObject> breakLight;
  std::shared_ptr<engine::AudioClip> flashSoundClip, breakSoundClip;
  int backFlashType = 0;  // 0 off, 1 left, 2 right, 3 hazard
  bool backLightIsOn = false;
  bool swperOn = false;
  int carLightState = 0;
  bool canBreak = false;
  engine::Ref<engine::AudioSource> flashAudio, breakAudio;
  float nowWheelAngle = 0;
  engine::Ref<engine::CarPhysicsController> _carPhysicsController;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<CarControlUI> ctrlui;
  engine::Ref<ForkliftControl> forkliftControl;
  engine::Ref<ForkliftUI> ui;
  bool canRun = false;

  engine::CarPhysicsController* carPhysicsController();

  void Init() override;
  void ChangeToCanControl(bool can) override;
  void CameraNextChange() override;
  bool CanControl() override;
  void SetToCameraIndex();
  void Change() { ChangeToCanControl(false); }
  void OnNextAudio();
  void OnEngineStart();
  void OnTrumpet();
  void LeftFlash() { StartBackFreash(1); }
  void RightFlash() { StartBackFreash(2); }
  void TwoFlash() { StartBackFreash(3); }
  void StartBackFreash(int type);
  void BackFreash();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::GameObject* PanelRoot() const;
};
