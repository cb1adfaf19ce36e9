// The HUD's pieces: the second-chance offer and its clock, the star bar, the mission bar, the mini map, the
// control layouts, the direction switch, the skip button and the career badge.
#include <gtest/gtest.h>

#include "core/hub/Main.h"
#include "core/hub/TimeManager.h"
#include "engine/axes/AxisButton.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/runtime/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "hud/ingame/ControlTypes.h"
#include "hud/ingame/DirCtrl.h"
#include "hud/ingame/ForkliftLevelMarkShow.h"
#include "hud/ingame/MiniMap.h"
#include "hud/ingame/MissionInfoUI.h"
#include "hud/ingame/SavemePanel.h"
#include "hud/ingame/SecondClock.h"
#include "hud/ingame/ShowUIStarsContr.h"
#include "hud/ingame/SkipLevelButton.h"
#include "menus/garage/UnlockTypePanel.h"
#include "tests/hud/ingame/HudFixture.h"

namespace hud_test {
namespace {

// Holds a second-chance panel wired to a real unlock panel and a clock, and counts the two
// outcomes. A test calls Show and then checks which of `successes` and `cancels` moved, and when.
class Offer : public HudFixture {
 protected:
  Offer() {
    panel = Make<SavemePanel>("Saveme");
    // The real unlock panel, as the play scene authors it: its routes are the offer's.
    unlock = panel->gameObject()->AddComponent<UnlockTypePanel>();
    unlock->coinPriceText = engine::Ref<engine::Text>(MakeText("Price"));
    panel->unlockTypePanel = engine::Ref<engine::Component>(unlock);
    // Created inactive, so the time setting and the text list are in place before the clock first
    // runs.
    clock = Make<SecondClock>("Clock", false);
    // Show freezes game time, so a clock bound to it would stay at its first value.
    clock->ignoreTimeScale = true;
    seconds = MakeText("Seconds");
    clock->secondTextList.emplace_back(seconds);
    panel->secondClock = engine::Ref<SecondClock>(clock);
    Step();  // the panel hides itself at its first frame
  }
  void Show() {
    // Puts the game in the state in which the offer appears: the level is over and time stands
    // still.
    TimeManager::scale(0);
    panel->Show([this] { ++successes; }, [this] { ++cancels; });
  }
  static void SetCoins(int n) { Main::Sington()->GetUserData()->money(n); }

