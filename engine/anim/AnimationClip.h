#pragma once
// A clip of the legacy animation component, loaded by path from a ".anim" file: {"length": 1.5, "loop": true}.
// It carries timing only.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/object/Asset.h"

namespace engine {

class AnimationClip : public Asset {
 public:
  static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop);
  // nullptr with an error naming the file when it cannot be read or is not a clip.
  static std::shared_ptr<AnimationClip> FromFile(const std::filesystem::path& file, std::string& error);

  float length = 1;
  bool loop = false;
};

// Reads a AnimationClip from its file (the loader its library registers).
std::shared_ptr<Asset> LoadAnimationClipAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
