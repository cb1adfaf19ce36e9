#pragma once
// The crane truck: driven with the road vehicle's cockpit until the player switches to crane work; then the crane
// rig unfolds, the camera goes to the hook and the panel shows the crane's controls. Switching back folds the crane
// and returns to driving. A request during a switch is ignored.
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/control/CarControlUI.h"
#include "vehicles/control/CraneUI.h"
#include "vehicles/control/VehicleMachineCtrl.h"
#include "vehicles/crane/CraneControl.h"

class CraneTruckMachineCtrl : public VehicleMachineCtrl {
  ENGINE_TYPE(CraneTruckMachineCtrl, VehicleMachineCtrl)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool autoDetectInput = false;
  engine::Ref<engine::GameObject> leftBackLight, rightBackLight, backRunLight, breakLight;
  engine::Ref<engine::Transform> swperRight, swperLeft;
  engine::Ref<engine::GameObject> nearLight, farLight;
  std::shared_ptr<engine::AudioClip> flashSoundClip, breakSoundClip;
  int backFlashType = 0;  // 0 off, 1 left, 2 right, 3 hazard
  bool backLightIsOn = false;
  bool swperOn = false;
  int carLightState = 0;
  engine::Ref<CraneUI> ui;
  bool canBreak = false;
  engine::Ref<engine::AudioSource> flashAudio, breakAudio;
  float nowWheelAngle = 0;
  engine::Ref<engine::CarPhysicsController> carPhysicsController;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<CarControlUI> ctrlui;
  engine::Ref<CraneControl> craneControl;
  std::function<void()> OutChangeControlOver;  // one-shot, run when the next switch completes
  bool canRun = false;                         // false driving, true crane work
  bool canChange = true;                       // no switch in progress

  void Init() override;
  void ChangeToCanControl(bool can) override;
  void CameraNextChange() override;
  bool CanControl() override;
  void Change() { ChangeToCanControl(false); }

  void OnChangeControl();
  void ChangeControlOver();
  void ChangeToDiskCamera();
  void ChangeToNomalCamera();
  void ToggleChangeControlButton(bool canChangeNow);

  void TwoFlash() { StartBackFreash(3); }
  void LeftFlash() { StartBackFreash(1); }
  void RightFlash() { StartBackFreash(2); }
  void StartBackFreash(int type);
  void BackFreash();
  void OnSwper();
  void OnCarLight();
  void OnTrumpet();
  void OnEngineStart();
  void OnNextAudio();

  void Awake() override;
  void Update() override;

  // The stored mixer volume counts as sound on unless it is stored as 0.
  static bool SoundOn();

 private:
  engine::Transform* HookTransform();
};
