#pragma once
// Keeps a particle system moving while the game is paused, on real time.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

class RealTimeParticle : public engine::Behaviour {
  ENGINE_TYPE(RealTimeParticle, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool useUnscaleDelta = true;
  engine::Ref<engine::ParticleSystem> _particle;
  float _deltaTime = 0;
  float _timeAtLastFrame = 0;

  void Awake() override {
    if (!_particle) GetRequireComponent();
  }
  void Update() override;
  void AuthoringSetUp() { GetRequireComponent(); }

 private:
  void GetRequireComponent() { _particle = GetComponent<engine::ParticleSystem>(); }
};
