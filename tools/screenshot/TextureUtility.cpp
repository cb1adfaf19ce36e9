/*
 * Works out capture sizes and builds new textures on the CPU from the pixels of existing ones.
 * GetFitScreenshotSize feeds the current screen to FitSize, which is plain arithmetic.
 * CombineTexture asks GetIndex where each logo pixel lands and CaculateCombineColor for the mixed
 * colour, while ScaleTexture samples its source directly. Both write into a separate pixel buffer,
 * then hand it over with SetPixels32 and Apply, so the source textures stay unchanged. No state is
 * kept between calls.
 */
#include "tools/screenshot/TextureUtility.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Screen.h"

// For a 2340 x 1080 screen and a wanted 1280 x 720, the longer sides give 1280 / 2340 = 0.547,
// which is 10 whole steps, so f is 0.5. That makes 1170 x 540, and the rounding to multiples of 8
// leaves 1168 x 536. A wanted size at least as long as the screen skips the shrinking but not the
// rounding.
engine::Vector2 TextureUtility::FitSize(engine::Vector2 screen, engine::Vector2 size) {
  const float t = std::max(size.x, size.y);
  const float s = std::max(screen.x, screen.y);
  engine::Vector2 out = screen;
  if (t < s) {
    // Whole 5 % steps, rounded down; the small bias keeps 0.75 / 0.05 from landing just under 15.
    const float f = std::trunc((t / s) / 0.05f + 1e-4f) * 0.05f;
    out = {screen.x * f, screen.y * f};
  }
  return {std::trunc(out.x / 8) * 8, std::trunc(out.y / 8) * 8};
}

engine::Vector2 TextureUtility::GetFitScreenshotSize(engine::Vector2 size) {
  const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height())};
  const engine::Vector2 out = FitSize(screen, size);
  engine::Log::Info("Screen Size (" + std::to_string(engine::Screen::width()) + ", " +
                    std::to_string(engine::Screen::height()) + "), Target Size (" +
                    std::to_string(static_cast<int>(out.x)) + ", " + std::to_string(static_cast<int>(out.y)) + ")");
  return out;
}

void TextureUtility::GetIndex(engine::TextAnchor anchor, const engine::Texture2D& small, const engine::Texture2D& big,
                              int smallX, int smallY, int& bigX, int& bigY) {
  // The anchor's number is read as a 3 x 3 grid, row by row from the top. Rows of pixels start at
  // the bottom, so the lower anchors need no y offset and the upper ones get H - h. A 100 x 50
  // logo on a 1000 x 500 picture at value 8 (column 2, row 2) puts its pixel (0, 0) at (900, 0);
  // at value 0, at (0, 450).
  const int column = static_cast<int>(anchor) % 3;  // left, centre, right
  const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
  const int w = small.PixelWidth(), h = small.PixelHeight(), W = big.PixelWidth(), H = big.PixelHeight();
  bigX = column == 0 ? smallX : column == 1 ? smallX + (W - w) / 2 : W - w + smallX;
  bigY = row == 2 ? smallY : row == 1 ? smallY + (H - h) / 2 : H - h + smallY;
}

std::shared_ptr<engine::Texture2D> TextureUtility::CombineTexture(const std::shared_ptr<engine::Texture2D>& source,
                                                                  const std::shared_ptr<engine::Texture2D>& logo,
                                                                  engine::TextAnchor anchor, float logoAlpha) {
  // With nothing to blend the caller gets the same texture object back, not a copy, so changing
  // the result would change the source.
  if (!source || !logo) return source;
  auto out = InstanceTexture(*source);
  std::vector<engine::Color32> pixels = source->Pixels();
  const auto& mark = logo->Pixels();
  const int W = source->PixelWidth(), H = source->PixelHeight();
  for (int j = 0; j < logo->PixelHeight(); ++j) {
    for (int i = 0; i < logo->PixelWidth(); ++i) {
      int x, y;
      GetIndex(anchor, *logo, *source, i, j, x, y);
      // A logo larger than the picture keeps to the part that lies on it.
      if (x < 0 || y < 0 || x >= W || y >= H) continue;
      engine::Color32& p = pixels[static_cast<size_t>(LengthIndex(W, H, x, y))];
      p = CaculateCombineColor(engine::Color(p), engine::Color(mark[static_cast<size_t>(i + logo->PixelWidth() * j)]),
                               logoAlpha);
    }
  }
  out->SetPixels32(pixels);
  out->Apply();
  return out;
}

