/*
 * Drives two looping audio sources, engine and wind, from the flight model's power and forward
 * speed and the rigidbody's velocity. Awake creates both sources from the clips and settings, runs
 * Update once and only then starts playback. After that Update rewrites pitch and volume on each
 * frame in which SoundIsLive holds. Distances and Doppler levels are copied once in Awake, so
 * later changes to them do not reach the sources, while the master volumes are read again on each
 * live frame.
 */
#include "vehicles/air/AirplaneAudio.h"

#include <algorithm>

#include "core/hub/TimeManager.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/sound/PersistentAudioSettings.h"

void AirplaneAudio::Reflect(engine::TypeInfo& t) {
  t.Field("m_EngineSound", &AirplaneAudio::m_EngineSound);
  t.Field("m_EngineMinThrottlePitch", &AirplaneAudio::m_EngineMinThrottlePitch);
  t.Field("m_EngineMaxThrottlePitch", &AirplaneAudio::m_EngineMaxThrottlePitch);
  t.Field("m_EngineFwdSpeedMultiplier", &AirplaneAudio::m_EngineFwdSpeedMultiplier);
  t.Field("m_WindSound", &AirplaneAudio::m_WindSound);
  t.Field("m_WindBasePitch", &AirplaneAudio::m_WindBasePitch);
  t.Field("m_WindSpeedPitchFactor", &AirplaneAudio::m_WindSpeedPitchFactor);
  t.Field("m_WindMaxSpeedVolume", &AirplaneAudio::m_WindMaxSpeedVolume);
  t.Field("m_AdvancedSetttings", &AirplaneAudio::m_AdvancedSetttings);
}

void AirplaneAudio::AdvancedSetttings::Reflect(engine::TypeInfo& t) {
  t.Field("engineMinDistance", &AdvancedSetttings::engineMinDistance);
  t.Field("engineMaxDistance", &AdvancedSetttings::engineMaxDistance);
  t.Field("engineDopplerLevel", &AdvancedSetttings::engineDopplerLevel);
  t.Field("engineMasterVolume", &AdvancedSetttings::engineMasterVolume);
  t.Field("windMinDistance", &AdvancedSetttings::windMinDistance);
  t.Field("windMaxDistance", &AdvancedSetttings::windMaxDistance);
  t.Field("windDopplerLevel", &AdvancedSetttings::windDopplerLevel);
  t.Field("windMasterVolume", &AdvancedSetttings::windMasterVolume);
}

bool AirplaneAudio::SoundIsLive() {
  // The negated comparison also treats a NaN scale as stopped time.
  if (!(TimeManager::scale() > 0)) return false;
  const auto mixer = engine::PersistentAudioSettings::MixerVolume();
  return !mixer || *mixer > 0;
}

void AirplaneAudio::Awake() {
  m_Plane = engine::Ref<AirCraftController>(GetComponent<AirCraftController>());
  m_Rigidbody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  auto make = [this](const std::shared_ptr<engine::AudioClip>& clip, float minDistance, float maxDistance,
                     float doppler) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    // Playback is started by hand at the end of Awake, after pitch and volume have been computed.
    source->playOnAwake = false;
    source->clip = clip;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->loop = true;
    source->dopplerLevel = doppler;
    return engine::Ref<engine::AudioSource>(source);
  };
  const AdvancedSetttings& a = m_AdvancedSetttings;
  m_EngineSoundSource = make(m_EngineSound, a.engineMinDistance, a.engineMaxDistance, a.engineDopplerLevel);
  m_WindSoundSource = make(m_WindSound, a.windMinDistance, a.windMaxDistance, a.windDopplerLevel);
  // Must come before Play, so that with live sound the loops begin at the plane's present power
  // and speed instead of the sources' initial values.
  Update();
  m_EngineSoundSource->Play();
  m_WindSoundSource->Play();
}

void AirplaneAudio::Update() {
  engine::AudioSource* engineSource = m_EngineSoundSource.Get();
  engine::AudioSource* windSource = m_WindSoundSource.Get();
  AirCraftController* plane = m_Plane.Get();
  // If a source or the flight model is missing, neither sound is updated.
  if (!engineSource || !windSource || !plane) return;
  if (SoundIsLive()) {
    const AdvancedSetttings& a = m_AdvancedSetttings;
    const float maxPower = plane->MaxEnginePower();
    // A maximum power of zero counts as an idle engine, which avoids the division.
    const float p = maxPower > 0 ? std::clamp(plane->EnginePower / maxPower, 0.0f, 1.0f) : 0.0f;
    // Power sets the base pitch and forward speed adds to it: half power gives 1.2 between 0.4 and
    // 2, and a forward speed of 100 adds 0.2, making 1.4.
    engineSource->pitch = engine::Mathf::Lerp(m_EngineMinThrottlePitch, m_EngineMaxThrottlePitch, p) +
                          plane->ForwardSpeed * m_EngineFwdSpeedMultiplier;
    // Silenced (master volume 0) means no sound, not a division by zero.
    const float scale = maxPower * a.engineMasterVolume;
    engineSource->volume = scale > 0 ? std::clamp(plane->EnginePower / scale, 0.0f, 1.0f) : 0.0f;
    // Wind follows the full velocity, so falling or slipping sideways is heard too. Without a
    // rigidbody the speed is 0 and the wind is silent.
    const float speed = m_Rigidbody ? m_Rigidbody->velocity().Magnitude() : 0.0f;
    windSource->pitch = m_WindBasePitch + speed * m_WindSpeedPitchFactor;
    // At speed 50 of 100 the share is 0.5, and a master volume of 0.5 makes it 0.25. Above the
    // limit the volume stops growing, but the pitch set above keeps rising.
    const float windShare = m_WindMaxSpeedVolume > 0 ? std::clamp(speed / m_WindMaxSpeedVolume, 0.0f, 1.0f) : 0.0f;
    windSource->volume = windShare * a.windMasterVolume;
  } else if (windSource->volume != 0) {
    engineSource->volume = 0;
    windSource->volume = 0;
  }
}
