/*
 * Builds render textures from code or from a JSON file, forcing their size and depth into fixed
 * limits, and keeps the active one on the current runtime's RenderSystem rather than in a static.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/object/JsonNumbers.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Resources.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth) {
  width_ = std::clamp(width, 1, 8192);
  height_ = std::clamp(height, 1, 8192);
  // Rounds down to a supported depth: 20 becomes 16, 8 becomes 0, 32 becomes 24.
  depth_ = depth >= 24 ? 24 : (depth >= 16 ? 16 : 0);
}

std::shared_ptr<RenderTexture> RenderTexture::active() { return RenderSystem::Get().activeTexture; }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
  RenderSystem::Get().activeTexture = std::move(texture);
}

std::shared_ptr<Asset> LoadRenderTextureAsset(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return error = "not a JSON object", std::shared_ptr<Asset>();
  // Sizes beyond what a GPU texture takes are refused rather than allocated.
  auto num = [&](const char* key, int fallback) {
    int value = fallback;
    // A missing key or a non-integer such as 256.5 keeps the fallback without an error; the
    // constructor still clamps whatever is accepted.
    if (j.contains(key) && j[key].is_number_integer() && !json::ToInt(j[key], value, 0, 16384)) value = fallback;
    return value;
  };
  auto t = std::make_shared<RenderTexture>(num("width", 256), num("height", 256), num("depth", 24));
  t->SetName(file.stem().stem().string());
  return std::static_pointer_cast<Asset>(t);
}

}  // namespace engine
