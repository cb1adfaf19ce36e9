// Progress bars, two-look buttons, toggles, sprite fitting and the busy ring: rounding, clocks and the sizes that
// must be kept or clamped.
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/controls/FakeSprite.h"
#include "ui/controls/ImageSpriteSizeSetter.h"
#include "ui/controls/LoadingCircle.h"
#include "ui/controls/MaskMoving.h"
#include "ui/controls/ProcessBar.h"
#include "ui/controls/ToggleItem.h"
#include "ui/controls/TwoStateButton.h"

namespace controls_test {
namespace {

// Checks small widgets that fill, swap or fit an image or move a transform, by calling their
// setters and reading the result at once or after stepped frames. The helpers give each image a
// canvas of its own and put a progress bar on the very object whose image it fills. Checks of
// speed depend on the length of a simulated frame, which the toggle numbers put at 1/60 s.
class Bars : public engine::testing::RuntimeFixture {
 protected:
  engine::Image* MakeImage(const std::string& name) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* g = engine::GameObject::Create(name);
    g->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
    return g->AddComponent<engine::Image>();
  }
  ProcessBar* MakeBar() {
    engine::Image* slot = MakeImage("Slot");
    auto* bar = slot->gameObject()->AddComponent<ProcessBar>();
    bar->slotImage = slot;
    return bar;
  }
};

TEST_F(Bars, TheFirstFillJumpsAndLaterOnesStepInRealTime) {
  ProcessBar* bar = MakeBar();
  bar->tweenMoveSpeed = 1;
  // The first fill of a bar sets the current value at once. Tests that want to see movement
  // therefore spend one fill on the start and use a second for the target.
  bar->Fill(0.5f);
  EXPECT_FLOAT_EQ(bar->currentProces, 0.5f);
  EXPECT_FLOAT_EQ(bar->slotImage->fillAmount(), 0.5f);
  bar->Fill(1);
  engine::Time::SetTimeScale(0);
  Advance(0.25f);
  // From 0.5 at a speed of 1 per second, 0.25 s leads to 0.75; the added frame time allows for one
  // more step.
  EXPECT_NEAR(bar->currentProces, 0.75f + engine::Time::unscaledDeltaTime(), 0.02f) << "one step per second";
  // The speed alone would reach 0.5 + 0.75 = 1.25, so the last step has to be cut at the target.
  Advance(0.5f);
  EXPECT_FLOAT_EQ(bar->currentProces, 1.0f) << "stops exactly on the target";
  engine::Time::SetTimeScale(1);
}

TEST_F(Bars, FillsRoundHalfToEvenStepsAndDrawClamped) {
  struct Case {
    float unit, value, target;
  };
  // Values snap to multiples of the unit, with ties going to the even multiple: 0.25 / 0.5 = 0.5
  // becomes 0, and 0.75 / 0.5 = 1.5 becomes 2, so 1. A unit of 0 acts as 0.001, turning 0.12345
  // into 123 steps. 1.7 shows that the target is not limited to 1.
  for (const Case c : {Case{0.5f, 0.25f, 0}, Case{0.5f, 0.75f, 1}, Case{0, 0.12345f, 0.123f}, Case{0.1f, 1.7f, 1.7f}}) {
    ProcessBar* bar = MakeBar();
    bar->unit = c.unit;
    bar->Fill(c.value);
    EXPECT_NEAR(bar->targetProcess, c.target, 1e-5f) << c.unit << " " << c.value;
  }
  ProcessBar* bar = MakeBar();
  bar->unit = 0;
  bar->Fill(2);
  EXPECT_FLOAT_EQ(bar->unit, 0.001f) << "a unit of 0 or less is repaired";
  EXPECT_FLOAT_EQ(bar->currentProces, 2.0f) << "stored unchanged";
  EXPECT_FLOAT_EQ(bar->slotImage->fillAmount(), 1.0f) << "drawn as 1";
  std::vector<engine::Ref<ProcessBar>> bars = {engine::Ref<ProcessBar>(), engine::Ref<ProcessBar>(bar)};
  ProcessBar::Fill(bars, 0.3f);
  EXPECT_NEAR(bar->targetProcess, 0.3f, 1e-5f) << "null entries are skipped";
  // The cast picks the overload that takes a pointer to a list; a null list must simply return.
  ProcessBar::Fill(static_cast<const std::vector<engine::Ref<ProcessBar>>*>(nullptr), 0.1f);
}

TEST_F(Bars, LerpWithAFrameLongEnoughArrivesInIt) {
  ProcessBar* bar = MakeBar();
  bar->useLerp = true;
  // At 1/60 s a frame the blend factor is 100 / 60, about 1.67. It has to be held to 1, or the bar
  // would land at 1.67 instead of 1.
  bar->tweenMoveSpeed = 100;
  bar->Fill(0);
  bar->Fill(1);
  Step();
  EXPECT_FLOAT_EQ(bar->currentProces, 1.0f);
}

TEST_F(Bars, TwoLookButtonsResizeOnlyForTheSelectedAndNumberedLooks) {
  engine::Image* image = MakeImage("Engine");
  auto* b = image->gameObject()->AddComponent<TwoStateButton>();
  auto* press = image->gameObject()->AddComponent<engine::Button>();
  b->icons = {FakeSprite::Make(20, 20), FakeSprite::Make(40, 30), FakeSprite::Make(50, 50)};
  b->ChangeToSelect();
  // The normal icon is 20 wide, but going back to it swaps the sprite and leaves the 40 set by the
  // selected look.
  b->ChangeToNormal();
  EXPECT_EQ(image->sprite, b->icons[0]);
  EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 40) << "normal keeps the selected look's size";
  b->ChangeTo(2);
  EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 50);
  // A number past the three icons is logged and changes nothing, so the sprite of look 2 stays.
  b->ChangeTo(7);
  EXPECT_TRUE(Log().Contains("has no icon 7"));
  EXPECT_EQ(image->sprite, b->icons[2]);
  // The argument becomes the button's enabled state: false switches the button off, and true
  // leaves it usable in the disabled look.
  b->ChangeToDisable(false);
  EXPECT_FALSE(press->enabled());
  b->ChangeToDisable(true);
  EXPECT_TRUE(press->enabled());
}

