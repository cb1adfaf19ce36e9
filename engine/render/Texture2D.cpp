/*
 * Holds a picture's pixels in memory and moves them between files, encoded bytes, the render
 * target and callers. They lie in one array indexed by y * width_ + x, and the code keeps its
 * length at width_ * height_, which the unchecked indexing relies on. Pixel setters and ReadPixels
 * leave the version alone, so a caller ends its edits with Apply; Reinitialize and SetImage raise
 * it themselves. File loading runs through ImageCodec::Decode into SetImage.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
constexpr int kMaxSize = 16384;
int ClampSize(int v) { return std::clamp(v, 1, kMaxSize); }
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) {
  Reinitialize(width, height, format, mipChain);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
  width_ = ClampSize(width);
  height_ = ClampSize(height);
  format_ = format;
  mipChain_ = mipChain;
  const Color32 fill = format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0);
  pixels_.assign(static_cast<size_t>(width_) * height_, fill);
  Touch();
  // False only reports that a size was clamped; the texture is usable either way. Asking for 0 by
  // 20000 gives 1 by 16384 and false.
  return width_ == width && height_ == height;
}

// Coordinates outside take the nearest edge pixel. GetPixelBilinear depends on this, as its
// neighbours can lie one step past an edge.
Color32 Texture2D::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y); }

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color32 p = c;
  // RGB24 has no alpha of its own, so the stored value is kept opaque whatever the caller passes.
  if (format_ == TextureFormat::RGB24) p.a = 255;
  pixels_[static_cast<size_t>(y) * width_ + x] = p;
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (Color32 p : pixels_) out.push_back(p);
  return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  // A different length would either overrun the array or leave part of it stale, so nothing is
  // written at all.
  if (colors.size() != pixels_.size()) {
    Log::Warning("SetPixels: " + std::to_string(colors.size()) + " colours for a texture of " +
                     std::to_string(pixels_.size()) + " pixels; ignored",
                 name());
    return;
  }
  for (size_t i = 0; i < colors.size(); ++i) {
    pixels_[i] = colors[i];
    if (format_ == TextureFormat::RGB24) pixels_[i].a = 255;
  }
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  if (colors.size() != pixels_.size()) {
    Log::Warning("SetPixels32: " + std::to_string(colors.size()) + " colours for a texture of " +
                     std::to_string(pixels_.size()) + " pixels; ignored",
                 name());
    return;
  }
  pixels_ = colors;
  if (format_ == TextureFormat::RGB24)
    for (auto& p : pixels_) p.a = 255;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Converting NaN or infinity to int is undefined, so such input is answered before the casts
  // below.
  if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
  // Texel centres lie at half positions, hence the shift by 0.5. On a texture 4 wide, u 0.5 gives
  // fx 1.5, an even mix of columns 1 and 2. With u 0, fx is -0.5 and columns -1 and 0 both clamp
  // to column 0.
  const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  // floor rounds downwards where a plain cast would turn -0.5 into 0 and make the blend weight
  // negative.
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  const Color a = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  const Color b = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(a, b, ty);
}

void Texture2D::Apply(bool) { Touch(); }

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, const ImageLimits& limits) {
  PixelImage image;
  std::string error;
  // Decoding goes into a separate image, so a failure leaves the texture's size and pixels as they
  // were.
  if (!ImageCodec::Decode(bytes, image, error, limits)) {
    Log::Error("Texture2D.LoadImage: " + error, name());
    return false;
  }
  SetImage(std::move(image));
  return true;
}

void Texture2D::SetImage(PixelImage image) {
  // Guards the match between size and array length; without it GetPixel32 could read past the end.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    return;
  width_ = image.width;
  height_ = image.height;
  // The format follows the picture and replaces the one the texture was made with.
  format_ = image.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  pixels_ = std::move(image.pixels);
  Touch();
}

PixelImage Texture2D::ToImage() const {
  PixelImage image;
  image.width = width_;
  image.height = height_;
  image.hasAlpha = format_ == TextureFormat::RGBA32;
  image.pixels = pixels_;
  return image;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::string error;
  auto out = ImageCodec::EncodePng(ToImage(), format_ == TextureFormat::RGBA32, error);
  // An empty result is taken as the encoder's failure, and the caller receives that empty vector.
  if (out.empty()) Log::Error("EncodeToPNG: " + error, name());
  return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  std::string error;
  auto out = ImageCodec::EncodeJpg(ToImage(), quality, error);
  if (out.empty()) Log::Error("EncodeToJPG: " + error, name());
  return out;
}

// Writes only to the pixels in memory; call Apply afterwards to have them uploaded.
bool Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool) {
  RenderBackend* backend = RenderSystem::Get().Backend();
  if (!backend) {
    Log::Error("ReadPixels: no GPU context, nothing was read");
    return false;
  }
  // Has to come before the read-back, so that the target already holds the frame's drawing.
  RenderSystem::Get().EnsureFrameDrawn();
  const int x = static_cast<int>(std::lround(source.x)), y = static_cast<int>(std::lround(source.y));
  const int w = static_cast<int>(std::lround(source.width)), h = static_cast<int>(std::lround(source.height));
  // A rect that rounds to no pixels returns false without logging an error.
  if (w <= 0 || h <= 0) return false;
  std::vector<Color32> read;
  if (!backend->ReadPixels(RenderTexture::active().get(), x, y, w, h, read)) {
    Log::Error("ReadPixels: the read-back failed");
    return false;
  }
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const int tx = destX + col, ty = destY + row;
      // Parts that fall outside this texture are dropped one pixel at a time. With width 4, destX
      // 3 and w 3, only the first column read is kept.
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      Color32 p = read[static_cast<size_t>(row) * w + col];
      if (format_ == TextureFormat::RGB24) p.a = 255;
      pixels_[static_cast<size_t>(ty) * width_ + tx] = p;
    }
  return true;
}

std::shared_ptr<Texture2D> Texture2D::Placeholder() {
  auto t = std::make_shared<Texture2D>(8, 8, TextureFormat::RGB24);
  // Halving both coordinates makes 2 by 2 blocks: (0, 0) sums to 0 and is magenta, (2, 0) to 1 and
  // is black, (2, 2) to 2 and is magenta again.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) t->SetPixel(x, y, ((x / 2 + y / 2) % 2) ? Color::Black() : Color::Magenta());
  t->filterMode = FilterMode::Point;
  t->SetName("placeholder");
  return t;
}

std::shared_ptr<Texture2D> Texture2D::WhiteTexture() {
  auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32);
  // The list must hold exactly 4 * 4 = 16 entries, or SetPixels32 ignores it.
  t->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
  t->SetName("white");
  return t;
}

std::shared_ptr<Texture2D> Texture2D::BlackTexture() {
  auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32);
  t->SetPixels32(std::vector<Color32>(16, Color32(0, 0, 0, 255)));
  t->SetName("black");
  return t;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string error;
  if (!in) {
    error = "cannot be read";
  } else {
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PixelImage image;
    if (ImageCodec::Decode(bytes, image, error)) {
      // The 1 by 1 size is only a start; SetImage replaces it with the picture's own.
      auto t = std::make_shared<Texture2D>(1, 1);
      t->SetImage(std::move(image));
      t->SetName(file.stem().string());
      return t;
    }
  }
  Log::Error("Texture " + file.string() + ": " + error + "; showing the placeholder");
  auto p = Placeholder();
  // Placeholder() builds a new texture on each call, so renaming this one affects no other user.
  p->SetName(file.stem().string());
  return p;
}

// The error string stays untouched: LoadFile logs the failure itself and still returns a texture.
std::shared_ptr<Asset> LoadTexture2DAsset(const std::filesystem::path& file, std::string&) {
  return Texture2D::LoadFile(file);
}

}  // namespace engine
