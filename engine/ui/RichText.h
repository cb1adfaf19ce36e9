#pragma once
// The rich-text tags of UI texts and log lines: <color=#RRGGBB[AA]> or <color=name>, <b>, <i>, <size=N>, each
// closed by its </tag>. A tag without its closing partner (or with a value it cannot read) stays literal text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool italic = false;
  int size = 0;  // 0: the text's own font size
};

class RichText {
 public:
  // Runs of plain text with their styles; adjacent characters of one style share a run.
  static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor, bool richText = true);
  // The text without its tags.
  static std::string Strip(std::string_view text);
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "green", "orange", ...).
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
