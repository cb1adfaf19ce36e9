#include "vehicles/forklift/ForkliftMachineCtrl.h"

#include <cctype>
#include <cmath>
#include <string>

#include "core/hub/TimeManager.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/core/Mathf.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioManager.h"
#include "ui/widget/UITween.h"
#include "vehicles/control/VehicleLevel.h"

using engine::GameObject;
using engine::Vector3;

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
// No stored master volume counts as sound on.
bool SoundOn() { return engine::AudioManager::MasterVolume() != 0; }
}  // namespace

engine::CarPhysicsController* ForkliftMachineCtrl::carPhysicsController() {
  if (!_carPhysicsController)
    _carPhysicsController = engine::Ref<engine::CarPhysicsController>(GetComponent<engine::CarPhysicsController>());
  return _carPhysicsController.Get();
}

engine::AudioSource* ForkliftMachineCtrl::MakeSource(const char* name, const std::shared_ptr<engine::AudioClip>& clip,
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

GameObject* ForkliftMachineCtrl::PanelRoot() const {
  ForkliftUI* p = ui.Get();
  if (!p) return nullptr;
  engine::Transform* root = p->transform();
  while (root->parent()) root = root->parent();
  return root->gameObject();
}

void ForkliftMachineCtrl::Awake() {
  if (contrlUIPrefab)
    if (GameObject* panel = engine::Instantiate(contrlUIPrefab))
      ui = engine::Ref<ForkliftUI>(panel->GetComponentInChildren<ForkliftUI>(true));
  if (!forkliftControl) forkliftControl = engine::Ref<ForkliftControl>(GetComponent<ForkliftControl>());
  if (ForkliftUI* p = ui.Get()) {
    p->SetControlCount(forkliftControl ? static_cast<int>(forkliftControl->liftItems.size()) : 0);
    engine::Ref<ForkliftMachineCtrl> self(this);
    auto call = [self](void (ForkliftMachineCtrl::*fn)()) {
      return [self, fn] {
        if (ForkliftMachineCtrl* c = self.Get()) (c->*fn)();
      };
    };
    Wire(p->twoFlashButton, call(&ForkliftMachineCtrl::TwoFlash));
    Wire(p->leftFlashButton, call(&ForkliftMachineCtrl::LeftFlash));
    Wire(p->rightFlashButton, call(&ForkliftMachineCtrl::RightFlash));
    Wire(p->trumpetButton, call(&ForkliftMachineCtrl::OnTrumpet));
    Wire(p->cameraButton, [self] {
      if (ForkliftMachineCtrl* c = self.Get()) c->CameraNextChange();
    });
    ctrlui = engine::Ref<CarControlUI>(PanelRoot()->GetComponentInChildren<CarControlUI>(true));
  }
  engine::AudioSource* tick = MakeSource("flashSound", flashSoundClip, true, 0);
  tick->Play();
  flashAudio = engine::Ref<engine::AudioSource>(tick);
  breakAudio = engine::Ref<engine::AudioSource>(MakeSource("breakSound", breakSoundClip, false, 1));
  if (engine::CarPhysicsController* car = carPhysicsController())
    rigidBody = engine::Ref<engine::Rigidbody>(car->Rigidbody());
  Init();
  ChangeToCanControl(false);
}

void ForkliftMachineCtrl::OnDestroy() {
  if (GameObject* panel = PanelRoot()) panel->SetActive(false);
  if (ForkliftUI* p = ui.Get()) engine::Destroy(p);
}

void ForkliftMachineCtrl::Init() { VehicleMachineCtrl::Init(); }

bool ForkliftMachineCtrl::CanControl() {
  engine::CarPhysicsController* car = carPhysicsController();
  return car && car->canControl;
}

void ForkliftMachineCtrl::ChangeToCanControl(bool can) {
  VehicleMachineCtrl::ChangeToCanControl(can);
  engine::CarPhysicsController* car = carPhysicsController();
  if (car) car->canControl = can;
  if (GameObject* panel = PanelRoot()) ShowControlPanel(panel, can);
  ToggleMiniMapPoint(can);
  if (can) {
    nowCameraIndex = 0;
    SetToCameraIndex();
  } else {
    if (engine::Rigidbody* body = Rigid()) body->SetVelocity(Vector3::Zero());
    if (car) car->speed = 0;
  }
}

void ForkliftMachineCtrl::CameraNextChange() {
  if (!CanControl()) return;
  ++nowCameraIndex;
  SetToCameraIndex();
}

void ForkliftMachineCtrl::SetToCameraIndex() {
  if (cameraList.empty()) return;
  if (nowCameraIndex < 0 || nowCameraIndex >= static_cast<int>(cameraList.size())) nowCameraIndex = 0;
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
    for (const auto& preset : f->cameraList)
      if (preset.name == name) ridesWithLift = preset.useOtherTarget;
    if (ridesWithLift && forkliftControl && forkliftControl->liftMoveItem)
      f->target = engine::Ref<engine::Transform>(forkliftControl->liftMoveItem->transform());
    else if (f->target.Get() != transform())
      f->target = engine::Ref<engine::Transform>(transform());
  }
  CheckShowForkliftVideo(name);
}

