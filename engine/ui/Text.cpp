/*
 * Breaks styled text into lines and places them inside the object's rectangle. Runs parses the
 * markup, Break cuts the runs into glyphs and gathers them into measured lines, and Lines drops
 * what does not fit and aligns the rest. The preferred sizes use the same Break, so measuring and
 * display agree on where lines end.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Reflect(TypeInfo& t) {
  t.Field("text", &Text::text);
  t.Field("font", &Text::font);
  t.Field("fontSize", &Text::fontSize);
  t.Field("fontStyle", &Text::fontStyle);
  t.Field("lineSpacing", &Text::lineSpacing);
  t.Field("supportRichText", &Text::supportRichText);
  t.Field("alignment", &Text::alignment);
  t.Field("horizontalOverflow", &Text::horizontalOverflow);
  t.Field("verticalOverflow", &Text::verticalOverflow);
}

std::vector<TextRun> Text::Runs() const { return RichText::Parse(text, color, supportRichText); }

namespace {

// One code point, with the index of the run that styles it and the width it takes.
struct Glyph {
  std::string bytes;
  size_t run;
  float advance;
};

bool IsSpace(const Glyph& g) { return g.bytes == " " || g.bytes == "\t"; }

}  // namespace

// Greedy wrapping. With glyphs 10 wide and a limit of 40, "aa bb" overflows at the second b: the
// first b is carried over, "aa" is flushed at width 20, and the next line becomes "bb".
std::vector<TextLine> Text::Break(float maxWidth, bool wrap) const {
  std::vector<TextRun> runs = Runs();
  std::vector<Glyph> glyphs;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    float adv = Advance(runs[r].size > 0 ? runs[r].size : fontSize);
    for (size_t i = 0; i < s.size();) {
      size_t n = 1;
      // One glyph per UTF-8 code point.
      while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
      glyphs.push_back({s.substr(i, n), r, adv});
      i += n;
    }
  }
  float spacing = std::max(0.0f, lineSpacing);
  std::vector<TextLine> lines;
  // Points into glyphs, which must not grow once this is in use.
  std::vector<const Glyph*> line;
  auto flush = [&] {
    // Spaces at the end of a broken line take no room.
    while (!line.empty() && IsSpace(*line.back())) line.pop_back();
    TextLine out;
    int tallest = 0;
    size_t lastRun = 0;
    for (const Glyph* g : line) {
      out.width += g->advance;
      const TextRun& src = runs[g->run];
      tallest = std::max(tallest, src.size > 0 ? src.size : fontSize);
      // Starts a new piece when the source run changes, so a run broken across lines appears in
      // each with its own styling.
      if (out.runs.empty() || g->run != lastRun) {
        TextRun piece = src;
        piece.text.clear();
        out.runs.push_back(piece);
        lastRun = g->run;
      }
      out.runs.back().text += g->bytes;
    }
    // An empty line still takes the height of the base font size.
    if (line.empty()) tallest = fontSize;
    out.height = static_cast<float>(std::max(0, tallest)) * spacing;
    lines.push_back(std::move(out));
    line.clear();
  };
  float width = 0.0f;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    if (g.bytes == "\n") {
      flush();
      width = 0.0f;
      continue;
    }
    // Spaces never cause a break. The small tolerance absorbs rounding in the summed widths, and
    // the test for an empty line lets a glyph wider than the limit stand alone.
    if (wrap && !IsSpace(g) && width + g.advance > maxWidth + 1e-3f && !line.empty()) {
      // Break before the word this glyph belongs to, or inside it when the word fills the line alone.
      size_t wordStart = line.size();
      while (wordStart > 0 && !IsSpace(*line[wordStart - 1])) --wordStart;
      std::vector<const Glyph*> carry;
      // At 0 the line holds a single word, so nothing is carried and the word is split here.
      if (wordStart > 0) {
        carry.assign(line.begin() + static_cast<long>(wordStart), line.end());
        line.resize(wordStart);
      }
      flush();
      line = carry;
      width = 0.0f;
      for (const Glyph* c : line) width += c->advance;
    }
    if (wrap && IsSpace(g) && line.empty() && !lines.empty()) continue;  // no leading space after a break
    line.push_back(&g);
    width += g.advance;
  }
  // Flushes the remaining glyphs, and also gives a final newline its empty line: "a\n" makes two
  // lines.
  if (!line.empty() || lines.empty() || (!glyphs.empty() && glyphs.back().bytes == "\n")) flush();
  if (text.empty()) lines.clear();
  return lines;
}

std::vector<TextLine> Text::Lines() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect();
  std::vector<TextLine> lines = Break(r.width, horizontalOverflow == HorizontalWrapMode::Wrap);
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    // Only whole lines that fit are shown.
    float used = 0.0f;
    // Stops at the first line that does not fit: a height of 50 keeps two lines of 20.
    size_t keep = 0;
    while (keep < lines.size() && used + lines[keep].height <= r.height + 1e-3f) used += lines[keep++].height;
    lines.resize(keep);
  }
  float block = 0.0f;
  // Summed after truncation, so alignment works on the lines that are shown.
  for (const auto& l : lines) block += l.height;
  // Y grows upwards. With a height of 100, a block of 40 and a fraction of 0.5, the first line
  // starts 30 below the top edge.
  float top = r.yMax() - (r.height - block) * VerticalFractionFromTop(alignment);
  for (auto& l : lines) {
    l.x = r.xMin() + (r.width - l.width) * HorizontalFraction(alignment);
    l.top = top;
    top -= l.height;
  }
  return lines;
}

float Text::preferredWidth() const {
  float w = 0.0f;
  // Without wrapping the limit is not read, so 0 is harmless; newlines still separate lines.
  for (const auto& l : Break(0.0f, false)) w = std::max(w, l.width);
  return w;
}

// Depends on the current width when wrapping, so the width has to be settled first. Truncation is
// not applied.
float Text::preferredHeight() const {
  RectTransform* rt = rectTransform();
  float width = rt ? rt->rect().width : 0.0f;
  float h = 0.0f;
  for (const auto& l : Break(width, horizontalOverflow == HorizontalWrapMode::Wrap)) h += l.height;
  return h;
}

float Text::LayoutPreferredSize(int axis) const { return axis == 0 ? preferredWidth() : preferredHeight(); }

}  // namespace engine
