#pragma once
// What the cockpits of the road vehicle, the forklift and the crane truck share. Their controllers name the same
// lamps, sounds and state (`backFlashType`, `flashAudio`, `canBreak`, ...) and their panels the same parts
// (`leftFlashButton`, `speedArrow`, ...), so the steps here are templates over the controller `C` and its panel `P`;
// each controller keeps its own fields and calls the steps it has, in its own order.
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/controls/TwoStateButton.h"

namespace cockpit {

// ---- parts that may be missing: each step skips what is not authored -------------------------------------------

void SetActive(const engine::Ref<engine::GameObject>& g, bool on);
void Normal(const engine::Ref<TwoStateButton>& b);
void Selected(const engine::Ref<TwoStateButton>& b);
void SetText(const engine::Ref<engine::Text>& t, const std::string& value);
void SetAngles(const engine::Ref<engine::Transform>& t, engine::Vector3 angles);
std::string UpperCase(std::string text);
// The speed a read-out shows: 1.5 times the physics speed, in whole numbers.
std::string ShownSpeed(float speed);
// The wipers sweep to and fro, or go back to rest.
void SweepWipers(engine::Transform* right, engine::Transform* left);
void RestWipers(engine::Transform* right, engine::Transform* left);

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

// A click handler calling `fn` on the controller while it lives (a panel may outlive its vehicle).
template <class C>
auto Caller(C* c) {
  return [self = engine::Ref<C>(c)](void (C::*fn)()) {
    return [self, fn] {
      if (C* live = self.Get()) (live->*fn)();
    };
  };
}

// The buttons every cockpit panel has: the indicators, the hazard lights, the horn and the camera.
template <class C, class P>
void WireDrivingButtons(C* c, P* p) {
  auto call = Caller(c);
  Wire(p->twoFlashButton, call(&C::TwoFlash));
  Wire(p->leftFlashButton, call(&C::LeftFlash));
  Wire(p->rightFlashButton, call(&C::RightFlash));
  Wire(p->trumpetButton, call(&C::OnTrumpet));
  Wire(p->cameraButton, call(&C::CameraNextChange));
}

// The road panel's other switches: wipers, head lights, engine and radio.
template <class C, class P>
void WireRoadSwitches(C* c, P* p) {
  auto call = Caller(c);
  Wire(p->wiperButton, call(&C::OnSwper));
  Wire(p->carLightButton, call(&C::OnCarLight));
  Wire(p->engineButton, call(&C::OnEngineStart));
  Wire(p->audioButton, call(&C::OnNextAudio));
}

// ---- sounds ------------------------------------------------------------------------------------------------------

// A 3D sound source on a child of `owner`, not playing.
engine::AudioSource* MakeSource(engine::Component* owner, const char* name,
                                const std::shared_ptr<engine::AudioClip>& clip, bool loop, float volume);

// The indicator tick loops from the start, silent until an indicator blinks; the brake hiss plays once per stop.
template <class C>
void MakeTickAndHiss(C& c) {
  engine::AudioSource* tick = MakeSource(&c, "flashSound", c.flashSoundClip, true, 0);
  tick->Play();
  c.flashAudio = engine::Ref<engine::AudioSource>(tick);
  c.breakAudio = engine::Ref<engine::AudioSource>(MakeSource(&c, "breakSound", c.breakSoundClip, false, 1));
}

// The tick is heard while an indicator blinks, if `audible`.
template <class C>
void SetTickVolume(C& c, bool audible) {
  if (engine::AudioSource* tick = c.flashAudio.Get()) tick->volume = c.backFlashType != 0 && audible ? 1.0f : 0.0f;
}

// One hiss per stop: braking below 1 m/s, if the vehicle moved faster than 2 m/s (either way) since the last hiss.
template <class C>
void UpdateBrakeHiss(C& c, float brake, bool allowed) {
  engine::Rigidbody* body = c.Rigid();
  if (!body) return;
  const float forward = std::fabs(c.transform()->InverseTransformDirection(body->velocity()).z);
  engine::AudioSource* hiss = c.breakAudio.Get();
  if (brake > 0.5f && allowed && hiss && !hiss->isPlaying() && forward < 1 && c.canBreak) {
    c.canBreak = false;
    hiss->Play();
  }
  if (forward > 2) c.canBreak = true;
}

// The radio button and the track's name in capitals; no track (the radio switched off) hides the name.
template <class P>
void ShowTrack(P* p, const std::string& track) {
  if (!p) return;
  if (track.empty()) {
    Normal(p->audioButton);
    if (engine::Text* t = p->audioMusicText.Get()) t->gameObject()->SetActive(false);
    return;
  }
  Selected(p->audioButton);
  if (engine::Text* t = p->audioMusicText.Get()) {
    t->gameObject()->SetActive(true);
    t->text = UpperCase(track);
  }
}

// ---- lamps -------------------------------------------------------------------------------------------------------

// Indicator types: 0 off, 1 left, 2 right, 3 hazard.
inline bool LeftBlinks(int type) { return type == 1 || type == 3; }
inline bool RightBlinks(int type) { return type == 2 || type == 3; }

// Lamps dark, blinking stopped, the indicator buttons back to normal; then the type already blinking switches off,
// another one starts blinking at once and every 0.5 s, its tick restarted unless the steering drives the indicators.
template <class C>
void StartIndicators(C& c, int type) {
  SetActive(c.leftBackLight, false);
  SetActive(c.rightBackLight, false);
  c.backLightIsOn = false;
  c.CancelInvoke("BackFreash");
  if (auto* p = c.ui.Get()) {
    Normal(p->leftFlashButton);
    Normal(p->rightFlashButton);
    Normal(p->twoFlashButton);
  }
  if (type == c.backFlashType) {
    c.backFlashType = 0;
    return;
  }
  if (engine::AudioSource* tick = c.flashAudio.Get()) {
    tick->Stop();
    if (!c.autoDetectInput) tick->Play();
  }
  c.backFlashType = type;
  c.InvokeRepeating("BackFreash", 0.01f, 0.5f);
}

// One blink step: the active side's lamps and button flip between lit and dark.
template <class C>
void BlinkIndicators(C& c) {
  const bool lit = !c.backLightIsOn;
  c.backLightIsOn = lit;
  if (c.backFlashType == 0) return;
  if (LeftBlinks(c.backFlashType)) SetActive(c.leftBackLight, lit);
  if (RightBlinks(c.backFlashType)) SetActive(c.rightBackLight, lit);
  if (auto* p = c.ui.Get()) {
    const engine::Ref<TwoStateButton>& b = c.backFlashType == 1   ? p->leftFlashButton
                                           : c.backFlashType == 2 ? p->rightFlashButton
                                                                  : p->twoFlashButton;
    lit ? Selected(b) : Normal(b);
  }
}

// With `autoDetectInput` the indicators follow the steering.
template <class C>
void FollowSteering(C& c) {
  if (!c.autoDetectInput) return;
  const int reading = c.DetectBackFlashType();
  if (reading != c.backFlashType) c.StartBackFreash(reading);
}

// The reversing lamp and the panel's gear letter; true while reversing.
template <class C, class P>
bool ShowGear(C& c, P* p) {
  const bool reversing = c.InBackRuning();
  SetActive(c.backRunLight, reversing);
  if (p) SetText(p->dirText, reversing ? "R" : "D");
  return reversing;
}

// The brake lamp, lit at full brake; gives the brake input.
template <class C>
float ShowBrake(C& c) {
  const float brake = engine::VirtualAxisManager::GetAxis("Jump");
  SetActive(c.breakLight, brake == 1);
  return brake;
}

// Head lights off, dipped, main, off...; the button shows the state.
template <class C>
void CycleHeadLights(C& c) {
  c.carLightState = c.carLightState >= 2 ? 0 : c.carLightState + 1;
  if (auto* p = c.ui.Get())
    if (TwoStateButton* b = p->carLightButton.Get()) b->ChangeTo(c.carLightState);
  SetActive(c.nearLight, c.carLightState == 1);
  SetActive(c.farLight, c.carLightState == 2);
}

// The wipers sweep to and fro until switched off, then return to rest.
template <class C>
void ToggleWipers(C& c) {
  auto* p = c.ui.Get();
  if (!c.swperOn) {
    if (p) Selected(p->wiperButton);
    SweepWipers(c.swperRight.Get(), c.swperLeft.Get());
  } else {
    if (p) Normal(p->wiperButton);
    RestWipers(c.swperRight.Get(), c.swperLeft.Get());
  }
  c.swperOn = !c.swperOn;
}

// ---- gauges ------------------------------------------------------------------------------------------------------

// The temperature needle creeps to its running mark above 10 km/h of physics speed, back to rest below.
void MoveWaterNeedle(engine::Transform* needle, float speed, float dt);

// The panel's dials and speed read-out.
template <class P>
void ShowPanelGauges(P* p, const engine::CarPhysicsController& car, float dt) {
  if (!p) return;
  MoveWaterNeedle(p->waterArrow.Get(), car.speed, dt);
  SetAngles(p->rpmArrow, {0, 0, car.engineRPM * -0.02f});
  SetAngles(p->speedArrow, {0, 0, car.speed * 1.5f * -1.375f});
  SetText(p->speedText, ShownSpeed(car.speed) + "KM/H");
}

// The engine button lit while the engine runs.
template <class P>
void ShowEngine(P* p, const engine::CarPhysicsController* car) {
  if (p && car) car->engineRunning ? Selected(p->engineButton) : Normal(p->engineButton);
}

// The steering wheel's angle moves towards `lock` degrees times the steering input at `rate` degrees a second;
// `wheel`, where there is one, shows it.
void TurnSteeringWheel(float& angle, engine::Transform* wheel, float lock, float rate, float dt);

}  // namespace cockpit
