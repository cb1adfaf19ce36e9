#pragma once
// The sound card through OpenAL Soft. The audio system describes every playing voice once per frame; the device
// makes, updates and drops its OpenAL sources to match, and keeps one buffer per clip.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Vector3.h"

namespace engine {

class AudioClip;

class OpenAlDevice {
 public:
  struct VoiceState {
    uint64_t id = 0;
    std::shared_ptr<AudioClip> clip;
    double offset = 0;  // seconds into the clip
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool spatial = false;
    Vector3 position;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;
  };

  // Opens the default output; nullptr with the reason when there is none.
  static std::unique_ptr<OpenAlDevice> Open(std::string& error);
  ~OpenAlDevice();
  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;

  void BeginFrame(float deltaSeconds);
  void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up, float gain);
  void SyncVoice(const VoiceState& voice);
  // Drops the voices not described since BeginFrame, and the buffers of clips nobody holds.
  void EndFrame();

 private:
  OpenAlDevice() = default;
  struct Source {
    unsigned name = 0;
    const AudioClip* clip = nullptr;
    Vector3 lastPosition;
    bool seen = false;
    bool paused = false;
  };
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned name = 0;
    uint64_t version = 0;
  };
  unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);

  void* device_ = nullptr;
  void* context_ = nullptr;
  float dt_ = 0;
  std::unordered_map<uint64_t, Source> sources_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace engine
