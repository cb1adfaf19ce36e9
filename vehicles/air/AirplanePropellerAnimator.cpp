/*
 * Spins the propeller model with the throttle and swaps it for a blurred disc at higher throttle.
 * Awake finds the two renderers and attaches the disc to the model. Update then picks a state,
 * where 0 is the solid model and a higher number is an index into the blur textures, and touches
 * the renderers only when that state changes. The stored state starts at -1, so the first state
 * picked is applied whatever it is.
 */
#include "vehicles/air/AirplanePropellerAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/runtime/Time.h"

void AirplanePropellerAnimator::Reflect(engine::TypeInfo& t) {
  t.Field("m_PropellorModel", &AirplanePropellerAnimator::m_PropellorModel);
  t.Field("m_PropellorBlur", &AirplanePropellerAnimator::m_PropellorBlur);
  t.Field("m_PropellorBlurTextures", &AirplanePropellerAnimator::m_PropellorBlurTextures);
  t.Field("m_ThrottleBlurStart", &AirplanePropellerAnimator::m_ThrottleBlurStart);
  t.Field("m_ThrottleBlurEnd", &AirplanePropellerAnimator::m_ThrottleBlurEnd);
  t.Field("m_MaxRpm", &AirplanePropellerAnimator::m_MaxRpm);
}

void AirplanePropellerAnimator::Awake() {
  m_Plane = engine::Ref<AirCraftController>(GetComponent<AirCraftController>());
  if (engine::Transform* model = m_PropellorModel.Get())
    m_PropellorModelRenderer =
        engine::Ref<engine::Renderer>(model->gameObject()->GetComponentInChildren<engine::Renderer>(true));
  if (engine::Transform* blur = m_PropellorBlur.Get()) {
    m_PropellorBlurRenderer = engine::Ref<engine::Renderer>(blur->gameObject()->GetComponent<engine::Renderer>());
    // Attached only after the model's renderer was looked up, because that search covers children
    // and could otherwise return the disc's renderer.
    if (engine::Transform* model = m_PropellorModel.Get()) blur->SetParent(model);
  }
}

void AirplanePropellerAnimator::Update() {
  const AirCraftController* plane = m_Plane.Get();
  engine::Transform* model = m_PropellorModel.Get();
  if (!plane || !model) return;
  model->Rotate(engine::Vector3(0, m_MaxRpm * plane->Throttle * engine::Time::deltaTime() * k_RpmToDps, 0));
  int state = 0;
  if (plane->Throttle > m_ThrottleBlurStart) {
    const float span = m_ThrottleBlurEnd - m_ThrottleBlurStart;
    // When the end is not above the start there is no range to blend over, so passing the start
    // goes straight to the last texture.
    const float t = span > 0 ? std::clamp((plane->Throttle - m_ThrottleBlurStart) / span, 0.0f, 1.0f) : 1.0f;
    const int textures = static_cast<int>(m_PropellorBlurTextures.size());
    if (textures < 2) {
      // Without a blur texture to show the solid propeller stays.
      if (!warned_) engine::Log::Error("AirplanePropellerAnimator: no second blur texture on " + gameObject()->name());
      warned_ = true;
    } else {
      // With four textures and a range of 0.25 to 0.5, throttle 0.3 gives t = 0.2 and state 0, so
      // the solid model stays a little past the start; 0.375 gives state 1, and the last texture,
      // 3, needs t = 1.
      state = static_cast<int>(std::floor(t * static_cast<float>(textures - 1)));
    }
  }
  // Also keeps the missing-texture error below to one entry per change of state.
  if (state == m_PropellorBlurState) return;
  m_PropellorBlurState = state;
  engine::Renderer* solid = m_PropellorModelRenderer.Get();
  engine::Renderer* disc = m_PropellorBlurRenderer.Get();
  if (state <= 0) {
    if (solid) solid->SetEnabled(true);
    if (disc) disc->SetEnabled(false);
    return;
  }
  if (solid) solid->SetEnabled(false);
  if (disc) {
    disc->SetEnabled(true);
    // The index is in range because t is at most 1, which limits state to the texture count minus
    // one. With an empty entry the disc is still enabled and keeps its former texture.
    if (const auto& texture = m_PropellorBlurTextures[static_cast<size_t>(state)])
      disc->material()->SetMainTexture(texture);
    else
      engine::Log::Error("AirplanePropellerAnimator: blur texture " + std::to_string(state) + " is missing on " +
                         gameObject()->name());
  }
}