  SavemePanel* panel = nullptr;
  UnlockTypePanel* unlock = nullptr;
  SecondClock* clock = nullptr;
  engine::Text* seconds = nullptr;
  int successes = 0, cancels = 0;
};

TEST_F(Offer, RunsOutAfterItsClockAndCancelsHalfASecondLater) {
  // Its constructor registers a ready advert, which gives the offer a route that can pay. Without
  // one, Show might cancel at once instead of starting the clock.
  AdvertDouble advert;
  Show();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(seconds->text, "5");
  // From 5 s, 1.1 s leaves 3.9, shown as 4. After 3.85 s more, 0.05 s is left and still reads 1;
  // the next 0.1 s ends the count.
  Advance(1.1f);
  EXPECT_EQ(seconds->text, "4") << "the ceiling while counting down, on real time at time scale 0";
  Advance(3.85f);
  EXPECT_EQ(seconds->text, "1");
  Advance(0.1f);
  EXPECT_FALSE(clock->inCounting()) << "at 0 the clock stops and hides";
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // Hiding and cancelling are separate steps: the panel is gone as soon as the clock ends, and the
  // cancel callback follows half a second later.
  EXPECT_EQ(cancels, 0);
  Advance(0.55f);
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(Log().Contains("Invoke cancelAction "));
  // A late advert after the offer ran out: ignored, with a warning.
  unlock->OnRewardAdCompleted();
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(Log().Contains("Second chance paid after the offer ended; ignored", engine::LogLevel::Warning));
}

TEST_F(Offer, TheAdvertRouteHoldsTheClockForASecondAndPaysOnce) {
  AdvertDouble advert;
  // Splits the request from the payment, so the test can watch the clock between the two.
  advert.payAtOnce = false;
  Show();
  Advance(2.3f);
  unlock->UnLockByWatchAd();
  // About 2.7 s of the 5 are left at this point.
  const float held = clock->nowTime;
  Advance(0.9f);
  EXPECT_FLOAT_EQ(clock->nowTime, held) << "stands still";
  // Together with the 0.9 s before, this makes 1.2 s since the request, so the 1 s hold is over
  // and about 0.2 s has been counted.
  Advance(0.3f);
  EXPECT_LT(clock->nowTime, held) << "counts on after 1 s";
  advert.Pay();
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(Log().Contains("Invoke successAction "));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // Longer than what was left on the clock plus the half second before a cancel, so a clock that
  // had kept running would have shown itself.
  Advance(6);
  EXPECT_EQ(cancels, 0) << "a cancel after a success is ignored";
}

// Show decides at once: with a route that can pay, or with the always-show flag, the offer
// appears; otherwise the cancel callback runs inside the call. The price is 500, so 100 coins are
// too few and exactly 500 are enough.
TEST_F(Offer, RoutesDecideWhetherItIsShownAtAll) {
  struct Case {
    const char* name;
    bool advertReady;
    int coins;
    bool alwaysShow;
    bool shown;
  };
  for (const Case c : {Case{"nothing can pay", false, 100, false, false}, Case{"an advert", true, 0, false, true},
                       Case{"enough coins", false, 500, false, true}, Case{"always", false, 0, true, true}}) {
    // A new double for each case; its destructor takes the registration back, so no advert carries
    // over to the next case.
    AdvertDouble advert;
    advert.ready = c.advertReady;
    SetCoins(c.coins);
    panel->alwayShowSavemePanel = c.alwaysShow;
    // The counter belongs to the fixture and would otherwise add up over the cases.
    cancels = 0;
    Show();
    EXPECT_EQ(panel->IsOffering(), c.shown) << c.name;
    EXPECT_EQ(cancels, c.shown ? 0 : 1) << c.name << ": the failure screen at once";
    // With no offer on screen there is nothing to decline.
    if (!c.shown) continue;
    // Declining skips the half second that a run-out clock waits before it cancels.
    panel->CancelSaveme();
    EXPECT_EQ(cancels, 1) << c.name << ": declining cancels in the same frame";
    EXPECT_FALSE(panel->gameObject()->activeSelf());
  }
}

TEST_F(Offer, TheUnlockPanelsCoinRoutePaysThePriceOrLetsTheOfferCountOn) {
  EXPECT_EQ(unlock->coinPriceText->text, "500") << "the unlock panel shows saveMeUnlock's price";
  EXPECT_EQ(unlock->analyticsKeyWord, "saveme");
  // 700 coins cover one payment of 500 and leave 200, which is too little for the second try.
  SetCoins(700);
  Show();
  unlock->UnLockByCashBuy();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(Main::Sington()->GetUserData()->money(), 200) << "saveMeUnlock costs 500";
  // With 200 coins and no advert registered in this test, the offer would otherwise not appear
  // again.
  panel->alwayShowSavemePanel = true;
  Show();
  unlock->UnLockByCashBuy();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(Main::Sington()->GetUserData()->money(), 200);
  EXPECT_TRUE(panel->IsOffering()) << "too few coins: the offer goes on";
}

// A play scene without an unlock panel cannot take a payment: only an always-show offer appears.
TEST_F(Offer, WithoutAnUnlockPanelNoRouteCanPay) {
  panel->unlockTypePanel = {};
  // A ready advert and 5000 coins would each qualify, so the refusal comes from the unlock panel
  // being gone.
  AdvertDouble advert;
  SetCoins(5000);
  Show();
  EXPECT_FALSE(panel->IsOffering());
  EXPECT_EQ(cancels, 1);
}

TEST_F(Offer, WithoutAPanelTheFailureScreenOpensAtOnce) {
  // The static form takes the panel as an argument and accepts null: it logs the error and
  // cancels, so the failure still reaches its screen.
  SavemePanel::Show(nullptr, [this] { ++successes; }, [this] { ++cancels; });
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(Log().Contains("Null Saveme Panel ", engine::LogLevel::Error));
}

// The clock's own forwardCounter picks the rounding. Counting up shows whole seconds passed, so
// 2.7 gives 2; counting down shows seconds begun, so 2.2 gives 3.
TEST_F(Offer, AClockCountsInItsOwnDirection) {
  clock->StartClocks(3, true);
  EXPECT_FLOAT_EQ(clock->nowTime, 3) << "counting down whatever the flag";
  clock->forwardCounter = true;
  EXPECT_EQ(clock->RoundToInt(2.7f), 2);
  clock->forwardCounter = false;
  EXPECT_EQ(clock->RoundToInt(2.2f), 3);
}

class Stars : public HudFixture {
 protected:
  ShowUIStarsContr* Bar(float g1, float g2, float g3) {
    // The bar's object stays inactive; the tests drive it by calling its methods directly.
    auto* bar = Make<ShowUIStarsContr>("Bar", false);
    bar->StarText = engine::Ref<engine::Text>(MakeText("StarText"));
    bar->g1st = g1;
    bar->g2st = g2;
    bar->g3st = g3;
    return bar;
  }
  int Fired(const std::string& tween) {
    int n = 0;
    // Compares whole log texts and counts them, because the tests need to tell one firing from
    // two.
    for (const auto& e : Log().Entries()) n += e.text == "Star bar: " + tween;
    return n;
  }
};

// The text matches the next threshold still to come: 60 s ("01:00") once 90 is passed, 30 s once
// 60 is passed. After the last one it stays as it is.
TEST_F(Stars, EachThresholdFiresOnceStrictlyBelowIt) {
  ShowUIStarsContr* bar = Bar(30, 60, 90);
  bar->FreshTime(90);
  EXPECT_EQ(Fired("ShowStar3"), 0) << "equal does not fire";
  bar->FreshTime(89);
  EXPECT_EQ(bar->StarText->text, "01:00");
  bar->FreshTime(59);
  EXPECT_EQ(bar->StarText->text, "00:30");
  bar->FreshTime(29);
  // The second value is below the same threshold again and must not fire it a second time.
  bar->FreshTime(10);
  EXPECT_EQ(bar->StarText->text, "00:30");
  for (const char* t : {"ShowStar3", "ShowStar2", "ShowStar1"}) EXPECT_EQ(Fired(t), 1) << t;
}

TEST_F(Stars, AJumpPastAllThresholdsFiresAllInOneCheck) {
  ShowUIStarsContr* bar = Bar(30, 60, 90);
  bar->FreshTime(95);
  // One check goes from 95 to 25 and crosses 90, 60 and 30. Testing one threshold per check would
  // lose two of the three here.
  bar->FreshTime(25);
  for (const char* t : {"ShowStar3", "ShowStar2", "ShowStar1"}) EXPECT_EQ(Fired(t), 1) << t;
  EXPECT_EQ(bar->StarText->text, "00:30");
}

// A marker's place is its threshold's share of the total time, measured from the end point towards
// the start point. With the ends at 0 and 120 and a total of 120 s, 30 s lands at 30 and 90 s at
// 90; the height is left alone.
TEST_F(Stars, MarkersSitInProportionAndALevelWithoutTimeMovesNone) {
  ShowUIStarsContr* bar = Bar(30, 60, 90);
  auto rect = [&](const char* name, float x) {
    auto* r = Make<engine::RectTransform>(name);
    r->SetAnchoredPosition({x, 7});
    return r;
  };
  bar->startPoint = engine::Ref<engine::RectTransform>(rect("Start", 120));
  bar->endPoint = engine::Ref<engine::RectTransform>(rect("End", 0));
  std::vector<engine::RectTransform*> marks;
  for (int i = 0; i < 3; ++i) {
    auto* image = Make<engine::Image>("Star");
    marks.push_back(image->GetComponent<engine::RectTransform>());
    // Makes sure the star has a rect to move, whether or not the image brought one with it.
    if (!marks.back()) marks.back() = image->gameObject()->AddComponent<engine::RectTransform>();
    marks.back()->SetAnchoredPosition({5, 7});
    bar->Stars.emplace_back(image);
  }
  // The share cannot be worked out for a total of 0, so the markers have to stay at 5 and the
  // error is logged.
  bar->totalTime = 0;
  bar->FreshStar();
  EXPECT_FLOAT_EQ(marks[0]->anchoredPosition().x, 5);
  EXPECT_TRUE(Log().Contains("has no time", engine::LogLevel::Error));
  bar->totalTime = 120;
  bar->FreshStar();
  EXPECT_FLOAT_EQ(marks[0]->anchoredPosition().x, 30);
  EXPECT_FLOAT_EQ(marks[2]->anchoredPosition().x, 90);
  EXPECT_FLOAT_EQ(marks[2]->anchoredPosition().y, 7);
}

class Rows : public HudFixture {};

// The reward is count times ratio, cut to a whole number, and then multiplied. 7 * 1.5 is 10.5,
// cut to 10, times 2 gives 20; cutting at the end would give 21. The ratio label shows the ratio
// with the multiplier in it, 1.5 * 2 = 3.
TEST_F(Rows, CountTimesRatioTruncatesBeforeTheMultiplier) {
  struct Case {
    int count;
    float ratio;
    int multi;
    const char* ratioText;
    const char* reward;
  };
  for (const Case c : {Case{7, 1.5f, 2, "3", "20"}, Case{45, 2, 1, "2", "90"}, Case{45, 2, 2, "4", "180"},
                       Case{2, 50, 1, "50", "100"}}) {
    auto* row = Make<ResultInfoDetail>("Row");
    row->countInfo = engine::Ref<engine::Text>(MakeText("Count"));
    row->ratioInfo = engine::Ref<engine::Text>(MakeText("Ratio"));
    row->rewardInfo = engine::Ref<engine::Text>(MakeText("Reward"));
    row->ShowInfo(c.count, c.ratio, c.multi);
    EXPECT_EQ(row->countInfo->text, std::to_string(c.count));
    EXPECT_EQ(row->ratioInfo->text, c.ratioText);
    EXPECT_EQ(row->rewardInfo->text, c.reward) << c.count << " x " << c.ratio << " x " << c.multi;
  }
}

TEST_F(Rows, OnlyRowsOfTheKindTakeTheValue) {
  ResultInfoDetail::List rows;
  for (auto kind : {ResultInfoDetailType::TimeReward, ResultInfoDetailType::StarReward, ResultInfoDetailType::TimeReward}) {
    auto* row = Make<ResultInfoDetail>("Row");
    row->infoType = kind;
    // The dash marks a row that was not written to; the StarReward row has to keep it.
    row->rewardInfo = engine::Ref<engine::Text>(MakeText("Reward", "-"));
    rows.emplace_back(row);
  }
  // The value is 3 * 2 * 1 = 6 and goes to both TimeReward rows, not just to the first.
  ResultInfoDetail::ShowInfo(rows, ResultInfoDetailType::TimeReward, 3, 2, 1);
  EXPECT_EQ(rows[0]->rewardInfo->text, "6");
  EXPECT_EQ(rows[1]->rewardInfo->text, "-");
  EXPECT_EQ(rows[2]->rewardInfo->text, "6");
  ResultInfoDetail::ShowInfo({}, ResultInfoDetailType::TimeReward, 3, 2, 1);  // an empty list: nothing
}

class Bar : public HudFixture {};

TEST_F(Bar, MessagesFollowOneAnotherAtTheirWidth) {
  // Inactive until its rect, positions and text are set, so that the bar finds them when it
  // becomes active.
  auto* ui = Make<MissionInfoUI>("Bar", false);
  auto* rect = ui->gameObject()->AddComponent<engine::RectTransform>();
  ui->hidePosition = {0, 40};
  ui->showPosition = {0, -60};
  ui->infoText = engine::Ref<engine::Text>(MakeText("Text"));
  ui->gameObject()->SetActive(true);
  // Three messages in the same frame: the first is shown and the others wait their turn instead of
  // replacing it.
  ui->ShowInfo("0123456789", true);
  ui->ShowInfo("", false);
  ui->ShowInfo("third", true);
  // Ten characters give a width of 115 and an empty text gives 50, which comes to 6.5 for each
  // character on top of 50.
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 115);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 32.5f);
  // The stay counts from the start of the slide-in: 2 s, then 0.5 s out.
  Advance(2.4f);
  EXPECT_EQ(ui->infoText->text, "0123456789");
  Advance(0.2f);
  EXPECT_EQ(ui->infoText->text, "") << "an empty message still takes its turn";
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 50);
  Advance(2.5f);
  EXPECT_EQ(ui->infoText->text, "third");
}

