// The tabbed more-games window as authored ("PromotMoregames"): the first tab laid out on the first frame, slides
// on real time (forward to the left, backward to the right), running slides finished before new ones, and clicks
// on the shown tab or on a stranger's button.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/RectTransform.h"
#include "promotion/lists/PromotMoregames.h"

namespace {

using Vorbel::PromotMoregames;
using Vorbel::PromotMoregameTapButton;

class MoregamesWindow : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    auto original = engine::Resources::Load<engine::Template>("PromotMoregames");
    ASSERT_TRUE(original);
    window = engine::Instantiate(original)->GetComponent<PromotMoregames>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->taps.size(), 2u);
    Step();
  }
  engine::RectTransform* Page(int tab) { return window->taps[tab].tapWindow.Get(); }
  float X(int tab) { return Page(tab)->anchoredPosition().x; }
  bool On(int tab) { return Page(tab)->gameObject()->activeSelf(); }
  void Click(int tab) { window->taps[tab].tapButton->InvokeClickEvent(); }
  int TabLines(int tab) {
    const std::string line = "Promot window: tab " + std::to_string(tab) + " ";
    int n = 0;
    for (const auto& e : Log().Entries()) n += e.text.rfind(line, 0) == 0;
    return n;
  }
  PromotMoregames* window = nullptr;
};

TEST_F(MoregamesWindow, TheFirstFrameShowsTheFirstTabAndParksTheOther) {
  EXPECT_FLOAT_EQ(X(0), window->centerShowPosition().x);
  EXPECT_TRUE(On(0));
  EXPECT_FLOAT_EQ(X(1), window->leftSideHidePosition().x);
  EXPECT_FALSE(On(1));
  EXPECT_EQ(TabLines(0), 1);
}

TEST_F(MoregamesWindow, ForwardSlidesTheOldPageLeftAndTheNewInFromTheRightOnRealTime) {
  engine::Time::SetTimeScale(0);
  Click(1);
  Step();
  EXPECT_LT(X(0), window->centerShowPosition().x);
  EXPECT_GT(X(1), window->centerShowPosition().x);
  EXPECT_TRUE(On(1));
  Advance(window->tweenDuration + 0.05f);
  EXPECT_FLOAT_EQ(X(1), window->centerShowPosition().x);
  EXPECT_FALSE(On(0)) << "parked and switched off";
  EXPECT_TRUE(window->inTweeningTweens.empty());
  EXPECT_EQ(TabLines(1), 1);
  engine::Time::SetTimeScale(1);
}

TEST_F(MoregamesWindow, AClickMidSlideFinishesTheRunningSlidesThenGoesBackward) {
  Click(1);
  Advance(window->tweenDuration / 3);
  Click(0);
  // The forward slides ended at once (tab 0 parked left and off), then tab 0 came back from the left.
  EXPECT_FLOAT_EQ(X(0), window->leftSideHidePosition().x);
  EXPECT_TRUE(On(0));
  EXPECT_FLOAT_EQ(X(1), window->centerShowPosition().x);
  Step();
  EXPECT_GT(X(1), window->centerShowPosition().x) << "backward: the old page leaves to the right";
  EXPECT_GT(X(0), window->leftSideHidePosition().x);
  Advance(window->tweenDuration + 0.05f);
  EXPECT_FLOAT_EQ(X(0), window->centerShowPosition().x);
  EXPECT_FLOAT_EQ(X(1), window->rightSideHidePosition().x);
  EXPECT_FALSE(On(1));
  EXPECT_EQ(TabLines(0), 2);
}

TEST_F(MoregamesWindow, TheShownTabOrAStrangersButtonChangesNothing) {
  Click(0);
  EXPECT_TRUE(window->inTweeningTweens.empty());
  EXPECT_EQ(TabLines(0), 1);
  auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<PromotMoregameTapButton>();
  window->OnTapClick(stranger);
  EXPECT_TRUE(Log().Contains("Cann't Find Target TapWindow", engine::LogLevel::Error));
  EXPECT_FLOAT_EQ(X(0), window->centerShowPosition().x);
}

TEST_F(MoregamesWindow, CloseDestroysTheWindowEvenMidSlide) {
  Click(1);
  Step();
  const engine::Ref<PromotMoregames> ref(window);
  window->Close();
  Advance(window->tweenDuration + 0.1f);
  EXPECT_FALSE(ref);
}

}  // namespace
