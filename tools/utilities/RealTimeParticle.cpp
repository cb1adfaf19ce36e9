/*
 * Advances the particle system by hand while the time scale is practically zero; at other scales
 * it only keeps the frame time up to date.
 */
#include "tools/utilities/RealTimeParticle.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Time.h"

void RealTimeParticle::Reflect(engine::TypeInfo& t) {
  t.Field("useUnscaleDelta", &RealTimeParticle::useUnscaleDelta);
  t.Field("_particle", &RealTimeParticle::_particle);
  t.Method("AuthoringSetUp", &RealTimeParticle::AuthoringSetUp);
}

void RealTimeParticle::Update() {
  auto* particle = _particle.Get();
  if (!particle) return;
  if (useUnscaleDelta) {
    _deltaTime = engine::Time::unscaledDeltaTime();
  } else {
    const float now = engine::Time::realtimeSinceStartup();
    _deltaTime = now - _timeAtLastFrame;
    // Stored while the game runs as well, so the first paused step does not cover all the time
    // played before it.
    _timeAtLastFrame = now;
  }
  if (std::fabs(engine::Time::timeScale()) < 1e-6f) {
    particle->Simulate(_deltaTime, false, false);
    particle->Play();
  }
}
