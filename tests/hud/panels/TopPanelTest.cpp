// The in-place top panel: its daily and achievement buttons wait for a first completed level, which opens the
// daily panel once; one panel shows at a time with its button chosen and the main back button hidden, and the
// achievement panel's close message brings the back button back.
#include <gtest/gtest.h>

#include "core/data/DataStoreExtensions.h"
#include "core/data/LevelDataData.h"
#include "core/hub/NotificationCenter.h"
#include "engine/runtime/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "hud/panels/TopPanel.h"
#include "tests/hud/panels/GarageFixture.h"

namespace panels_test {
namespace {

// Stands for the daily bonus panel: answers the delayed claim by name.
class DailyProbe : public engine::Behaviour {
  // The engine's reflection needs this registration so the component can be found and called
  // through its type record.
  ENGINE_TYPE(DailyProbe, engine::Behaviour)
 public:
  // A message sent by name reaches a method only through this table, so the string has to match
  // the name the panel calls.
  static void Reflect(engine::TypeInfo& t) { t.Method("OnClickGetRewards_Delay", &DailyProbe::OnClickGetRewards_Delay); }
  // Storing each delay in a list lets a test check two things at once: how many claims arrived and
  // which delay each one carried.
  void OnClickGetRewards_Delay(float delay) { claims.push_back(delay); }
  std::vector<float> claims;
};
ENGINE_TEST_TYPE(DailyProbe);

class InPlaceTopPanel : public GarageFixture {
 protected:
  // Builds an object whose tween fades a canvas group. The group is added before the tween that
  // works on it, and the tween's name equals the object's name, so a lookup by either finds the
  // same thing.
  engine::GameObject* Tweened(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::CanvasGroup>();
    auto* t = o->AddComponent<UITween>();
    t->tweenType = UITweenType::CanvasGroupAlpha;
    t->tweenName = name;
    t->showTargetAlpha = 1;
    return o;
  }
  ThreeStateButton* Button(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    auto* b = o->AddComponent<ThreeStateButton>();
    b->_button = o->AddComponent<engine::Button>();
    return b;
  }
  // The panel is wired while its object is inactive and activated only when all its references are
  // set, so its start-up code never meets a half-filled panel. Step then runs a frame before a
  // test looks at the result.
  TopPanel* Make() {
    // This tween is kept by the fixture only and is not handed to the panel, which has to reach
    // the back button by itself.
    mainBack = Tweened("MainBack")->GetComponent<UITween>();
    auto* o = engine::GameObject::Create("TopPanel");
    o->SetActive(false);
    auto* p = o->AddComponent<TopPanel>();
    p->settingButton = Button("Setting");
    p->dailyButton = Button("Daily");
    p->achievementButton = Button("Achievement");
    // The panel's field points at the probe, yet the tween sits on the same object, so TweenOf can
    // get from one to the other.
    p->dailyPanel = Tweened("DailyPanel")->AddComponent<DailyProbe>();
    p->achievementPanel = Tweened("AchievementPanel")->AddComponent<engine::CanvasGroup>();
    p->settingPanel = Tweened("SettingPanel")->AddComponent<SoundSetting>();
    o->SetActive(true);
    Step();
    return p;
  }
  static UITween* TweenOf(engine::Component* c) { return c->GetComponent<UITween>(); }
  UITween* mainBack = nullptr;
};

TEST_F(InPlaceTopPanel, WithoutACompletedLevelTheDailyAndAchievementButtonsStayHidden) {
  TopPanel* p = Make();
  EXPECT_FALSE(p->dailyButton->gameObject()->activeSelf());
  EXPECT_FALSE(p->achievementButton->gameObject()->activeSelf());
  EXPECT_EQ(p->nowShowPanel, nullptr);
  // The fallback of 0 makes a missing key and a stored 0 read alike; both mean that the buttons
  // have not been shown yet.
  EXPECT_EQ(engine::Preferences::GetInt(TopPanel::kHaveShowAchievementButton, 0), 0);
}

TEST_F(InPlaceTopPanel, TheFirstCompletedLevelShowsTheButtonsAndOpensTheDailyPanelOnce) {
  // The level is marked before Make, because the panel looks at the levels when it starts.
  auto level = DataStoreExtensions::GetDataList<LevelDataData>().front();
  level->isCompleted(true);
  TopPanel* p = Make();
  EXPECT_TRUE(p->dailyButton->gameObject()->activeSelf());
  EXPECT_TRUE(p->achievementButton->gameObject()->activeSelf());
  EXPECT_EQ(p->nowShowPanel, p->dailyPanel->gameObject());
  EXPECT_TRUE(p->dailyButton->choosed);
  auto* daily = dynamic_cast<DailyProbe*>(p->dailyPanel.Get());
  // One element proves a single claim, and both sides hold the same float literal, so exact
  // comparison works.
  EXPECT_EQ(daily->claims, std::vector<float>{0.3f});
  EXPECT_TRUE(Log().Contains("CheckLevelIsCompleted"));
  // A later start shows the buttons without opening anything.
  TopPanel* again = Make();
  // The second panel is a new object with fresh fields, so what keeps it quiet has to be
  // remembered outside the first one.
  EXPECT_EQ(again->nowShowPanel, nullptr);
  EXPECT_TRUE(again->dailyButton->gameObject()->activeSelf());
}

TEST_F(InPlaceTopPanel, OnePanelAtATimeAndTheCloseMessageBringsTheBackButtonBack) {
  TopPanel* p = Make();
  p->OnDailyClick();
  // No close comes between the two clicks: opening the second panel must itself hide the first and
  // release its button.
  p->OnAchievementClick();
  EXPECT_TRUE(TweenOf(p->dailyPanel.Get())->isHide);
  EXPECT_TRUE(TweenOf(p->achievementPanel.Get())->isShow);
  EXPECT_TRUE(p->achievementButton->choosed);
  EXPECT_FALSE(p->dailyButton->choosed);
  EXPECT_TRUE(mainBack->isHide);
  // The message goes through the shared notification centre with no sender, so the panel has to
  // react to the name alone.
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnPanelBack");
  EXPECT_TRUE(TweenOf(p->achievementPanel.Get())->isHide);
  EXPECT_FALSE(p->achievementButton->choosed);
  EXPECT_EQ(p->nowShowPanel, nullptr);
  EXPECT_TRUE(mainBack->isShow);
}

}  // namespace
}  // namespace panels_test
