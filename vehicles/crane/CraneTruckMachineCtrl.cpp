#include "vehicles/crane/CraneTruckMachineCtrl.h"

#include <cctype>
#include <cmath>
#include <string>

#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioManager.h"
#include "engine/sound/PersistentAudioSettings.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "ui/widget/UITween.h"
#include "vehicles/control/VehicleLevel.h"
#include "vehicles/crane/DiscControl.h"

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

namespace {
void SetActive(const engine::Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.Get()) o->SetActive(on);
}
void Normal(const engine::Ref<TwoStateButton>& b) {
  if (TwoStateButton* s = b.Get()) s->ChangeToNormal();
}
void Selected(const engine::Ref<TwoStateButton>& b) {
  if (TwoStateButton* s = b.Get()) s->ChangeToSelect();
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& value) {
  if (engine::Text* text = t.Get()) text->text = value;
}
void SetAngles(const engine::Ref<engine::Transform>& t, Vector3 angles) {
  if (engine::Transform* tr = t.Get()) tr->SetLocalEulerAngles(angles);
}
template <class F>
void Wire(const engine::Ref<TwoStateButton>& b, F&& fn) {
  TwoStateButton* s = b.Get();
  engine::Button* button = s ? s->GetComponent<engine::Button>() : nullptr;
  if (button) button->onClick.AddListener(std::forward<F>(fn));
}
template <class F>
void Wire(const engine::Ref<engine::Button>& b, F&& fn) {
  if (engine::Button* button = b.Get()) button->onClick.AddListener(std::forward<F>(fn));
}
}  // namespace

bool CraneTruckMachineCtrl::SoundOn() {
  const auto volume = engine::PersistentAudioSettings::MixerVolume();
  return !volume || *volume != 0;
}

engine::AudioSource* CraneTruckMachineCtrl::MakeSource(const char* name, const std::shared_ptr<engine::AudioClip>& clip,
                                                       bool loop, float volume) {
  GameObject* g = GameObject::Create(name, gameObject()->scene());
  g->transform()->SetParent(transform(), false);
  auto* source = g->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = clip;
  source->loop = loop;
  source->volume = volume;
  source->spatialBlend = 1;
  source->minDistance = 20;
  source->maxDistance = 100;
  return source;
}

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
  if (CraneUI* p = ui.Get()) {
    engine::Ref<CraneTruckMachineCtrl> self(this);
    auto call = [self](void (CraneTruckMachineCtrl::*fn)()) {
      return [self, fn] {
        if (CraneTruckMachineCtrl* c = self.Get()) (c->*fn)();
      };
    };
    Wire(p->twoFlashButton, call(&CraneTruckMachineCtrl::TwoFlash));
    Wire(p->leftFlashButton, call(&CraneTruckMachineCtrl::LeftFlash));
    Wire(p->rightFlashButton, call(&CraneTruckMachineCtrl::RightFlash));
    Wire(p->wiperButton, call(&CraneTruckMachineCtrl::OnSwper));
    Wire(p->carLightButton, call(&CraneTruckMachineCtrl::OnCarLight));
    Wire(p->trumpetButton, call(&CraneTruckMachineCtrl::OnTrumpet));
    Wire(p->engineButton, call(&CraneTruckMachineCtrl::OnEngineStart));
    Wire(p->audioButton, call(&CraneTruckMachineCtrl::OnNextAudio));
    Wire(p->cameraButton, [self] {
      if (CraneTruckMachineCtrl* c = self.Get()) c->CameraNextChange();
    });
    Wire(p->changeControlbutton, call(&CraneTruckMachineCtrl::OnChangeControl));
  }
  engine::AudioSource* tick = MakeSource("flashSound", flashSoundClip, true, 0);
  tick->Play();
  flashAudio = engine::Ref<engine::AudioSource>(tick);
  breakAudio = engine::Ref<engine::AudioSource>(MakeSource("breakSound", breakSoundClip, false, 1));
  carPhysicsController = engine::Ref<engine::CarPhysicsController>(GetComponent<engine::CarPhysicsController>());
  rigidBody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  Init();
  ChangeToCanControl(false);
  if (!craneControl) craneControl = engine::Ref<CraneControl>(GetComponent<CraneControl>());
  NotificationCenter::DefaultCenter()->AddObserver(this, "OnChangeControl");
}

void CraneTruckMachineCtrl::Init() { VehicleMachineCtrl::Init(); }

bool CraneTruckMachineCtrl::CanControl() {
  engine::CarPhysicsController* car = carPhysicsController.Get();
  return car && car->canControl;
}

