/*
 * Turns UTF-8 text into textured quads, one per visible glyph. A line is decoded to code points,
 * each is looked up in a glyph cache, and a miss is rasterised by FreeType and copied into the
 * shared atlas texture. Measuring and layout walk the same path, so measuring text also fills the
 * atlas. Init must succeed first, and a GL context must be current whenever a glyph may be
 * uploaded.
 */
#include "engine/render/gl/GlText.h"

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

namespace engine::gl {

namespace {
const char* kFontDirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                           "/usr/local/share/fonts/dejavu/"};

std::string FindFont(const char* file) {
  for (const char* dir : kFontDirs) {
    std::string p = std::string(dir) + file;
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}
}  // namespace

// Faces go before the library, because FT_Done_FreeType also destroys the faces still open in it
// and a later FT_Done_Face would touch freed memory. The null checks let this run after an Init
// that stopped half way.
GlText::~GlText() {
  if (atlas_) glDeleteTextures(1, &atlas_);
  for (void* f : faces_)
    if (f) FT_Done_Face(static_cast<FT_Face>(f));
  for (auto& f : fonts_)
    if (f.second) FT_Done_Face(static_cast<FT_Face>(f.second));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool GlText::Init(std::string& error) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib)) {
    error = "FreeType cannot start";
    return false;
  }
  // Stored before the fonts are tried, so the destructor releases the library even when Init fails
  // below.
  library_ = lib;
  const char* files[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                          "DejaVuSans-BoldOblique.ttf"};
  for (int i = 0; i < 4; ++i) {
    const std::string path = FindFont(files[i]);
    FT_Face face = nullptr;
    if (!path.empty() && !FT_New_Face(lib, path.c_str(), 0, &face)) faces_[i] = face;
  }
  // Only the regular face is required; Face() puts it in place of a missing bold or oblique one.
  if (!faces_[0]) {
    error = "the DejaVu Sans font is missing (fonts-dejavu-core)";
    return false;
  }
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  std::vector<uint8_t> zero(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

std::vector<uint32_t> GlText::Decode(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of bytes that follow; a stray continuation byte
    // such as 0x80 matches no pattern and yields -1.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
      out.push_back(0xfffd);  // a broken sequence shows as the replacement character
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for one, two or three
    // following bytes. For C3 A9, 0xC3 leaves 3, and (3 << 6) | 0x29 gives 0xE9.
    uint32_t cp = extra == 0 ? c : (c & (0x3f >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xc0) != 0x80) ok = false;
      cp = (cp << 6) | (n & 0x3f);
    }
    out.push_back(ok ? cp : 0xfffd);
    // After a bad sequence only the lead byte is skipped, so a valid character starting right
    // behind it is still decoded.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

// Ids stay valid because fonts_ only grows. A file that fails is stored with a null face, so it is
// not opened again for each text that names it.
int GlText::FontId(const std::string& font) {
  if (font.empty() || !library_) return 0;
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (fonts_[i].first == font) return fonts_[i].second ? static_cast<int>(i) + 1 : 0;
  FT_Face face = nullptr;
  if (FT_New_Face(static_cast<FT_Library>(library_), font.c_str(), 0, &face)) face = nullptr;
  fonts_.emplace_back(font, face);
  return face ? static_cast<int>(fonts_.size()) : 0;
}

const GlText::Glyph& GlText::Get(uint32_t codepoint, int pixelSize, int style, int font) {
  // The style is masked as in Face(), so styles that pick the same face share one cache entry.
  const auto key = std::make_tuple(codepoint, pixelSize, style & 3, font);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  auto face = static_cast<FT_Face>(Face(style));
  if (font > 0) {
    auto own = static_cast<FT_Face>(fonts_[static_cast<size_t>(font) - 1].second);
    // Index 0 means the face has no glyph for the character, in which case the DejaVu face chosen
    // above stays.
    if (FT_Get_Char_Index(own, codepoint) != 0) face = own;
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) == 0) {
    const FT_GlyphSlot slot = face->glyph;
    // FreeType advances are in 1/64 pixel: 640 becomes 10.
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    if (g.width > 0 && g.height > 0 && g.width < kAtlasSize - 2 && g.height < kAtlasSize - 2) {
      // Glyphs fill the atlas in rows, left to right, with an empty texel after each so that
      // linear filtering does not blend neighbours. A 10 wide glyph at 1 moves the pen to 12; a 30
      // wide one at 1000 would need 1031 of 1024, so it opens a new row below the tallest glyph of
      // this one.
      if (penX_ + g.width + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
      }
      if (penY_ + g.height + 1 > kAtlasSize) {
        // Full: start over (glyphs already laid out this frame stay valid until redrawn).
        glyphs_.clear();
        penX_ = penY_ = 1;
        rowHeight_ = 0;
      }
      g.atlasX = penX_;
      g.atlasY = penY_;
      // Copied row by row because the bitmap's pitch may be larger than its width, while the
      // upload expects tightly packed rows.
      std::vector<uint8_t> rows(static_cast<size_t>(g.width) * g.height);
      for (int y = 0; y < g.height; ++y)
        std::copy_n(slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch, g.width,
                    rows.begin() + static_cast<ptrdiff_t>(y) * g.width);
      glBindTexture(GL_TEXTURE_2D, atlas_);
      // The default alignment of 4 would misread rows whose width is not a multiple of 4.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, g.atlasX, g.atlasY, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE, rows.data());
      penX_ += g.width + 1;
      rowHeight_ = std::max(rowHeight_, g.height);
    } else {
      // A blank glyph such as a space, or one too large for the atlas, gets no quad but keeps its
      // advance.
      g.width = g.height = 0;
    }
  }
  // A glyph that failed to load is cached too, with zero advance. The reference holds until the
  // cache is cleared, so use it before calling Get again.
  return glyphs_.emplace(key, g).first->second;
}

