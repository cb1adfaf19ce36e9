// Frame animations, counting numbers, looping tweens and the legacy tween: their clocks at time scale 0 and the
// empty or zero settings that must stop instead of reading past a list or dividing by zero.
#include <gtest/gtest.h>

#include "core/hub/TimeManager.h"
#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/controls/FakeSprite.h"
#include "ui/controls/ScaleAnimation.h"
#include "ui/controls/SpriteAnimation.h"
#include "ui/controls/TextAnimation.h"
#include "ui/controls/TextNumberChangeAnim.h"
#include "ui/controls/UITween_OldVersion.h"
#include "ui/controls/UiAnimation.h"

namespace controls_test {
namespace {

// Drives UI animation components through simulated frames and reads back the frame, number, scale
// or text they show. The helpers put an object under a new canvas; a test then sets the
// component's fields, starts it and moves the clock with Step or Advance. Tests that change the
// global time scale set it back to 1 themselves, and they change it through either the time
// manager or the engine clock. The image member refers to the flip book built last, so building
// another one redirects it.
class Animations : public engine::testing::RuntimeFixture {
 protected:
  engine::GameObject* MakeUi(const std::string& name) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* g = engine::GameObject::Create(name);
    g->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
    return g;
  }
  UiAnimation* MakeFlipBook(int frames, int loop) {
    auto* g = MakeUi("Flip");
    image = g->AddComponent<engine::Image>();
    auto* a = g->AddComponent<UiAnimation>();
    // Automatic play is off so that the test decides when the book starts, after its frames and
    // interval are in place.
    a->aotoPlay = false;
    a->loop = loop;
    for (int i = 0; i < frames; ++i) a->lSprites.push_back(FakeSprite::Make(10, 10, "f" + std::to_string(i)));
    return a;
  }
  engine::Image* image = nullptr;
};

TEST_F(Animations, AFlipBookPlaysItsPassesThenStopsHidesAndCallsBack) {
  UiAnimation* a = MakeFlipBook(3, 0);
  a->Awake();  // reload the counter after setting loop
  int finished = 0, onFrameTwo = 0;
  a->RegistMovieEvent(2, [&] { ++onFrameTwo; });
  a->PlayOnce([&] { ++finished; }, false);
  std::vector<int> shown;
  // The cap of 30 steps makes a book that never stops fail the checks below instead of hanging the
  // test.
  for (int i = 0; i < 30 && a->doPlay; ++i) {
    Step();
    // A frame can stay up for several steps, so a number is noted when it changes; doPlay is
    // tested again because the step may just have ended the book.
    if (a->doPlay && (shown.empty() || shown.back() != a->currentFrame())) shown.push_back(a->currentFrame());
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(a->doPlay);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(onFrameTwo, 1);
  EXPECT_FALSE(image->enabled()) << "hidden when it stops";
}

TEST_F(Animations, AFlipBookRunsInRealTimeWhileTheGameIsFrozen) {
  struct Case {
    float scale;
    int framesAfterOneSecond;
  };
  // At scale 0 the book falls back to real time: 1 / 0.083 is about 12 intervals, hence index 11
  // give or take one. At scale 0.5 it follows game time, where 0.5 / 0.083 is about 6 intervals,
  // hence index 5.
  for (const Case c : {Case{0, 11}, Case{0.5f, 5}}) {
    UiAnimation* a = MakeFlipBook(100, 0);
    a->fSep = 0.083f;
    TimeManager::scale(c.scale);
    a->StartPlay();
    Advance(1);
    EXPECT_NEAR(a->currentFrame(), c.framesAfterOneSecond, 1) << "time scale " << c.scale;
    TimeManager::scale(1);
  }
}

TEST_F(Animations, AFlipBookWithoutFramesStops) {
  UiAnimation* a = MakeFlipBook(0, 9999);
  int finished = 0;
  a->PlayOnce([&] { ++finished; }, true);
  Step(10);
  EXPECT_FALSE(a->doPlay);
  EXPECT_EQ(finished, 1);
}

TEST_F(Animations, PlayOnceWithAutoDestroyEndsTheObjectAfterOnePass) {
  UiAnimation* a = MakeFlipBook(3, 9999);
  a->fSep = 0.1f;
  // The reference is taken before playing because the component goes away with its object; it
  // turns false once the object is destroyed.
  engine::Ref<engine::GameObject> g(a->gameObject());
  // One pass lasts 3 · 0.1 = 0.3 s whatever the loop count of 9999 says, so the object is still
  // there at 0.25 s and gone at 0.35 s.
  a->PlayOnce(true);
  Advance(0.25f);
  EXPECT_TRUE(g);
  Advance(0.1f);
  EXPECT_FALSE(g);
}

TEST_F(Animations, SpriteAnimationsPlayTheirPassesAndIgnoreUncalculatedData) {
  auto* g = MakeUi("Sprite");
  auto* shown = g->AddComponent<engine::Image>();
  auto* data = g->AddComponent<SpriteAnimationData>();
  for (int i = 0; i < 12; ++i) data->spriteList.push_back(FakeSprite::Make(4, 4));
  data->stopSprite = FakeSprite::Make(4, 4, "stop");
  auto* anim = g->AddComponent<SpriteAnimation>();
  anim->targetGraphic = shown;
  anim->spriteDatas = data;
  anim->autoPlay = false;
  Step();
  // Not yet calculated: the stored count and interval are 0, so nothing plays.
  anim->Play(2);
  Advance(0.5f);
  EXPECT_TRUE(anim->playing());
  EXPECT_EQ(shown->sprite, data->stopSprite);
  // Calculating while the animation is already playing is enough to set it going. The two passes
  // count from here: still running at 1.5 s, over by 2.1 s.
  data->CaculateAnimationInfo();
  EXPECT_EQ(data->animationLength, "1 seconds");
  Advance(1.5f);
  EXPECT_TRUE(anim->playing());
  Advance(0.6f);
  EXPECT_FALSE(anim->playing()) << "two passes of a second";
  EXPECT_EQ(shown->sprite, data->stopSprite);
  // Dividing by this rate would give an infinite interval; the calculation must store 0, which
  // playback treats as nothing to play.
  data->fpsCountPerSecond = 0;
  data->CaculateAnimationInfo();
  EXPECT_EQ(data->frameInterval, 0.0f);
  anim->Play(-1);
  Advance(0.5f);
  EXPECT_EQ(shown->sprite, data->stopSprite) << "a rate of 0 plays nothing";
}

TEST_F(Animations, NumbersCountOnGameTimeOrRealTimeWhenFrozenAndAZeroTimeShowsTheTarget) {
  auto* text = MakeUi("Coins")->AddComponent<engine::Text>();
  text->text = "0";
  int done = 0;
  // This form reads its starting number from the text itself, here 0, and puts the prefix in front
  // of what it writes.
  TextNumberChangeAnim::ChangeNumber(text, 100, 1, "$", [&] { ++done; });
  EXPECT_EQ(text->text, "$0");
  Advance(0.5f);
  const int half = std::stoi(text->text.substr(1));
  EXPECT_NEAR(half, 50, 3);
  Advance(0.6f);
  EXPECT_EQ(text->text, "$100");
  EXPECT_EQ(done, 1);

  TimeManager::scale(0);
  // The text still reads "$100", which is not a plain number to start from, so it is reset first.
  text->text = "0";
  TextNumberChangeAnim::ChangeNumber(text, 10, 0.5f, "", nullptr);
  Advance(0.6f);
  EXPECT_EQ(text->text, "10") << "real time while frozen";
  TimeManager::scale(1);

  for (float time : {0.0f, -1.0f}) {
    // The longer form is given both ends, 3 and 7, and does not need a number in the text.
    TextNumberChangeAnim::ChangeNumber(text, 3, 7, time, "", [&] { ++done; });
    Step();
    EXPECT_EQ(text->text, "7") << time;
  }
  // One callback from the first count and one for each of the two times without a duration: 1 + 2
  // = 3.
  EXPECT_EQ(done, 3);
  text->text = "12 coins";
  TextNumberChangeAnim::ChangeNumber(text, 5, 1, "", nullptr);
  EXPECT_TRUE(Log().Contains("is not a whole number"));
}

TEST_F(Animations, LoopingTweensStopWhereTheyStandAndRestartFromTheirStart) {
  auto* g = MakeUi("Pulse");
  auto* pulse = g->AddComponent<ScaleAnimation>();
  pulse->item = g->GetComponent<engine::RectTransform>();
  pulse->startValue = {1, 1, 1};
  pulse->endValue = {1.2f, 1.2f, 1.2f};
  pulse->loopType = engine::LoopType::Yoyo;
  engine::Time::SetTimeScale(0);
  Advance(0.5f);
  const float mid = g->transform()->localScale().x;
  EXPECT_NEAR(mid, 1.1f, 0.02f) << "real time";
  // Ending keeps the scale reached, about 1.1. Starting again must write the start value at once,
  // as no frame passes before the check for 1.0.
  pulse->EndTween();
  Advance(0.3f);
  EXPECT_FLOAT_EQ(g->transform()->localScale().x, mid);
  pulse->StartTween();
  EXPECT_FLOAT_EQ(g->transform()->localScale().x, 1.0f);
  engine::Time::SetTimeScale(1);

  auto* type = MakeUi("Type")->AddComponent<engine::Text>();
  auto* writer = type->gameObject()->AddComponent<TextAnimation>();
  writer->item = type;
  writer->tipInfo = "0123456789";
  // The count runs past the ten characters on purpose. After 0.26 s it has reached about 20 · 0.26
  // = 5.2, which shows five characters; from 10 on there is no more text to add.
  writer->endValue = 20;
  writer->loopCount = 1;
  Advance(0.26f);
  EXPECT_EQ(type->text, "01234") << "past the end of the text the whole text shows";
  Advance(0.8f);
  EXPECT_EQ(type->text, "0123456789");
}

TEST_F(Animations, TheLegacyTweenAddsRelativeTargetsAndMigratesOnce) {
  auto* g = MakeUi("Old");
  auto* old = g->AddComponent<UITween_OldVersion>();
  old->tweenName = "Old";
  old->tweenType = UITween_OldVersion::UITweenType::uiScale;
  old->isRelated = true;
  // A start of 5 that must not serve as the base: the relative target is added to the scale the
  // object has, 1 + 0.5 = 1.5, where 5 would give 5.5.
  old->showStartScale = {5, 5, 5};
  old->showTargetScale = {0.5f, 0.5f, 0};
  g->transform()->SetLocalScale({1, 1, 1});
  // An empty name and a name nobody uses must pass without effect on the tween below.
  UITween_OldVersion::ShowTween("");
  UITween_OldVersion::HideTween("Nobody");
  UITween_OldVersion::ShowTween("Old");
  Advance(0.6f);
  EXPECT_NEAR(g->transform()->localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(g->transform()->localScale().z, 1.0f, 1e-4f);
  old->ChangeToNewVersion();
  // Changed between the two calls so that the second is seen to update the component made by the
  // first, not to add another or do nothing.
  old->showTime = 2;
  old->ChangeToNewVersion();
  EXPECT_EQ(g->GetComponents<UITween>().size(), 1u);
  EXPECT_EQ(g->GetComponent<UITween>()->showTime, 2.0f);
  EXPECT_EQ(g->GetComponent<UITween>()->tweenType, UITweenType::uiScale);
}

}  // namespace
}  // namespace controls_test