TEST_F(Bars, TogglesApproachTheirTargetAtTheirSpeed) {
  auto* g = engine::GameObject::Create("Item");
  auto* item = g->AddComponent<ToggleItem>();
  item->tweenItemRoot = g->transform();
  item->itemType = ToggleItem::ItemType::LocalPosition;
  item->showValue = {100, 0, 0};
  item->hideValue = {0, 0, 0};
  item->showSpeed = 60;
  Step();  // a frame's time to step by
  for (float hideSpeed : {0.0f, -5.0f}) {
    item->hideSpeed = hideSpeed;
    item->SetToShowValue();
    // Toggle takes its first step inside the call, with no frame in between: 100 - 60 / 60 = 99. A
    // hide speed of 0 or less falls back to the show speed.
    item->Toggle(false);
    EXPECT_NEAR(g->transform()->localPosition().x, 99, 1e-3f) << "hides at the show speed with " << hideSpeed;
  }
  EXPECT_FALSE(ToggleItem::InActioning(item, 0.5f));
  item->Toggle(true, true);
  EXPECT_TRUE(ToggleItem::InActioning(item, 0.5f));
  item->Toggle(false);
  item->Toggle(true);
  Step();
  EXPECT_FLOAT_EQ(g->transform()->localPosition().x, 100) << "the last target wins";
  // Neither a null list nor an empty one may reach the item, which is why it must still count as
  // showing afterwards.
  ToggleItem::Toggle(static_cast<const std::vector<engine::Ref<ToggleItem>>*>(nullptr), false, true);
  std::vector<engine::Ref<ToggleItem>> empty;
  ToggleItem::Toggle(&empty, false, true);
  EXPECT_TRUE(item->inShowing);
  EXPECT_FALSE(ToggleItem::InActioning(nullptr, 1));
}

TEST_F(Bars, SpritesShrinkIntoTheirBoxButNeverGrow) {
  struct Case {
    float w, h, tw, th;
  };
  // The factor is the tighter of the two axes and at most 1: 96 / 200 = 0.48 turns 200x100 into
  // 96x48, and 50x40 stays as it is. For 97x10 the height of about 9.9 comes out as the whole
  // number 10.
  for (const Case c : {Case{200, 100, 96, 48}, Case{50, 40, 50, 40}, Case{97, 10, 96, 10}}) {
    engine::Image* image = MakeImage("Icon");
    auto* fit = image->gameObject()->AddComponent<ImageSpriteSizeSetter>();
    fit->viewSize = {96, 96};
    fit->setNativeSize = false;
    fit->SetSprite(FakeSprite::Make(c.w, c.h));
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, c.tw) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().height, c.th) << c.w << "x" << c.h;
    // A size changed elsewhere is fitted again on the next frame.
    image->rectTransform()->SetSizeDelta({10, 10});
    Step();
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, c.tw);
  }
}

TEST_F(Bars, TheBusyRingShowsOneBlockAndRefusesAStandstill) {
  auto* ring = engine::GameObject::Create("Ring")->AddComponent<LoadingCircle>();
  std::vector<engine::Transform*> blocks;
  for (int i = 0; i < 4; ++i) {
    blocks.push_back(engine::GameObject::Create("B" + std::to_string(i))->transform());
    ring->circleblocks.emplace_back(blocks.back());
  }
  ring->inverseDirection = true;
  // Index 5 wraps to 5 mod 4 = 1. Reversed, the ring runs B3, B2, B1, B0, so index 1 is B2. The
  // flag is cleared once the order has been turned, so that it is not turned back later.
  ring->SetIndex(5);
  EXPECT_FALSE(ring->inverseDirection);
  EXPECT_EQ(blocks[2]->localScale().x, 1.0f) << "index 1 of the reversed ring";
  EXPECT_EQ(blocks[1]->localScale().x, 0.0f);
  auto* still = engine::GameObject::Create("Still")->AddComponent<LoadingCircle>();
  // Without a speed the ring can never advance; on its first frame it reports this and disables
  // itself.
  still->turnSpeed = 0;
  Step();
  EXPECT_TRUE(Log().Contains("Turn speed value should to be bigger than zero"));
  EXPECT_FALSE(still->enabled());
}

TEST_F(Bars, AMaskThatCannotMoveFurtherSwitchesItselfOff) {
  engine::Image* image = MakeImage("Mask");
  image->SetFillAmount(0);
  auto* mask = image->gameObject()->AddComponent<MaskMoving>();
  mask->image = image;
  // Hiding with a fill of 0 is already at its end, so the component must stop there without taking
  // the fill below 0.
  mask->isshow = false;
  Advance(0.4f);
  EXPECT_FALSE(mask->enabled());
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace controls_test