class Map : public HudFixture {
 protected:
  // Builds the map from three rects: the frame that carries MiniMap, the map content that gets
  // moved, and the centre. The references are set before the first frame runs.
  Map() {
    auto* frame = engine::GameObject::Create("Frame");
    frame->AddComponent<engine::RectTransform>();
    auto* content = engine::GameObject::Create("Map");
    mapRect = content->AddComponent<engine::RectTransform>();
    auto* pivot = engine::GameObject::Create("Center");
    centerRect = pivot->AddComponent<engine::RectTransform>();
    map = frame->AddComponent<MiniMap>();
    map->map = engine::Ref<engine::RectTransform>(mapRect);
    map->center = engine::Ref<engine::RectTransform>(centerRect);
  }
  // Places a world object with a heading about the vertical axis and makes it a map point. The
  // kind is set right after adding, before a frame has passed.
  MiniMapPoint* Marker(const char* name, engine::Vector3 at, float heading, MiniMapPoint::MiniPointType type) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->SetPosition(at);
    g->transform()->SetEulerAngles({0, heading, 0});
    auto* p = g->AddComponent<MiniMapPoint>();
    p->type = type;
    return p;
  }
  MiniMap* map = nullptr;
  engine::RectTransform* mapRect = nullptr;
  engine::RectTransform* centerRect = nullptr;
};

