// The level selection over the game's 41 forklift levels: pages per garage vehicle, filled at once or by distance,
// the flag on the highest open level, far pages moved out of the drawn tree, and a level button of another mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/ItemTypeData.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "engine/runtime/Preferences.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITexture.h"
#include "menus/garage/Garage.h"
#include "menus/modes/LevelIcon.h"
#include "menus/modes/LevelIconGroup.h"
#include "menus/modes/LevelSelect.h"
#include "menus/modes/LevelSelectRewardTypes.h"
#include "ui/controls/LevelListMaker.h"
#include "ui/controls/PageSelectDragerTypes.h"

namespace menus_test {

class LevelSelectFixture : public engine::testing::RuntimeFixture {
 protected:
  // A garage of `cars` copies of the forklift levels' vehicles (the first `cars` of them, repeated past six), its
  // vehicle `now` in view, and a level panel over it, not yet shown.
  void Build(int cars, int now) {
    auto mode = ModeInfo::GetSington()->GetModeData(ModeDataDataKeys::Mode_ForkliftLevel);
    garage = engine::GameObject::Create("Garage")->AddComponent<Garage>();
    garage->cars.clear();
    for (int i = 0; i < cars; ++i) garage->cars.push_back(mode->Car_list[static_cast<size_t>(i % 6)]);
    garage->nowCar = now;

    engine::GameObject* root = engine::GameObject::Create("LevelSelectPanel");
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    panel = root->AddComponent<LevelSelect>();
    engine::GameObject* pages = Child("Pages", root);
    panel->normalGroupParent = pages->GetComponent<engine::RectTransform>();
    panel->tempGroupParent = Child("FarPages", root)->GetComponent<engine::RectTransform>();
    panel->pageSelect = root->AddComponent<PageSelectDragerTypes>();
    panel->maker = pages->AddComponent<LevelListMaker>();
    panel->maker->tileX = panel->maker->tileY = 1;

    engine::GameObject* page = Child("Page", pages);
    LevelIconGroup* group = page->AddComponent<LevelIconGroup>();
    group->levelSelect = panel;
    group->itemParent = Child("Levels", page)->transform();
    engine::GameObject* icon = Child("LevelIcon", group->itemParent->gameObject());
    LevelIcon* template_ = icon->AddComponent<LevelIcon>();
    template_->lockimage = Child("Lock", icon);
    icon->SetActive(false);
    group->itemPrefab = template_;
    for (int n = 0; n < 10; ++n) group->itemPositions.emplace_back(Child("Place" + std::to_string(n), page)->transform());
    group->nextTargetLevelFlag = Child("Flag", page);
    panel->maker->copyLevel = page;
  }

  static engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->AddComponent<engine::RectTransform>();
    g->transform()->SetParent(parent->transform(), false);
    return g;
  }

  void Show() {
    panel->gameObject()->SetActive(true);
    Step();
  }

  // How many level buttons page i holds (filled pages have them).
  int Filled(int i) const {
    LevelIconGroup* g = panel->levelGroups[static_cast<size_t>(i)].Get();
    int n = 0;
    for (const auto& icon : g->items) n += icon && icon->data ? 1 : 0;
    return n;
  }

  Garage* garage = nullptr;
  LevelSelect* panel = nullptr;
};

TEST_F(LevelSelectFixture, APagePerVehicleAndTheLevelsSharedOutInBlocks) {
  struct Case {
    int cars, perPage;
  };
  for (const Case& c : {Case{6, 6}, Case{4, 10}, Case{5, 8}}) {
    SCOPED_TRACE(std::to_string(c.cars) + " vehicles");
    Build(c.cars, 0);
    Show();
    EXPECT_EQ(panel->levelDatas.size(), 41u);
    EXPECT_EQ(panel->pageElementCount, c.perPage);
    EXPECT_EQ(static_cast<int>(panel->levelGroups.size()), c.cars);
    // The selector counts the pages there are: a rounded-up seventh (or fifth) page would wrap the garage round.
    EXPECT_EQ(panel->pageSelect->maxPage(), c.cars);
    EXPECT_EQ(Filled(0), c.perPage);
    engine::Destroy(panel->gameObject());
    engine::Destroy(garage->gameObject());
    Step();
  }
}

