#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// The brackets make run borders visible: an empty run would show as "[]", no runs at all as an
// empty text.
std::string Joined(const std::vector<TextRun>& runs) {
  std::string out;
  for (const auto& r : runs) out += "[" + r.text + "]";
  return out;
}

TEST(RichTextTest, ColourTagsSplitRunsAndMalformedTagsStayText) {
  const Color base = Color::White();
  struct Case {
    const char* source;
    const char* runs;
  };
  // Only known tags that are properly closed disappear. Unclosed, stray or unknown ones stay in
  // the text and do not split it.
  const Case cases[] = {
      {"plain", "[plain]"},
      {"a<color=red>b</color>c", "[a][b][c]"},
      {"<color=#00ff0080>x</color>", "[x]"},
      {"<b>bold <i>both</i></b>", "[bold ][both]"},
      {"<color=red>never closed", "[<color=red>never closed]"},
      {"stray </color> end", "[stray </color> end]"},
      {"<color=nosuch>x</color>", "[<color=nosuch>x</color>]"},
      {"1 < 2 > 0", "[1 < 2 > 0]"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Joined(RichText::Parse(c.source, base)), c.runs) << c.source;

  auto runs = RichText::Parse("a<color=green>b<color=#FF000080>c</color>d</color>", base);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].color, base);
  EXPECT_EQ(runs[1].color, Color(0, 128.0f / 255.0f, 0, 1));
  EXPECT_EQ(runs[2].color, Color(1, 0, 0, 128.0f / 255.0f));
  // Closing the inner tag returns to the enclosing colour, not to the base colour.
  EXPECT_EQ(runs[3].color, runs[1].color);
  EXPECT_EQ(RichText::Strip("<color=red>Create</color> tag"), "Create tag");
  // With false as the last argument tags are not read, and the source stays one run.
  EXPECT_EQ(Joined(RichText::Parse("<b>x</b>", base, false)), "[<b>x</b>]");
}

class TextTest : public UiFixture {
 protected:
  Text* MakeText(Vector2 size, const std::string& s, int fontSize = 20) {
    auto* t = MakeRect("Label", Root(), size)->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    return t;
  }
  static std::vector<std::string> LineTexts(const Text* t) {
    std::vector<std::string> out;
    for (const auto& l : t->Lines()) {
      std::string s;
      for (const auto& r : l.runs) s += r.text;
      out.push_back(s);
    }
    return out;
  }
};

TEST_F(TextTest, WrapsAtSpacesBreaksLongWordsAndKeepsHardBreaks) {
  // 10 px per glyph at size 20: 8 glyphs per 80 px line.
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // "one two" takes 70 px and the next word would pass 80, so the line breaks and the space there
  // is dropped. Tags take no width: "red words" counts as 9 glyphs, one too many.
  const Case cases[] = {
      {"one two three", {"one two", "three"}},
      {"abcdefghijkl", {"abcdefgh", "ijkl"}},
      {"a\n\nb", {"a", "", "b"}},
      {"fits ok", {"fits ok"}},
      {"<color=red>red</color> words here", {"red", "words", "here"}},
  };
  for (const auto& c : cases) {
    Text* t = MakeText({80, 1000}, c.text);
    EXPECT_EQ(LineTexts(t), c.lines) << c.text;
  }
  Text* overflow = MakeText({80, 1000}, "one two three");
  overflow->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  EXPECT_EQ(LineTexts(overflow), (std::vector<std::string>{"one two three"}));
  EXPECT_FLOAT_EQ(overflow->preferredWidth(), 130);
}

TEST_F(TextTest, AlignmentPlacesLinesAndTruncationDropsWhatDoesNotFit) {
  Text* t = MakeText({100, 50}, "ab\nabcd\nxyz");
  t->alignment = TextAnchor::MiddleRight;
  t->verticalOverflow = Text::VerticalWrapMode::Overflow;
  auto lines = t->Lines();
  ASSERT_EQ(lines.size(), 3u);
  // Three lines of 20 in a 50 high box, centred: the block's top is 5 above the box's top edge.
  EXPECT_FLOAT_EQ(lines[0].top, 25 + 5);
  // x is a line's left edge from the box's centre: the right edge at 50 less the 20 of "ab".
  EXPECT_FLOAT_EQ(lines[0].x, 50 - 20);
  EXPECT_FLOAT_EQ(lines[1].x, 50 - 40);

  t->verticalOverflow = Text::VerticalWrapMode::Truncate;
  t->alignment = TextAnchor::UpperCenter;
  lines = t->Lines();
  // A third line would end at 60, past the height of 50, so it is dropped whole.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].top, 25);
  EXPECT_FLOAT_EQ(lines[0].x, -10);
  // The preferred height still counts the dropped line: 3 x 20.
  EXPECT_FLOAT_EQ(t->preferredHeight(), 60);

  t->text = "<color=#ff0000>x</color>y";
  lines = t->Lines();
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(lines[0].runs[1].color, t->color);
}

}  // namespace
}  // namespace engine::testing
