#pragma once
// A text in a rectangle: font size, alignment, rich-text colour tags, wrapping and overflow. Layout here uses a
// fixed advance of half the font size per character, so rectangles and line breaks are known without a font;
// the renderer shapes the real glyphs inside the lines given here.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Asset.h"
#include "engine/object/Enum.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextLine {
  std::vector<TextRun> runs;
  float x = 0.0f;    // left edge, in the rectangle's local space
  float top = 0.0f;  // top edge, in the rectangle's local space
  float width = 0.0f;
  float height = 0.0f;
};

class Text : public Graphic {
  ENGINE_TYPE(Text, Graphic)
 public:
  enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
  ENGINE_NESTED_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  ENGINE_NESTED_ENUM(HorizontalWrapMode, Wrap, Overflow)
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
  ENGINE_NESTED_ENUM(VerticalWrapMode, Truncate, Overflow)

  static void Reflect(TypeInfo& t);

  std::string text;
  // None: DejaVu Sans.
  std::shared_ptr<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  // The model's glyph advance for a size.
  static float Advance(int size) { return 0.5f * static_cast<float>(size > 0 ? size : 0); }

  // The runs after tag parsing, coloured with the text's colour where no tag says otherwise.
  std::vector<TextRun> Runs() const;
  // The lines as drawn in the current rectangle: wrapped, aligned, truncated.
  std::vector<TextLine> Lines() const;
  // Width of the longest line without wrapping; height of the lines wrapped at the current width.
  float preferredWidth() const;
  float preferredHeight() const;

  float LayoutPreferredSize(int axis) const override;

 private:
  std::vector<TextLine> Break(float maxWidth, bool wrap) const;
};

}  // namespace engine