void CraneTruckMachineCtrl::ChangeToCanControl(bool can) {
  VehicleMachineCtrl::ChangeToCanControl(can);
  engine::CarPhysicsController* car = carPhysicsController.Get();
  if (car) car->canControl = can;
  if (CraneUI* p = ui.Get()) {
    engine::Transform* root = p->transform();
    while (root->parent()) root = root->parent();
    ShowControlPanel(root->gameObject(), can);
  }
  ToggleMiniMapPoint(can);
  if (can) {
    if (SmoothFollow* f = followCamera.Get()) {
      f->target = engine::Ref<engine::Transform>(transform());
      if (!cameraList.empty()) f->ChangeCameraByName(cameraList.front(), true);
    }
  } else {
    if (engine::Rigidbody* body = Rigid()) body->SetVelocity(Vector3::Zero());
    if (car) car->speed = 0;
  }
}

void CraneTruckMachineCtrl::CameraNextChange() {
  if (!AdvanceCameraIndex(CanControl())) return;
  if (cameraList[static_cast<size_t>(nowCameraIndex)] == "FristCamera")
    UITween::HideTween("UIBusInfo", true);
  else
    UITween::ShowTween("UIBusInfo", true);
  SwitchToCameraIndex();
  CheckShowForkliftVideo("");
  SmoothFollow* f = followCamera.Get();
  if (!f) return;
  if (f->nowFollowData.useOtherTarget) {
    if (engine::Transform* hook = HookTransform()) f->target = engine::Ref<engine::Transform>(hook);
  } else if (f->target.Get() != transform()) {
    f->target = engine::Ref<engine::Transform>(transform());
  }
}

void CraneTruckMachineCtrl::OnChangeControl() {
  if (!canChange) return;
  CraneControl* crane = craneControl.Get();
  if (!crane) {
    engine::Log::Error("Crane truck without a crane rig: " + name(), name());
    return;
  }
  canChange = false;
  engine::Ref<CraneTruckMachineCtrl> self(this);
  crane->ChangeControl(!canRun, [self] {
    if (CraneTruckMachineCtrl* c = self.Get()) c->ChangeControlOver();
  });
  if (CraneUI* p = ui.Get())
    if (TwoStateButton* b = p->changeControlbutton.Get()) b->ChangeTo(canRun ? 0 : 1);
}

