// The mode selection over the game's own mode records: which card the panel selects first, what a click on a card
// does, and what starting a mode hands over to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "core/scenes/Loading.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "menus/garage/Garage.h"
#include "menus/modes/ModeSelect.h"
#include "menus/modes/ModeSelectUISetter.h"
#include "menus/modes/ModeSelect_Career.h"
#include "menus/modes/ModeSelect_FreeRide.h"
#include "menus/modes/ModeSelect_Level.h"
#include "menus/modes/ModeUnlockStateItems.h"

namespace menus_test {

// A panel of three cards: the forklift levels (unlocked), the career and the crane (both locked at the start), each
// with a selection mark.
class ModeSelectFixture : public engine::testing::RuntimeFixture {
 protected:
  // SetUp lists the cards in the order it makes them, so index 0 is the forklift levels, 1 the
  // career and 2 the crane; the expected indices in the tests below rest on this order. It runs no
  // frame, so a test can still set fields on the panel and the cards before its first Step().
  void SetUp() override {
    panel = engine::GameObject::Create("ModesSelectPanel")->AddComponent<ModeSelect>();
    levels = Card<ModeSelect_Level>("Forklift", ModeDataDataKeys::Mode_ForkliftLevel, 0);
    career = Card<ModeSelect_Career>("Career", ModeDataDataKeys::Mode_ForkliftCareer, 1);
    crane = Card<ModeSelect_FreeRide>("Crane", ModeDataDataKeys::Mode_StoryLine, 2);
    panel->modeList = {levels, career, crane};
  }

  // Makes one card of class T under the panel, so `panel` has to exist before the first call. x is
  // the card's place from left to right. Each of the four object lists gets exactly one entry,
  // which is why the tests read a card's state from index 0.
  template <class T>
  T* Card(const std::string& name, ModeDataDataKeys mode, int x) {
    engine::GameObject* card = engine::GameObject::Create(name + "Card");
    card->transform()->SetParent(panel->transform());
    card->transform()->SetPosition({static_cast<float>(x), 0, 0});
    T* button = card->AddComponent<T>();
    button->modeType = mode;
    button->modeName = name;
    button->selectFlags = {engine::GameObject::Create(name + "Chosen")};
    button->unSelectFlags = {engine::GameObject::Create(name + "NotChosen")};
    button->lockStateItems = {engine::GameObject::Create(name + "Lock")};
    button->hasUnLockStateItems = {engine::GameObject::Create(name + "Play")};
    return button;
  }

  // Looks only at the mark for a chosen card; the opposite mark in unSelectFlags is not covered.
  static bool Chosen(ModeSelectBaseButton* card) { return card->selectFlags[0]->activeSelf(); }

  // The garage of the forklift levels, showing its vehicle `index`.
  Garage* ForkliftGarage(int index) {
    // The vehicles come from the mode's own record, so the garage and the mode agree on them.
    // `index` counts from 0: index 1 is the vehicle with the key Forklift2.
    auto mode = ModeInfo::GetSington()->GetModeData(ModeDataDataKeys::Mode_ForkliftLevel);
    Garage* garage = engine::GameObject::Create("Garage")->AddComponent<Garage>();
    garage->cars = mode->Car_list;
    garage->nowCar = index;
    return garage;
  }

  ModeSelect* panel = nullptr;
  ModeSelect_Level* levels = nullptr;
  ModeSelect_Career* career = nullptr;
  ModeSelect_FreeRide* crane = nullptr;
};

// Each case gives a new panel the same three cards and lets one Step() make the selection. Because
// the cards are shared, marks from the case before are still set, and the loop at the end checks
// that exactly one card is left marked.
TEST_F(ModeSelectFixture, TheFirstSelection) {
  struct Case {
    const char* name;
    bool lockMode, onlyFirstShow, firstShow, lastMode;
    // Written as the last chosen index before the frame runs; `expected` is both the card that
    // must be selected and the index that must be stored afterwards.
    int storedIndex;
    bool allUnlocked;
    int expected;
  };
  // In the first case the cards at 1 and 2 are both locked and the lower index wins. In the last
  // case the lock rule is on but limited to the first showing, which is over, so the stored index
  // 0 decides. An index of 9 in a list of three ends at 2.
  for (const Case& c : {Case{"the first locked mode", true, false, true, false, 0, false, 1},
                        Case{"every mode unlocked: the last card", true, false, true, false, 0, true, 2},
                        Case{"the mode chosen last time", false, false, true, true, 2, false, 2},
                        Case{"a stored index past the list: the last card", false, false, true, true, 9, false, 2},
                        Case{"the lock rule only on the first showing", true, true, false, true, 0, false, 0}}) {
    SCOPED_TRACE(c.name);
    ModeSelect* fresh = engine::GameObject::Create(std::string("Panel ") + c.name)->AddComponent<ModeSelect>();
    fresh->modeList = panel->modeList;
    fresh->initWithLockMode = c.lockMode;
    fresh->onlyFirstShowInitWithLockMode = c.onlyFirstShow;
    fresh->initWithLastMode = c.lastMode;
    fresh->debugUnlock = c.allUnlocked;
    // The first-showing flag and the last index are static and outlive a panel, so each case sets
    // both before the frame in which its panel selects.
    ModeSelect::isFirstShowUp = c.firstShow;
    ModeSelect::LastChooseModeIndex(c.storedIndex);
    Step();
    ASSERT_TRUE(fresh->currentModeButton);
    EXPECT_EQ(fresh->currentModeButton.Get(), panel->modeList[static_cast<size_t>(c.expected)].Get());
    EXPECT_EQ(ModeSelect::LastChooseModeIndex(), c.expected) << "a forced selection stores its index, locked or not";
    EXPECT_FALSE(ModeSelect::isFirstShowUp);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Chosen(panel->modeList[static_cast<size_t>(i)].Get()), i == c.expected);
    // The extra frame lets the old panel go before the next case makes its own. The cards are
    // children of the fixture's panel, so they stay.
    engine::Destroy(fresh->gameObject());
    Step();
  }
}