float GlText::Measure(const std::string& utf8, int pixelSize, int style, const std::string& font) {
  if (!Ready() || pixelSize <= 0) return 0;
  const int id = FontId(font);
  float w = 0;
  for (uint32_t cp : Decode(utf8)) w += Get(cp, pixelSize, style, id).advance;
  return w;
}

float GlText::Ascender(int pixelSize, int style) {
  if (!Ready() || pixelSize <= 0) return 0;
  auto face = static_cast<FT_Face>(Face(style));
  // The size is state of the shared face, and Get may have left another one set.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  return static_cast<float>(face->size->metrics.ascender) / 64.0f;
}

float GlText::Layout(const std::string& utf8, int pixelSize, int style, float x, float baseline,
                     std::vector<GlyphQuad>& out, const std::string& font) {
  if (!Ready() || pixelSize <= 0) return x;
  const int id = FontId(font);
  for (uint32_t cp : Decode(utf8)) {
    const Glyph& g = Get(cp, pixelSize, style, id);
    if (g.width > 0) {
      const float k = 1.0f / kAtlasSize;
      GlyphQuad q;
      q.x0 = x + static_cast<float>(g.left);
      q.x1 = q.x0 + static_cast<float>(g.width);
      // `top` counts up from the baseline: with baseline 100, top 12 and height 15 the quad spans
      // y 97 to 112.
      q.y1 = baseline + static_cast<float>(g.top);
      q.y0 = q.y1 - static_cast<float>(g.height);
      // Atlas rows run downwards from the glyph's top.
      q.u0 = static_cast<float>(g.atlasX) * k;
      q.u1 = static_cast<float>(g.atlasX + g.width) * k;
      q.v1 = static_cast<float>(g.atlasY) * k;
      q.v0 = static_cast<float>(g.atlasY + g.height) * k;
      out.push_back(q);
    }
    x += g.advance;
  }
  return x;
}

}  // namespace engine::gl
