// The unlock-all offers, the mode panels bought with gold or keys, the crane cargo preview and the map buttons, over
// the game's own records.
#include <gtest/gtest.h>

#include <string>

#include "core/data/DataStoreExtensions.h"
#include "core/data/RecordField.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "menus/garage/Garage.h"
#include "menus/modes/CareerModeIcon.h"
#include "menus/modes/CraneModelShowPanel.h"
#include "menus/modes/CraneModePanel.h"
#include "menus/modes/LevelSelect.h"
#include "menus/modes/ModeBuyGold.h"
#include "menus/modes/SceneButton.h"
#include "menus/modes/UnlockAllItems_CarsAndLevels.h"
#include "menus/modes/UnlockAllItems_Levels.h"

namespace menus_test {

using OffersAndPanels = engine::testing::RuntimeFixture;

// The offer settles whether it shows from the levels it is given: a set with only the open first
// level hides it, and the full set, which has locked levels, brings it back.
TEST_F(OffersAndPanels, AnOfferShowsWhileSomethingOfItsSetIsLocked) {
  auto levels = LevelSelect::GetForkLiftLevelDatas(true);
  UnlockAllItems_Levels* offer = engine::GameObject::Create("Offer")->AddComponent<UnlockAllItems_Levels>();
  offer->unlockSuccessMessages = {};
  Step();
  offer->SetDatas({levels[0]});
  EXPECT_FALSE(offer->gameObject()->activeSelf()) << "level 1 is open from the start";
  offer->SetDatas(levels);
  EXPECT_TRUE(offer->gameObject()->activeSelf());
  // Called directly in place of a purchase. It opens the levels of the last SetDatas call, and
  // with none left locked the offer hides itself.
  offer->UnlockAllSuccess();
  for (const auto& level : levels) EXPECT_TRUE(level->isunlock()) << level->Key;
  EXPECT_FALSE(offer->gameObject()->activeSelf());
}

TEST_F(OffersAndPanels, TheVehiclesAndLevelsOfferSellsEachVehicleAndRebuildsThePages) {
  auto mode = ModeInfo::GetSington()->GetModeData(ModeDataDataKeys::Mode_ForkliftLevel);
  Garage* garage = engine::GameObject::Create("Garage")->AddComponent<Garage>();
  garage->cars = mode->Car_list;
  // With every vehicle open, only a locked level can keep the offer on screen, which shows that it
  // looks at the levels as well as the garage.
  for (const auto& car : garage->cars) car->isunlock(true);
  LevelSelect* panel = engine::GameObject::Create("Levels")->AddComponent<LevelSelect>();
  UnlockAllItems_CarsAndLevels* offer =
      engine::GameObject::Create("Offer")->AddComponent<UnlockAllItems_CarsAndLevels>();
  offer->unlockSuccessMessages = {};
  Step();
  panel->levelDatas = LevelSelect::GetForkLiftLevelDatas(true);
  // The offer reads its levels through this panel and its vehicles through the garage, so both
  // links are made before its visibility is checked.
  offer->levelSelect = panel;
  panel->unlockAllCarsAndLevels = offer;  // as the level panel wires it, so its rebuild refreshes the offer
  offer->SetGarage(garage);
  EXPECT_TRUE(offer->gameObject()->activeSelf()) << "every vehicle is open, but a level is locked";

  garage->cars[5]->isunlock(false);
  auto limited = garage->cars[5]->unLockItem();
  // One unit in stock makes the sale visible: 1 - 1 = 0 shows that the vehicle was opened by
  // selling its item and not just by setting its flag.
  limited->goodCount(1);
  offer->UnlockAllSuccess();
  EXPECT_EQ(limited->goodCount(), 0) << "each vehicle sells one unit of its item";
  for (const auto& level : panel->levelDatas) EXPECT_TRUE(level->isunlock());
  EXPECT_FALSE(offer->gameObject()->activeSelf());
}

TEST_F(OffersAndPanels, GoldBuysTheModeAndTooLittleAsksToBuySome) {
  // GetNowModeData follows the current mode, so the mode has to be set before the panel is given
  // its record.
  ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_StoryLine);
  auto user = Main::Sington()->GetUserData();
  CraneModePanel* panel = engine::GameObject::Create("CranePanel")->AddComponent<CraneModePanel>();
  panel->UpdateData(Main::Sington()->GetNowModeData());
  ASSERT_TRUE(panel->isLock);
  // One gold short of the price. The click must take nothing, leave the lock on and open a dialog
  // with the gap: price - (price - 1) = 1.
  user->gold(panel->price - 1);
  panel->OnClick();
  EXPECT_TRUE(panel->isLock);
  EXPECT_EQ(user->gold(), panel->price - 1);
  auto* dialog = engine::FindObjectOfType<InfoWindowsCtrl>();
  ASSERT_TRUE(dialog && dialog->info);
  // Compared letter by letter, including the two spaces after the number, so any change to the
  // wording has to be made here too.
  EXPECT_EQ(dialog->info->text, "Still need 1  extra gold.\nDo you wanna buy some?");
  user->gold(panel->price);
  panel->OnClick();
  EXPECT_FALSE(panel->isLock);
  EXPECT_EQ(user->gold(), 0) << "gold exactly the price leaves none";
  // isLock belongs to the panel and isunlock to the mode's record; the purchase has to change
  // both.
  EXPECT_TRUE(Main::Sington()->GetNowModeData()->isunlock());
}

