#pragma once
// Six square faces (+x, -x, +y, -y, +z, -z), each bottom row first. Loaded by path from ".cubemap.json":
// {"faces": ["Sky/Right", "Sky/Left", "Sky/Up", "Sky/Down", "Sky/Front", "Sky/Back"]} (texture paths), or
// {"size": 16, "color": [r, g, b, a]} for a plain one.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CubemapFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };
ENGINE_ENUM(CubemapFace, PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ)

class Cubemap : public Texture {
 public:
  // Sizes are clamped to 1..4096.
  explicit Cubemap(int size = 16, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
  TextureFormat format() const { return format_; }
  Color GetPixel(CubemapFace face, int x, int y) const;
  void SetPixel(CubemapFace face, int x, int y, Color c);
  std::vector<Color32> GetPixels32(CubemapFace face) const { return faces_[static_cast<int>(face)]; }
  // Wrong length: ignored with a warning.
  void SetPixels32(CubemapFace face, const std::vector<Color32>& pixels);
  void Apply() { Touch(); }
  const std::vector<Color32>& Face(int index) const { return faces_[index]; }

 private:
  TextureFormat format_;
  std::array<std::vector<Color32>, 6> faces_;
};

// Reads a Cubemap from its file (the loader its library registers).
std::shared_ptr<Asset> LoadCubemapAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
