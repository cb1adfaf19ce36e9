#include "vehicles/control/CarMachineCtrl.h"

#include <cmath>
#include <string>

#include "engine/axes/VirtualAxisManager.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "ui/widget/UITween.h"
#include "vehicles/control/VehicleLevel.h"
#include "vehicles/looks/Trailer.h"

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
  t.Method("BackFreash", &CarMachineCtrl::BackFreash);
  t.Method("PlayBackSound", &CarMachineCtrl::PlayBackSound);
  t.Method("Change", &CarMachineCtrl::Change);
}

namespace {
const Color kGreen{0, 1, 0, 1};
const Color kWhite{1, 1, 1, 1};
const Color kClear{1, 1, 1, 0};

void SetActive(const engine::Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.Get()) o->SetActive(on);
}
void Tint(const engine::Ref<engine::Image>& i, Color c) {
  if (engine::Image* image = i.Get()) image->color = c;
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
// A two-state button is wired through the plain button on its object.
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

engine::CarPhysicsController* CarMachineCtrl::carPhysicsController() {
  if (!_carPhysicsController)
    _carPhysicsController = engine::Ref<engine::CarPhysicsController>(GetComponent<engine::CarPhysicsController>());
  return _carPhysicsController.Get();
}

engine::AudioSource* CarMachineCtrl::MakeSource(const char* name, const std::shared_ptr<engine::AudioClip>& clip,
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

void CarMachineCtrl::ShowLightSymbols(int state) {
  Tint(nearUiLight, state == 1 ? kGreen : kClear);
  Tint(farUiLight, state == 2 ? kGreen : kClear);
  Tint(noLightUi, state == 0 ? kWhite : kClear);
}

void CarMachineCtrl::Awake() {
  for (auto* lamp : {&leftBackLight, &rightBackLight, &backRunLight, &breakLight}) SetActive(*lamp, false);
  ShowLightSymbols(0);
  if (contrlUIPrefab)
    if (GameObject* panel = engine::Instantiate(contrlUIPrefab)) {
      ui = engine::Ref<TruckUi>(panel->GetComponentInChildren<TruckUi>(true));
      ctrlui = engine::Ref<CarControlUI>(panel->GetComponentInChildren<CarControlUI>(true));
    }
  if (TruckUi* p = ui.Get()) {
    engine::Ref<CarMachineCtrl> self(this);
    auto call = [self](void (CarMachineCtrl::*fn)()) {
      return [self, fn] {
        if (CarMachineCtrl* c = self.Get()) (c->*fn)();
      };
    };
    Wire(p->twoFlashButton, call(&CarMachineCtrl::TwoFlash));
    Wire(p->leftFlashButton, call(&CarMachineCtrl::LeftFlash));
    Wire(p->rightFlashButton, call(&CarMachineCtrl::RightFlash));
    Wire(p->wiperButton, call(&CarMachineCtrl::OnSwper));
    Wire(p->carLightButton, call(&CarMachineCtrl::OnCarLight));
    Wire(p->trumpetButton, call(&CarMachineCtrl::OnTrumpet));
    Wire(p->engineButton, call(&CarMachineCtrl::OnEngineStart));
    Wire(p->audioButton, call(&CarMachineCtrl::OnNextAudio));
    Wire(p->cameraButton, [self] {
      if (CarMachineCtrl* c = self.Get()) c->CameraNextChange();
    });
  }
  engine::AudioSource* tick = MakeSource("flashSound", flashSoundClip, true, 0);
  tick->Play();
  flashAudio = engine::Ref<engine::AudioSource>(tick);
  breakAudio = engine::Ref<engine::AudioSource>(MakeSource("breakSound", breakSoundClip, false, 1));
  Init();
  ChangeToCanControl(false);
  PartyBus = engine::Ref<::PartyBus>(GetComponent<::PartyBus>());
}

void CarMachineCtrl::Init() { VehicleMachineCtrl::Init(); }

bool CarMachineCtrl::CanControl() {
  engine::CarPhysicsController* car = carPhysicsController();
  return car && car->canControl;
}

void CarMachineCtrl::ChangeToCanControl(bool can) {
  VehicleMachineCtrl::ChangeToCanControl(can);
  engine::CarPhysicsController* car = carPhysicsController();
  if (car) car->canControl = can;
  if (TruckUi* p = ui.Get()) {
    // The panel root carries the holder or is its parent.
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

void CarMachineCtrl::CameraNextChange() {
  if (!AdvanceCameraIndex(CanControl())) return;
  const bool cockpit = cameraList[static_cast<size_t>(nowCameraIndex)] == "FristCamera";
  if (cockpit) {
    UITween::HideTween("UIBusInfo", true);
    SetActive(drivePerson, false);
  } else {
    UITween::ShowTween("UIBusInfo", true);
    if (GameObject* d = drivePerson.Get(); d && !d->activeSelf()) d->SetActive(true);
  }
  SwitchToCameraIndex();
  CheckShowForkliftVideo("");
}

void CarMachineCtrl::StartBackFreash(int type) {
  SetActive(leftBackLight, false);
  SetActive(rightBackLight, false);
  backLightIsOn = false;
  CancelInvoke("BackFreash");
  if (TruckUi* p = ui.Get()) {
    Normal(p->leftFlashButton);
    Normal(p->rightFlashButton);
    Normal(p->twoFlashButton);
  }
  Tint(leftFlashUiLight, kWhite);
  Tint(rightFlashUiLight, kWhite);
  if (type == backFlashType) {
    backFlashType = 0;
    return;
  }
  if (engine::AudioSource* tick = flashAudio.Get()) {
    tick->Stop();
    // The steering-driven indicators stay silent from their first change on.
    if (!autoDetectInput) tick->Play();
  }
  backFlashType = type;
  InvokeRepeating("BackFreash", 0.01f, 0.5f);
}

void CarMachineCtrl::BackFreash() {
  const bool lit = !backLightIsOn;
  backLightIsOn = lit;
  if (backFlashType == 0) return;
  const bool left = backFlashType == 1 || backFlashType == 3, right = backFlashType == 2 || backFlashType == 3;
  if (left) {
    SetActive(leftBackLight, lit);
    Tint(leftFlashUiLight, lit ? kGreen : kWhite);
  }
  if (right) {
    SetActive(rightBackLight, lit);
    Tint(rightFlashUiLight, lit ? kGreen : kWhite);
  }
  if (TruckUi* p = ui.Get()) {
    const engine::Ref<TwoStateButton>& b = backFlashType == 1   ? p->leftFlashButton
                                           : backFlashType == 2 ? p->rightFlashButton
                                                                : p->twoFlashButton;
    lit ? Selected(b) : Normal(b);
  }
}

void CarMachineCtrl::OnCarLight() {
  carLightState = carLightState >= 2 ? 0 : carLightState + 1;
  if (TruckUi* p = ui.Get())
    if (TwoStateButton* b = p->carLightButton.Get()) b->ChangeTo(carLightState);
  SetActive(nearLight, carLightState == 1);
  SetActive(farLight, carLightState == 2);
  ShowLightSymbols(carLightState);
}

void CarMachineCtrl::OnSwper() {
  if (!swperOn) {
    if (TruckUi* p = ui.Get()) Selected(p->wiperButton);
    if (engine::Transform* r = swperRight.Get())
      engine::TransformTween::LocalRotate(r, {0, 0, -84}, 0.5f)
          ->SetEase(engine::Ease::Linear)
          ->SetLoops(-1, engine::LoopType::Yoyo);
    if (engine::Transform* l = swperLeft.Get())
      engine::TransformTween::LocalRotate(l, {0, 0, 84}, 0.5f)
          ->SetEase(engine::Ease::Linear)
          ->SetLoops(-1, engine::LoopType::Yoyo);
  } else {
    if (TruckUi* p = ui.Get()) Normal(p->wiperButton);
    for (engine::Transform* arm : {swperRight.Get(), swperLeft.Get()})
      if (arm) {
        engine::Tween::Kill(arm);
        engine::TransformTween::LocalRotate(arm, {0, 0, 0}, 0.5f);
      }
  }
  swperOn = !swperOn;
}

void CarMachineCtrl::OnTrumpet() { engine::AudioManager::PlaySound("TruckSiren", 1); }

void CarMachineCtrl::OnEngineStart() {
  if (engine::CarPhysicsController* car = carPhysicsController()) car->KillOrStartEngine();
}

void CarMachineCtrl::OnNextAudio() {
  VehicleLevel* level = VehicleLevel::Current();
  const std::string track = level ? level->PlayNextMuisc() : std::string();
  TruckUi* p = ui.Get();
  if (track.empty()) {
    if (p) {
      Normal(p->audioButton);
      if (engine::Text* t = p->audioMusicText.Get()) t->gameObject()->SetActive(false);
    }
    if (CarInsideRadio* r = radioui.Get()) r->StopPlay();
    return;
  }
  if (p) {
    Selected(p->audioButton);
    if (engine::Text* t = p->audioMusicText.Get()) {
      t->gameObject()->SetActive(true);
      std::string upper = track;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      t->text = upper;
    }
  }
}

void CarMachineCtrl::PlayBackSound() {
  engine::AudioManager::PlaySound3DAtPosition("CarBackSound", transform()->position(), 1);
}

void CarMachineCtrl::Update() {
  engine::CarPhysicsController* car = carPhysicsController();
  TruckUi* p = ui.Get();
  const float dt = engine::Time::deltaTime();

  if (autoDetectInput) {
    const int reading = DetectBackFlashType();
    if (reading != backFlashType) StartBackFreash(reading);
  }

  const bool reversing = InBackRuning();
  SetActive(backRunLight, reversing);
  const std::string gear = reversing ? "R" : "D";
  if (p) SetText(p->dirText, gear);
  SetText(dirText, gear);

  const float brake = engine::VirtualAxisManager::GetAxis("Jump");
  SetActive(breakLight, brake == 1);

  if (p && car) car->engineRunning ? Selected(p->engineButton) : Normal(p->engineButton);

  if (engine::AudioSource* tick = flashAudio.Get()) tick->volume = backFlashType != 0 ? 1.0f : 0.0f;

  if (engine::Rigidbody* body = Rigid()) {
    const float forward = std::fabs(transform()->InverseTransformDirection(body->velocity()).z);
    engine::AudioSource* hiss = breakAudio.Get();
    if (brake > 0.5f && hiss && !hiss->isPlaying() && forward < 1 && canBreak) {
      canBreak = false;
      hiss->Play();
    }
    if (forward > 2) canBreak = true;
  }

  if (car) {
    const float s = car->speed, r = car->engineRPM;
    const float waterTarget = s < 10 ? 0.0f : -40.0f;
    for (engine::Transform* needle : {p ? p->waterArrow.Get() : nullptr, insideWaterArrow.Get()})
      if (needle) {
        Vector3 e = needle->localEulerAngles();
        needle->SetLocalEulerAngles({e.x, e.y, engine::Mathf::MoveTowardsAngle(e.z, waterTarget, dt)});
      }
    if (p) {
      SetAngles(p->rpmArrow, {0, 0, r * -0.02f});
      SetAngles(p->speedArrow, {0, 0, s * 1.5f * -1.375f});
    }
    SetAngles(insideRpmArrow, {0, 0, r * -0.02775f});
    SetAngles(insideSpeedArrow, {0, 0, s * 1.5f * -1.17857f});
    // The displayed speed is the physics speed times 1.5, whole numbers.
    const std::string shown = std::to_string(static_cast<long long>(std::trunc(s * 1.5f)));
    if (p) SetText(p->speedText, shown + "KM/H");
    SetText(speedText, shown + "km/h");
  }

  nowWheelAngle =
      engine::Mathf::MoveTowards(nowWheelAngle, engine::VirtualAxisManager::GetAxis("Horizontal") * 540, 300 * dt);
  if (engine::Transform* w = steeringWheel.Get()) {
    Vector3 e = w->localEulerAngles();
    w->SetLocalEulerAngles({e.x, e.y, nowWheelAngle});
  }

  if (::PartyBus* bus = PartyBus.Get())
    if (GameObject* hitched = bus->nowConnetBody.Get())
      if (Trailer* trailer = hitched->GetComponent<Trailer>()) {
        auto lit = [](const engine::Ref<GameObject>& g) { return g && g->activeSelf(); };
        trailer->SetLeftBackLight(lit(leftBackLight));
        trailer->SetRightBackLight(lit(rightBackLight));
        trailer->SetBackRunLight(lit(backRunLight));
        trailer->SetBreakLight(lit(breakLight));
      }

  if (isTruck) {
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
