// The widget stack over one small registry: push and pop flags, dialogs, destroy timing, pooling and reuse, tabs,
// own canvases and the pushes that cannot be made.
#include <gtest/gtest.h>

#include "tests/ui/widget/WidgetFixture.h"
#include "ui/widget/CompositieWidget.h"

namespace widgets_test {
namespace {

class WidgetStack : public WidgetFixture {};

TEST_F(WidgetStack, PushingTheTopIdAgainChangesNothing) {
  Widget* news = Push(WidgetName::NewsPanel);
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(news->transform()->parent(), uiRoot);
  Step(40);
  news->CanvasGroup()->interactable = false;  // as a covering push leaves it
  // The flags differ from those of the first push, so the test also shows that they are ignored
  // when the id is already on top.
  EXPECT_EQ(manager->Push(WidgetName::NewsPanel, true, false, true, true, true), news);
  EXPECT_EQ(manager->nowStackSize(), 1);
  EXPECT_FALSE(Interactable(news)) << "no show, no flag change";
  EXPECT_FALSE(news->UITweens()->isTweening) << "no animation";
  // The one line comes from the first push. The repeat would have logged a second if it had gone
  // through.
  EXPECT_EQ(Lines("Widget pushed: NewsPanel, stack 1"), 1);
}

TEST_F(WidgetStack, CoveringPushesHideOrKeepThePreviousTop) {
  // Last not active: the previous top hides and leaves the stack.
  Widget* tweened = Push(WidgetName::SettingPanel);
  // The stack goes from 1 to 1: the setting panel is taken off as the news panel comes on.
  Widget* news = Push(WidgetName::NewsPanel, false);
  EXPECT_EQ(manager->nowStackSize(), 1);
  EXPECT_FALSE(tweened->IsActive());
  // Last active and not interactable: it stays, visible, without input; closing the new top gives input back.
  Widget* plain = Push(WidgetName::AchievementPanel, true, false);
  ASSERT_EQ(manager->nowStackSize(), 2);
  EXPECT_EQ(manager->GetTopWidget(), plain);
  EXPECT_EQ(manager->GetWidget(1), news);
  EXPECT_TRUE(news->IsActive());
  EXPECT_FALSE(Interactable(news));
  // Takes the stack from 2 to 1 and hands input back to the news panel, which lost it when the
  // achievement panel was pushed with lastInteractive false.
  manager->Pop(true);
  EXPECT_TRUE(Interactable(news));
  EXPECT_TRUE(Log().Contains("Widget popped: AchievementPanel, stack 1"));
}

TEST_F(WidgetStack, ADialogOverADialogReplacesItEvenWhenTheLastStaysActive) {
  Widget* first = Push(WidgetName::DialogPanel);
  // The flags ask for the first dialog to stay active with its input, but the dialog rule wins
  // over them and the stack stays at 1.
  Widget* second = Push(WidgetName::InfoContact, true, true);
  ASSERT_EQ(manager->nowStackSize(), 1);
  EXPECT_EQ(manager->GetTopWidget(), second);
  EXPECT_FALSE(first->IsActive());
}

TEST_F(WidgetStack, PopAnimatesTheEntryBelowOnlyWhenItIsADialog) {
  struct Case {
    WidgetName below;
    bool animated;
  };
  for (const Case c : {Case{WidgetName::NewsPanel, false}, Case{WidgetName::DialogPanel, true}}) {
    // Clears what the previous round left, and the step lets the destruction take effect, so each
    // case starts with new instances.
    manager->UnWindStack();
    Step();
    Widget* below = Push(c.below);
    Push(WidgetName::SettingPanel, true, false);
    // Both shows are over by now, so a tween found running after the pop can only have been
    // started by that pop.
    Step(40);
    manager->Pop(true);
    EXPECT_EQ(below->UITweens()->isTweening, c.animated) << engine::EnumName(c.below);
    // The dialog is back at its startAlpha of 0 because its show began anew, while the news panel
    // keeps the 1 it had reached.
    EXPECT_FLOAT_EQ(Alpha(below), c.animated ? 0.0f : 1.0f) << "an animation restarts from its show start";
    EXPECT_TRUE(Interactable(below));
  }
}

TEST_F(WidgetStack, PoppedWidgetsAreDestroyedWhenTheirOwnTweenEndsAtOnceWithoutOneAndPooledOnesAreKept) {
  Widget* tweened = Push(WidgetName::SettingPanel);
  // The setting panel is not pooled and will be destroyed, so its state is followed through a
  // reference and not the raw pointer.
  engine::Ref<Widget> tweenedRef(tweened);
  Step(40);
  manager->Pop(true);
  // 20 steps fall inside the 0.5 s hide. The widget is off the stack but has to live on until its
  // animation is over.
  Step(20);
  ASSERT_TRUE(tweenedRef) << "still hiding";
  EXPECT_TRUE(tweenedRef->gameObject()->activeSelf());
  // The list of instances holds non-pooled widgets too for as long as they exist. The lookup gives
  // null only once the widget has been destroyed.
  EXPECT_NE(manager->GetPooledWidget(WidgetName::SettingPanel), nullptr);
  Step(20);
  EXPECT_FALSE(tweenedRef) << "destroyed when the hide animation ended";
  EXPECT_EQ(manager->GetPooledWidget(WidgetName::SettingPanel), nullptr);

  engine::Ref<Widget> plain(Push(WidgetName::AchievementPanel));
  manager->Pop(true);
  // The plain template has no hide to wait for, so a single frame is enough.
  Step();
  EXPECT_FALSE(plain) << "no tween: destroyed at once";

  Widget* news = Push(WidgetName::NewsPanel);
  Step(40);
  manager->Pop(true);
  Step(40);
  // The raw pointer can still be used here because a pooled widget is only deactivated when its
  // hide ends.
  EXPECT_FALSE(news->gameObject()->activeSelf());
  EXPECT_EQ(manager->GetPooledWidget(WidgetName::NewsPanel), news);
  // This overload searches the stack by id, unlike GetPooledWidget, which also finds closed
  // instances.
  EXPECT_EQ(manager->GetWidget(WidgetName::NewsPanel), nullptr) << "closed widgets are off the stack";
  EXPECT_EQ(Push(WidgetName::NewsPanel), news) << "reused";
  EXPECT_TRUE(news->gameObject()->activeSelf());
}

TEST_F(WidgetStack, APooledWidgetPushedAgainWhileItHidesStaysOpen) {
  Widget* news = Push(WidgetName::NewsPanel);
  Step(40);
  manager->Pop(true);
  // 10 steps leave the hide unfinished, so its deactivation is still pending when the same
  // instance is pushed again.
  Step(10);  // hiding
  EXPECT_EQ(Push(WidgetName::NewsPanel), news);
  // Long enough for both the rest of the old hide and the whole new show. A leftover deactivation
  // would have switched the widget off by now.
  Step(60);
  EXPECT_TRUE(news->gameObject()->activeSelf()) << "the hide's deactivation was dropped";
  EXPECT_FLOAT_EQ(Alpha(news), 1.0f);
  EXPECT_EQ(manager->GetTopWidget(), news);
}

TEST_F(WidgetStack, AClosedNonPooledWidgetIsNeverReused) {
  Widget* first = Push(WidgetName::SettingPanel);
  // The setting panel is hidden by this push and not popped, so it is not destroyed and could be
  // mistaken for a reusable instance.
  Push(WidgetName::NewsPanel);  // hides the setting panel, which stays alive
  Step();
  Widget* second = Push(WidgetName::SettingPanel);
  EXPECT_NE(first, second);
  // Two setting panels and one news panel: the list counts every living instance, pooled or not.
  EXPECT_EQ(manager->m_pooledWidgets.size(), 3u);
}

TEST_F(WidgetStack, APooledWidgetBelowTheTopCanStandTwiceOnTheStack) {
  Widget* news = Push(WidgetName::NewsPanel);
  Push(WidgetName::SettingPanel, true, true);
  // The check for a repeated id looks only at the top, which is the setting panel here, so the one
  // news instance fills both entry 0 and entry 2.
  EXPECT_EQ(Push(WidgetName::NewsPanel, true, true), news);
  ASSERT_EQ(manager->nowStackSize(), 3);
  EXPECT_EQ(manager->GetWidget(0), news);
  EXPECT_EQ(manager->GetWidget(2), news);
}

TEST_F(WidgetStack, PopByIdReshowsEntryOneFirstAndLeavesTheTop) {
  Widget* news = Push(WidgetName::NewsPanel);
  Widget* setting = Push(WidgetName::SettingPanel, true, false);
  Widget* plain = Push(WidgetName::AchievementPanel, true, false);
  // From the top the stack reads achievement, setting, news, so this takes out entry 2. The
  // achievement panel stays on top, and yet the setting panel at entry 1 gets its input back.
  manager->Pop(WidgetName::NewsPanel, false);
  ASSERT_EQ(manager->nowStackSize(), 2);
  EXPECT_EQ(manager->GetTopWidget(), plain);
  EXPECT_EQ(manager->GetWidget(1), setting);
  EXPECT_TRUE(Interactable(setting)) << "entry 1 was shown again";
  EXPECT_FALSE(news->IsActive());
  // The id is not on the stack, which still holds two entries. This logs a different message from
  // the one for an empty stack.
  manager->Pop(WidgetName::StuntPanel, false);
  EXPECT_TRUE(Log().Contains("<color=red>There is no Active Widget by this Id:</color> StuntPanel"));
}

TEST_F(WidgetStack, SetPopOverHidesAtOnceWithoutShowingTheEntryBelow) {
  Widget* news = Push(WidgetName::NewsPanel);
  Widget* setting = Push(WidgetName::SettingPanel, true, false);
  // Unlike Pop, this plays no hide, keeps the non-pooled instance alive and does not give input
  // back to the news panel below.
  manager->SetPopOver(WidgetName::SettingPanel);
  EXPECT_FALSE(setting->gameObject()->activeSelf());
  EXPECT_EQ(manager->GetPooledWidget(WidgetName::SettingPanel), setting) << "not destroyed";
  EXPECT_FALSE(Interactable(news));
  EXPECT_TRUE(Log().Contains("Widget popped: SettingPanel, stack 1"));
}

TEST_F(WidgetStack, CompositePushesOpenTheTabAndOnlySwitchTabsWhenTheCompositeIsOnTop) {
  Widget* w = manager->Push(WidgetName::CompositeShops, WidgetName::ShopPanle, true, false, false, false, true);
  auto* composite = dynamic_cast<CompositieWidget*>(w);
  ASSERT_NE(composite, nullptr);
  // Both ids answer for the one entry: the open tab's as well as the composite's own.
  EXPECT_TRUE(manager->CheckTopWidget(WidgetName::ShopPanle));
  EXPECT_TRUE(manager->CheckTopWidget(WidgetName::CompositeShops));
  Widget* shop = composite->GetTabWidget(WidgetName::ShopPanle)->tabWidget.Get();
  Widget* photo = composite->GetTabWidget(WidgetName::PhotoPanel)->tabWidget.Get();
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_FALSE(photo->gameObject()->activeSelf()) << "the first switch hides every tab first";
  EXPECT_TRUE(composite->GetTabWidget(WidgetName::ShopPanle)->tabButton->choosed);

  // The composite is already on top, so the call returns the same widget and only changes the tab:
  // the stack stays at 1 and no second push is logged.
  EXPECT_EQ(manager->Push(WidgetName::CompositeShops, WidgetName::PhotoPanel, false, false, false, false, false), w);
  EXPECT_EQ(manager->nowStackSize(), 1);
  EXPECT_EQ(Lines("Widget pushed: CompositeShops, stack 1"), 1);
  EXPECT_TRUE(manager->CheckTopWidget(WidgetName::PhotoPanel));
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_FALSE(composite->GetTabWidget(WidgetName::ShopPanle)->tabButton->choosed);

  // An id with its own row is pushed itself.
  manager->Push(WidgetName::CompositeShops, WidgetName::NewsPanel, false, false, false, false, false);
  // The composite was on top again for this push, but NewsPanel has a registry row, so it becomes
  // an entry of its own and is not looked up as a tab.
  EXPECT_EQ(manager->GetTopWidget()->m_id, WidgetName::NewsPanel);
}

TEST_F(WidgetStack, AWidgetWithItsOwnCanvasStaysPutAndParentsLaterWidgetsWhileActive) {
  Widget* own = Push(WidgetName::OutletsPanel);
  // It was created without a parent and is left that way, where another widget would be moved
  // under the UI root.
  EXPECT_EQ(own->transform()->parent(), nullptr);
  Widget* news = Push(WidgetName::NewsPanel, true, true);
  EXPECT_EQ(news->transform()->parent(), own->transform());
  manager->Pop(false);
  Step(40);
  // Switched off directly and not popped, so it is still on the stack. That alone must not make it
  // the parent of the next widget.
  own->gameObject()->SetActive(false);
  Widget* setting = Push(WidgetName::SettingPanel, true, true);
  EXPECT_EQ(setting->transform()->parent(), uiRoot);
}

// Pushed again, a pooled widget with its own canvas is the latest parent again: what is pushed over it lands in it,
// not in another own-canvas widget that was pushed before it this time.
TEST_F(WidgetStack, APooledOwnCanvasWidgetPushedAgainParentsWhatComesOverIt) {
  Widget* outlets = Push(WidgetName::OutletsPanel);
  Widget* tip = Push(WidgetName::OutletsTipPanel, true);
  // Both widgets go back to the pool, so the cases below reuse the two instances. They were
  // created in the order outlets, tip.
  manager->Pop(false);
  manager->Pop(false);
  Step(40);
  struct Case {
    WidgetName first, second;
    Widget* parent;  // of a plain widget pushed over both
  };
  // The first case reverses the order of creation and the second repeats it. A parent chosen by
  // creation order would be the tip both times and fail the first case.
  for (const Case c : {Case{WidgetName::OutletsTipPanel, WidgetName::OutletsPanel, outlets},
                       Case{WidgetName::OutletsPanel, WidgetName::OutletsTipPanel, tip}}) {
    SCOPED_TRACE(engine::EnumName(c.second));
    EXPECT_EQ(Push(c.first), c.first == WidgetName::OutletsPanel ? outlets : tip) << "the pooled one comes back";
    // lastActive is true so that both own-canvas widgets are active and the choice between them is
    // a real one.
    Push(c.second, true);
    Widget* news = Push(WidgetName::NewsPanel, true, true);
    EXPECT_EQ(news->transform()->parent(), c.parent->transform());
    // Takes off the news panel, the second and the first. The news panel is the same pooled
    // instance in both rounds, so it has to move to a new parent in the second.
    for (int i = 0; i < 3; ++i) manager->Pop(false);
    Step(40);
  }
}

TEST_F(WidgetStack, PushesThatCannotBeMadeLogAndLeaveTheStackAsItWas) {
  Widget* news = Push(WidgetName::NewsPanel);
  Step(40);
  // Three different causes give the same message: a template file that does not exist, a template
  // without a Widget, and an id without a registry row.
  for (WidgetName id : {WidgetName::ScenePanel, WidgetName::StuntPanel, WidgetName::PhotoPanel}) {
    EXPECT_EQ(Push(id), nullptr) << engine::EnumName(id);
    EXPECT_TRUE(Log().Contains("Didn't Find Target Widget prefab :" + engine::EnumName(id)));
    ASSERT_EQ(manager->nowStackSize(), 1);
    EXPECT_EQ(manager->GetTopWidget(), news);
    // Push with the default flags hides the previous top, so the new widget has to be obtained
    // before the old one is touched.
    EXPECT_TRUE(news->IsActive());
    EXPECT_TRUE(Interactable(news));
  }
  Step();
  // The search includes inactive objects. The step before it lets any destruction take effect, so
  // the news panel's CanvasGroup should be the one found.
  EXPECT_EQ(engine::FindObjectOfType<engine::CanvasGroup>(true)->gameObject(), news->gameObject())
      << "the template without a Widget left nothing behind";
}

TEST_F(WidgetStack, AnEmptyStackAnswersNothingAndPopsOnlyLog) {
  EXPECT_EQ(manager->GetTopWidget(), nullptr);
  EXPECT_EQ(manager->GetWidget(0), nullptr);
  // An empty stack must not be taken for one with None on top.
  EXPECT_FALSE(manager->CheckTopWidget(WidgetName::None));
  manager->Pop(true);
  manager->Pop(WidgetName::NewsPanel, true);
  manager->SetPopOver(WidgetName::NewsPanel);
  EXPECT_TRUE(Log().Contains("<color=red>There is no more Widget in stack:</color>"));
  // One line each from popping by id and from SetPopOver. Pop without an id logs the other
  // message.
  EXPECT_EQ(Lines("<color=red>There is no more item in stack:</color>"), 2);
}

TEST_F(WidgetStack, PushWidgetsShowsAllButTheLastWithAnimation) {
  const WidgetName ids[] = {WidgetName::NewsPanel, WidgetName::SettingPanel};
  // The ids run from bottom to top, each push keeps the one before it on the stack, and the widget
  // returned is the last.
  Widget* last = manager->PushWidgets(ids);
  ASSERT_EQ(manager->nowStackSize(), 2);
  EXPECT_EQ(last->m_id, WidgetName::SettingPanel);
  EXPECT_TRUE(manager->GetWidget(1)->UITweens()->isTweening);
  EXPECT_FALSE(last->UITweens()->isTweening);
  // Fully visible at once, while the news panel below is still fading in.
  EXPECT_FLOAT_EQ(Alpha(last), 1.0f);
  // An empty list pushes nothing and gives null.
  EXPECT_EQ(manager->PushWidgets(std::span<const WidgetName>()), nullptr);
}

TEST_F(WidgetStack, UnwindDestroysEveryInstance) {
  // The news panel is pooled and would survive a pop, but unwinding destroys it as well.
  // References are used because the raw pointers would be dead after the step.
  engine::Ref<Widget> news(Push(WidgetName::NewsPanel));
  engine::Ref<Widget> setting(Push(WidgetName::SettingPanel, true, true));
  manager->UnWindStack();
  Step();
  EXPECT_FALSE(news);
  EXPECT_FALSE(setting);
  EXPECT_EQ(manager->nowStackSize(), 0);
}

}  // namespace
}  // namespace widgets_test