engine::Color TextureUtility::CaculateCombineColor(engine::Color source, engine::Color added, float strength) {
  // Logo alpha 0.5 at strength 0.5 gives a = 0.25, so a source channel of 0.8 under a logo channel
  // of 0 becomes 0.6. The weights stay between 0 and 1 as long as both factors do.
  const float a = added.a * strength;
  return {added.r * a + source.r * (1 - a), added.g * a + source.g * (1 - a), added.b * a + source.b * (1 - a),
          source.a};
}

std::shared_ptr<engine::Texture2D> TextureUtility::ScaleTexture(const engine::Texture2D& source, int width,
                                                                int height) {
  auto out = CreateTexture(width, height, source.format(), false);
  // Sizes are read back from the new texture, so the buffer and the loops follow its pixel
  // dimensions rather than the arguments.
  const int W = out->PixelWidth(), H = out->PixelHeight();
  const int sw = source.PixelWidth(), sh = source.PixelHeight();
  const auto& src = source.Pixels();
  std::vector<engine::Color32> pixels(static_cast<size_t>(W) * H);
  // Neighbours past an edge repeat the edge texel. The source needs at least one texel each way,
  // since clamp requires its upper limit not to be below 0.
  auto at = [&](int x, int y) -> const engine::Color32& {
    return src[static_cast<size_t>(std::clamp(x, 0, sw - 1) + sw * std::clamp(y, 0, sh - 1))];
  };
  // The texture's own bilinear rule (between texel centres, clamped at the edges), row by row: the row's two source
  // rows and weights are found once.
  for (int y = 0; y < H; ++y) {
    const float fy = static_cast<float>(y) / H * sh - 0.5f;
    const int y0 = static_cast<int>(std::floor(fy));
    const float ty = fy - y0;
    for (int x = 0; x < W; ++x) {
      // Going from 8 texels to 4, x = 1 gives fx = 1.5, an even mix of texels 1 and 2. At x = 0,
      // fx is -0.5: floor gives x0 = -1 and tx = 0.5, and both neighbours clamp to texel 0. A
      // plain cast would give x0 = 0 and a negative weight.
      const float fx = static_cast<float>(x) / W * sw - 0.5f;
      const int x0 = static_cast<int>(std::floor(fx));
      const float tx = fx - x0;
      const engine::Color32 &a = at(x0, y0), &b = at(x0 + 1, y0), &c = at(x0, y0 + 1), &d = at(x0 + 1, y0 + 1);
      // Mixed in byte units and rounded to the nearest byte: the same value as the float colour's conversion.
      auto mix = [&](float pa, float pb, float pc, float pd) {
        const float top = pa + (pb - pa) * tx, bottom = pc + (pd - pc) * tx;
        return static_cast<uint8_t>(top + (bottom - top) * ty + 0.5f);
      };
      pixels[static_cast<size_t>(x + W * y)] = engine::Color32(mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g),
                                                               mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a));
    }
  }
  out->SetPixels32(pixels);
  out->Apply();
  return out;
}

std::shared_ptr<engine::Texture2D> TextureUtility::CreateTexture(int width, int height, engine::TextureFormat format,
                                                                 bool mipmaps) {
  return std::make_shared<engine::Texture2D>(width, height, format, mipmaps);
}

std::shared_ptr<engine::Texture2D> TextureUtility::CreateColorTexture(engine::Color color, engine::Vector2 size) {
  return CreateColorTexture(color, static_cast<int>(size.x), static_cast<int>(size.y));
}

std::shared_ptr<engine::Texture2D> TextureUtility::CreateColorTexture(engine::Color color, int width, int height) {
  auto out = CreateTexture(width, height, engine::TextureFormat::RGB24, false);
  color.a = 1;
  out->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(out->PixelWidth()) * out->PixelHeight(), color));
  out->Apply();
  return out;
}

std::shared_ptr<engine::Texture2D> TextureUtility::InstanceTexture(const engine::Texture2D& source) {
  auto out = CreateTexture(source.PixelWidth(), source.PixelHeight(), source.format(), false);
  // The pixels are set without Apply; CombineTexture applies its result after its own writes.
  out->SetPixels32(source.Pixels());
  return out;
}
