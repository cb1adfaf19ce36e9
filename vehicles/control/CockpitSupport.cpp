/*
 * Carries out the cockpit steps that need no controller type: null-tolerant setters, wiper tweens,
 * sound sources and needle movement. The templates in the header and the controllers call these
 * with their own parts, and apart from the tweens no state is kept here.
 */
#include "vehicles/control/CockpitSupport.h"

#include <cctype>

#include "engine/core/Mathf.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"

namespace cockpit {

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.Get()) o->SetActive(on);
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

void SetAngles(const engine::Ref<engine::Transform>& t, engine::Vector3 angles) {
  if (engine::Transform* tr = t.Get()) tr->SetLocalEulerAngles(angles);
}

std::string UpperCase(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a signed char can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Truncation drops the fraction towards zero: 33 gives 49.5 and shows 49, and a slow roll back at
// -0.5 shows 0.
std::string ShownSpeed(float speed) { return std::to_string(static_cast<long long>(std::trunc(speed * 1.5f))); }

void SweepWipers(engine::Transform* right, engine::Transform* left) {
  // The arms mirror each other, 84 degrees in 0.5 s each way; -1 loops without end, so only
  // RestWipers stops them.
  if (right)
    engine::TransformTween::LocalRotate(right, {0, 0, -84}, 0.5f)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Yoyo);
  if (left)
    engine::TransformTween::LocalRotate(left, {0, 0, 84}, 0.5f)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

void RestWipers(engine::Transform* right, engine::Transform* left) {
  for (engine::Transform* arm : {right, left})
    if (arm) {
      // The endless sweep must be killed first, or it would go on turning the arm against the
      // return tween.
      engine::Tween::Kill(arm);
      engine::TransformTween::LocalRotate(arm, {0, 0, 0}, 0.5f);
    }
}

engine::AudioSource* MakeSource(engine::Component* owner, const char* name,
                                const std::shared_ptr<engine::AudioClip>& clip, bool loop, float volume) {
  engine::GameObject* g = engine::GameObject::Create(name, owner->gameObject()->scene());
  g->transform()->SetParent(owner->transform(), false);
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

void MoveWaterNeedle(engine::Transform* needle, float speed, float dt) {
  if (!needle) return;
  const engine::Vector3 e = needle->localEulerAngles();
  // The step is dt itself, one degree a second, so the full 40 degrees take 40 s.
  needle->SetLocalEulerAngles({e.x, e.y, engine::Mathf::MoveTowardsAngle(e.z, speed < 10 ? 0.0f : -40.0f, dt)});
}

void TurnSteeringWheel(float& angle, engine::Transform* wheel, float lock, float rate, float dt) {
  // The angle is kept by the caller because a lock such as 540 exceeds a full turn and could not
  // be recovered from the wheel's Euler angles. It advances even without a wheel.
  angle = engine::Mathf::MoveTowards(angle, engine::VirtualAxisManager::GetAxis("Horizontal") * lock, rate * dt);
  if (!wheel) return;
  const engine::Vector3 e = wheel->localEulerAngles();
  wheel->SetLocalEulerAngles({e.x, e.y, angle});
}

}  // namespace cockpit
