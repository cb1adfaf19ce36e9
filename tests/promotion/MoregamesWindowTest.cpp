// The tabbed more-games window as authored ("PromotMoregames"): the first tab laid out on the first frame, slides
// on real time (forward to the left, backward to the right), running slides finished before new ones, and clicks
// on the shown tab or on a stranger's button.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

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
  // A fatal check that fails here also keeps the test body from running, so the tests can use
  // window without checking it again.
  void SetUp() override {
    auto original = engine::Resources::Load<engine::Template>("PromotMoregames");
    ASSERT_TRUE(original);
    window = engine::Instantiate(original)->GetComponent<PromotMoregames>();
    ASSERT_NE(window, nullptr);
    // Page, X, On and Click index taps without a bounds check, and the tests use tabs 0 and 1.
    ASSERT_EQ(window->taps.size(), 2u);
    // The first frame lays out the tabs, so every test of this fixture begins with tab 0 shown and
    // one log line for it already written.
    Step();
  }
  engine::RectTransform* Page(int tab) { return window->taps[tab].tapWindow.Get(); }
  float X(int tab) { return Page(tab)->anchoredPosition().x; }
  bool On(int tab) { return Page(tab)->gameObject()->activeSelf(); }
  void Click(int tab) { window->taps[tab].tapButton->InvokeClickEvent(); }
  // Counts the log entries that begin with the tab's line; rfind with position 0 matches at the
  // start only. The space after the number keeps tab 1 from also counting a tab 10. The count
  // covers the whole test, including the frame run in SetUp.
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
  // The waiting page is parked on the left at first, although a forward slide brings it in from
  // the right. The click therefore has to move it across before it slides.
  EXPECT_FLOAT_EQ(X(1), window->leftSideHidePosition().x);
  EXPECT_FALSE(On(1));
  EXPECT_EQ(TabLines(0), 1);
}

TEST_F(MoregamesWindow, ForwardSlidesTheOldPageLeftAndTheNewInFromTheRightOnRealTime) {
  // With scaled time standing still, a slide can only move if it runs on real time.
  engine::Time::SetTimeScale(0);
  Click(1);
  Step();
  // One frame into the slide both pages are off the centre, which tells the direction; after the
  // end only the resting places could be compared.
  EXPECT_LT(X(0), window->centerShowPosition().x);
  EXPECT_GT(X(1), window->centerShowPosition().x);
  EXPECT_TRUE(On(1));
  // The extra 0.05 s covers a few frames, so the slide has surely ended and its page rests exactly
  // on the marker.
  Advance(window->tweenDuration + 0.05f);
  EXPECT_FLOAT_EQ(X(1), window->centerShowPosition().x);
  EXPECT_FALSE(On(0)) << "parked and switched off";
  EXPECT_TRUE(window->inTweeningTweens.empty());
  EXPECT_EQ(TabLines(1), 1);
  // The checks above are non-fatal, so this line is reached even when one of them fails and the
  // stopped clock isn't left behind.
  engine::Time::SetTimeScale(1);
}

TEST_F(MoregamesWindow, AClickMidSlideFinishesTheRunningSlidesThenGoesBackward) {
  Click(1);
  Advance(window->tweenDuration / 3);
  // No frame runs between this click and the next checks, so what they see was done inside the
  // click itself: page 1 jumped to the centre and page 0 to the left, where its way back begins.
  Click(0);
  // The forward slides ended at once (tab 0 parked left and off), then tab 0 came back from the left.
  EXPECT_FLOAT_EQ(X(0), window->leftSideHidePosition().x);
  // The page coming in is switched on as its slide starts, even though finishing the earlier slide
  // had just switched it off.
  EXPECT_TRUE(On(0));
  EXPECT_FLOAT_EQ(X(1), window->centerShowPosition().x);
  Step();
  EXPECT_GT(X(1), window->centerShowPosition().x) << "backward: the old page leaves to the right";
  EXPECT_GT(X(0), window->leftSideHidePosition().x);
  Advance(window->tweenDuration + 0.05f);
  EXPECT_FLOAT_EQ(X(0), window->centerShowPosition().x);
  EXPECT_FLOAT_EQ(X(1), window->rightSideHidePosition().x);
  EXPECT_FALSE(On(1));
  // One line comes from the first frame and one from the click back to tab 0.
  EXPECT_EQ(TabLines(0), 2);
}

