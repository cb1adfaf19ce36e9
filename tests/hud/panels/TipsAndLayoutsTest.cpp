// The items tip's timeline and grants, the reward item layouts, the rotating tips, the tip page, the panel toggle
// buttons and the screen-width setter.
#include <gtest/gtest.h>

#include "core/hub/TimeManager.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/panels/ChangeText.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "hud/panels/ItemsLayout.h"
#include "hud/panels/ItemsTipW.h"
#include "hud/panels/ModeScelectSceneNowPanel.h"
#include "hud/panels/SetScreen.h"
#include "hud/panels/SettingBtn.h"
#include "hud/panels/Tip.h"
#include "hud/panels/_DailyPanelW.h"
#include "tests/hud/panels/GarageFixture.h"
#include "ui/widget/UpperLinks.h"

namespace panels_test {
namespace {

// Small HUD pieces are driven by simulated time, injected input and a fixed random value, and
// judged by what they leave in the widget stack, the log and the time scale. The tip tests follow
// one pooled widget that closes itself and then runs the grant callback it was given. The layout
// tests build their slots in code and pick one layout by the number of items. The rest put single
// components on bare objects; most of these do their work in their first frames, so their fields
// are filled before Step.
class ItemsTip : public GarageFixture {
 protected:
  // Loading the same path twice must give the same texture, because the first test compares the
  // tip's sprite with a fresh call.
  std::shared_ptr<engine::UITexture> Icon() { return GetIcon("Icon/Symbol/KeyPack3"); }
};

TEST_F(ItemsTip, TheItemIsGrantedWhenTheTipClosesItselfAfterSixAndAHalfSecondsOfRealTime) {
  // Time is frozen before the tip opens, so a timeline that ran on scaled time would never reach
  // its end.
  TimeManager::scale(0);
  int grants = 0;
  ItemsTipW* tip = ItemsTipW::ShowItemsTipW(Icon(), [&] { ++grants; });
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->icons[0]->sprite, Icon());
  // Just short of 6.5 seconds: the tip is still on top and nothing is granted. The next 0.2 bring
  // it to 6.6, past the end.
  Advance(6.4f);
  EXPECT_EQ(grants, 0);
  EXPECT_TRUE(manager->CheckTopWidget(WidgetName::OutletsTipPanel));
  Advance(0.2f);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(manager->nowStackSize(), 0);
}

TEST_F(ItemsTip, EachOfTwoPrizesThroughThePooledTipIsGrantedOnce) {
  std::vector<int> grants(2, 0);
  ItemsTipW* first = ItemsTipW::ShowItemsTipW(Icon(), [&] { ++grants[0]; });
  Advance(7);
  // The same object comes back from the pool, so the first callback must be gone by now. If it
  // were kept, the result would be 2 and 1 instead of 1 and 1.
  ItemsTipW* second = ItemsTipW::ShowItemsTipW(Icon(), [&] { ++grants[1]; });
  EXPECT_EQ(first, second) << "pooled";
  Advance(7);
  EXPECT_EQ(grants, (std::vector<int>{1, 1}));
}

TEST_F(ItemsTip, APanelPushedOverTheTipStaysWhenTheTipClosesItself) {
  int grants = 0;
  ItemsTipW::ShowItemsTipW(Icon(), [&] { ++grants; });
  Advance(1);
  // Pushed one second into the tip, so the stack holds the tip with the settings above it.
  manager->Push(WidgetName::SettingPanel, true, true, false, false, true);
  // At 7 seconds the tip has ended. It has to take itself out from under the settings; popping
  // whatever is on top would close the wrong panel.
  Advance(6);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(manager->nowStackSize(), 1);
  EXPECT_TRUE(manager->CheckTopWidget(WidgetName::SettingPanel));
}

TEST_F(ItemsTip, MoreIconsThanSlotsAreLeftOutWithAnError) {
  ItemsTipW* tip = ItemsTipW::ShowItemsTipW(Icon(), nullptr);
  // The authored tip has one slot, so two of the three icons find no place.
  tip->SetIcons({Icon(), Icon(), Icon()});
  EXPECT_TRUE(Log().Contains("has 1 icon slots for 3 icons", engine::LogLevel::Error));
}

// Layouts of one, two and three slots, each with its texts and connectors, built in code.
class Layouts : public GarageFixture {
 protected:
  // Fills layouts so that index i holds i + 1 slots. Connectors sit between slots, so there is one
  // fewer of them: three slots have two. Texts and connectors are not children of the layout root,
  // so their own active flag does not depend on it.
  void SetUp() override {
    GarageFixture::SetUp();
    for (int slots = 1; slots <= 3; ++slots) {
      ItemsLayout l;
      l.layoutRoot = engine::GameObject::Create("Layout" + std::to_string(slots));
      for (int i = 0; i < slots; ++i) {
        engine::GameObject* slot = engine::GameObject::Create("Icon");
        slot->AddComponent<engine::RectTransform>()->SetParent(l.layoutRoot->transform(), false);
        auto* icon = slot->AddComponent<engine::Image>();
        l.iconImages.emplace_back(icon->gameObject()->AddComponent<ImageSpriteSizeSetter>());
        l.itemInfoTexts.emplace_back(engine::GameObject::Create("Text")->AddComponent<engine::Text>());
        if (i > 0) l.itemConnectors.emplace_back(engine::GameObject::Create("Connector"));
      }
      layouts.push_back(l);
    }
  }
  // Names follow the position, item0, item1 and so on. An empty icon path is allowed and gives the
  // text "info " with its trailing space.
  static ItemsLayout::Items Items(std::vector<std::string> icons) {
    ItemsLayout::Items items;
    for (const auto& icon : icons) {
      auto item = std::make_shared<UnLockItemData>("item" + std::to_string(items.size()));
      item->firstPurchaseIcon(icon);
      item->info("info " + icon);
      items.push_back(item);
    }
    return items;
  }
  // SetItemLayout returns a pointer into this vector, so it must not grow or shrink while the
  // result is in use.
  std::vector<ItemsLayout> layouts;
};

TEST_F(Layouts, TheLayoutWithAsManySlotsAsItemsShowsThemAndTheOthersHide) {
  // Two items call for the two-slot layout at index 1. The second has no icon path, which must not
  // hide its slot.
  ItemsLayout* chosen = ItemsLayout::SetItemLayout(layouts, Items({"Icon/Symbol/Coin", ""}));
  ASSERT_EQ(chosen, &layouts[1]);
  EXPECT_FALSE(layouts[0].layoutRoot->activeSelf());
  EXPECT_TRUE(layouts[1].layoutRoot->activeSelf());
  EXPECT_FALSE(layouts[2].layoutRoot->activeSelf());
  EXPECT_NE(chosen->iconImages[0]->GetComponent<engine::Image>()->sprite, nullptr);
  EXPECT_TRUE(chosen->iconImages[1]->gameObject()->activeSelf()) << "no icon path: no picture, still shown";
  EXPECT_EQ(chosen->itemInfoTexts[1]->text, "info ");
  EXPECT_TRUE(chosen->itemConnectors[0]->activeSelf());
}

TEST_F(Layouts, WithoutALayoutForTheCountAllHideAndTheCountsAreLogged) {
  // Removes the three-slot layout, so three items have no match; the one-slot and two-slot layouts
  // must not be used in part.
  layouts.pop_back();
  EXPECT_EQ(ItemsLayout::SetItemLayout(layouts, Items({"a", "b", "c"})), nullptr);
  EXPECT_TRUE(Log().Contains("SetItemLayout null layout : item count3 --> icon count 3 --> Text Count 3"));
  for (const auto& l : layouts) EXPECT_FALSE(l.layoutRoot->activeSelf());
  std::vector<ItemsLayout> none;
  EXPECT_EQ(ItemsLayout::SetItemLayout(none, Items({"a"})), nullptr);
}

TEST_F(Layouts, FewerSlotsThanSpritesOrTextsTakeWhatFits) {
  // One slot gets two sprites and then two texts: the first of each is used, and each call logs
  // one error.
  layouts[0].SetIcons({GetIcon("Icon/Symbol/Coin"), GetIcon("Icon/Symbol/Gold")});
  layouts[0].SetTexts({"one", "two"});
  EXPECT_EQ(layouts[0].itemInfoTexts[0]->text, "one");
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 2);
}

