// The older garage pieces: the display-copy tool's removals (and a component it cannot remove), the item buy
// button's not-enough-cash question, and the mode-dependent buttons.
#include <gtest/gtest.h>

#include "core/hub/Main.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/RuntimeFixture.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "menus/garage/CreateDisplayCar.h"
#include "menus/garage/ItemBuyButton.h"
#include "menus/garage/SetModeUI.h"

namespace menus_test {

// Runs three garage components on objects built by hand inside the runtime fixture, calling
// CreateDisplayObj, OnClick and SetMode directly instead of sending input. Marker is an empty
// behaviour whose only use is to be found and removed by its type name. Results are read back from
// the object tree, the captured log, the dialog singleton and the player's balance held by Main.
class Marker : public engine::Behaviour {
  ENGINE_TYPE(Marker, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
ENGINE_TEST_TYPE(Marker)

using LegacyGarage = engine::testing::RuntimeFixture;

TEST_F(LegacyGarage, TheDisplayToolRemovesEveryListedComponentAndNeverLoops) {
  auto* vehicle = engine::GameObject::Create("Vehicle");
  auto* wheel = engine::GameObject::Create("Wheel");
  wheel->transform()->SetParent(vehicle->transform(), false);
  for (int i = 0; i < 3; ++i) vehicle->AddComponent<Marker>();
  wheel->AddComponent<Marker>();
  auto* tool = vehicle->AddComponent<CreateDisplayCar>();
  // Marker is listed twice although the first listing already takes all three copies; the second
  // finds none left and must not add an error to the single one Transform causes.
  tool->components = {"Marker", "Marker", "Transform", ""};
  tool->CreateDisplayObj();
  EXPECT_TRUE(vehicle->GetComponents<Marker>().empty()) << "all three for one listing";
  EXPECT_EQ(wheel->GetComponents<Marker>().size(), 1u) << "children are the other list's";
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 1) << "the transform cannot go: one error, then the next name";
  EXPECT_TRUE(Log().Contains("get Compoennt Error Transform"));

  tool->childComponents = {"Marker"};
  // Paths are looked up below the tool's own object. Wheel goes, and Missing, which matches no
  // child, must not stop the run.
  tool->deletedObjectPaths = {"Wheel", "Missing"};
  // The same tool runs a second time, so the list is emptied to keep Transform from being tried
  // again.
  tool->components.clear();
  tool->CreateDisplayObj();
  EXPECT_EQ(vehicle->transform()->childCount(), 0);
}

TEST_F(LegacyGarage, DecliningTheCashQuestionAsksAgain) {
  auto* button = engine::GameObject::Create("Item")->AddComponent<ItemBuyButton>();
  auto item = std::make_shared<ItemData>("Item");
  item->money(500);
  button->type = ItemBuyButton::ItemType::paint;
  button->LoadData(item);
  // One short of the price of 500, so this click must raise the question instead of buying.
  Main::Sington()->GetUserData()->money(499);
  button->OnClick();
  InfoWindowsCtrl* dialog = InfoWindowsCtrl::Sington();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->messFunction, "GoShop");
  // The answer "no" is wired to the very method that raised the question, hence the repeat while
  // cash stays short.
  EXPECT_EQ(dialog->noFunction, "OnClick");
  EXPECT_FALSE(item->isunlock());
  Main::Sington()->GetUserData()->money(500);
  button->OnClick();
  EXPECT_TRUE(item->isunlock());
  EXPECT_EQ(Main::Sington()->GetUserData()->money(), 0);
}

TEST_F(LegacyGarage, AModeOfTheModeListHidesOnlyTheCraneObjects) {
  auto* ui = engine::GameObject::Create("ModeUI")->AddComponent<SetModeUI>();
  ui->paintButton = engine::GameObject::Create("Paint");
  ui->wheelButton = engine::GameObject::Create("Wheel");
  ui->CraneModeobj = {engine::GameObject::Create("Crane")};
  // The expectations below hold for this mode only, so a different starting mode stops the test
  // here.
  ASSERT_EQ(Main::Sington()->GetNowModeData()->Key, "Mode_ForkliftLevel");
  ui->SetMode();
  EXPECT_FALSE(ui->CraneModeobj[0]->activeSelf());
  EXPECT_TRUE(ui->paintButton->activeSelf());
  EXPECT_TRUE(ui->wheelButton->activeSelf());
}

}  // namespace menus_test