TEST_F(LevelSelectFixture, ThePageInViewFillsAtOnceTheOthersByTheirDistance) {
  Build(6, 2);
  auto levels = LevelSelect::GetForkLiftLevelDatas(true);
  // A completed level with its reward still waiting, on the far page 5 (levels 31 to 36).
  levels[30]->isCompleted(true);
  levels[30]->hadRewarded(false);
  levels[30]->levelRewardItems = {std::make_shared<UnLockItemData>("LevelRewardCoin7")};
  Show();
  EXPECT_EQ(panel->pageSelect->nowPage(), 2);
  EXPECT_EQ(Filled(2), 6);
  EXPECT_EQ(Filled(5), 6) << "a page with a reward waiting does not wait";
  EXPECT_EQ(Filled(1) + Filled(3) + Filled(0), 0);
  Advance(0.55f);
  EXPECT_EQ(Filled(1), 6);
  EXPECT_EQ(Filled(3), 6);
  EXPECT_EQ(Filled(0), 0) << "two pages away: after a second";
  // Closed before the rest is filled: nothing more fills.
  panel->gameObject()->SetActive(false);
  Advance(1.0f);
  EXPECT_EQ(Filled(0), 0);
  EXPECT_EQ(Filled(4), 0);
}

TEST_F(LevelSelectFixture, TheFlagStandsOnTheHighestOpenLevelOfThePageInView) {
  Build(6, 0);
  auto levels = LevelSelect::GetForkLiftLevelDatas(true);
  for (int n = 0; n < 6; ++n) levels[static_cast<size_t>(n)]->isunlock(n < 3);
  for (int n = 6; n < 12; ++n) levels[static_cast<size_t>(n)]->isunlock(false);
  Show();
  LevelIconGroup* first = panel->levelGroups[0].Get();
  EXPECT_EQ(first->FindNextTargetLevelIndex(), 2);
  EXPECT_TRUE(first->nextTargetLevelFlag->activeSelf());
  EXPECT_TRUE(first->items[0]->gameObject()->activeSelf());
  EXPECT_FALSE(first->items[0]->islock);
  EXPECT_TRUE(first->items[3]->islock);
  Advance(0.6f);
  LevelIconGroup* second = panel->levelGroups[1].Get();
  EXPECT_EQ(second->FindNextTargetLevelIndex(), -1);
  EXPECT_FALSE(second->nextTargetLevelFlag->activeSelf()) << "not in view, and nothing open";
}

TEST_F(LevelSelectFixture, ALockedPagesVehicleIsShownButOnlyAnOpenOneFollowsAPageChange) {
  Build(6, 0);
  Show();
  ASSERT_FALSE(garage->cars[3]->isunlock());
  panel->FreshSelectGroup(3);
  EXPECT_EQ(garage->nowCar, 3) << "the garage shows the page's vehicle, locked or not";
  panel->pageSelect->SetAndClampNowPageIndex(0);
  EXPECT_EQ(garage->nowCar, 0) << "an unlocked vehicle follows the page in view";
  garage->cars[4]->isunlock(false);
  panel->pageSelect->SetAndClampNowPageIndex(4);
  EXPECT_EQ(garage->nowCar, 0) << "a locked one does not";
}

TEST_F(LevelSelectFixture, PagesFarFromTheOneInViewAreNotDrawn) {
  Build(6, 3);
  panel->normalMaxOffsetCount = 1;
  Show();
  Advance(2.0f);  // the turn to page 3 has come to rest
  ASSERT_FALSE(panel->pageSelect->inMoving());
  for (int i = 0; i < 6; ++i) {
    const bool near = i >= 2 && i <= 4;
    EXPECT_EQ(panel->levelGroups[static_cast<size_t>(i)]->Rect()->parent(),
              near ? static_cast<engine::Transform*>(panel->normalGroupParent.Get())
                   : static_cast<engine::Transform*>(panel->tempGroupParent.Get()))
        << "page " << i;
  }
  EXPECT_EQ(panel->tempGroupParent->parent(), nullptr) << "the holder hangs outside the panel";
  panel->pageSelect->draging = true;
  Step();
  EXPECT_EQ(panel->levelGroups[1]->Rect()->parent(), panel->normalGroupParent.Get()) << "one more while dragging";
  EXPECT_EQ(panel->levelGroups[5]->Rect()->parent(), panel->normalGroupParent.Get());
  EXPECT_EQ(panel->levelGroups[0]->Rect()->parent(), panel->tempGroupParent.Get());
}