// World x and z become map x and y, scaled and then shifted: 100 * 0.5 + 10 = 60 and 50 * 0.5 - 20
// = 5. The height of 7 plays no part.
TEST_F(Map, MarkersArePlacedScaledAndTurned) {
  map->scale = 0.5f;
  map->centeroffset = {10, -20};
  MiniMapPoint* p = Marker("Target", {100, 7, 50}, 90, MiniMapPoint::MiniPointType::Other);
  p->alwaysShow = false;
  map->followPlayer = map->isAngleFollowPlayer = true;
  Step(2);
  auto* image = p->inMiniMapUI->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(image->anchoredPosition().x, 60, 1e-3);
  EXPECT_NEAR(image->anchoredPosition().y, 5, 1e-3);
  // A clockwise heading of 90 turns the image by -90, which reads back as 270.
  EXPECT_NEAR(image->localEulerAngles().z, 270, 1e-2) << "-90 about the screen axis";
  EXPECT_FLOAT_EQ(mapRect->anchoredPosition().x, 0) << "only the player's marker moves the map";
}

TEST_F(Map, ThePlayerStaysCentredAndMarkersStayInTheCircle) {
  map->useRange = true;
  map->range = 100;
  map->followPlayer = true;
  MiniMapPoint* player = Marker("Player", {40, 0, 30}, 0, MiniMapPoint::MiniPointType::Player);
  Step(2);
  // The map moves by the opposite of the player's place, which keeps the player's marker in the
  // middle.
  EXPECT_NEAR(mapRect->anchoredPosition().x, -40, 1e-3);
  EXPECT_NEAR(mapRect->anchoredPosition().y, -30, 1e-3);
  MiniMapPoint* far = Marker("Far", {0, 0, 0}, 0, MiniMapPoint::MiniPointType::Other);
  // Following is switched off and the map put back to 0, so the player's offset does not mix into
  // the range check that follows.
  map->followPlayer = false;
  mapRect->SetAnchoredPosition({0, 0});
  // 300 and 400 lie 500 from the centre, five times the range of 100. The marker is pulled in
  // along the same direction to a fifth of each, 60 and 80.
  far->transform()->SetPosition({300, 0, 400});
  Step(2);
  const engine::Vector3 v = far->inMiniMapUI->transform()->position();
  EXPECT_NEAR(v.x, 60, 1e-2);
  EXPECT_NEAR(v.y, 80, 1e-2);
  (void)player;
}

