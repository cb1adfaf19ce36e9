// Property displays: the value formats, the trail's full-value placeholder, and bars against a full scale of 0.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "menus/garage/PropertyDisplayer.h"

namespace menus_test {

using PropertyDisplay = engine::testing::RuntimeFixture;

// Checks how a display turns numbers into text and into a bar's fill. The format check is static
// and needs no scene, while Fill works on live text and bar components and so needs the fixture. D
// formats drop the fraction instead of rounding, so 26.9 gives 26 and -0.5 gives 0 with no minus
// sign; the digit after D pads with zeros, as in 007.
TEST(PropertyFormat, IntegerFormatsTruncateTowardZero) {
  struct Case {
    float value;
    const char* format;
    const char* text;
  };
  for (const Case& c : {Case{3.7f, "D1", "3"}, Case{26.9f, "D1", "26"}, Case{-2.5f, "D1", "-2"}, Case{7, "D3", "007"},
                        Case{-0.5f, "d", "0"}, Case{26.94f, "F1", "26.9"}, Case{26.9f, "", "26.9"}})
    EXPECT_EQ(PropertyDisplayer::ValueToStringWithFormatCheck(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST_F(PropertyDisplay, TheTrailCarriesTheFullValueAndAZeroScaleFillsNothing) {
  auto* d = engine::GameObject::Create("Display")->AddComponent<PropertyDisplayer>();
  d->currentInfoText = engine::GameObject::Create("Current")->AddComponent<engine::Text>();
  d->targetInfoText = engine::GameObject::Create("Target")->AddComponent<engine::Text>();
  d->trailStr("/{0}");
  d->fullValue = 70;
  // Each text is its own value followed by the trail, in which {0} becomes the full value: 26 and
  // "/70" make "26/70".
  d->Fill(26, 30);
  EXPECT_EQ(d->currentInfoText->text, "26/70");
  EXPECT_EQ(d->targetInfoText->text, "30/70");

  auto* bar = engine::GameObject::Create("Bar")->AddComponent<ProcessBar>();
  bar->withoutTween = true;
  d->current = bar;
  d->Fill(35);
  // 35 of a full scale of 70 is 0.5.
  EXPECT_FLOAT_EQ(bar->targetProcess, 0.5f);
  d->fullValue = 0;
  d->Fill(5);
  EXPECT_EQ(bar->targetProcess, 0) << "no division by a zero full scale";
}

}  // namespace menus_test
