// Widget buttons over the small registry: the delayed push and toggle, the stack cache and its restore, the back
// button's double-click guard and its message, and the tween trigger's empty name.
#include <gtest/gtest.h>

#include "core/hub/NotificationCenter.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "tests/ui/widget/WidgetFixture.h"
#include "ui/widget/MainBackButton.h"
#include "ui/widget/UITBtnTrigger.h"
#include "ui/widget/WidgetButton.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

namespace widgets_test {
namespace {

// Counts "SetAllUnchoosed" posts, as menu bars observe them.
class UnchooseProbe : public engine::Behaviour {
  ENGINE_TYPE(UnchooseProbe, engine::Behaviour)
 public:
  // The observer is registered with nothing but this name, so the reflected string has to match
  // the one given to AddObserver for a post to reach the method.
  static void Reflect(engine::TypeInfo& t) { t.Method("SetAllUnchoosed", &UnchooseProbe::SetAllUnchoosed); }
  void SetAllUnchoosed(NotificationCenter::Notification) { ++posts; }
  int posts = 0;
};

ENGINE_TEST_TYPE(UnchooseProbe)

class WidgetButtons : public WidgetFixture {
 protected:
  // The button component sits on the same object and is assigned by hand, which lets a test fire
  // onClick without any input events. The caller still has to set widgetData.id.
  WidgetButton* MakeWidgetButton() {
    auto* g = engine::GameObject::Create("OpenDaily");
    auto* b = g->AddComponent<WidgetButton>();
    b->button = g->AddComponent<engine::Button>();
    return b;
  }
};

TEST_F(WidgetButtons, AWidgetButtonPushesAfterItsDelayAndClosesItsWidgetWhenOnTop) {
  WidgetButton* b = MakeWidgetButton();
  b->widgetData.id = WidgetName::NewsPanel;
  // The id and button are filled in before the component's first frame, and the click comes only
  // after it.
  Step();
  b->button->onClick.Invoke();
  // The two advances bracket the delay: nothing is pushed at 0.25 s, and the widget is there by
  // 0.35 s.
  Advance(0.25f);
  EXPECT_EQ(manager->nowStackSize(), 0) << "not before the delay";
  Advance(0.1f);
  ASSERT_EQ(manager->nowStackSize(), 1);
  b->button->onClick.Invoke();
  // The same 0.35 s wait covers the delay of the second click, which finds its own widget on top
  // and pops it instead of pushing it again.
  Advance(0.35f);
  EXPECT_EQ(manager->nowStackSize(), 0) << "the second click closes it";
}

TEST_F(WidgetButtons, AButtonForTheCurrentTabClosesTheWholeComposite) {
  // The stack holds one entry, the composite, with ShopPanle as its open tab. The button below
  // carries the tab's id and not the composite's, so it closes the entry only if the open tab
  // counts as the top widget.
  manager->Push(WidgetName::CompositeShops, WidgetName::ShopPanle, false, false, false, false, false);
  WidgetButton* b = MakeWidgetButton();
  b->widgetData.id = WidgetName::ShopPanle;
  b->OnButtonClick();
  EXPECT_EQ(manager->nowStackSize(), 0);
}

TEST_F(WidgetButtons, CachingAStackAndRestoringItPushesItBackBottomFirst) {
  Push(WidgetName::NewsPanel);
  Push(WidgetName::SettingPanel, true, false);  // the news panel loses its input
  Push(WidgetName::AchievementPanel, true, true);
  // Lets the 0.5 s show animations finish before the stack is cached.
  Step(40);
  WidgetPopAndCacheButton::CacheWidgets();
  EXPECT_EQ(manager->nowStackSize(), 0);
  ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3);
  // This is a reference to the live static list, so the entries have to be read before the back
  // action below empties it.
  const auto& cache = WidgetPopAndCacheButton::cacheWidgets;
  EXPECT_EQ(cache[0].id, WidgetName::NewsPanel);
  EXPECT_FALSE(cache[0].lastInteractive) << "nothing below the bottom";
  EXPECT_EQ(cache[1].id, WidgetName::SettingPanel);
  // lastInteractive belongs to the entry above and tells whether the widget under it kept its
  // input. The setting panel was pushed with false and the achievement panel with true, which
  // gives false here and true for entry 2.
  EXPECT_FALSE(cache[1].lastInteractive) << "the news panel had no input then";
  EXPECT_EQ(cache[2].id, WidgetName::AchievementPanel);
  EXPECT_TRUE(cache[2].lastInteractive);

  // The stack is empty and no back scene is named, so the cached widgets alone make the back
  // button needed.
  EXPECT_TRUE(MainBackButton::NeedBackButton(""));
  EXPECT_TRUE(MainBackButton::OnBackAction(nullptr, ""));
  ASSERT_EQ(manager->nowStackSize(), 3);
  EXPECT_EQ(manager->GetTopWidget()->m_id, WidgetName::AchievementPanel);
  // Index 0 is the top, so index 2 of three is the bottom. The news panel is there again because
  // the cache is pushed from its first entry to its last.
  EXPECT_EQ(manager->GetWidget(2)->m_id, WidgetName::NewsPanel);
  EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);

