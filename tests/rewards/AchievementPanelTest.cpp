// An achievement row: progress against the current stage, collecting it, and the finished row.
#include "rewards/achievements/AchievementItem.h"

#include <gtest/gtest.h>

#include "core/hub/Main.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

// The fixture builds a row by hand and lets the tests drive it. SetStage draws the record's
// progress against its current stage, and OnGetReward pays the stage's coins, marks it collected
// and moves the record on to the next stage. Each part sits on its own object, so whether one is
// shown can be read from that object's active flag alone. Records and stages come from Main and
// are shared with the row, so a test's changes to them reach it.
class AchievementRow : public engine::testing::RuntimeFixture {
 protected:
  AchievementItem* Row(const char* key) {
    auto* row = engine::GameObject::Create("Row")->AddComponent<AchievementItem>();
    auto part = [&](const char* name) { return engine::GameObject::Create(name); };
    row->numberText = engine::Ref<engine::Text>(part("Number")->AddComponent<engine::Text>());
    row->sliderImage = engine::Ref<engine::Image>(part("Bar")->AddComponent<engine::Image>());
    row->getButton = engine::Ref<engine::Button>(part("Collect")->AddComponent<engine::Button>());
    row->waitButton = engine::Ref<engine::Button>(part("Wait")->AddComponent<engine::Button>());
    row->finishImage = engine::Ref<engine::Image>(part("Finished")->AddComponent<engine::Image>());
    // The record and the parts are set before the step, so they are in place when the engine
    // starts the row.
    row->achievementData = Main::Sington()->GetAchievementData(key);
    Step();
    return row;
  }
  static std::shared_ptr<AchievementStageData> Stage(const std::string& key) {
    return Main::Sington()->GetAchievementStageData(key);
  }
};

TEST_F(AchievementRow, AReachedStageIsCollectedOnceAndTheNextBecomesCurrent) {
  auto record = Main::Sington()->GetAchievementData("Achievement3");
  // Fetched while it is still the current stage: after the collection nowStage() names another
  // one, and the reward and key are still needed for the checks.
  const auto first = Stage(record->nowStage());
  // Progress passes the target by 2.5, so the bar must stop at 1 and not show a ratio above it.
  record->nowValue(first->totalValue() + 2.5f);
  AchievementItem* row = Row("Achievement3");
  row->SetStage();
  EXPECT_TRUE(row->getButton->gameObject()->activeSelf());
  EXPECT_FALSE(row->waitButton->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(row->sliderImage->fillAmount(), 1);
  const int coins = Main::Sington()->GetUserData()->money();
  row->OnGetReward();
  row->OnGetReward();  // pressed again before the row refreshed
  // Two presses add one reward. The balance is compared with the one read just before, so the
  // starting money does not matter.
  EXPECT_EQ(Main::Sington()->GetUserData()->money(), coins + first->reward());
  EXPECT_TRUE(Stage(first->Key)->haveGet());
  // The stage list is in order: index 0 was the stage collected, index 1 is the one that follows.
  EXPECT_EQ(Main::Sington()->GetAchievementData("Achievement3")->nowStage(), record->stage_list[1]);
  EXPECT_FALSE(row->getButton->gameObject()->activeSelf()) << "the next stage is not reached";
  EXPECT_TRUE(Log().Contains("Achievement collected: " + first->Key + ", reward " + std::to_string(first->reward())));
}

TEST_F(AchievementRow, ATargetOfZeroShowsAFullBarAndAllStagesShowTheFinish) {
  auto record = Main::Sington()->GetAchievementData("Achievement4");
  // Collecting is marked straight on the stages, without OnGetReward, so the record's current
  // stage does not move and is the one given the zero target below.
  for (const auto& key : record->stage_list) Stage(key)->haveGet(true);
  // With no progress and a target of 0 the ratio would be 0 / 0, which is not a number. The row
  // must show a full bar instead.
  Stage(record->nowStage())->totalValue(0);
  AchievementItem* row = Row("Achievement4");
  row->SetStage();
  EXPECT_FLOAT_EQ(row->sliderImage->fillAmount(), 1);
  EXPECT_TRUE(row->finishImage->gameObject()->activeSelf());
  EXPECT_FALSE(row->getButton->gameObject()->activeSelf());
  // The text is progress over target, both taken as they are, also for a finished row.
  EXPECT_EQ(row->numberText->text, "0/0");
}

}  // namespace
