#pragma once
// Runs every audio source once per frame after LateUpdate: playback advances on real time, and, with a sound
// device (not headless, and OpenAL found one), the device plays what the sources describe. Headless runs keep the
// very same state without a sound.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;
class AudioSource;
class AudioListener;
class OpenAlDevice;

class AudioSystem final : public RuntimeSystem {
 public:
  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem() override;
  void AfterLateUpdate() override;

  void Add(AudioSource* source);
  void Remove(AudioSource* source);
  void AddListener(AudioListener* listener);
  void RemoveListener(AudioListener* listener);
  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  uint64_t NewVoiceId() { return ++lastVoice_; }
  bool HasDevice() const { return device_ != nullptr; }
  // The enabled sources, in the order they were enabled.
  std::vector<AudioSource*> Sources() const;

 private:
  void Sync();
  Runtime& runtime_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  float listenerVolume_ = 1;
  uint64_t lastVoice_ = 0;
  std::unique_ptr<OpenAlDevice> device_;
};

}  // namespace engine