TEST_F(OffersAndPanels, MissingKeysArePaidWithCoinsAtTheShopsRate) {
  auto user = Main::Sington()->GetUserData();
  auto shop = Main::Sington()->GetShopData("cash1");
  ASSERT_TRUE(shop);
  // The coins for one key, cut to a whole number. Reading it from the shop's record keeps the test
  // valid when the rate changes.
  const int rate = static_cast<int>(shop->compare());
  // Levels are looked up in the current mode, so the career has to be current before the first
  // lookup.
  ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftCareer);
  auto level = Main::Sington()->GetNowModeLevelData("CareerMode_Level3");
  ASSERT_TRUE(level);
  CareerModeIcon* icon = engine::GameObject::Create("Shift3")->AddComponent<CareerModeIcon>();
  icon->level = 3;
  icon->levelData = level;
  icon->price = 5;
  icon->SetLock(true);
  Main::Sington()->GetNowModeData()->nowLevelData(level);  // as the click on the locked shift does
  user->tokenKey(2);
  // The price is 5 keys and the player has 2, so 3 are missing. With exactly 3 * rate coins, both
  // balances must end at 0.
  user->money(3 * rate);
  EXPECT_EQ(icon->MissingKeysInCoins(), 3 * rate);
  icon->OnCashBuy();
  EXPECT_EQ(user->money(), 0);
  EXPECT_EQ(user->tokenKey(), 0) << "the keys the player had go too";
  EXPECT_FALSE(icon->islock);
  EXPECT_TRUE(level->isunlock()) << "the click made it the mode's current level";
  // Keys exactly the price.
  auto next = Main::Sington()->GetNowModeLevelData("CareerMode_Level4");
  // The icon still holds level 3 as its own levelData, yet level 4 is the one that opens: the
  // purchase unlocks the mode's current level, so this line has to come before it.
  Main::Sington()->GetNowModeData()->nowLevelData(next);
  icon->SetLock(true);
  // 5 keys against a price of 5: equality is enough, and the purchase goes through with keys
  // alone.
  user->tokenKey(5);
  icon->BuyLevelYes();
  EXPECT_EQ(user->tokenKey(), 0);
  EXPECT_TRUE(next->isunlock());
}

