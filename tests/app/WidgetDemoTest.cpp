// The widget demo played by its input script: the panels open and close in order, a quick second back click is
// ignored, and the screenshots show the cards the stack holds at those frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/RuntimeFixture.h"
#include "WorksiteSourceDir.h"

namespace {

enum class Look { Background, Blue, Orange };

Look LookOf(const engine::Color& c) {
  if (c.b > 0.6f && c.r < 0.4f) return Look::Blue;
  if (c.r > 0.8f && c.g > 0.4f && c.g < 0.7f && c.b < 0.3f) return Look::Orange;
  return Look::Background;
}

TEST(WidgetDemo, ScriptOpensAndClosesThePanelsInOrder) {
  engine::testing::TempDir dir;
  engine::LogCapture log{true};
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = dir.path();
  o.scene = "WidgetDemo";
  o.frames = 480;
  o.inputFile = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/WidgetDemo.jsonl";
  o.screenshots = {{90, dir.path() / "a.png"}, {180, dir.path() / "b.png"}, {360, dir.path() / "c.png"}};
  ASSERT_EQ(worksite::RunGame(o), 0);

  const std::vector<std::string> expected = {
      "Widget pushed: NewsPanel, stack 1",   "Widget pushed: DialogPanel, stack 2",
      "Widget popped: DialogPanel, stack 1", "Ignore Double Click",
      "Widget popped: NewsPanel, stack 0",   "Widget pushed: NewsPanel, stack 1"};
  std::vector<std::string> seen;
  for (const auto& e : log.Entries())
    if (std::find(expected.begin(), expected.end(), e.text) != expected.end()) seen.push_back(e.text);
  EXPECT_EQ(seen, expected);

  // Three points on the middle row: the blue card alone, where both cards overlap, the orange card alone.
  struct Shot {
    const char* file;
    Look blueOnly, overlap, orangeOnly;
  };
  const Shot shots[] = {{"a.png", Look::Blue, Look::Blue, Look::Background},
                        {"b.png", Look::Blue, Look::Orange, Look::Orange},
                        {"c.png", Look::Background, Look::Background, Look::Background}};
  for (const Shot& s : shots) {
    auto picture = engine::Texture2D::LoadFile(dir.path() / s.file);
    ASSERT_TRUE(picture) << s.file;
    EXPECT_EQ(LookOf(picture->GetPixel(200, 360)), s.blueOnly) << s.file;
    EXPECT_EQ(LookOf(picture->GetPixel(700, 360)), s.overlap) << s.file;
    EXPECT_EQ(LookOf(picture->GetPixel(1024, 360)), s.orangeOnly) << s.file;
  }
}

}  // namespace