class Tips : public GarageFixture {};

TEST_F(Tips, RotatingTextsStartAfterTheRandomOneAndFadeInEveryTwoSeconds) {
  auto* label = engine::GameObject::Create("Tips")->AddComponent<engine::Text>();
  auto* change = label->gameObject()->AddComponent<ChangeText>();
  change->strs = {"zero", "one", "two"};
  // 0.9 of three texts is 2.7, so index 2 is drawn. The rotation starts with the one after it,
  // which wraps round to "zero".
  engine::Runtime::Current().Random().Inject({0.9f});  // index 2
  Step();
  EXPECT_EQ(label->text, "zero");
  EXPECT_LT(label->color.a, 0.1f);
  Advance(0.6f);
  EXPECT_FLOAT_EQ(label->color.a, 1.0f);
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    // The texts change every two seconds and the label is read 0.6 seconds after each change, at
    // 2.6, 4.6 and 6.6, well away from the moment of switching.
    Advance(2);
    seen.push_back(label->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "zero"}));
}

TEST_F(Tips, RotatingTextsWithNothingToShowSaySo) {
  engine::GameObject::Create("Empty")->AddComponent<engine::Text>()->gameObject()->AddComponent<ChangeText>();
  // Longer than one two-second turn, so the component has been through its start and a change with
  // an empty list.
  Advance(3);
  EXPECT_TRUE(Log().Contains("ChangeText Empty has no texts to show", engine::LogLevel::Error));
}