TEST_F(OffersAndPanels, CargoNotYetDeliveredIsASilhouetteAndTheArrowsStopAtTheEnds) {
  // No mode is set in this test, so the lookup depends on the mode that is current at the start
  // having this level; the check below stops the test if it does not.
  auto first = Main::Sington()->GetNowModeLevelData("ConstructionCrane_Level1");
  ASSERT_TRUE(first);
  // Has to be set before Step(), because the panel builds its models in that frame and colours
  // them by what has been delivered.
  first->isCompleted(true);
  CraneModelShowPanel* panel = engine::GameObject::Create("Cargo")->AddComponent<CraneModelShowPanel>();
  panel->modelSpace = engine::GameObject::Create("Space")->transform();
  panel->leftButton = engine::GameObject::Create("Left");
  panel->rightButton = engine::GameObject::Create("Right");
  Step();
  ASSERT_EQ(panel->allModel, 20);
  ASSERT_EQ(panel->modelShows.size(), 20u);
  // Takes the first material of the first renderer. Inactive children are included because only
  // the current model is switched on. A model without renderers counts as white, so it cannot pass
  // for a silhouette.
  auto colourOf = [](engine::GameObject* model) {
    auto renderers = model->GetComponentsInChildren<engine::MeshRenderer>(true);
    return renderers.empty() ? engine::Color::White() : renderers[0]->materials()[0]->GetColor("_Color");
  };
  EXPECT_NE(colourOf(panel->modelShows[0].Get()), engine::Color::Black());
  EXPECT_EQ(colourOf(panel->modelShows[1].Get()), engine::Color::Black());
  EXPECT_TRUE(panel->modelShows[0]->activeSelf());
  // Nineteen clicks lead from model 0 to model 19, the last of twenty. Only the click after them
  // tries to go past the end.
  for (int i = 0; i < 19; ++i) panel->OnRight();
  EXPECT_EQ(panel->nowModel, 19);
  EXPECT_TRUE(panel->rightButton->activeSelf()) << "reaching the end keeps the button";
  panel->OnRight();
  EXPECT_EQ(panel->nowModel, 19);
  EXPECT_FALSE(panel->rightButton->activeSelf()) << "trying past it hides it";
  EXPECT_TRUE(panel->modelShows[19]->activeSelf());
  EXPECT_FALSE(panel->modelShows[0]->activeSelf());
  // A new copy of the second cargo wears the template's material, which kept its colour.
  auto level2 = Main::Sington()->GetNowModeLevelData("ConstructionCrane_Level2");
  engine::GameObject* copy =
      engine::Instantiate(engine::Resources::Load<engine::Template>("CraneBoxPrefab/" + level2->viewPath()));
  ASSERT_TRUE(copy);
  auto renderers = copy->GetComponentsInChildren<engine::MeshRenderer>(true);
  ASSERT_FALSE(renderers.empty());
  // Reads sharedMaterials, where the checks above read materials: if the silhouette had blackened
  // the material that copies share, this new copy would be black as well.
  EXPECT_NE(renderers[0]->sharedMaterials()[0]->GetColor("_Color"), engine::Color::Black());
}

TEST_F(OffersAndPanels, ALockedMapIsChosenAtOnceAndCoinsExactlyThePriceUnlockIt) {
  SceneButton* button = engine::GameObject::Create("Map2")->AddComponent<SceneButton>();
  button->buyButton = engine::GameObject::Create("Buy");
  button->LoadData("Scene2");
  ASSERT_TRUE(button->data);
  ASSERT_FALSE(button->data->isunlock());
  // Choosing and buying are separate steps: the click makes the map the player's current scene
  // while it is still locked, and only BuyYes below opens it.
  button->OnClick();
  auto user = Main::Sington()->GetUserData();
  EXPECT_EQ(user->nowScene(), "Scene2");
  EXPECT_FALSE(button->data->isunlock());
  // Exactly the price, so the purchase has to accept equality and leave 0 coins.
  user->money(button->data->money());
  button->BuyYes();
  EXPECT_TRUE(button->data->isunlock());
  EXPECT_EQ(user->money(), 0);
  EXPECT_FALSE(button->buyButton->activeSelf());
}

// A component field holding a record is written as the record's key; an unknown key is an error of the file.
class RecordHolder : public engine::Behaviour {
  ENGINE_TYPE(RecordHolder, engine::Behaviour)
 public:
  // The test finds the field by this name, so the two strings have to stay the same.
  static void Reflect(engine::TypeInfo& t) { t.Field("item", &RecordHolder::item); }
  std::shared_ptr<UnLockItemData> item;
};
ENGINE_TEST_TYPE(RecordHolder)

TEST_F(OffersAndPanels, ARecordFieldIsWrittenAsItsKey) {
  const engine::FieldInfo* field = RecordHolder::StaticType().FindField("item");
  ASSERT_TRUE(field);
  RecordHolder* holder = engine::GameObject::Create("Holder")->AddComponent<RecordHolder>();
  std::string error;
  // The codec works on the field's address inside the holder, so the record is put straight into
  // the member without a setter.
  ASSERT_TRUE(field->codec->fromText(field->address(static_cast<void*>(holder)), "gameModeUnlock1", error)) << error;
  ASSERT_TRUE(holder->item);
  // The amount comes from the game's own record, which shows that the key was resolved to that
  // record and not just stored as text. A new price for this item has to be entered here too.
  EXPECT_EQ(holder->item->gold(), 20);
  EXPECT_EQ(field->codec->toText(field->address(static_cast<void*>(holder))), "gameModeUnlock1");
  // A failed read returns false, names the unknown key in `error` and leaves the member as it was.
  EXPECT_FALSE(field->codec->fromText(field->address(static_cast<void*>(holder)), "noSuchItem", error));
  EXPECT_NE(error.find("noSuchItem"), std::string::npos) << error;
  EXPECT_EQ(holder->item->Key, "gameModeUnlock1") << "a bad key loses nothing";
  ASSERT_TRUE(field->codec->fromText(field->address(static_cast<void*>(holder)), "", error));
  EXPECT_FALSE(holder->item);
}

}  // namespace menus_test