  WidgetPopAndCacheButton::CacheWidgets();
  Push(WidgetName::NewsPanel);
  // The three entries cached just before have not been restored, so this call logs a complaint but
  // still adds the news panel, making 3 + 1 = 4.
  WidgetPopAndCacheButton::CacheWidgets();
  EXPECT_TRUE(Log().Contains("Already Cache widgets before, Please push it before cache widgets again"));
  EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 4) << "the newer in front";
  EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[0].id, WidgetName::NewsPanel);
}

TEST_F(WidgetButtons, TheCacheOutlivesTheSceneButNotTheGame) {
  Push(WidgetName::NewsPanel);
  Push(WidgetName::SettingPanel, true, true);
  WidgetPopAndCacheButton::CacheWidgets();
  // The manager dies with its scene, so the raw pointer cannot be asked afterwards. The reference
  // turns false once its object is destroyed.
  engine::Ref<WidgetManager> first(manager);
  ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
  Step(2);
  EXPECT_FALSE(first) << "the first scene's stack is gone";
  // From here on the new scene's own manager has to be used, as the fixture's pointer belongs to
  // the scene that was left.
  WidgetManager* next = WidgetManager::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(MainBackButton::OnBackAction(nullptr, ""));
  EXPECT_EQ(next->nowStackSize(), 2) << "the next scene's back action restores it";
  WidgetPopAndCacheButton::CacheWidgets();
  EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2);
  // The cache is filled again first, so the zero afterwards comes from the restart and not from
  // the restore above.
  Restart();
  EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
}

TEST_F(WidgetButtons, TheBackButtonIgnoresQuickSecondClicksAndPostsOnEveryAcceptedAction) {
  auto* probe = engine::GameObject::Create("Bar")->AddComponent<UnchooseProbe>();
  NotificationCenter::DefaultCenter()->AddObserver(probe, "SetAllUnchoosed");
  auto* g = engine::GameObject::Create("Back");
  auto* back = g->AddComponent<MainBackButton>();
  back->backButton = g->AddComponent<engine::Button>();
  Push(WidgetName::NewsPanel);
  Push(WidgetName::SettingPanel, true, true);
  Step();
  Advance(1.1f);  // the first click after start-up needs clickMinInterval - 1 s since start
  back->backButton->onClick.Invoke();
  Advance(0.5f);
  back->backButton->onClick.Invoke();
  Advance(0.5f);
  // Two widgets were open and two clicks came 0.5 s apart. Had the second been accepted, the stack
  // would be at 0 instead of 1.
  EXPECT_EQ(manager->nowStackSize(), 1);
  EXPECT_TRUE(Log().Contains("Ignore Double Click"));
  EXPECT_EQ(probe->posts, 1) << "an ignored click posts nothing";

  // With nothing to close, nothing cached and no back scene, only the message goes out.
  manager->Pop(false);
  EXPECT_FALSE(MainBackButton::NeedBackButton(""));
  EXPECT_TRUE(MainBackButton::NeedBackButton("Garage"));
  // The result tells whether there was anything to go back to, not whether the message was sent:
  // it is false here, yet the probe's count rises from 1 to 2.
  EXPECT_FALSE(MainBackButton::OnBackAction(back, ""));
  EXPECT_EQ(probe->posts, 2);

  // With this flag the button checks each frame whether it is needed. The stack and cache are
  // empty by now, so one step hides it and shows the conflicting item in its place.
  back->checkifNeedItem = true;
  auto* conflict = engine::GameObject::Create("Instead");
  conflict->SetActive(false);
  back->conflitItems.emplace_back(conflict);
  Step();
  // The button is hidden by scale because its object has to stay active to go on checking.
  EXPECT_EQ(g->transform()->localScale().x, 0.0f);
  EXPECT_TRUE(g->activeSelf()) << "scaled away, still running";
  EXPECT_TRUE(conflict->activeSelf());
}

TEST_F(WidgetButtons, ATriggerWithItsDefaultEmptyNameDoesNothing) {
  auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<UITBtnTrigger>();
  auto* tween = engine::GameObject::Create("Tween")->AddComponent<UITween>();
  // The tween's name equals the trigger's empty one, so a plain comparison of names would start
  // it.
  tween->tweenName = "";
  trigger->Trigger();
  EXPECT_FALSE(tween->isShow);
  // The same pair with a real name does work, which shows that the empty name held the tween back
  // before and not a failed search.
  tween->tweenName = "Hint";
  trigger->ids = {"Hint"};
  trigger->Trigger();
  EXPECT_TRUE(tween->isShow);
}

}  // namespace
}  // namespace widgets_test
