#pragma once
// A particle emitter's parameters and play state. Particles are simulated as ages and positions so counts, play,
// pause, stop and Simulate behave as the game expects; the renderer does not draw them yet.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class ParticleSystem : public Behaviour {
  ENGINE_TYPE(ParticleSystem, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::White();
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  float emissionRate = 10.0f;  // per second
  float simulationSpeed = 1.0f;
  bool playOnAwake = true;
  bool useUnscaledTime = false;

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(ages_.size()); }
  const std::vector<Vector3>& ParticlePositions() const { return positions_; }

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Stops emitting; the living particles fade out unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Advances by t seconds at once (from the start when `restart`); leaves the system paused at that moment.
  void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
  void Emit(int count);

  void OnEnable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& fn);
  void Advance(float dt);
  void Restart();

  State state_ = State::Stopped;
  bool emitting_ = false;
  float time_ = 0;
  float emitCarry_ = 0;
  std::vector<float> ages_;
  std::vector<Vector3> positions_;
};

}  // namespace engine