TEST_F(MoregamesWindow, TheShownTabOrAStrangersButtonChangesNothing) {
  Click(0);
  EXPECT_TRUE(window->inTweeningTweens.empty());
  EXPECT_EQ(TabLines(0), 1);
  auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<PromotMoregameTapButton>();
  // Called directly because this button belongs to none of the window's tabs, so the search for
  // its page has to fail.
  window->OnTapClick(stranger);
  EXPECT_TRUE(Log().Contains("Cann't Find Target TapWindow", engine::LogLevel::Error));
  EXPECT_FLOAT_EQ(X(0), window->centerShowPosition().x);
}

TEST_F(MoregamesWindow, CloseDestroysTheWindowEvenMidSlide) {
  Click(1);
  Step();
  // The reference turns false once its object is destroyed, so the outcome can be checked without
  // touching the raw pointer.
  const engine::Ref<PromotMoregames> ref(window);
  window->Close();
  // Runs past the full length of the slide, so a slide that outlived the window would still be
  // moving its pages during these frames.
  Advance(window->tweenDuration + 0.1f);
  EXPECT_FALSE(ref);
}

// Three tabs built by hand, their pages parked at x -1000 and 1000 and shown at 0: which way each page slides.
class ThreeTabs : public engine::testing::RuntimeFixture {
 protected:
  // The order matters: Marker parents each rectangle to the window, so the window has to exist
  // first, and the tabs and the starting tab have to be set before Step runs the first frame.
  void SetUp() override {
    auto* root = engine::GameObject::Create("Window");
    root->AddComponent<engine::RectTransform>();
    window = root->AddComponent<PromotMoregames>();
    window->tweenDuration = 0.3f;
    window->leftSideHideTransform = Marker(-1000);
    window->centerShowTransform = Marker(0);
    window->rightSideHideTransform = Marker(1000);
    for (int i = 0; i < 3; ++i) {
      Vorbel::PromotMoregamesTap tap;
      tap.tapIndex = i;
      tap.tapButton = engine::Ref<PromotMoregameTapButton>(
          engine::GameObject::Create("Button" + std::to_string(i))->AddComponent<PromotMoregameTapButton>());
      tap.tapWindow = Marker(0);
      window->taps.push_back(tap);
    }
    window->currentTap.tapButton = window->taps[2].tapButton;  // start on the last tab
    Step();
  }
  // Serves both as a resting place and as a page. The parent is set first, so x is measured within
  // the window and can be compared directly between pages and markers.
  engine::Ref<engine::RectTransform> Marker(float x) {
    auto* g = engine::GameObject::Create("Rect");
    auto* r = g->AddComponent<engine::RectTransform>();
    r->SetParent(window->transform(), false);
    r->SetAnchoredPosition({x, 0});
    return engine::Ref<engine::RectTransform>(r);
  }
  // Where pages `a` and `b` are one frame into a slide.
  std::pair<float, float> Slide(int to, int a, int b) {
    // Starts a slide to tab `to` and lets one frame pass, enough to show the direction by the sign
    // of x. The positions come back in the order a, b, whichever page is the new one.
    window->OnTapClick(window->taps[to].tapButton.Get());
    Step();
    return {window->taps[a].tapWindow->anchoredPosition().x, window->taps[b].tapWindow->anchoredPosition().x};
  }
  PromotMoregames* window = nullptr;
};

TEST_F(ThreeTabs, DownwardSlidesToTheRightAndUpwardToTheLeft) {
  EXPECT_FLOAT_EQ(window->taps[2].tapWindow->anchoredPosition().x, 0) << "the authored starting tab";
  // Going from the last tab to the first counts as backward: the order of the tabs decides, with
  // no wrap from 2 round to 0. Two tabs alone couldn't show this.
  auto [oldPage, newPage] = Slide(0, 2, 0);
  EXPECT_GT(oldPage, 0) << "2 to 0: the old page leaves to the right";
  EXPECT_LT(newPage, 0) << "the new one comes in from the left";
  // 0.4 s outlasts the tweenDuration of 0.3, so the next slide starts from pages at rest and not
  // from a slide cut short.
  Advance(0.4f);
  EXPECT_FLOAT_EQ(window->taps[2].tapWindow->anchoredPosition().x, 1000);
  std::tie(oldPage, newPage) = Slide(2, 0, 2);
  EXPECT_LT(oldPage, 0) << "0 to 2: the old page leaves to the left";
  EXPECT_GT(newPage, 0) << "the new one comes in from the right";
  Advance(0.4f);
  EXPECT_FLOAT_EQ(window->taps[2].tapWindow->anchoredPosition().x, 0);
  // Page 0 ends on the left and page 2 was parked on the right before, so the side depends on the
  // direction of the slide and not on the page.
  EXPECT_FLOAT_EQ(window->taps[0].tapWindow->anchoredPosition().x, -1000);
}

}  // namespace