void ForkliftMachineCtrl::OnNextAudio() {
  VehicleLevel* level = VehicleLevel::Current();
  const std::string track = level ? level->PlayNextMuisc() : std::string();
  ForkliftUI* p = ui.Get();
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

void ForkliftMachineCtrl::OnEngineStart() {
  if (engine::CarPhysicsController* car = carPhysicsController()) car->KillOrStartEngine();
}

void ForkliftMachineCtrl::OnTrumpet() { engine::AudioManager::PlaySound("TruckSiren", 1); }

void ForkliftMachineCtrl::StartBackFreash(int type) {
  SetActive(leftBackLight, false);
  SetActive(rightBackLight, false);
  backLightIsOn = false;
  CancelInvoke("BackFreash");
  if (ForkliftUI* p = ui.Get()) {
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

void ForkliftMachineCtrl::BackFreash() {
  const bool left = backFlashType == 1 || backFlashType == 3, right = backFlashType == 2 || backFlashType == 3;
  ForkliftUI* p = ui.Get();
  const engine::Ref<TwoStateButton>* b = nullptr;
  if (p) b = backFlashType == 1 ? &p->leftFlashButton : backFlashType == 2 ? &p->rightFlashButton : &p->twoFlashButton;
  const bool lit = !backLightIsOn;
  if (left) SetActive(leftBackLight, lit);
  if (right) SetActive(rightBackLight, lit);
  if (b && backFlashType != 0) lit ? Selected(*b) : Normal(*b);
  backLightIsOn = lit;
}

void ForkliftMachineCtrl::Update() {
  engine::CarPhysicsController* car = carPhysicsController();
  ForkliftUI* p = ui.Get();
  const float dt = engine::Time::deltaTime();

  if (autoDetectInput) {
    const int reading = DetectBackFlashType();
    if (reading != backFlashType) StartBackFreash(reading);
  }

  const bool reversing = InBackRuning();
  SetActive(backRunLight, reversing);
  if (p) SetText(p->dirText, reversing ? "R" : "D");

  const float brake = engine::VirtualAxisManager::GetAxis("Jump");
  SetActive(breakLight, brake == 1);

  if (p && car) car->engineRunning ? Selected(p->engineButton) : Normal(p->engineButton);

  if (engine::AudioSource* tick = flashAudio.Get())
    tick->volume = backFlashType != 0 && TimeManager::scale() != 0 && SoundOn() ? 1.0f : 0.0f;

  if (engine::Rigidbody* body = Rigid()) {
    const float forward = std::fabs(transform()->InverseTransformDirection(body->velocity()).z);
    engine::AudioSource* hiss = breakAudio.Get();
    if (brake > 0.5f && useBreakSound && SoundOn() && hiss && !hiss->isPlaying() && forward < 1 && canBreak) {
      canBreak = false;
      hiss->Play();
    }
    if (forward > 2) canBreak = true;
  }

  if (car && p) {
    const float s = car->speed;
    if (engine::Transform* needle = p->waterArrow.Get()) {
      const Vector3 e = needle->localEulerAngles();
      needle->SetLocalEulerAngles({e.x, e.y, engine::Mathf::MoveTowardsAngle(e.z, s < 10 ? 0.0f : -40.0f, dt)});
    }
    SetAngles(p->rpmArrow, {0, 0, -0.02f * car->engineRPM});
    SetAngles(p->speedArrow, {0, 0, -1.375f * 1.5f * s});
    SetText(p->speedText, std::to_string(static_cast<long long>(std::trunc(1.5f * s))) + "KM/H");
  }

  nowWheelAngle =
      engine::Mathf::MoveTowards(nowWheelAngle, 50 * engine::VirtualAxisManager::GetAxis("Horizontal"), 150 * dt);
  if (engine::Transform* w = steeringWheel.Get()) {
    const Vector3 e = w->localEulerAngles();
    w->SetLocalEulerAngles({e.x, e.y, nowWheelAngle});
  }
}
