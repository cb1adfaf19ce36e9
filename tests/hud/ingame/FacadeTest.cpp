// The HUD facade and the displays: clock texts, routing by the mode current at each call, the fail panel once, the
// forklift video tip, the refresh routine through pause and second chance, the panels' standard steps, and the
// per-mode figures including the forklift payout.
#include <gtest/gtest.h>

#include "core/hub/Main.h"
#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/runtime/Preferences.h"
#include "hud/ingame/CareerModeInGameUI.h"
#include "hud/ingame/CraneModeInGameUI.h"
#include "hud/panels/FreeModeLockInfo.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "hud/ingame/ForkliftModeInGameUI.h"
#include "hud/ingame/ModeInGameUI.h"
#include "hud/ingame/SmallCarModeInGameUI.h"
#include "hud/ingame/TruckModeInGameUI.h"
#include "tests/hud/ingame/HudFixture.h"
#include "ui/widget/UITween.h"

namespace hud_test {
namespace {

// The two clock formats differ from one hour on. GetTimeString lets the minutes run past 59, while
// TimeText splits off the hours: 3725 s is 62 * 60 + 5, so the first gives "62:05" and the second
// "01:02:05".
TEST(ClockText, MinutesAndSecondsThenHours) {
  struct Case {
    float time;
    const char* clock;  // GetTimeString
    const char* remain;  // SetTime
  };
  // Fractions are cut, not rounded, so 59.9 stays at "00:59" and 3599.5 does not reach the hour.
  // 90061 s is one day plus 3661 s; TimeText drops the day and shows "01:01:01", while
  // GetTimeString counts 1501 minutes. A time just below zero shows as zero without a sign.
  for (const Case c : {Case{59.9f, "00:59", "00:59"}, Case{60, "01:00", "01:00"}, Case{3725, "62:05", "01:02:05"},
                       Case{3599.5f, "59:59", "59:59"}, Case{3600, "60:00", "01:00:00"},
                       Case{90061, "1501:01", "01:01:01"}, Case{-0.4f, "00:00", "00:00"}}) {
    EXPECT_EQ(CarParkUICtrl::GetTimeString(c.time), c.clock) << c.time;
    EXPECT_EQ(ModeInGameUI::TimeText(c.time), c.remain) << c.time;
  }
}

// Adds to the level double a facade built from mode and display pairs, and panels that start
// hidden. gtest builds a new fixture for each test, so `level` starts from its defaults every
// time.
class Facade : public HudFixture {
 protected:
  // A facade with one row per display given.
  CarParkUICtrl* MakeFacade(std::vector<std::pair<ModeDataDataKeys, ModeInGameUI*>> rows) {
    auto* ctrl = Make<CarParkUICtrl>("HUD");
    // Rows keep the order given and a mode may occur twice; the routing test relies on both, since
    // the first matching row has to win.
    for (auto& [mode, ui] : rows) ctrl->modeInGameUIs.push_back({mode, engine::Ref<ModeInGameUI>(ui)});
    return ctrl;
  }
  engine::GameObject* Panel(const std::string& name) {
    auto* g = engine::GameObject::Create(name);
    // Starting hidden means that a panel found active later was opened by the code under test.
    g->SetActive(false);
    return g;
  }
};

// Counts the operations routed to it.
class ProbeUI : public ModeInGameUI {
  ENGINE_TYPE(ProbeUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo&) {}
  int pauses = 0, fails = 0, wins = 0;
  // The overrides count and leave out the base class's work, so a probe needs no pause, fail or
  // win panel to be routed to.
  void OpenPause() override { ++pauses; }
  void OpenFail() override { ++fails; }
  void OpenWin() override { ++wins; }
};
ENGINE_TEST_TYPE(ProbeUI)

TEST_F(Facade, RoutesToTheFirstRowOfTheModeCurrentAtEachCall) {
  auto* first = Make<ProbeUI>("First");
  auto* second = Make<ProbeUI>("Second");
  auto* truck = Make<ProbeUI>("Truck");
  CarParkUICtrl* ctrl = MakeFacade({{ModeDataDataKeys::Mode_Plane, first},
                                    {ModeDataDataKeys::Mode_Plane, second},
                                    {ModeDataDataKeys::Mode_Truck, truck}});
  SetMode(ModeDataDataKeys::Mode_Plane);
  ctrl->OpenPause();
  ctrl->OpenWin();
  // The mode changes while the facade stays as built. A display remembered from the first call
  // would take this pause too and leave `first` with two.
  SetMode(ModeDataDataKeys::Mode_Truck);
  ctrl->OpenPause();
  EXPECT_EQ(first->pauses, 1);
  EXPECT_EQ(first->wins, 1);
  EXPECT_EQ(second->pauses, 0) << "the first row wins";
  EXPECT_EQ(truck->pauses, 1) << "the mode is read anew on every call";
  // The log line carries the display's type, not the name of its object, so "First" does not
  // appear in it.
  EXPECT_TRUE(Log().Contains("HUD OpenPause: ProbeUI"));
  EXPECT_TRUE(Log().Contains("HUD OpenWin: ProbeUI"));

  // A mode without a row: an error naming it, the call ignored.
  SetMode(ModeDataDataKeys::Mode_SmallCar);
  // The call has to return without a display to forward to; the error log is how a missing row
  // becomes visible.
  ctrl->OpenWin();
  EXPECT_TRUE(Log().Contains("No in-game display for the mode Mode_SmallCar", engine::LogLevel::Error));
}

// The facade remembers that the fail panel is open. The second OpenFail is swallowed, and
// CloseFail arms it again, so the count goes 1, 1, 2 over the three openings.
TEST_F(Facade, OpensTheFailPanelOncePerFailure) {
  auto* ui = Make<ProbeUI>("UI");
  CarParkUICtrl* ctrl = MakeFacade({{ModeDataDataKeys::Mode_ForkliftCareer, ui}});
  SetMode(ModeDataDataKeys::Mode_ForkliftCareer);
  ctrl->OpenFail();
  ctrl->OpenFail();  // a crash after a time-out
  EXPECT_EQ(ui->fails, 1);
  ctrl->CloseFail();
  ctrl->OpenFail();
  EXPECT_EQ(ui->fails, 2);
  // The reason in the log follows the level's fail state, which is 0 here by the fixture's
  // default.
  EXPECT_TRUE(Log().Contains("Fail panel: TimeOut"));
  EXPECT_FALSE(Log().Contains("HUD OpenFail:")) << "the fail panel keeps its own line";
}

TEST_F(Facade, TheForkliftVideoTipFollowsTheCameraView) {
  auto* tween = Make<UITween>("Video");
  tween->tweenName = "video";
  tween->tweenType = UITweenType::uiScale;
  // With no show or hide duration the tween settles within the short Advance below, so isShow can
  // be read after each view.
  tween->showTime = tween->hideTime = 0;
  // No rows are needed, because the video tip belongs to the facade itself and is not routed by
  // mode.
  CarParkUICtrl* ctrl = MakeFacade({});
  ctrl->forkliftVideoRoot = engine::Ref<UITween>(tween);
  Step();
  struct Case {
    const char* view;
    bool shown;
  };
  // The expected states alternate, so each case has to change what the previous one left. A view
  // name that was ignored would keep the old state and fail.
  for (const Case c : {Case{"ForkCamera", true}, Case{"FristCamera", false}, Case{"Near", true}, Case{"", false}}) {
    ctrl->CheckShowForkliftVideo(c.view);
    Advance(0.1f);
    EXPECT_EQ(tween->isShow, c.shown) << "\"" << c.view << "\"";
  }
}

// The preview has a row list of mixed kinds, with TotalReward in it twice. Opening fills the rows
// by kind from the career record, shows the panel and sets the time scale to 0; closing has to
// undo both the panel and the freeze.
TEST_F(Facade, ThePreviewFillsItsRowsFromTheCareerRecordAndFreezesTime) {
  auto* ui = Make<CareerModeInGameUI>("Career");
  auto* preview = Panel("Preview");
  ui->previewGameObject = engine::Ref<engine::GameObject>(preview);
  std::vector<engine::Text*> labels;
  for (auto kind : {ResultInfoDetailType::MissionCount, ResultInfoDetailType::TotalReward,
                    ResultInfoDetailType::MissionName, ResultInfoDetailType::TotalReward}) {
    auto* row = Make<ResultInfoDetail>("Row");
    row->infoType = kind;
    labels.push_back(MakeText("Label"));
    row->labelInfo = engine::Ref<engine::Text>(labels.back());
    ui->previewInfoDetail.emplace_back(row);
  }
  CarParkUICtrl* ctrl = MakeFacade({{ModeDataDataKeys::Mode_ForkliftCareer, ui}});
  SetMode(ModeDataDataKeys::Mode_ForkliftCareer);
  // The record comes from the game's own content, so the expected texts below are computed from it
  // instead of being written out as numbers.
  level.career = DataStoreExtensions::TryGetCustom<ForkLiftCareerData>("ForkliftCareer_Level3");
  // Stops the test here if the content lacks the record, before the pointer is used.
  ASSERT_TRUE(level.career);
  ctrl->OpenPreview();
  // The display asks the level for the black screen by method name through the level link, and the
  // fixture records that name.
  EXPECT_EQ(level.calls, std::vector<std::string>{"BlackPanelChangeOver"});
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
  EXPECT_TRUE(preview->activeSelf());
  EXPECT_EQ(labels[0]->text, std::to_string(level.career->waveCount()));
  EXPECT_EQ(labels[1]->text, std::to_string(level.career->money()));
  EXPECT_EQ(labels[2]->text, level.career->showName());
  EXPECT_EQ(labels[3]->text, labels[1]->text) << "every row of the kind";
  // Goes through the facade again, which both reaches the career display and writes the log line
  // checked at the end.
  ctrl->ClosePreview();
  EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
  EXPECT_FALSE(preview->activeSelf());
  EXPECT_TRUE(Log().Contains("HUD ClosePreview: CareerModeInGameUI"));
}

// Counts the "FreashCtrl" posts it hears.
class CtrlListener : public engine::Behaviour {
  ENGINE_TYPE(CtrlListener, engine::Behaviour)
 public:
  // The name registered here is the string the test hands to AddObserver; the two have to stay the
  // same for a post to arrive.
  static void Reflect(engine::TypeInfo& t) { t.Method("FreashCtrl", &CtrlListener::FreashCtrl); }
  int posts = 0;
  void FreashCtrl() { ++posts; }
};
ENGINE_TEST_TYPE(CtrlListener)

TEST_F(Facade, ThePauseRefreshesTheControlsOnCloseAndAQuickReopenKeepsItsPanel) {
  auto* ui = Make<TruckModeInGameUI>("Truck");
  auto* pause = Panel("Pause");
  ui->pause = engine::Ref<engine::GameObject>(pause);
  CarParkUICtrl* ctrl = MakeFacade({{ModeDataDataKeys::Mode_Truck, ui}});
  SetMode(ModeDataDataKeys::Mode_Truck);
  auto* listener = Make<CtrlListener>("Controls");
  NotificationCenter::DefaultCenter()->AddObserver(listener, "FreashCtrl");
  // Game time stands still from here on, so the delayed hiding checked below has to run on real
  // time.
  TimeManager::scale(0);
  ctrl->OpenPause();
  EXPECT_TRUE(pause->activeSelf());
  ctrl->ClosePause();
  EXPECT_EQ(listener->posts, 2) << "the facade posts, then the truck display once more";
  Advance(0.5f);
  ctrl->OpenPause();  // within a second of the close
  // This reaches 1.5 s after the first close. Its deactivation was due at 1 s, so had the
  // reopening not cancelled it, the panel would be hidden by now.
  Advance(1.0f);
  EXPECT_TRUE(pause->activeSelf()) << "the pending deactivation does not hide the reopened panel";
  ctrl->ClosePause();
  // A close without a reopening: just over the 1 s delay, the panel has to be gone.
  Advance(1.1f);
  EXPECT_FALSE(pause->activeSelf()) << "1 s of real time after the close, at time scale 0";
}

class RefreshUI : public ModeInGameUI {
  ENGINE_TYPE(RefreshUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo&) {}
  int refreshes = 0;
  // Replaces what a refresh does and leaves the base class's routine, which decides when to call
  // it, as the thing under test.
  void FreshTimeShow() override { ++refreshes; }
};
ENGINE_TEST_TYPE(RefreshUI)

TEST_F(Facade, TheRefreshWaitsOnGameTimeAndEndsForGoodAfterAPassNotRunning) {
  auto* ui = Make<RefreshUI>("UI");
  Step();
  EXPECT_EQ(ui->refreshes, 1) << "at the first frame";
  // A little more than one interval, so exactly one further pass falls into it.
  Advance(1.05f);
  EXPECT_EQ(ui->refreshes, 2);
  // Paused (time scale 0, still running): the routine waits.
  TimeManager::scale(0);
  Advance(3);
  EXPECT_EQ(ui->refreshes, 2);
  // The second-chance offer: state stop while frozen; success restores running and time together.
  level.state = 3;
  // The level counts as stopped for a whole second here, but the routine is waiting on frozen game
  // time and does not look at the state.
  Advance(1);
  level.state = 1;
  // The state is back to running before time moves again. In the other order a pass could still
  // find the level stopped and end the routine.
  TimeManager::scale(1);
  Advance(1.05f);
  EXPECT_EQ(ui->refreshes, 3) << "the waiting routine resumes";
  // A pass that finds the level stopped ends the routine: nothing restarts it.
  level.state = 3;
  Advance(1.05f);
  level.state = 1;
  // Three seconds of running time would bring about three more refreshes if the routine were
  // alive. The count also shows that the pass which found the level stopped did not refresh.
  Advance(3);
  EXPECT_EQ(ui->refreshes, 3);
}

// The payout is boxes times coins per box, summed over the colours: 3 * 10 + 0 * 20 + 5 * 30 =
// 180. The coins are added when the panel opens, while the total on screen counts up to that
// figure afterwards.
TEST_F(Facade, TheForkliftFailureScreenPaysTheBoxesOnceStraightToTheCoins) {
  auto* ui = Make<ForkliftModeInGameUI>("Forklift");
  ui->fail = engine::Ref<engine::GameObject>(Panel("Fail"));
  for (const char* count : {"3", "0", "5"}) {
    // The box counts are read back from these label texts, so the text is the input of the payout
    // and not just its display.
    ui->colors.emplace_back(MakeText("Count", count));
    ui->colors_Over.emplace_back(MakeText("Over"));
    ui->colors_money.emplace_back(MakeText("Money"));
  }
  ui->rewardMoneyEachBox = {10, 20, 30};
  auto* total = MakeText("Total");
  ui->totalNumber_Over = engine::Ref<engine::Text>(total);
  auto user = Main::Sington()->GetUserData();
  // Taken before the opening, so the check holds whatever number of coins the user data starts
  // with.
  const int coins = user->money();
  ui->OpenFail();
  // A repeated opening must not pay again; two payments would show as 360 more coins.
  ui->OpenFail();
  EXPECT_EQ(user->money(), coins + 180);
  EXPECT_TRUE(Log().Contains("Reward paid: 180 coins")) << "the log tells what the failure screen paid";
  EXPECT_EQ(ui->colors_Over[2]->text, "5");
  // The coins per box are shown even for a colour with no boxes.
  EXPECT_EQ(ui->colors_money[1]->text, "x20");
  // The coins are already in the account while this label still stands at the start of its count.
  EXPECT_EQ(total->text, "0");
  Advance(1.2f);
  EXPECT_EQ(total->text, "180");
  EXPECT_FALSE(Log().Contains("Buy")) << "no money-gate sound";
}

// Three lists of different lengths feed the payout: three counts, four result labels and two coin
// values. A colour that cannot be worked out is logged by its index, counted from 0, and skipped,
// so the others still pay.
TEST_F(Facade, TheForkliftPayoutSurvivesShortListsAndCountsThatAreNoWholeNumbers) {
  auto* ui = Make<ForkliftModeInGameUI>("Forklift");
  for (const char* count : {"2", "x", "1.5"}) {
    ui->colors.emplace_back(MakeText("Count", count));
    ui->colors_Over.emplace_back(MakeText("Over"));
  }
  ui->colors_Over.emplace_back(MakeText("Over"));  // a fourth colour with no count
  ui->rewardMoneyEachBox = {10, 20};               // and coins for two only
  // Colour 0 alone has both a whole count and a coin value: 2 * 10 = 20. "x" fails as a number,
  // colour 2 has no coin value and colour 3 has neither.
  EXPECT_EQ(ui->PayBoxes(), 20);
  EXPECT_TRUE(Log().Contains("Box count \"x\" of colour 1 is not a whole number", engine::LogLevel::Error));
  EXPECT_TRUE(Log().Contains("No box count or coins per box for colour 2", engine::LogLevel::Error));
  EXPECT_TRUE(Log().Contains("No box count or coins per box for colour 3", engine::LogLevel::Error));
}

TEST_F(Facade, TheCareerShowsItsWaveItemsAndFailReason) {
  auto* ui = Make<CareerModeInGameUI>("Career");
  auto* wave = MakeText("Wave");
  auto* extra = MakeText("Extra");
  auto* items = MakeText("Items");
  ui->waveInfoText = engine::Ref<engine::Text>(wave);
  ui->waveInfoAdditionText.emplace_back(extra);
  ui->itemMissionInfo = engine::Ref<engine::Text>(items);
  ui->fail = engine::Ref<engine::GameObject>(Panel("Fail"));
  ui->timeOut = engine::Ref<engine::Text>(MakeText("TimeOut"));
  ui->crashed = engine::Ref<engine::Text>(MakeText("Crashed"));
  // A record of its own instead of one from the data store, so setting the wave count leaves the
  // game's content as it is.
  level.career = std::make_shared<ForkLiftCareerData>();
  level.career->waveCount(6);
  level.wave = 2;
  level.tasks = 3;
  level.waveItems = 9;
  // The wave text combines two sources, the level's current wave and the record's wave count,
  // giving "2/6". The items text is completed tasks over the items of this wave, "3/9".
  ui->UpdateInfo();
  EXPECT_EQ(wave->text, "2/6");
  EXPECT_EQ(extra->text, "2/6");
  EXPECT_EQ(items->text, "3/9");
  // Fail state 1 is a crash and 0 a time-out. Both run on the same panel, so the second pass also
  // proves that the label of the first reason is hidden again.
  for (int fail : {1, 0}) {
    level.fail = fail;
    ui->OpenFail();
    EXPECT_EQ(ui->crashed->gameObject()->activeSelf(), fail == 1);
    EXPECT_EQ(ui->timeOut->gameObject()->activeSelf(), fail == 0);
    ui->CloseFail();
    EXPECT_FALSE(ui->fail->activeSelf());
  }
}

TEST_F(Facade, TheSmallCarsResultOpensTheWinPanel) {
  // Its level ends in the general result at time scale 0: without a panel the game would stay frozen.
  auto* ui = Make<SmallCarModeInGameUI>("SmallCar");
  auto* win = Panel("Win");
  ui->win = engine::Ref<engine::GameObject>(win);
  CarParkUICtrl* ctrl = MakeFacade({{ModeDataDataKeys::Mode_SmallCar, ui}});
  SetMode(ModeDataDataKeys::Mode_SmallCar);
  // Called through the facade so that the row lookup for this mode is covered along with the
  // panel.
  ctrl->OpenWin();
  EXPECT_TRUE(win->activeSelf());
  EXPECT_TRUE(Log().Contains("HUD OpenWin: SmallCarModeInGameUI"));
  ui->pause = engine::Ref<engine::GameObject>(Panel("Pause"));
  ctrl->OpenPause();
  EXPECT_TRUE(Log().Contains("OpenPause"));
}

TEST_F(Facade, TheTruckShowsItsDistanceInKilometres) {
  // The value is taken as kilometres already and is formatted with two decimals, without a
  // conversion from metres.
  EXPECT_EQ(TruckModeInGameUI::DistanceText(1.5f), "1.50 KM");
  EXPECT_EQ(TruckModeInGameUI::DistanceText(0), "0.00 KM");
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

TEST_F(Facade, TheCraneShowsNewCollectionOnlyForALevelThisRunCompleted) {
  for (bool before : {false, true}) {
    level.record = DataStoreExtensions::TryGetCustom<LevelDataData>("ConstructionCrane_Level1");
    ASSERT_TRUE(level.record);
    // Set anew in each round, because the round before leaves the record completed.
    level.record->isCompleted(before);
    auto* ui = Make<CraneModeInGameUI>("Crane");
    ui->win = engine::Ref<engine::GameObject>(Panel("Win"));
    auto* label = MakeText("New");
    // Hidden beforehand, so that a visible label can come from OpenWin alone.
    label->gameObject()->SetActive(false);
    ui->getNewCollection = engine::Ref<engine::Text>(label);
    Step();  // the completion state is taken at the display's first frame
    level.record->isCompleted(true);  // the controller marks it before the result opens
    ui->OpenWin();
    EXPECT_EQ(label->gameObject()->activeSelf(), !before) << "completed before: " << before;
    EXPECT_TRUE(ui->win->activeSelf());
    // Removes this round's display before the next round builds its own.
    engine::Destroy(ui->gameObject());
  }
}

TEST_F(Facade, TheCareersCongratulationsShowOnceTheFreeModeOpens) {
  auto user = Main::Sington()->GetUserData();
  // The cases are set relative to the stars the content gives at the moment, so a change of that
  // content does not break them.
  const int stars = FreeModeLockInfo::GetCareerModeStarNumber();
  struct Case {
    int needed;
    bool shown;
  };
  // The order matters. One star short stays closed; an exact match opens the mode and stores that;
  // the last case asks for five stars more than there are and still shows the text, because the
  // stored state is kept.
  for (const Case c : {Case{stars + 1, false}, Case{stars, true}, Case{stars + 5, true}}) {
    user->FreeModeUnockStarNumber(c.needed);
    auto* ui = Make<CareerModeInGameUI>("Career");
    // The lock info sits on the display's own object and is added before the first frame.
    ui->gameObject()->AddComponent<FreeModeLockInfo>();
    ui->win = engine::Ref<engine::GameObject>(Panel("Win"));
    ui->congratulations = engine::Ref<engine::Text>(MakeText("Congratulations"));
    Step();
    ui->OpenWin();
    EXPECT_EQ(ui->congratulations->gameObject()->activeSelf(), c.shown) << "needed " << c.needed;
    engine::Destroy(ui->gameObject());
  }
  // The fallback is 1, so reading 0 proves that the key was written.
  EXPECT_EQ(engine::Preferences::GetInt("FreeModeLock", 1), 0) << "once open, it stays open";
}

}  // namespace
}  // namespace hud_test
