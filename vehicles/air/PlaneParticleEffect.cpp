/*
 * Scales a particle system's lifetime, size and colour with the throttle of the plane it belongs
 * to. Start stores the initial values as the full-throttle look, and Update blends toward them.
 */
#include "vehicles/air/PlaneParticleEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"

void PlaneParticleEffect::Reflect(engine::TypeInfo& t) { t.Field("minColour", &PlaneParticleEffect::minColour); }

void PlaneParticleEffect::Start() {
  // Searches this object first and then each parent, stopping at the nearest flight model.
  for (engine::Transform* t = transform(); t && !m_Jet; t = t->parent())
    m_Jet = engine::Ref<AirCraftController>(t->gameObject()->GetComponent<AirCraftController>());
  if (!m_Jet) {
    engine::Log::Error(" AeroplaneContoller not found in object hierarchy", name());
    SetEnabled(false);
    return;
  }
  m_System = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
  if (engine::ParticleSystem* p = m_System.Get()) {
    // Saved before Update overwrites them; blending from the live values would shrink the effect
    // further on each frame.
    m_OriginalLifetime = p->startLifetime;
    m_OriginalStartSize = p->startSize;
    m_OriginalStartColor = p->startColor;
  }
}

void PlaneParticleEffect::Update() {
  engine::ParticleSystem* p = m_System.Get();
  const AirCraftController* jet = m_Jet.Get();
  if (!p || !jet) return;
  const float t = jet->Throttle;
  p->startLifetime = engine::Mathf::Lerp(0, m_OriginalLifetime, t);
  // Size never drops to nothing: at throttle 0 it is 30 percent of the original, at 0.5 it is 65
  // percent.
  p->startSize = engine::Mathf::Lerp(m_OriginalStartSize * 0.3f, m_OriginalStartSize, t);
  p->startColor = engine::Color::Lerp(minColour, m_OriginalStartColor, t);
}
