#pragma once
// The plane's engine and wind sounds: pitch and volume from engine power and speed, both silent while the game is
// paused or the player's sound is off.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/air/AirCraftController.h"

class AirplaneAudio : public engine::Behaviour {
  ENGINE_TYPE(AirplaneAudio, engine::Behaviour)
 public:
  struct AdvancedSetttings {
    ENGINE_RECORD(AdvancedSetttings)
    static void Reflect(engine::TypeInfo& t);
    float engineMinDistance = 50;
    float engineMaxDistance = 1000;
    float engineDopplerLevel = 1;
    float engineMasterVolume = 0.5f;
    float windMinDistance = 10;
    float windMaxDistance = 100;
    float windDopplerLevel = 1;
    float windMasterVolume = 0.5f;
  };
  static void Reflect(engine::TypeInfo& t);

  std::shared_ptr<engine::AudioClip> m_EngineSound;
  float m_EngineMinThrottlePitch = 0.4f;
  float m_EngineMaxThrottlePitch = 2;
  float m_EngineFwdSpeedMultiplier = 0.002f;
  std::shared_ptr<engine::AudioClip> m_WindSound;
  float m_WindBasePitch = 0.2f;
  float m_WindSpeedPitchFactor = 0.004f;
  float m_WindMaxSpeedVolume = 100;
  AdvancedSetttings m_AdvancedSetttings;
  engine::Ref<engine::AudioSource> m_EngineSoundSource, m_WindSoundSource;
  engine::Ref<AirCraftController> m_Plane;
  engine::Ref<engine::Rigidbody> m_Rigidbody;

  // Whether the sound plays now: game time runs and the player's sound is on (no stored setting counts as on).
  static bool SoundIsLive();

  void Awake() override;
  void Update() override;
};
