/*
 * Makes clips, either silent with a given size or decoded from a file, and derives their length
 * from the interleaved samples. A file is read whole into memory and handed to the decoder its
 * extension selects; a failure at either step returns null with an error.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/scene/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->pcm_.channels = channels < 1 ? 1 : channels;
  clip->pcm_.frequency = frequency < 1 ? 44100 : frequency;
  // Samples are interleaved, so 100 stereo frames take 200 values; a negative frame count gives an
  // empty clip.
  clip->pcm_.samples.assign(static_cast<size_t>(frames < 0 ? 0 : frames) * clip->pcm_.channels, 0);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read audio clip " + file.string();
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto clip = std::make_shared<AudioClip>();
  std::string why;
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Whatever is not .ogg goes to the WAV decoder, which rejects data without a RIFF/WAVE header.
  bool ok = ext == ".ogg" ? OggDecoder::Decode(bytes, clip->pcm_, why) : WavDecoder::Decode(bytes, clip->pcm_, why);
  if (!ok) {
    error = "unreadable audio clip " + file.string() + ": " + why;
    return nullptr;
  }
  clip->SetName(file.stem().string());
  return clip;
}

int AudioClip::samples() const {
  return pcm_.channels > 0 ? static_cast<int>(pcm_.samples.size() / static_cast<size_t>(pcm_.channels)) : 0;
}

float AudioClip::length() const {
  return pcm_.frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(pcm_.frequency) : 0.0f;
}

void AudioClip::SetData(std::vector<int16_t> samples) {
  // Cuts a trailing partial frame: 7 values in stereo become 6.
  samples.resize(samples.size() - samples.size() % static_cast<size_t>(pcm_.channels));
  pcm_.samples = std::move(samples);
  ++version_;
}

std::shared_ptr<Asset> LoadAudioClipAsset(const std::filesystem::path& file, std::string& error) {
  return AudioClip::FromFile(file, error);
}

}  // namespace engine