TEST_F(ModeSelectFixture, ClicksOnCards) {
  // Starts the panel on the forklift levels, so that the click on the career below is a real
  // change of selection.
  panel->initWithLastMode = true;
  Step();
  ASSERT_EQ(panel->currentModeButton.Get(), levels);
  // A lock does not stop a selection: the career becomes the current card, its index 1 is stored,
  // and its lock object shows in place of its play object.
  panel->OnModeSelect(career);
  EXPECT_EQ(ModeSelect::LastChooseModeIndex(), 1);
  EXPECT_TRUE(Chosen(career));
  EXPECT_FALSE(Chosen(levels));
  EXPECT_TRUE(career->lockStateItems[0]->activeSelf()) << "the career is locked";
  EXPECT_FALSE(career->hasUnLockStateItems[0]->activeSelf());

  // The selected card again: only its own info is refreshed.
  ModeSelect::LastChooseModeIndex(7);
  // The stored 7 and this mark on a card that is not selected are deliberately wrong values. A
  // full selection would replace the 7 with 1 and hide the mark, so both surviving shows that the
  // second click took the short way.
  levels->selectFlags[0]->SetActive(true);
  panel->OnModeSelect(career);
  EXPECT_EQ(ModeSelect::LastChooseModeIndex(), 7);
  EXPECT_TRUE(levels->selectFlags[0]->activeSelf()) << "the other cards are not touched";

  // A missing card is logged and changes nothing, so the career stays selected.
  panel->OnModeSelect(nullptr);
  EXPECT_TRUE(Log().Contains("Null evt Error"));
  EXPECT_EQ(panel->currentModeButton.Get(), career);
}

TEST_F(ModeSelectFixture, AnUnlockRefreshesTheCardAndMayStartTheMode) {
  Step();
  crane->autoEnterModeAfterUnlock = true;
  panel->OnModeSelect(crane);
  ASSERT_FALSE(crane->isUnlock());
  // Called directly in place of a purchase. The unlock has to reach three places: the mode's
  // state, the card's two objects and the saved preferences.
  crane->UnlockSuccess();
  EXPECT_TRUE(crane->isUnlock());
  EXPECT_TRUE(crane->hasUnLockStateItems[0]->activeSelf());
  EXPECT_FALSE(crane->lockStateItems[0]->activeSelf());
  // The key is the mode's name followed by _isunlock. The fallback is 0, so an entry that was
  // never written fails the check.
  EXPECT_EQ(engine::Preferences::GetInt("Mode_StoryLine_isunlock", 0), 1);
}

TEST_F(ModeSelectFixture, StartingAModeHandsOverOnlyItsOwnVehicle) {
  // The same garage stays in the scene for both starts below. Its vehicle is in the forklift list
  // only, so the first start has to take it and the second has to leave it.
  Garage* garage = ForkliftGarage(1);
  ModeSelectUISetter* setter = engine::GameObject::Create("Setter")->AddComponent<ModeSelectUISetter>();
  engine::GameObject* craneProps = engine::GameObject::Create("CraneProps");
  setter->modeItems.resize(1);
  // Ties the props to the crane's card: they must go off when the forklift levels start and come
  // back on when the crane mode does.
  setter->modeItems[0].modeType = crane;
  setter->modeItems[0].items = {craneProps};
  Step();

  levels->SaveChangeMode();
  EXPECT_EQ(ModeInfo::GetSington()->nowModeType(), ModeDataDataKeys::Mode_ForkliftLevel);
  EXPECT_EQ(levels->modeData()->nowCar()->Key, "Forklift2") << "the garage's vehicle goes to its own mode";
  EXPECT_FALSE(craneProps->activeSelf());

  crane->SaveChangeMode();
  EXPECT_EQ(ModeInfo::GetSington()->nowModeType(), ModeDataDataKeys::Mode_StoryLine);
  EXPECT_EQ(crane->modeData()->nowCar()->Key, "ConstructionCrane1") << "a forklift is not the crane mode's";
  EXPECT_TRUE(craneProps->activeSelf()) << "\"SetModeUI\" switched the crane's objects on";
  EXPECT_TRUE(garage);
}

