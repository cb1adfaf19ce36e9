// The more-games buttons: the look by what the facade answers, the release through the registered links (nothing
// without them), and the attention animation on the start-up list's readiness.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Image.h"
#include "promotion/game/MoreGameAnimation.h"
#include "promotion/game/MoreGameButton.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/game/PromotionLinks.h"
#include "ui/controls/UiAnimation.h"

namespace {

// The facade as the buttons see it: answers as told and records each opening.
class FakeLinks final : public PromotionLinks {
 public:
  void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) override {
    opened.push_back({publisherPageFlag, dialogType, keyWrod});
  }
  bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) override {
    asked = dialogType;
    return answer;
  }
  struct Opened {
    bool publisher;
    MoreGameDialogType type;
    std::string keyword;
  };
  std::vector<Opened> opened;
  // Starts at no, so the first frame of a test shows the plain look before the test switches the
  // answer to true.
  bool answer = false;
  // Starts at a type other than the one the look test gives its button, so a match there proves
  // that the button passed on its own dialogType.
  MoreGameDialogType asked = MoreGameDialogType::SplashMoreGameList;
};

class MoreGamesButtons : public engine::testing::RuntimeFixture {
 protected:
  // A test may register a FakeLinks that lives on its own stack and is gone once the test body
  // returns. TearDown runs after that, so putting the earlier pointer back keeps later tests from
  // reaching a dead object.
  void SetUp() override { before = PromotionLinks::Registered(); }
  void TearDown() override { PromotionLinks::Register(before); }
  // Wires both look objects before any frame runs. The caller still has to Step once before it
  // reads which of them is active.
  MoreGameButton* Button() {
    auto* button = engine::GameObject::Create("button")->AddComponent<MoreGameButton>();
    lit = engine::GameObject::Create("lit");
    plain = engine::GameObject::Create("plain");
    button->promotStateObject = lit;
    button->unPromotStateObject = plain;
    return button;
  }
  PromotionLinks* before = nullptr;
  engine::GameObject *lit = nullptr, *plain = nullptr;
};

TEST_F(MoreGamesButtons, WithoutTheFacadeTheButtonShowsThePlainLookAndOpensNothing) {
  PromotionLinks::Register(nullptr);
  MoreGameButton* button = Button();
  Step();
  EXPECT_FALSE(lit->activeSelf());
  EXPECT_TRUE(plain->activeSelf());
  button->HandleRelease();  // no crash, nothing to reach
}

TEST_F(MoreGamesButtons, TheLookFollowsTheAnswerEveryFrameAndAReleaseForwardsItsSettings) {
  FakeLinks links;
  PromotionLinks::Register(&links);
  MoreGameButton* button = Button();
  button->dialogType = MoreGameDialogType::TapSperatorMoreGame;
  button->analyticsKeyWord = "Garage";
  Step();
  EXPECT_EQ(links.asked, MoreGameDialogType::TapSperatorMoreGame);
  EXPECT_TRUE(plain->activeSelf());
  links.answer = true;
  Step();
  EXPECT_TRUE(lit->activeSelf());
  EXPECT_FALSE(plain->activeSelf());
  // This release happens while showPublisherPage is still false, so entry 0 records false. The
  // static call below takes nothing from the button: entry 1 records true because true is its
  // argument.
  button->HandleRelease();
  button->showPublisherPage = true;
  MoreGameButton::OpenMoreGames(true, MoreGameDialogType::SplashMoreGameList, "");
  // Fatal on a wrong count, because the checks below index both entries.
  ASSERT_EQ(links.opened.size(), 2u);
  EXPECT_FALSE(links.opened[0].publisher);
  EXPECT_EQ(links.opened[0].type, MoreGameDialogType::TapSperatorMoreGame);
  EXPECT_EQ(links.opened[0].keyword, "Garage");
  EXPECT_TRUE(links.opened[1].publisher);
}

TEST_F(MoreGamesButtons, TheAnimationCountsOnlyWhileTheListIsReadyAndStartsOverAfterEachPlay) {
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  ASSERT_NE(list, nullptr);
  auto* has = engine::GameObject::Create("has");
  auto* no = engine::GameObject::Create("no");
  has->SetActive(false);  // its play settings are read as it wakes
  has->AddComponent<engine::Image>();
  auto* frames = has->AddComponent<UiAnimation>();
  frames->aotoPlay = false;
  // Two pictures at 0.1 s each make one pass of about 0.2 s. The waits further down rest on this
  // number together with timeDuration, which is 1.
  frames->fSep = 0.1f;
  frames->loop = 0;  // one pass
  frames->SetNativeSize = false;
  frames->lSprites = {std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGB24, false),
                      std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGB24, false)};
  auto* animation = engine::GameObject::Create("button")->AddComponent<MoreGameAnimation>();
  animation->hasObject = has;
  animation->noObject = no;
  animation->timeDuration = 1;
  animation->yoAnimation = engine::Ref<UiAnimation>(frames);
  Step();
  // With a list that is already ready the animation would have started in the frame above, and the
  // checks for the not-ready state would mean nothing.
  if (list->readyToShow()) GTEST_SKIP() << "the list counts as ready without games";
  Advance(2);
  EXPECT_FALSE(has->activeSelf());
  EXPECT_TRUE(no->activeSelf());
  EXPECT_FALSE(animation->isPlaying);
  EXPECT_FLOAT_EQ(animation->timer, 1);  // the first-frame value, not counted on

  // The timer already stands at the full duration of 1, so readiness alone is enough to start the
  // first play without another second of waiting.
  list->readyToShow(true);
  Step(2);
  EXPECT_TRUE(has->activeSelf());
  EXPECT_FALSE(no->activeSelf());
  EXPECT_TRUE(animation->isPlaying);  // the first one at once
  // The pass ends after about 0.2 s and the timer starts again from there, so less than 0.3 s of
  // the half second can have been counted.
  Advance(0.5f);
  EXPECT_FALSE(animation->isPlaying);
  EXPECT_LT(animation->timer, 0.3f);
  // Up to 0.3 s counted before plus 0.9 s now passes the duration of 1 by less than one 0.2 s
  // pass, so the second play is caught while it still runs.
  Advance(0.9f);
  EXPECT_TRUE(animation->isPlaying);  // the next one, a second of real time after the first ended
}

}  // namespace
