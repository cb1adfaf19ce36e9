#pragma once
// A sound loaded by path (WAV or Ogg Vorbis under assets/resources/, or made in code), decoded whole.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"
#include "engine/object/Asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  // A silent clip of `frames` frames; fill it with SetData.
  static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
  // Decodes a .wav or .ogg file; nullptr with an error naming the file when it cannot be read or decoded.
  static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string& error);

  int channels() const { return pcm_.channels; }
  int frequency() const { return pcm_.frequency; }
  int samples() const;   // frames
  float length() const;  // seconds; 0 for an empty clip
  const std::vector<int16_t>& Data() const { return pcm_.samples; }
  // Replaces the samples (interleaved, whole frames); the clip keeps its channels and frequency.
  void SetData(std::vector<int16_t> samples);
  // Changes every time the samples change, so a sound back end knows to upload them again.
  uint64_t Version() const { return version_; }

 private:
  PcmData pcm_;
  uint64_t version_ = 1;
};

// Reads a AudioClip from its file (the loader its library registers).
std::shared_ptr<Asset> LoadAudioClipAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