// The point has registered itself by the end of the first frame, so the explicit AddPoint is a
// repeat and must not add a second entry or image.
TEST_F(Map, RegistrationGivesOneImageAndAFreshOneAfterReEnabling) {
  MiniMapPoint* p = Marker("Target", {0, 0, 0}, 0, MiniMapPoint::MiniPointType::Other);
  Step();
  map->AddPoint(p);
  EXPECT_EQ(map->points.size(), 1u);
  engine::Image* first = p->inMiniMapUI.Get();
  // Disabling and enabling take effect within the call; no frame passes before the list is
  // checked.
  p->SetEnabled(false);
  EXPECT_TRUE(map->points.empty());
  p->SetEnabled(true);
  EXPECT_EQ(map->points.size(), 1u);
  // The image does not outlive the registration: enabling the point again builds another one
  // instead of reusing the first.
  EXPECT_NE(p->inMiniMapUI.Get(), first);
}

class Controls : public HudFixture {
 protected:
  // Builds a panel with one item for each of the three control types, and each item has a single
  // object to show. The panel becomes active last, after its keyword, authored type and items are
  // in place.
  ControlTypes* Panel(const std::string& keyWord, ControlTypes::Type type) {
    auto* panel = Make<ControlTypes>("Panel", false);
    panel->vehicleTypeKeyWord = keyWord;
    panel->nowType = type;
    for (auto t : {ControlTypes::Type::Buttons, ControlTypes::Type::SteeringWheel, ControlTypes::Type::Tilt}) {
      auto* item = Make<ControlTypeItem>(engine::EnumName(t));
      item->controlType = t;
      item->showStateItems.emplace_back(engine::GameObject::Create(engine::EnumName(t) + "Controls"));
      panel->controlButtons.emplace_back(item);
    }
    panel->gameObject()->SetActive(true);
    return panel;
  }
  // The index follows the order in which Panel adds the items: 0 is Buttons, 1 SteeringWheel, 2
  // Tilt.
  static bool Shown(ControlTypes* panel, int item) {
    return panel->controlButtons[static_cast<size_t>(item)]->showStateItems[0]->activeSelf();
  }
};

