/*
 * Holds six equal square faces of 32-bit pixels in memory and builds them from a JSON description.
 * LoadCubemapAsset takes one of two routes, sampling six textures or filling the faces with a
 * single colour, and writes through the same setters that callers use. Those setters do not call
 * Touch, so Apply has to follow a batch of edits made later. A loading failure returns null with
 * the reason in error.
 */
#include "engine/render/Cubemap.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/object/JsonNumbers.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"

namespace engine {

Cubemap::Cubemap(int size, TextureFormat format, bool) : format_(format) {
  size = std::clamp(size, 1, 4096);
  width_ = height_ = size;
  // New faces are opaque black.
  for (auto& f : faces_) f.assign(static_cast<size_t>(size) * size, Color32(0, 0, 0, 255));
}

Color Cubemap::GetPixel(CubemapFace face, int x, int y) const {
  // Reads outside the face take the nearest edge pixel, while SetPixel drops writes there.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return faces_[static_cast<int>(face)][static_cast<size_t>(y) * width_ + x];
}

void Cubemap::SetPixel(CubemapFace face, int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  faces_[static_cast<int>(face)][static_cast<size_t>(y) * width_ + x] = c;
}

void Cubemap::SetPixels32(CubemapFace face, const std::vector<Color32>& pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * height_) {
    Log::Warning("Cubemap.SetPixels32: " + std::to_string(pixels.size()) + " colours for a face of " +
                     std::to_string(width_ * height_) + " pixels; ignored",
                 name());
    return;
  }
  faces_[static_cast<int>(face)] = pixels;
}

namespace {
// A plain-colour cubemap needs no detail; this bounds what a file can make the loader allocate (6 faces).
constexpr int kMaxFileFace = 1024;
}  // namespace

std::shared_ptr<Asset> LoadCubemapAsset(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  // Parsing without exceptions: bad text, or the empty input of a file that did not open, gives a
  // discarded value.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return error = "not a JSON object", std::shared_ptr<Asset>();
  std::shared_ptr<Cubemap> cube;
  if (j.contains("faces")) {
    if (!j["faces"].is_array() || j["faces"].size() != 6)
      return error = "\"faces\" needs 6 texture paths", std::shared_ptr<Asset>();
    std::vector<std::shared_ptr<Texture2D>> faces;
    for (auto& f : j["faces"]) {
      // An entry that is not a string, or a load that gives null, becomes the placeholder, so one
      // bad path does not fail the whole cube map.
      auto t = f.is_string() ? Resources::Load<Texture2D>(f.get<std::string>()) : nullptr;
      faces.push_back(t ? t : Texture2D::Placeholder());
    }
    // The first face's width sets the size for all six.
    const int size = faces[0]->PixelWidth();
    cube = std::make_shared<Cubemap>(size);
    // Samples are taken at pixel centres: with size 4, x 0 reads at 0.125 and x 3 at 0.875.
    for (int i = 0; i < 6; ++i)
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
          // A face of another size is sampled to fit.
          cube->SetPixel(static_cast<CubemapFace>(i), x, y,
                         faces[i]->GetPixelBilinear((x + 0.5f) / size, (y + 0.5f) / size));
  } else {
    int size = 16;
    if (j.contains("size") && !json::ToInt(j["size"], size, 1, kMaxFileFace))
      return error = "\"size\" must be a whole number 1.." + std::to_string(kMaxFileFace), std::shared_ptr<Asset>();
    Color c = Color::Gray();
    if (j.contains("color")) {
      const auto& a = j["color"];
      // Alpha stays 1 when the file gives three numbers.
      float f[4] = {0, 0, 0, 1};
      bool ok = a.is_array() && (a.size() == 3 || a.size() == 4);
      for (size_t i = 0; ok && i < a.size(); ++i) ok = json::ToFloat(a[i], f[i]);
      if (!ok) return error = "\"color\" must be 3 or 4 numbers", std::shared_ptr<Asset>();
      c = Color(f[0], f[1], f[2], f[3]);
    }
    cube = std::make_shared<Cubemap>(size);
    for (int i = 0; i < 6; ++i)
      cube->SetPixels32(
          static_cast<CubemapFace>(i),
          std::vector<Color32>(static_cast<size_t>(cube->PixelWidth()) * cube->PixelHeight(), Color32(c)));
  }
  // Two stems strip both extensions: "Night.cubemap.json" is named "Night".
  cube->SetName(file.stem().stem().string());
  return std::static_pointer_cast<Asset>(cube);
}

}  // namespace engine