TEST_F(ModeSelectFixture, TheCareerLevelIsTheVehiclesPlaceInTheCareerList) {
  auto mode = ModeInfo::GetSington()->GetModeData(ModeDataDataKeys::Mode_ForkliftCareer);
  Garage* garage = engine::GameObject::Create("Garage")->AddComponent<Garage>();
  garage->cars = mode->Car_list;
  // The garage counts vehicles from 0 and the career counts levels from 1, so the second vehicle,
  // at index 1, starts level 2.
  garage->nowCar = 1;
  Step();
  career->PlayMode();
  EXPECT_EQ(mode->nowlevel(), 2);
  EXPECT_EQ(engine::Preferences::GetInt("isFirstEnterGame", 0), 1);

  // A vehicle the career does not list keeps the level it has.
  mode->nowCar(DataStoreExtensions::TryGetCustom<CarData>("Forklift3"));
  // With an empty list the garage has no vehicle to hand over, so the career looks up Forklift3,
  // set on the mode just above. The lookup fails, is logged, and the level stays at the 2 of the
  // first start.
  garage->cars = {};
  career->PlayMode();
  EXPECT_EQ(mode->nowlevel(), 2);
  EXPECT_TRUE(Log().Contains("Career vehicle Forklift3 is not in the career's vehicle list"));
}

TEST_F(ModeSelectFixture, MarksSharedByModesShowWhenAnyModeWantsThem) {
  engine::GameObject* shared = engine::GameObject::Create("Shared");
  levels->hasUnLockStateItems.push_back(shared);  // forklift levels: unlocked, so it wants it shown
  crane->lockStateItems.push_back(shared);        // crane: locked, so it wants it shown too
  career->hasUnLockStateItems.push_back(shared);  // career: locked, so it would hide it
  ModeUnlockStateItems* items = engine::GameObject::Create("Items")->AddComponent<ModeUnlockStateItems>();
  items->modeList = {levels, career, crane};
  // Hidden beforehand, so the check passes only if something switches the object on. The career's
  // wish to hide it must not win, whatever its place in the list.
  shared->SetActive(false);
  Step();
  EXPECT_TRUE(shared->activeSelf());
  // This object belongs to the career alone, so no other mode can keep it shown.
  EXPECT_FALSE(career->hasUnLockStateItems[0]->activeSelf());
}

TEST_F(ModeSelectFixture, TheLevelCardReloadsAGarageShowingAnotherModesVehicles) {
  auto truck = ModeInfo::GetSington()->GetModeData(ModeDataDataKeys::Mode_Truck);
  Garage* garage = engine::GameObject::Create("Garage")->AddComponent<Garage>();
  garage->cars = truck->Car_list;
  garage->nowCar = 0;
  Step();
  // The flag is static, so it is cleared right before the call; if it is on afterwards, PlayMode
  // set it.
  Garage::initWidgets = false;
  levels->PlayMode();
  EXPECT_TRUE(Garage::initWidgets);
  EXPECT_EQ(Garage::initWidgetType, WidgetName::LevelSelectPanel);
  EXPECT_EQ(Loading::loadName, "Garage") << "the garage comes back with the forklifts and opens the level list";
  EXPECT_EQ(levels->modeData()->nowCar()->Key, "Forklift1") << "a truck is not handed to the forklift levels";
}

TEST_F(ModeSelectFixture, TheAuthoringCommandListsTheCardsLeftToRightInactiveOnesToo) {
  // At x -5 the crane stands left of the levels at 0 and the career at 1. This differs from the
  // order in which the cards were made, so a list in creation order would fail.
  crane->transform()->SetPosition({-5, 0, 0});
  career->gameObject()->SetActive(false);
  panel->modeList.clear();
  // The list was emptied first, so its entries can only come from this command. It is called by a
  // name in a string, which the compiler does not check when the method is renamed.
  ASSERT_TRUE(panel->CallMethod("GetModeList", {}));
  ASSERT_EQ(panel->modeList.size(), 3u);
  EXPECT_EQ(panel->modeList[0].Get(), crane);
  EXPECT_EQ(panel->modeList[1].Get(), levels);
  EXPECT_EQ(panel->modeList[2].Get(), career);
}

}  // namespace menus_test
