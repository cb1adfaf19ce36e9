#pragma once
// PNG and JPG to and from RGBA pixels. Pictures may come from a server, so decoding trusts nothing in the file:
// the header's size is checked against limits before anything is allocated, and a truncated or damaged file fails
// with an error instead of giving a half-grey picture.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct ImageLimits {
  int maxWidth = 8192;
  int maxHeight = 8192;
  size_t maxDecodedBytes = size_t{64} << 20;  // width × height × 4
  size_t maxFileBytes = size_t{32} << 20;
};

// Pixels bottom row first (the texture convention), RGBA.
struct PixelImage {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<Color32> pixels;
};

enum class ImageFormat { Unknown, Png, Jpg };

class ImageCodec {
 public:
  static ImageFormat Sniff(std::span<const uint8_t> bytes);
  // Any of PNG or JPG, by content. False with a reason in `error`; `out` is left untouched then.
  static bool Decode(std::span<const uint8_t> bytes, PixelImage& out, std::string& error,
                     const ImageLimits& limits = {});
  static bool DecodePng(std::span<const uint8_t> bytes, PixelImage& out, std::string& error,
                        const ImageLimits& limits = {});
  static bool DecodeJpg(std::span<const uint8_t> bytes, PixelImage& out, std::string& error,
                        const ImageLimits& limits = {});
  // Empty on failure (with `error`). `withAlpha` false writes RGB.
  static std::vector<uint8_t> EncodePng(const PixelImage& image, bool withAlpha, std::string& error);
  // Quality 1..100.
  static std::vector<uint8_t> EncodeJpg(const PixelImage& image, int quality, std::string& error);

 private:
  static bool CheckSize(long long width, long long height, const ImageLimits& limits, std::string& error);
};

}  // namespace engine