TEST_F(Tips, ATipPageClosesOnAPressAfterOneSecondRestoresTimeAndOpensTheNextPage) {
  auto* tip = engine::GameObject::Create("TipPage")->AddComponent<Tip>();
  tip->nextTip = "Dialog";
  engine::Ref<Tip> page(tip);
  Step();
  EXPECT_EQ(TimeManager::scale(), 0.0f);
  // Pressed for one frame and then released, so that the later press counts as a new one and not
  // as a button held down.
  runtime().System<engine::InputSystem>().InjectMouseButton(0, true);
  Step();
  runtime().System<engine::InputSystem>().InjectMouseButton(0, false);
  Step();
  EXPECT_TRUE(page) << "too early";
  // The page has set the time scale to 0, so its one-second wait can only pass in real time.
  Advance(1.1f);
  runtime().System<engine::InputSystem>().InjectMouseButton(0, true);
  Step();
  runtime().System<engine::InputSystem>().InjectMouseButton(0, false);
  Step();
  EXPECT_FALSE(page);
  EXPECT_EQ(TimeManager::scale(), 1.0f);
  EXPECT_NE(engine::FindObjectOfType<InfoWindowsCtrl>(), nullptr) << "the next page";
}

TEST_F(Tips, TheSettingsButtonTogglesItsPanelOrPopsWhatWasPushedOverIt) {
  auto* button = engine::GameObject::Create("Btn")->AddComponent<SettingBtn>();
  button->goSetting();
  EXPECT_TRUE(manager->CheckTopWidget(WidgetName::SettingPanel));
  // The daily panel now covers the settings, so the next press finds another panel on top and must
  // pop that one.
  manager->Push(WidgetName::DailyPanel, true, true, false, false, true);
  button->goSetting();
  EXPECT_TRUE(button->isclose);
  EXPECT_TRUE(manager->CheckTopWidget(WidgetName::SettingPanel)) << "the panel pushed over it went instead";
  // Empties the stack, so that the daily panel's onClose below has nothing to pop and must not ask
  // for it.
  manager->UnWindStack();
  engine::GameObject::Create("Daily")->AddComponent<_DailyPanelW>()->onClose();
  EXPECT_FALSE(Log().Contains("There is no more Widget in stack")) << "an empty stack: nothing to pop";
}

TEST_F(Tips, TheScreenIsFiveThirdsAsWideAsItIsHigh) {
  engine::Screen::SetResolution(1280, 1080, true);
  // Adding the component is enough, no frame is needed: the height of 1080 is kept, the width
  // becomes 1080 * 5 / 3 = 1800, and full screen is switched off.
  engine::GameObject::Create("Screen")->AddComponent<SetScreen>();
  EXPECT_EQ(engine::Screen::width(), 1800);
  EXPECT_EQ(engine::Screen::height(), 1080);
  EXPECT_FALSE(engine::Screen::fullScreen());
}

TEST_F(Tips, TheReturnPanelHolderIsOneAcrossScenes) {
  ModeScelectSceneNowPanel* holder = ModeScelectSceneNowPanel::GetSington();
  holder->nowPanel = ModeScelectSceneNowPanel::NowPanel::Shop;
  // holder is a raw pointer used after the load, which works only because the object survives the
  // change of scene.
  ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
  Step(2);
  EXPECT_EQ(ModeScelectSceneNowPanel::GetSington(), holder);
  holder->ResetState();
  EXPECT_EQ(holder->nowPanel, ModeScelectSceneNowPanel::NowPanel::ModeScelect);
}

}  // namespace
}  // namespace panels_test
