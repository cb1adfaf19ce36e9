#pragma once
// A texture in memory: pixels bottom row first (x right, y up), RGB24 or RGBA32, with PNG and JPG encode and decode.
// Loaded by path from ".png", ".jpg" and ".jpeg" files; a missing or damaged file gives an error naming it and the
// checkered placeholder.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
 public:
  Texture2D() : Texture2D(2, 2) {}
  // Sizes are clamped to 1..16384; RGB24 starts opaque black, RGBA32 clear.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

  TextureFormat format() const { return format_; }
  bool mipmap() const { return mipChain_; }

  Color GetPixel(int x, int y) const;  // clamped to the edges
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, Color c);  // outside: ignored
  std::vector<Color> GetPixels() const;
  std::vector<Color32> GetPixels32() const { return pixels_; }
  void SetPixels(const std::vector<Color>& colors);  // wrong length: ignored with a warning
  void SetPixels32(const std::vector<Color32>& colors);
  // u, v in 0..1 across the texture, bilinear between texel centres, clamped at the edges.
  Color GetPixelBilinear(float u, float v) const;
  // Marks the pixels for upload.
  void Apply(bool updateMipmaps = true);
  // New size and format; pixels are cleared.
  bool Reinitialize(int width, int height, TextureFormat format, bool mipChain = false);
  bool Resize(int width, int height) { return Reinitialize(width, height, format_, mipChain_); }
  // Replaces size and pixels with a decoded PNG or JPG; false (and unchanged) when it does not decode.
  bool LoadImage(std::span<const uint8_t> bytes, const ImageLimits& limits = {});
  std::vector<uint8_t> EncodeToPNG() const;
  std::vector<uint8_t> EncodeToJPG(int quality = 75) const;
  // Copies pixels from the active render target (screen or active render texture) into this texture at
  // (destX, destY). False, with an error, when there is no GPU context.
  bool ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);
  // Lossless compression hint: the pixels stay as they are here.
  void Compress(bool highQuality) { (void)highQuality; }

  const std::vector<Color32>& Pixels() const { return pixels_; }
  PixelImage ToImage() const;
  // Takes a decoded picture's size, format and pixels (ignored when inconsistent).
  void SetImage(PixelImage image);

  // The texture shown in place of a missing or damaged one: magenta and black checks.
  static std::shared_ptr<Texture2D> Placeholder();
  static std::shared_ptr<Texture2D> WhiteTexture();
  static std::shared_ptr<Texture2D> BlackTexture();
  // Loads a picture file; on failure logs an error naming it and returns the placeholder.
  static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& file);

 private:
  TextureFormat format_ = TextureFormat::RGBA32;
  bool mipChain_ = false;
  std::vector<Color32> pixels_;
};

// Reads a Texture2D from its file (the loader its library registers).
std::shared_ptr<Asset> LoadTexture2DAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