TEST_F(LevelSelectFixture, ALevelOfAnotherModeShowsItsOwnNumberWithAnError) {
  Build(6, 0);
  Show();
  LevelIcon* icon = panel->levelGroups[0]->items[0].Get();
  auto crane = std::make_shared<LevelDataData>("ConstructionCrane_Level7");
  crane->levelNumber(7);
  crane->isunlock(true);
  icon->FreshData(crane);
  EXPECT_EQ(icon->level, 7);
  EXPECT_TRUE(Log().Contains("Level ConstructionCrane_Level7 is not a level of the mode Forklift"));
  auto forklift = LevelSelect::GetForkLiftLevelDatas(false)[11];
  icon->FreshData(forklift);
  EXPECT_EQ(icon->level, 12);
}

}  // namespace menus_test

namespace menus_test {

// Completed levels whose rewards wait: the first in page order is marked and handed out whole, then the next;
// coin packs go to the coins, gold packs add their coin value to the gold.
TEST_F(LevelSelectFixture, CompletedLevelsHandTheirRewardsOutOneLevelAfterTheOther) {
  Build(6, 0);
  LevelSelectRewardTypes* rewards = panel->gameObject()->AddComponent<LevelSelectRewardTypes>();
  panel->levelReward = rewards;
  auto levels = LevelSelect::GetForkLiftLevelDatas(true);
  auto coins = std::make_shared<UnLockItemData>("TestCoins");
  coins->coin(300);
  coins->itemType(std::make_shared<ItemTypeData>("CashPack"));
  auto gold = std::make_shared<UnLockItemData>("TestGold");
  gold->coin(7);
  gold->gold(50);
  gold->itemType(std::make_shared<ItemTypeData>("GoldPack"));
  for (int n : {2, 20}) {  // level 3 on page 0, level 21 on page 3
    levels[static_cast<size_t>(n)]->isunlock(true);
    levels[static_cast<size_t>(n)]->isCompleted(true);
    levels[static_cast<size_t>(n)]->hadRewarded(false);
  }
  levels[2]->levelRewardItems = {coins, gold};
  levels[20]->levelRewardItems = {coins};
  auto user = Main::Sington()->GetUserData();
  const int money = user->money(), goldBefore = user->gold();
  Show();
  EXPECT_EQ(Filled(3), 6) << "the waiting page fills at once";
  Advance(0.6f);
  EXPECT_TRUE(levels[2]->hadRewarded());
  EXPECT_TRUE(levels[20]->hadRewarded());
  EXPECT_EQ(user->money(), money + 600);
  EXPECT_EQ(user->gold(), goldBefore + 7) << "a gold pack adds its coin value";
  EXPECT_EQ(panel->pageSelect->nowPage(), 3) << "the list turned to the second level's page";
  EXPECT_FALSE(rewards->nowRewardLevel);
  EXPECT_TRUE(levels[2]->levelRewardItems.empty()) << "handed out in memory";
  EXPECT_EQ(engine::Preferences::GetString("Forklift_Level3_levelRewardItems", "unchanged"), "unchanged")
      << "the stored list is not shortened";
  EXPECT_TRUE(Log().Contains("LevelSelectRewardTypes On Reward :TestGold"));
}

// The task panel's weather picture follows the player's level: preset n shows picture n - 1 of the four authored
// weathers; a random weather (0) or no level leaves the picture as it was.
TEST_F(LevelSelectFixture, TheTaskPanelShowsTheChosenLevelsWeather) {
  Build(6, 0);
  for (int k = 1; k <= 4; ++k) {
    panel->wetherSprites.push_back(
        engine::Resources::Load<engine::UITexture>("Icon/Symbol/Weather" + std::to_string(k), true));
    ASSERT_NE(panel->wetherSprites.back(), nullptr) << "Weather" << k;
  }
  panel->wetherImage = engine::GameObject::Create("Weather")->AddComponent<engine::Image>();
  auto user = Main::Sington()->GetUserData();
  for (const auto& [level, shown] : std::initializer_list<std::pair<int, int>>{{3, 3}, {1, 1}, {4, 4}, {5, 4}, {0, 4}}) {
    user->nowlevel(level);
    panel->FreshTaskText();
    EXPECT_EQ(panel->wetherImage->sprite, panel->wetherSprites[static_cast<size_t>(shown - 1)]) << "level " << level;
  }
}

}  // namespace menus_test
