#pragma once
// Glyphs through FreeType from the DejaVu Sans family (style: 1 bold, 2 oblique, 3 both; a missing face falls back
// to the regular one) or from a font file a text names (opened on first use; a character it lacks, or a file that
// cannot be opened, falls back to DejaVu), packed on demand into one single-channel atlas texture.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::gl {

struct GlyphQuad {
  float x0, y0, x1, y1;  // screen pixels, y up
  float u0, v0, u1, v1;
};

class GlText {
 public:
  GlText() = default;
  ~GlText();
  GlText(const GlText&) = delete;
  GlText& operator=(const GlText&) = delete;

  // Loads the fonts; false (with the reason) when FreeType or the font files are missing.
  bool Init(std::string& error);
  bool Ready() const { return faces_[0] != nullptr; }
  // Width in pixels of a line at a pixel size.
  // `font`: a font file, or empty for DejaVu Sans.
  float Measure(const std::string& utf8, int pixelSize, int style, const std::string& font = {});
  // Quads for a line whose left edge is at x and baseline at y; returns the pen's end x.
  float Layout(const std::string& utf8, int pixelSize, int style, float x, float baseline, std::vector<GlyphQuad>& out,
               const std::string& font = {});
  // Distance from the top of a line to its baseline, and the line's height.
  float Ascender(int pixelSize, int style);
  unsigned Atlas() const { return atlas_; }
  static std::vector<uint32_t> Decode(const std::string& utf8);

 private:
  struct Glyph {
    float advance = 0;
    int left = 0, top = 0, width = 0, height = 0;
    int atlasX = 0, atlasY = 0;
  };
  const Glyph& Get(uint32_t codepoint, int pixelSize, int style, int font);
  // 0 for DejaVu (or a font file that cannot be opened), else the index + 1 of the file's face.
  int FontId(const std::string& font);
  void* Face(int style) const { return faces_[style & 3] ? faces_[style & 3] : faces_[0]; }

  void* library_ = nullptr;
  void* faces_[4] = {};
  unsigned atlas_ = 0;
  static constexpr int kAtlasSize = 1024;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  std::map<std::tuple<uint32_t, int, int, int>, Glyph> glyphs_;
  std::vector<std::pair<std::string, void*>> fonts_;  // faces of font files; null for one that failed
};

}  // namespace engine::gl
