// The start-up more-games list: with promotion off it answers at once that it has nothing to show; with promotion
// on it waits for readiness until its time-out; ready, it shows on the next frame and the success callback runs
// when it closes; a second request replaces the first pair of callbacks.
#include <gtest/gtest.h>

#include "engine/testing/RuntimeFixture.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/library/VorbelManagers.h"

namespace {

class MoreGamesList : public engine::testing::RuntimeFixture {
 protected:
  void Ask(PromotMoreGamesList* list, bool rightNow = false) {
    auto ok = [this] { outcome.push_back("success"); };
    auto fail = [this] { outcome.push_back("fail"); };
    rightNow ? list->ShowAndCheckRightNow(ok, fail) : list->ShowAndCheckAfterTimeout(ok, fail);
  }
  // Promotion switched on with `listed` promoted games, on a manager that has started.
  void PromotionOn(int listed) {
    VorbelManagers* manager = VorbelManagers::Instance();
    ASSERT_NE(manager, nullptr);
    Step();
    VorbelManagers::enablePromot(true);
    for (int i = 0; i < listed; ++i)
      manager->promotGames.push_back(std::make_shared<Vorbel::PromotResponseBodyGameInfoAndResource>());
  }
  std::vector<std::string> outcome;
};

TEST_F(MoreGamesList, PromotionOffFailsAtOnceInsteadOfWaitingOutTheTimeOut) {
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  list->InitWithCheckTimeout();
  Step();
  Ask(list);
  EXPECT_EQ(outcome, (std::vector<std::string>{"fail"}));
  EXPECT_FALSE(list->gameObject()->activeSelf());
}

TEST_F(MoreGamesList, PromotionOnButNothingListedFailsAtTheTimeOutFromTheWaitsStart) {
  PromotionOn(0);
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  list->InitWithCheckTimeout(3.0f);
  Advance(2.0f);
  Ask(list);
  Advance(0.9f);
  EXPECT_TRUE(outcome.empty());
  Advance(0.3f);
  EXPECT_EQ(outcome, (std::vector<std::string>{"fail"}));
}

TEST_F(MoreGamesList, ReadyListShowsNextFrameAndSucceedsWhenClosed) {
  PromotionOn(2);
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  engine::GameObject* root = engine::GameObject::Create("Root");
  root->SetActive(false);
  list->rootItem = engine::Ref<engine::GameObject>(root);
  list->InitWithCheckTimeout();
  Ask(list);
  Ask(list);  // replaces the first pair
  EXPECT_FALSE(list->InShowingPromotMoregameList());
  Step();
  EXPECT_TRUE(list->InShowingPromotMoregameList());
  EXPECT_TRUE(outcome.empty());
  list->CloseGameList();
  EXPECT_EQ(outcome, (std::vector<std::string>{"success"}));
  const engine::Ref<PromotMoreGamesList> before(list);
  Advance(0.6f);  // hidden after its delay and, closing after a show, destroyed
  EXPECT_FALSE(before);
}

TEST_F(MoreGamesList, ListedGamesWithoutAWindowNeverCountAsReady) {
  PromotionOn(2);
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  list->InitWithCheckTimeout(1.0f);
  Ask(list);
  Advance(1.2f);
  EXPECT_EQ(outcome, (std::vector<std::string>{"fail"}));
}

TEST_F(MoreGamesList, ReadinessReadsWaitForTheStartUpMinimum) {
  PromotionOn(1);
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  list->rootItem = engine::Ref<engine::GameObject>(engine::GameObject::Create("Root"));
  list->gameObject()->SetActive(false);  // no per-frame step of its own: only reads count the minimum down
  int reads = 1;
  for (; reads < 200 && !list->readyToShow(); ++reads) Step();
  EXPECT_GE(reads, 120);  // 2 s of 1/60 s frames
  EXPECT_TRUE(list->readyToShow());
}

}  // namespace
