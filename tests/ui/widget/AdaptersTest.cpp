// What follows the stack: conflict looks, red points by rule, tab offers and the top-bar layout.
#include <gtest/gtest.h>

#include "engine/object/ObjectLifecycle.h"
#include "engine/ui/Image.h"
#include "tests/ui/widget/WidgetFixture.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetConflictDetect.h"
#include "ui/widget/WidgetConflictTopBarW.h"

namespace widgets_test {
namespace {

// Checks components that adjust their own objects to the widget stack or to outside functions:
// items hidden by a conflicting widget, red points, the tabs of a composite and a panel making
// room for the top bar. Conflict looks and red point rules are evaluated as frames pass, so those
// tests change something, step and then read; tab changes and the panel's layout are read straight
// after the call. UpperLinks is one object shared by the whole process, so the fixture resets it
// at the end and no function set by one test reaches the next.
class Adapters : public WidgetFixture {
 protected:
  ~Adapters() override { UpperLinks::Get() = UpperLinks{}; }
};

TEST_F(Adapters, ConflictLooksFollowTheStackInTheFrameItChanges) {
  struct Case {
    bool requireTop;
    bool coveredConflicts;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    // The case before leaves its panels on the stack; they have to go first, or the new item would
    // start out hidden.
    manager->UnWindStack();
    Step();
    auto* g = engine::GameObject::Create("Buttons");
    auto* detect = g->AddComponent<WidgetConflictDetect>();
    auto* shown = engine::GameObject::Create("ShownWhenFree");
    detect->setActiveItems.emplace_back(shown);
    detect->requireTopWidget = c.requireTop;
    detect->conflictWidgets = {WidgetName::SettingPanel};
    Step();
    EXPECT_TRUE(shown->activeSelf());
    Push(WidgetName::SettingPanel);
    Step();
    EXPECT_FALSE(shown->activeSelf()) << "on top";
    Push(WidgetName::AchievementPanel, true, true);
    Step();
    // SettingPanel is now covered by AchievementPanel. With requireTopWidget only the top of the
    // stack can conflict, so the item comes back; without it a covered widget still counts and the
    // item stays hidden.
    EXPECT_EQ(shown->activeSelf(), !c.coveredConflicts) << "covered, requireTop " << c.requireTop;
    engine::Destroy(g);
    engine::Destroy(shown);
  }
  auto* empty = engine::GameObject::Create("Empty")->AddComponent<WidgetConflictDetect>();
  // The stack still holds the panels of the last case, but with no names listed nothing can
  // conflict.
  EXPECT_TRUE(empty->CheckAvailable());
  manager->Push(WidgetName::CompositeShops, WidgetName::ShopPanle, false, false, false, false, false);
  empty->conflictWidgets = {WidgetName::ShopPanle};
  EXPECT_FALSE(empty->CheckAvailable()) << "the current tab of the composite on top conflicts";
}

TEST_F(Adapters, RedPointsLightByRuleAndHideWhileChosen) {
  auto* dot = engine::GameObject::Create("RedPoint")->AddComponent<engine::Image>();
  auto* child = engine::GameObject::Create("Child")->AddComponent<ThreeStateButton>();
  auto* menu = engine::GameObject::Create("Menu")->AddComponent<ThreeStateButton>();
  menu->redPoint = dot;
  menu->specialRedPointType = ThreeStateButton::RedPointType::CombineMenu;
  menu->childStateButtons.emplace_back(child);
  Step();
  EXPECT_FALSE(menu->isRedPointOn);
  child->SetLight(true);
  // The menu takes its light from its children as a frame passes, so the child's change shows only
  // after a step.
  Step();
  EXPECT_TRUE(menu->isRedPointOn);
  menu->SetChoosed(true);
  EXPECT_TRUE(menu->isRedPointOn);
  // Being chosen disables just the dot's image and leaves the rule's result standing, so the dot
  // is back as soon as the choice is undone. When the rule itself goes dark, the dot's whole
  // object is deactivated instead.
  EXPECT_FALSE(dot->enabled()) << "no dot while chosen";
  menu->SetChoosed(false);
  EXPECT_TRUE(dot->enabled());
  child->SetLight(false);
  Step();
  EXPECT_FALSE(dot->gameObject()->activeSelf());

  auto* daily = engine::GameObject::Create("Daily")->AddComponent<ThreeStateButton>();
  daily->specialRedPointType = ThreeStateButton::RedPointType::DailyBouns;
  auto* spin = engine::GameObject::Create("Spin")->AddComponent<ThreeStateButton>();
  spin->specialRedPointType = ThreeStateButton::RedPointType::DailyLottery;
  Step();
  EXPECT_TRUE(daily->isRedPointOn) << "nothing registered: the doubled bonus is not taken";
  EXPECT_FALSE(spin->isRedPointOn);
  // The two rules read their functions in opposite senses: the daily point lights while the reward
  // has not been taken, the lottery point while a spin is available. Returning true from both
  // therefore turns the first off and the second on.
  UpperLinks::Get().hasGotAdsReward = [] { return true; };
  UpperLinks::Get().isLotteryAvailable = [] { return true; };
  Step();
  EXPECT_FALSE(daily->isRedPointOn);
  EXPECT_TRUE(spin->isRedPointOn);
}

TEST_F(Adapters, WithdrawingTheCurrentTabSwitchesToTheFirstOffered) {
  auto* composite = dynamic_cast<CompositieWidget*>(
      manager->Push(WidgetName::CompositeShops, WidgetName::PhotoPanel, false, false, false, false, false));
  ASSERT_NE(composite, nullptr);
  Widget* photo = composite->GetTabWidget(WidgetName::PhotoPanel)->tabWidget.Get();
  Widget* shop = composite->GetTabWidget(WidgetName::ShopPanle)->tabWidget.Get();
  composite->ToggleTabWidget(shop, false);
  EXPECT_FALSE(composite->GetTabWidget(WidgetName::ShopPanle)->tabButton->gameObject()->activeSelf());
  EXPECT_EQ(composite->currentElement.tabWidget.Get(), photo) << "another tab only hides its button";
  // The shop is offered again first, so that there is a tab to switch to when the current one is
  // withdrawn.
  composite->ToggleTabWidget(shop, true);
  composite->ToggleTabWidget(photo, false);
  EXPECT_EQ(composite->currentElement.tabWidget.Get(), shop);
  // A name that is not among the tabs is logged and the current tab stays.
  composite->ChangeToWidget(WidgetName::NewsPanel, false, false);
  EXPECT_TRUE(Log().Contains("Composite(Clone) -> Didn't contain target widget :NewsPanel -> "));
  EXPECT_EQ(composite->currentElement.tabWidget.Get(), shop);
}

TEST_F(Adapters, APanelLaysItselfOutForTheTopBarWhenCreated) {
  for (bool topBar : {false, true}) {
    UpperLinks::Get().topBarExists = [topBar] { return topBar; };
    // Created inactive so that the component does not wake before its fields are set; the layout
    // is done on waking and needs the rect and the close button.
    auto* g = engine::GameObject::CreateInactive("Panel", runtime().ActiveScene());
    auto* rect = g->AddComponent<engine::RectTransform>();
    auto* close = engine::GameObject::Create("Close");
    close->SetActive(!topBar);
    auto* w = g->AddComponent<WidgetConflictTopBarW>();
    w->panelRootAdjustTopAnchor = rect;
    w->closeButton = close;
    engine::ObjectLifecycle::RefreshActive(g);  // placed as a loaded template is
    EXPECT_EQ(w->hasTopBar, topBar);
    EXPECT_EQ(close->activeSelf(), !topBar);
    // A negative y in offsetMax puts the panel's top edge below its upper anchor, here by 80 to
    // clear the bar.
    EXPECT_FLOAT_EQ(rect->offsetMax().y, topBar ? -80.0f : 0.0f);
  }
}

}  // namespace
}  // namespace widgets_test
