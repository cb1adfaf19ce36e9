/*
 * Builds timing clips, either directly or from a small JSON file, with both routes ending in
 * Create so that its length rule holds for each.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/object/JsonNumbers.h"
#include "engine/scene/Resources.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->SetName(std::move(name));
  // A negative, infinite or NaN length becomes 0, which Animation::Advance treats as over at once.
  clip->length = std::isfinite(length) && length > 0 ? length : 0;
  clip->loop = loop;
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read animation clip " + file.string();
    return nullptr;
  }
  // With exceptions off, malformed text yields a discarded value, tested first below.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  float length = 0;
  if (j.is_discarded() || !j.is_object() || !j.contains("length") || !json::ToFloat(j["length"], length) ||
      (j.contains("loop") && !j["loop"].is_boolean())) {
    error = "animation clip " + file.string() + " is not {\"length\": seconds, \"loop\": true or false}";
    return nullptr;
  }
  // The stem becomes the clip's name: "walk.anim" is played as "walk".
  return Create(file.stem().string(), length, j.value("loop", false));
}

std::shared_ptr<Asset> LoadAnimationClipAsset(const std::filesystem::path& file, std::string& error) {
  return AnimationClip::FromFile(file, error);
}

}  // namespace engine