// The choice is stored under the keyword followed by "ControlType", so panels with different
// keywords do not affect one another. The authored type is a fallback and is not written back to
// the preferences.
TEST_F(Controls, EachPanelAppliesItsKeywordsStoredType) {
  ControlTypes* truck = Panel("Truck", ControlTypes::Type::Buttons);
  ControlTypes* tilt = Panel("Plane", ControlTypes::Type::Tilt);
  Step();
  EXPECT_TRUE(Shown(truck, 0));
  EXPECT_FALSE(Shown(truck, 1));
  EXPECT_TRUE(Shown(tilt, 2)) << "the authored type while nothing is stored";
  EXPECT_FALSE(engine::Preferences::HasKey("PlaneControlType"));
  // Stores and applies the choice in one call, so no frame is needed before the checks.
  truck->ChangeCtrl(truck->controlButtons[1].Get());
  EXPECT_EQ(engine::Preferences::GetString("TruckControlType"), "SteeringWheel");
  EXPECT_TRUE(Shown(truck, 1));
  EXPECT_TRUE(Shown(tilt, 2)) << "other keywords keep their own";
  engine::Preferences::SetString("TruckControlType", "Joystick");
  // The post makes the panels read their stored type again. "Joystick" is no known type, so the
  // truck panel logs an error and ends on Buttons, which is also its authored type.
  ControlTypes::PostFreashCtrl();
  EXPECT_TRUE(Shown(truck, 0));
  EXPECT_TRUE(Log().Contains("Get Control Type Error:", engine::LogLevel::Error));
}

TEST_F(Controls, AnObjectToShowAndHideEndsUpShown) {
  ControlTypes* panel = Panel("Car", ControlTypes::Type::Buttons);
  auto* both = engine::GameObject::Create("Both");
  // The object stands in both lists of the current item, so the outcome depends on which list is
  // applied last: showing has to win.
  panel->controlButtons[0]->showStateItems.emplace_back(both);
  panel->controlButtons[0]->hideStateItems.emplace_back(both);
  Step();
  EXPECT_TRUE(both->activeSelf());
}

// The tutorial works through the stored value: becoming active overwrites it with the target type,
// and becoming inactive writes the earlier one back. Without that second step the player's own
// choice would be lost.
TEST_F(Controls, ATutorialForcesATypeAndRestoresTheStoredOne) {
  ControlTypes::SaveControlType("Car", ControlTypes::Type::SteeringWheel);
  // Inactive at first, because the keyword and target have to be known when activation stores the
  // type.
  auto* tutorial = Make<ControlTypeTutorial>("Tutorial", false);
  tutorial->vehicleTypeKeyWord = "Car";
  tutorial->targetType = ControlTypes::Type::Tilt;
  tutorial->gameObject()->SetActive(true);
  EXPECT_EQ(engine::Preferences::GetString("CarControlType"), "Tilt");
  tutorial->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Preferences::GetString("CarControlType"), "SteeringWheel");
}

