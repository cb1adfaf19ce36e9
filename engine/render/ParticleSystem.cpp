/*
 * Simulates particles as two parallel arrays, ages and positions, which must stay the same length.
 * Update feeds scaled frame time to Advance while playing, and Simulate feeds it fixed slices;
 * Advance ages, moves and drops particles, then emits new ones. The play state and the emitting
 * flag are separate, so a stopped emitter keeps running until its last particle expires.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Time.h"

namespace engine {

void ParticleSystem::Reflect(TypeInfo& t) {
  t.Field("duration", &ParticleSystem::duration);
  t.Field("loop", &ParticleSystem::loop);
  t.Field("startDelay", &ParticleSystem::startDelay);
  t.Field("startLifetime", &ParticleSystem::startLifetime);
  t.Field("startSpeed", &ParticleSystem::startSpeed);
  t.Field("startSize", &ParticleSystem::startSize);
  t.Field("startColor", &ParticleSystem::startColor);
  t.Field("gravityModifier", &ParticleSystem::gravityModifier);
  t.Field("maxParticles", &ParticleSystem::maxParticles);
  t.Field("emissionRate", &ParticleSystem::emissionRate);
  t.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& fn) {
  if (!withChildren || !gameObject()) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Restart() {
  time_ = 0;
  emitCarry_ = 0;
  ages_.clear();
  positions_.clear();
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    // Only a stopped system starts over; a paused one resumes with its time and particles kept.
    if (p.state_ == State::Stopped) p.Restart();
    p.state_ = State::Playing;
    p.emitting_ = true;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Playing) p.state_ = State::Paused;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
    p.emitting_ = false;
    // With particles still alive the state is left alone, and Advance switches a playing system to
    // Stopped once they are gone.
    if (clear || p.ages_.empty()) {
      p.state_ = State::Stopped;
      p.Restart();
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    p.ages_.clear();
    p.positions_.clear();
  });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool) {
  ForSelfAndChildren(withChildren, [t, restart](ParticleSystem& p) {
    if (restart) p.Restart();
    p.emitting_ = true;
    // Paused keeps Update from advancing further, and keeps Advance from ending the run as
    // Stopped.
    p.state_ = State::Paused;
    // Small steps so emission and ageing interleave as they would frame by frame.
    float left = std::max(0.0f, t);
    while (left > 0) {
      const float dt = std::min(left, 1.0f / 30.0f);
      p.Advance(dt);
      left -= dt;
    }
  });
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform() ? transform()->position() : Vector3::Zero();
  // Particles beyond maxParticles are dropped, not queued for later.
  for (int i = 0; i < count && static_cast<int>(ages_.size()) < maxParticles; ++i) {
    ages_.push_back(0);
    positions_.push_back(origin);
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake && state_ == State::Stopped) Play(false);
}

void ParticleSystem::Update() {
  if (state_ != State::Playing) return;
  Advance((useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed);
}

void ParticleSystem::Advance(float dt) {
  if (dt <= 0) return;
  time_ += dt;
  const Vector3 up = transform() ? transform()->up() : Vector3::Up();
  const Vector3 rise = up * (startSpeed * dt);
  const float fall = -9.81f * gravityModifier;
  // One pass ages and moves each particle and lets the expired ones leave.
  size_t w = 0;
  for (size_t i = 0, n = ages_.size(); i < n; ++i) {
    const float age = ages_[i] + dt;
    // Survivors are packed towards the front; w never passes i, so no unread entry is overwritten.
    if (!(age < startLifetime)) continue;
    ages_[w] = age;
    // No velocity is stored: fall speed follows from age. With gravityModifier 1, age 0.5 and dt
    // 0.1, y changes by -0.4905 on top of the rise.
    positions_[w] = positions_[i] + (rise + Vector3(0, fall * age * dt, 0));
    ++w;
  }
  ages_.resize(w);
  positions_.resize(w);
  if (emitting_ && time_ > startDelay) {
    const bool inCycle = loop || time_ - startDelay <= duration;
    if (inCycle) {
      // The fraction carries over between steps: rate 10 and dt 0.25 give 2.5, so 2 are emitted
      // and 0.5 waits.
      emitCarry_ += emissionRate * dt;
      const int n = static_cast<int>(std::floor(emitCarry_));
      emitCarry_ -= static_cast<float>(n);
      Emit(n);
    } else {
      emitting_ = false;
    }
  }
  if (!emitting_ && ages_.empty() && state_ == State::Playing) state_ = State::Stopped;
}

}  // namespace engine