void CraneTruckMachineCtrl::ChangeControlOver() {
  if (canRun)
    ChangeToNomalCamera();
  else
    ChangeToDiskCamera();
  if (CraneUI* p = ui.Get()) {
    SetActive(p->craneControlRoot, !canRun);
    SetActive(p->runControlRoot, canRun);
  }
  canChange = true;
  canRun = !canRun;
  engine::Log::Info(canRun ? "Crane control: crane work" : "Crane control: driving", name());
  if (OutChangeControlOver) {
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

void CraneTruckMachineCtrl::StartBackFreash(int type) {
  SetActive(leftBackLight, false);
  SetActive(rightBackLight, false);
  backLightIsOn = false;
  CancelInvoke("BackFreash");
  if (CraneUI* p = ui.Get()) {
    Normal(p->leftFlashButton);
    Normal(p->rightFlashButton);
    Normal(p->twoFlashButton);
  }
  if (type == backFlashType) {
    backFlashType = 0;
    return;
  }
  if (engine::AudioSource* tick = flashAudio.Get()) {
    tick->Stop();
    if (!autoDetectInput) tick->Play();
  }
  backFlashType = type;
  InvokeRepeating("BackFreash", 0.01f, 0.5f);
}

void CraneTruckMachineCtrl::BackFreash() {
  const bool lit = !backLightIsOn;
  backLightIsOn = lit;
  if (backFlashType == 0) return;
  if (backFlashType == 1 || backFlashType == 3) SetActive(leftBackLight, lit);
  if (backFlashType == 2 || backFlashType == 3) SetActive(rightBackLight, lit);
  if (CraneUI* p = ui.Get()) {
    const engine::Ref<TwoStateButton>& b = backFlashType == 1   ? p->leftFlashButton
                                           : backFlashType == 2 ? p->rightFlashButton
                                                                : p->twoFlashButton;
    lit ? Selected(b) : Normal(b);
  }
}

void CraneTruckMachineCtrl::OnCarLight() {
  carLightState = carLightState >= 2 ? 0 : carLightState + 1;
  if (CraneUI* p = ui.Get())
    if (TwoStateButton* b = p->carLightButton.Get()) b->ChangeTo(carLightState);
  SetActive(nearLight, carLightState == 1);
  SetActive(farLight, carLightState == 2);
}

void CraneTruckMachineCtrl::OnSwper() {
  if (!swperOn) {
    if (CraneUI* p = ui.Get()) Selected(p->wiperButton);
    if (engine::Transform* r = swperRight.Get())
      engine::TransformTween::LocalRotate(r, {0, 0, -84}, 0.5f)
          ->SetEase(engine::Ease::Linear)
          ->SetLoops(-1, engine::LoopType::Yoyo);
    if (engine::Transform* l = swperLeft.Get())
      engine::TransformTween::LocalRotate(l, {0, 0, 84}, 0.5f)
          ->SetEase(engine::Ease::Linear)
          ->SetLoops(-1, engine::LoopType::Yoyo);
  } else {
    if (CraneUI* p = ui.Get()) Normal(p->wiperButton);
    for (engine::Transform* arm : {swperRight.Get(), swperLeft.Get()})
      if (arm) {
        engine::Tween::Kill(arm);
        engine::TransformTween::LocalRotate(arm, {0, 0, 0}, 0.5f);
      }
  }
  swperOn = !swperOn;
}

void CraneTruckMachineCtrl::OnTrumpet() { engine::AudioManager::PlaySound("TruckSiren", 1); }

void CraneTruckMachineCtrl::OnEngineStart() {
  if (engine::CarPhysicsController* car = carPhysicsController.Get()) car->KillOrStartEngine();
}

void CraneTruckMachineCtrl::OnNextAudio() {
  VehicleLevel* level = VehicleLevel::Current();
  const std::string track = level ? level->PlayNextMuisc() : std::string();
  CraneUI* p = ui.Get();
  if (!p) return;
  if (track.empty()) {
    Normal(p->audioButton);
    if (engine::Text* t = p->audioMusicText.Get()) t->gameObject()->SetActive(false);
    return;
  }
  Selected(p->audioButton);
  if (engine::Text* t = p->audioMusicText.Get()) {
    t->gameObject()->SetActive(true);
    std::string upper = track;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    t->text = upper;
  }
}

void CraneTruckMachineCtrl::Update() {
  engine::CarPhysicsController* car = carPhysicsController.Get();
  CraneUI* p = ui.Get();
  const float dt = engine::Time::deltaTime();
  const bool soundOn = SoundOn();

  if (autoDetectInput) {
    const int reading = DetectBackFlashType();
    if (reading != backFlashType) StartBackFreash(reading);
  }

  const bool reversing = InBackRuning();
  SetActive(backRunLight, reversing);
  if (p) SetText(p->dirText, reversing ? "R" : "D");

  const float brake = engine::VirtualAxisManager::GetAxis("Jump");
  if (GameObject* lamp = breakLight.Get(); lamp && lamp->activeSelf() != (brake == 1)) lamp->SetActive(brake == 1);

  if (p && car) car->engineRunning ? Selected(p->engineButton) : Normal(p->engineButton);

  if (engine::AudioSource* tick = flashAudio.Get())
    tick->volume = backFlashType != 0 && TimeManager::scale() != 0 && soundOn ? 1.0f : 0.0f;

  if (engine::Rigidbody* body = Rigid()) {
    const float forward = std::fabs(transform()->InverseTransformDirection(body->velocity()).z);
    engine::AudioSource* hiss = breakAudio.Get();
    if (brake > 0.5f && hiss && !hiss->isPlaying() && forward < 1 && canBreak && useBreakSound && soundOn) {
      canBreak = false;
      hiss->Play();
    }
    if (forward > 2) canBreak = true;
  }

  if (car && p) {
    const float s = car->speed, r = car->engineRPM;
    if (engine::Transform* needle = p->waterArrow.Get()) {
      Vector3 e = needle->localEulerAngles();
      needle->SetLocalEulerAngles({e.x, e.y, engine::Mathf::MoveTowardsAngle(e.z, s < 10 ? 0.0f : -40.0f, dt)});
    }
    SetAngles(p->rpmArrow, {0, 0, r * -0.02f});
    SetAngles(p->speedArrow, {0, 0, s * 1.5f * -1.375f});
    SetText(p->speedText, std::to_string(static_cast<long long>(std::trunc(s * 1.5f))) + "KM/H");
  }

  nowWheelAngle =
      engine::Mathf::MoveTowards(nowWheelAngle, engine::VirtualAxisManager::GetAxis("Horizontal") * 540, 300 * dt);

  if (VehicleLevel* level = VehicleLevel::Current(); level && level->LevelRunning()) {
    const CraneControl* crane = craneControl.Get();
    ToggleChangeControlButton(TimeManager::scale() != 0 && !(crane && crane->IsCraneInProsess()));
  }
}
