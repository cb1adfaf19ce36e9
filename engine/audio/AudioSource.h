#pragma once
// A sound source on an object: a clip played once or looped, one-shot sounds on top, volume, pitch, and 2D or 3D
// (spatialBlend 0 or 1) with distances and Doppler. Playback runs on real time at `pitch` times normal speed, with
// or without a sound device: a non-looping clip stops after its length either way. Disabling the source stops it;
// enabling it plays the clip when `playOnAwake` is set.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
  ENGINE_TYPE(AudioSource, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  std::shared_ptr<AudioClip> clip;
  bool playOnAwake = true;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;
  float spatialBlend = 0;  // 0: 2D, 1: 3D (positioned)
  float minDistance = 1;
  float maxDistance = 500;
  float dopplerLevel = 1;

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  // Playing and not paused (the clip or a one-shot).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Position in the clip, in seconds.
  float time() const { return static_cast<float>(position_); }
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

  // One playing sound of this source, as the sound back end sees it.
  struct Voice {
    uint64_t id = 0;
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    float volumeScale = 1;
    bool loop = false;
    bool fresh = true;  // started this frame: time starts counting from the next one
  };
  // Advances playback by `seconds` of real time (called by the audio system once per frame).
  void Advance(float seconds);
  bool HasMainVoice() const { return playing_; }
  Voice MainVoice() const;
  const std::vector<Voice>& OneShots() const { return oneShots_; }

 private:
  static bool AdvanceVoice(Voice& v, double step);  // false when it ended
  bool playing_ = false;
  bool paused_ = false;
  bool fresh_ = false;
  double position_ = 0;
  uint64_t mainId_ = 0;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