TEST_F(Controls, AStoredChoiceBeyondTheTicksLightsNone) {
  auto* choose = Make<CtrlChoose>("Choose", false);
  for (int i = 0; i < 3; ++i) choose->yess.emplace_back(engine::GameObject::Create("Tick"));
  // Three ticks cover the stored values 0 to 2. A 7 must not be used as an index; it is logged and
  // leaves the ticks dark.
  engine::Preferences::SetInt("CtrlType", 7);
  choose->gameObject()->SetActive(true);
  Step();
  for (auto& tick : choose->yess) EXPECT_FALSE(tick->activeSelf());
  EXPECT_TRUE(Log().Contains("CtrlType 7 has no tick mark", engine::LogLevel::Error));
  // The stored number counts from 0, so the second choice is kept as 1 and lights yess[1].
  choose->Choose2();
  EXPECT_TRUE(choose->yess[1]->activeSelf());
  EXPECT_EQ(engine::Preferences::GetInt("CtrlType"), 1);
}

// Direction is a sign on the pedal's axis: OnDown sets the multiplier to -1 and OnUp back to 1.
// The two buttons swap with it, so the visible one tells the current direction.
TEST_F(Controls, TheDirectionSwitchFlipsThePedal) {
  auto* dir = Make<DirCtrl>("Dir", false);
  auto* pedal = Make<engine::AxisButton>("Pedal");
  auto* d = Make<TwoStateButton>("Drive");
  auto* r = Make<TwoStateButton>("Reverse");
  dir->button = engine::Ref<engine::AxisButton>(pedal);
  dir->dButton = engine::Ref<TwoStateButton>(d);
  dir->rButton = engine::Ref<TwoStateButton>(r);
  // Activated after the pedal and both buttons are assigned, since the first frame already sets
  // the forward state on them.
  dir->gameObject()->SetActive(true);
  Step();
  EXPECT_FALSE(r->gameObject()->activeSelf()) << "forward at the first frame";
  dir->OnDown();
  EXPECT_FLOAT_EQ(pedal->AxisMultiplier(), -1);
  EXPECT_TRUE(r->gameObject()->activeSelf());
  EXPECT_FALSE(d->gameObject()->activeSelf());
  dir->OnUp();
  EXPECT_FLOAT_EQ(pedal->AxisMultiplier(), 1);
  EXPECT_TRUE(d->gameObject()->activeSelf());
}

TEST_F(Controls, TheSkipButtonShowsWhileAnAdvertIsReadyAndMovesOn) {
  AdvertDouble advert;
  advert.ready = false;
  auto* skip = Make<SkipLevelButton>("Skip");
  Step();
  // The button hides by scale and its object stays active, so its check goes on from frame to
  // frame and can bring it back once an advert is ready.
  EXPECT_FLOAT_EQ(skip->transform()->localScale().x, 0);
  advert.ready = true;
  Step();
  EXPECT_FLOAT_EQ(skip->transform()->localScale().x, 1);
  // The double pays at once by default, so the request, the payment and the call to the level
  // happen inside this one click.
  skip->OnClick();
  EXPECT_EQ(level.calls, std::vector<std::string>{"OnNextLevel"});
}

class Badge : public HudFixture {};

// Two conditions decide whether the badge is visible: a completed stage, and a marker point unless
// the automatic search for one is off. It hides by a scale of 0 on the item root, not by
// deactivating it.
TEST_F(Badge, ShowsTheLastCompletedStageAndHidesWithoutAMarkerPoint) {
  auto* badge = Make<ForkliftLevelMarkShow>("Badge", false);
  auto* root = engine::GameObject::Create("BadgeRoot");
  badge->itemRoot = engine::Ref<engine::Transform>(root->transform());
  badge->showName = engine::Ref<engine::Text>(MakeText("Name"));
  badge->gameObject()->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(root->transform()->localScale().x, 0) << "no stage completed";
  // Completes two stages with a gap between them, so that the badge has to pick the later one and
  // not the first it finds.
  for (const char* key : {"ForkliftCareer_Level2", "ForkliftCareer_Level5"})
    DataStoreExtensions::TryGetCustom<ForkLiftCareerData>(key)->isCompleted(true);
  // The name changes within this call; the scale is settled by the frame that follows.
  badge->FreshInfo();
  EXPECT_EQ(badge->showName->text, "Shift 5") << "the completed stage nearest the end";
  Step();
  EXPECT_FLOAT_EQ(root->transform()->localScale().x, 0) << "no vehicle, no marker point";
  // With the search off, the missing vehicle no longer counts, and the completed stage is enough
  // to show the badge.
  badge->autoCheckTargetPoition = false;
  Step();
  EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1);
}

}  // namespace
}  // namespace hud_test
