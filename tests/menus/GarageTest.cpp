// The garage controller over a fixture of three vehicles (the middle one locked): the carousel's wrap, the
// displayed figures, double taps, the start-up panel and its day record, the customisation lock-out and choices,
// and the way into a mode when the shown vehicle is locked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Preferences.h"
#include "engine/scene/Resources.h"
#include "engine/sound/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/RuntimeFixture.h"
#include "menus/garage/BuyCarItemView.h"
#include "menus/garage/CarItemsView.h"
#include "menus/garage/GarageUnlockCheck.h"
#include "menus/garage/ShowCarCameraInfo.h"
#include "ui/controls/UiAnimation.h"
#include "rewards/DailyBonusControl.h"
#include "tests/menus/GarageFixture.h"

namespace menus_test {

// Records the bus messages it observes.
class MessageProbe : public engine::Behaviour {
  ENGINE_TYPE(MessageProbe, engine::Behaviour)
 public:
  // Both messages are tied to methods under other names, so one probe can tell an owned choice
  // from a trial and keep their order in a single list.
  static void Reflect(engine::TypeInfo& t) {
    t.Method("FreashPartyBusSurface", &MessageProbe::Owned)
        .Method("FreashPartyBusSurface_Temp_Color", &MessageProbe::Trial);
  }
  void Owned() { heard.push_back("owned"); }
  void Trial() { heard.push_back("trial"); }
  std::vector<std::string> heard;
};
ENGINE_TEST_TYPE(MessageProbe)

using GarageCarousel = GarageFixture;

TEST_F(GarageCarousel, IndicesWrapByTrueModuloForAnyStep) {
  struct Case {
    int from, step, shown;
  };
  // The remainder operator in C++ keeps the sign, so -4 % 3 is -1 and no valid index; the wrap has
  // to bring it up to 2. Steps longer than the list are covered too: 1 + 7 = 8 gives 2, and 2 - 7
  // = -5 gives 1.
  for (const Case& c : {Case{0, -1, 2}, Case{2, 1, 0}, Case{0, -4, 2}, Case{1, 7, 2}, Case{0, 3, 0}, Case{2, -7, 1}}) {
    garage->nowCar = c.from;
    garage->ChangeCarByStepOffset(c.step);
    EXPECT_EQ(garage->nowCar, c.shown) << c.from << " by " << c.step;
  }
  // The last case left vehicle 1 shown, so one step left lands on vehicle 0, which the log counts
  // from one.
  garage->OnLeft();
  EXPECT_TRUE(Log().Contains("Garage vehicle: CarA (1/3)"));
}

TEST_F(GarageCarousel, WithNoVehiclesItDoesNothingButSayOnce) {
  garage->cars.clear();
  // Counting from the errors already logged makes the test show exactly one new one.
  const int before = Log().Count(engine::LogLevel::Error);
  // An empty list leaves nothing to take a remainder by, so the jump has to stop before the wrap
  // and answer 0.
  EXPECT_EQ(garage->JumpToCar(4), 0);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), before + 1);
  EXPECT_TRUE(Log().Contains("Garage has no vehicles to show"));
}

TEST_F(GarageCarousel, SpeedAtTheShownLevelAgainstTheFigureAtLevelFive) {
  // Level 3 gives 20 + 2 * 3 = 26 as the current figure, and the target is 20 + 2 * 5 = 30. The
  // bar's full value of 70 does not come from this vehicle's figures.
  garage->cars[0]->nowLevel(3);
  garage->FreshVehicleInfos();
  EXPECT_EQ(speed->currentInfoText->text, "26");
  EXPECT_EQ(speed->targetInfoText->text, "30");
  EXPECT_EQ(speed->fullValue, 70);
}

TEST_F(GarageCarousel, EachVehicleOwnsABlockOfTheForkliftLevels) {
  int forkliftLevels = 0;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // Empty entries in the cached list are passed over.
  for (const auto& level : Main::Sington()->cacheLevelDatas())
    forkliftLevels += level && level->Key.rfind("Forklift_", 0) == 0 ? 1 : 0;
  // At least four levels keep each vehicle's block from being empty, which would make the figures
  // below meaningless.
  ASSERT_GT(forkliftLevels, 3);
  // With 30 levels each vehicle owns 10, and the third one's block runs from 2 * 10 + 1 = 21 to 3
  // * 10 = 30. With 31 levels the block size stays 10 and the last level belongs to no block.
  const int perCar = forkliftLevels / 3;  // rounded down
  garage->nowCar = 2;
  garage->FreshVehicleInfos();
  EXPECT_EQ(levels->fullValue, 3 * perCar) << "the block's last level";
  EXPECT_EQ(levels->currentInfoText->text, std::to_string(2 * perCar + 1)) << "and its first";
}

TEST_F(GarageCarousel, ALockedVehicleIsNeverHandedToTheMode) {
  auto user = Main::Sington()->GetUserData();
  auto mode = Main::Sington()->GetNowModeData();
  // Both records are used without further checks below, so the test stops here if either is
  // absent.
  ASSERT_TRUE(user && mode);
  struct Case {
    const char* name;
    bool modeCarOwned;
    int expected;
  };
  // The player's own vehicle is in another mode's list: this mode's vehicle when owned, else the first owned one.
  for (const Case& c : {Case{"mode's vehicle owned", true, 2}, Case{"mode's vehicle locked", false, 0}}) {
    // This key matches no vehicle in the list, so the player's own choice cannot decide and the
    // fallbacks are put to work.
    user->nowcar("SomeoneElsesVehicle");
    // The third vehicle is the mode's choice in both cases; only its ownership changes, which
    // moves the answer from index 2 to index 0.
    garage->cars[2]->isunlock(c.modeCarOwned);
    mode->nowCar(garage->cars[2]);
    // Start from the locked vehicle each time. The previous case has moved the index, so it must
    // be set again.
    garage->nowCar = 1;
    garage->PlayWithoutUnlockCheck();
    EXPECT_EQ(garage->nowCar, c.expected) << c.name;
    EXPECT_TRUE(garage->GetNowCar()->isunlock()) << c.name;
    // The mode must end up with the same vehicle the garage shows, or the level would start with
    // another one.
    EXPECT_EQ(mode->nowCar()->Key, garage->GetNowCar()->Key) << c.name;
  }
}

using GarageViews = GarageFixture;

TEST_F(GarageViews, TheDoubleTapWindowIsNotRenewedByTheSecondTap) {
  // The taps fall at 0, 0.3, 0.4 and 1.0 s. The second and third each lie within the window opened
  // by the first, so each switches the view; the last one comes alone and changes nothing.
  garage->AreaClickDown();
  Advance(0.3f);
  garage->AreaClickDown();
  EXPECT_EQ(garage->currentState, GarageState::Detail);
  Advance(0.1f);
  garage->AreaClickDown();
  EXPECT_EQ(garage->currentState, GarageState::Overview) << "a third tap within the first window";
  Advance(0.6f);
  garage->AreaClickDown();
  EXPECT_EQ(garage->currentState, GarageState::Overview) << "a lone tap after the window";
}

TEST_F(GarageViews, ACustomisationViewIsLockedForHalfASecondAfterEntering) {
  // Entering a view starts the lock-out, so the paint click straight after it is ignored instead
  // of queued.
  garage->UpgradeClick();
  EXPECT_EQ(garage->currentState, GarageState::UpgradeCustom);
  garage->PaintClick();
  EXPECT_EQ(garage->currentState, GarageState::UpgradeCustom) << "within 0.5 s";
  // The lock-out of 0.5 s has just passed, and the same click now works.
  Advance(0.55f);
  garage->PaintClick();
  EXPECT_EQ(garage->currentState, GarageState::PaintCustom);
}

TEST_F(GarageViews, VehiclesWithoutPaintsStillOpenTheirViews) {
  // The list and both paint pointers are cleared together, so no path can fall back on a paint
  // that is still referenced.
  garage->cars[0]->paint_list.clear();
  garage->cars[0]->nowpaint(nullptr);
  garage->cars[0]->temppaint(nullptr);
  garage->PaintClick();
  EXPECT_EQ(garage->currentState, GarageState::PaintCustom);
  // With no owned paint to return to, the trial stays null; the call has to get through without
  // reading either pointer.
  garage->CheckCarSurface();  // nothing to fall back to
  EXPECT_EQ(garage->cars[0]->temppaint(), nullptr);
}

TEST_F(GarageViews, ALockedChoiceIsATrialAnOwnedOneIsKept) {
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<MessageProbe>();
  // The probe hears only the names it has subscribed to, so both messages are registered before
  // any paint is chosen.
  NotificationCenter::DefaultCenter()->AddObserver(probe, "FreashPartyBusSurface");
  NotificationCenter::DefaultCenter()->AddObserver(probe, "FreashPartyBusSurface_Temp_Color");
  // The configuration links the paint view to its two messages. Without an entry for that view the
  // choice would have no message names to send.
  CustomTypeConfig paint;
  paint.customType = GarageState::PaintCustom;
  paint.refreshDataMessage = "FreashPartyBusSurface";
  paint.refreshTempDataMessage = "FreashPartyBusSurface_Temp_Color";
  garage->customTypeConfigs = {paint};
  auto car = garage->cars[0];
  auto owned = car->paint_list[0], locked = car->paint_list[1];

  garage->ChangeColor(locked);
  // Only the trial pointer moves to the locked paint. The two pointers now differ, which is how a
  // trial can be undone later.
  EXPECT_EQ(car->temppaint(), locked);
  EXPECT_EQ(car->nowpaint(), owned) << "a trial leaves the owned paint";
  garage->CheckCarSurface();
  EXPECT_EQ(car->temppaint(), owned) << "leaving the garage drops a locked trial";

  // The same record becomes owned, so choosing it again must now be kept instead of tried.
  locked->isunlock(true);
  garage->ChangeColor(locked);
  EXPECT_EQ(car->nowpaint(), locked);
  // There is a single trial entry: once the paint is owned, choosing it sends the owned message
  // and no trial one.
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"trial", "owned", "owned"}));
  EXPECT_TRUE(Log().Contains("Paint chosen: CarA_Paint2 (trial)"));
  EXPECT_TRUE(Log().Contains("Paint chosen: CarA_Paint2 (owned)"));
}

TEST_F(GarageViews, OnlyADifferentRecordPlaysTheChangeSound) {
  // The same record object plays nothing; another record with the same key still counts as a change.
  auto* audio = engine::GameObject::Create("Audio")->AddComponent<engine::AudioManager>();
  engine::SoundGroup change;
  change.name = "Change";
  // The group needs a real clip, because the checks below ask whether the sound is playing, not
  // whether it was asked for.
  change.variations = {{engine::AudioClip::Create("change", 1000, 1, 1000), 1, 1}};
  audio->soundGroups = {change};
  auto same = garage->cars[0]->nowpaint();
  // The twin has the same key but is a different object, so a comparison by key and one by pointer
  // give different answers.
  auto twin = std::make_shared<ItemData>(same->Key);
  int set = 0;
  // Both setters share this counter. The owned record calls both of them and the twin, which was
  // not marked owned, only the trial one: 2 + 1 = 3.
  auto setter = [&](std::shared_ptr<ItemData>) { ++set; };
  Garage::ChangeCustomData(garage, same, setter, setter, same, "Change", "", "");
  EXPECT_FALSE(engine::AudioManager::IsSoundPlaying("Change"));
  // The second argument is unchanged and only the later one differs, so the sound can come from
  // nothing but the two records being different objects.
  Garage::ChangeCustomData(garage, same, setter, setter, twin, "Change", "", "");
  EXPECT_TRUE(engine::AudioManager::IsSoundPlaying("Change"));
  EXPECT_EQ(set, 3) << "the trial both times, the owned item only for the owned record";
}

using GarageStartUp = GarageFixture;

TEST_F(GarageStartUp, AtMostOnePanelAndTheDayRecordedOnlyByTheDailyTest) {
  // The day is read once, so all cases compare with the same number.
  const int today = DailyBonusControl::TodayDay();
  struct Case {
    const char* name;
    bool initWidgets;
    WidgetName initType;
    int lotteryDay;  // -1: the free spin never used
    bool dayRecorded;
  };
  // Each case changes what the start-up check finds first. A requested widget ends it, then an
  // unused free spin comes before the daily panel, and only when both are out of the way does the
  // daily test run and record the day.
  for (const Case& c : {Case{"back from a level", true, WidgetName::LevelSelectPanel, -1, false},
                        Case{"another widget asked", true, WidgetName::ShopPanle, 0, false},
                        Case{"the lottery first", false, WidgetName::LevelSelectPanel, -1, false},
                        Case{"then the daily panel", false, WidgetName::LevelSelectPanel, 0, true}}) {
    // The day record is deleted before each case; otherwise a day written by one case would count
    // as recorded in the next.
    engine::Preferences::DeleteKey("IsFirstEnter_TodayData");
    engine::Preferences::SetInt("UsedNormalLottery_Day", c.lotteryDay);
    // These are static members that outlive a controller, so each case sets both of them anew.
    Garage::initWidgets = c.initWidgets;
    Garage::initWidgetType = c.initType;
    garage->CheckPushDialog();
    // The request is used up whichever way the check goes, so it cannot open the same widget again
    // at the next visit.
    EXPECT_FALSE(Garage::initWidgets) << c.name;
    // A missing record reads as 0, which is not today's day number, so the comparison is false
    // unless the check wrote the day.
    EXPECT_EQ(engine::Preferences::GetInt("IsFirstEnter_TodayData", 0) == today, c.dayRecorded) << c.name;
  }
}

}  // namespace menus_test

namespace menus_test {

using GarageDots = GarageFixture;

TEST_F(GarageDots, DotsFollowTheCoinsInHandAndTheShownVehicle) {
  auto* check = engine::GameObject::Create("Dots")->AddComponent<GarageUnlockCheck>();
  check->targetGarage = garage;
  // The loop takes the addresses of the fields so it can assign to them; looping over copies would
  // leave the checker without its dots.
  for (auto* dot : {&check->paintUnlockAvailable, &check->upgradeAvailable, &check->buyCarAvailable})
    *dot = engine::GameObject::Create("Dot");
  auto coinRoute = std::make_shared<UnlockTypeData>("Coin");
  auto goldRoute = std::make_shared<UnlockTypeData>("Gold");
  // Every vehicle gets the same prices, so the cases differ only in what they name: 800 for the
  // locked paint, 1500 for an upgrade and the fixture's 1000 for a vehicle.
  for (const auto& car : garage->cars) {
    car->unLockItem()->unlockType(coinRoute);
    car->upgradeItem()->unlockType(coinRoute);
    car->upgradeItem()->coin(1500);
    car->paint_list[1]->unLockItem()->unlockType(coinRoute);
    car->paint_list[1]->unLockItem()->coin(800);
  }
  auto user = Main::Sington()->GetUserData();
  struct Case {
    const char* name;
    int shown, coins, level;
    bool goldOnlyPaint;
    const char* dots;  // paint, upgrade, buy vehicle
  };
  // With 5000 coins all three are affordable. With 800 only the paint is, as a price equal to the
  // coins counts, while 1500 and 1000 are out of reach. A paint sold only for gold ignores its
  // coin price, and level 5 has no upgrade left. When the locked vehicle is shown, its paint and
  // upgrade dots stay off and only the purchase is offered.
  for (const Case& c :
       {Case{"coins for everything", 0, 5000, 0, false, "111"},
        Case{"exactly the paint's price", 0, 800, 0, false, "100"}, Case{"a gold-only paint", 0, 800, 0, true, "000"},
        Case{"at the top level", 0, 5000, 5, false, "101"}, Case{"a locked vehicle shown", 1, 5000, 0, false, "001"}}) {
    garage->nowCar = c.shown;
    // The level and the route are written in each case, because the vehicles keep the values of
    // the case before.
    garage->GetNowCar()->nowLevel(c.level);
    garage->GetNowCar()->paint_list[1]->unLockItem()->unlockType(c.goldOnlyPaint ? goldRoute : coinRoute);
    user->money(c.coins);
    check->FreshState();
    // One digit per dot, in the order paint, upgrade, vehicle, so a failure shows all three states
    // at once.
    std::string dots;
    for (auto* dot : {&check->paintUnlockAvailable, &check->upgradeAvailable, &check->buyCarAvailable})
      dots += (*dot)->activeSelf() ? '1' : '0';
    EXPECT_EQ(dots, c.dots) << c.name;
  }
}

}  // namespace menus_test

namespace menus_test {

// A panel carrying a camera position moves the main camera there, over half a second, each time it is shown.
class CameraPosition : public engine::testing::RuntimeFixture {};

TEST_F(CameraPosition, EachShowingTweensTheMainCameraToItsPosition) {
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  // The main camera is found by this tag, not by the object's name.
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  auto* panel = engine::GameObject::Create("SidePanel");
  // The panel is inactive while its target is set, because the move starts when the panel is shown
  // and would otherwise head for the default position.
  panel->SetActive(false);
  auto* info = panel->AddComponent<ShowCarCameraInfo>();
  info->targetPosition = engine::Vector3(2, 1.5f, -6);

  panel->SetActive(true);
  // Half of the half-second move. The x coordinate must have left 0 without having come near 2
  // yet.
  Advance(0.25f);
  const engine::Vector3 halfway = cameraObject->transform()->localPosition();
  EXPECT_GT(halfway.x, 0.1f);
  EXPECT_LT(halfway.x, 1.9f) << "a tween, not a jump";
  // 0.55 s in all, a little longer than the move, so the camera has to stand at the target within
  // rounding.
  Advance(0.3f);
  EXPECT_NEAR(engine::Vector3::Distance(cameraObject->transform()->localPosition(), info->targetPosition), 0, 1e-4f);

  // Moved away and shown again, it goes back; reading the camera takes where it stands.
  panel->SetActive(false);
  // The camera is moved while the panel is hidden, so nothing pulls it back until the next
  // showing.
  cameraObject->transform()->SetLocalPosition(engine::Vector3(0, 3, 0));
  // The reading overwrites the target with the camera's present position, so y becomes 3. A new
  // target is set afterwards, or the next showing would have no distance to cover.
  info->ReadTargetCamera();
  EXPECT_NEAR(info->targetPosition.y, 3, 1e-6f);
  info->targetPosition = engine::Vector3(-1, 1, -4);
  panel->SetActive(true);
  Advance(0.6f);
  EXPECT_NEAR(engine::Vector3::Distance(cameraObject->transform()->localPosition(), info->targetPosition), 0, 1e-4f);
}

// Showing the panel must pass without a camera to move, and a reading leaves a warning in the log
// instead of failing.
TEST_F(CameraPosition, WithoutAMainCameraNothingHappens) {
  auto* panel = engine::GameObject::Create("SidePanel");
  panel->SetActive(false);
  panel->AddComponent<ShowCarCameraInfo>()->targetPosition = engine::Vector3(1, 1, 1);
  panel->SetActive(true);
  Advance(0.6f);
  panel->GetComponent<ShowCarCameraInfo>()->ReadTargetCamera();
  EXPECT_TRUE(Log().Contains("No main camera to read", engine::LogLevel::Warning));
}

}  // namespace menus_test

namespace menus_test {

// A cell whose record names a picture that is not there stays empty instead of drawing a blank square.
class ListCell : public engine::testing::RuntimeFixture {};

TEST_F(ListCell, ShowsItsRecordsPictureOrNothing) {
  auto* cell = engine::GameObject::Create("Cell")->AddComponent<CarItemsView>();
  auto* view = engine::GameObject::Create("View")->AddComponent<engine::Image>();
  // The image starts switched off, so the first case proves that a found picture turns it on.
  view->SetEnabled(false);
  cell->view = engine::Ref<engine::Image>(view);
  auto item = std::make_shared<ItemData>("Wheel");
  // The missing picture stands between two that exist: the cell has to drop the first one and
  // still recover for the third. A reused cell goes through the same changes.
  for (const auto& [icon, shown] : {std::pair{"Icon/WheelIcon/Wheel2", true}, std::pair{"Icon/NoSuchPicture", false},
                                    std::pair{"Icon/PaintIcon/Paint1", true}}) {
    item->icon(icon);
    cell->SetData(item);
    EXPECT_EQ(view->enabled(), shown) << icon;
    // The sprite is checked as well as the switch, so the picture of the record before cannot
    // linger in a hidden image.
    EXPECT_EQ(view->sprite != nullptr, shown) << icon;
  }
}

// A vehicle's record names its picture by sprite name, as the preview buttons read it: the carousel finds it in the
// vehicle pictures' folder (a name read as a path would leave every vehicle cell empty).
TEST_F(ListCell, AVehicleCellFindsItsPictureByName) {
  auto* cellObject = engine::GameObject::Create("Cell");
  auto* cellRect = cellObject->AddComponent<engine::RectTransform>();
  // The cell's size is the limit the picture is fitted into, so it is set before the data arrives.
  cellRect->SetSizeDelta({100, 100});
  auto* cell = cellObject->AddComponent<BuyCarItemView>();
  auto* viewObject = engine::GameObject::Create("View");
  viewObject->AddComponent<engine::RectTransform>();
  viewObject->transform()->SetParent(cellObject->transform(), false);
  auto* view = viewObject->AddComponent<engine::Image>();
  cell->view = engine::Ref<engine::Image>(view);
  auto car = std::make_shared<CarData>("Forklift2");
  car->icon("Forklift2");
  cell->SetData(car);
  EXPECT_TRUE(view->enabled());
  // This stops the test when no sprite was found, since the proportion check below reads through
  // the pointer.
  ASSERT_NE(view->sprite, nullptr);
  // The picture is larger than the cell: it is shrunk into it, keeping its shape.
  const engine::Vector2 size = view->rectTransform()->sizeDelta();
  EXPECT_LE(size.x, 100.0f);
  EXPECT_LE(size.y, 100.0f);
  // Width and height must shrink by the same factor. Fitting each side to 100 on its own would
  // pass the two limits above and fail here.
  EXPECT_NEAR(size.x / size.y, view->sprite->width() / view->sprite->height(), 0.01f);
}

}  // namespace menus_test

namespace menus_test {

using GarageUpgrade = GarageFixture;

// The top-level burst plays once, on the upgrade that reaches the top level, and hides again when it has played.
TEST_F(GarageUpgrade, TheBurstPlaysOnlyWhenTheTopLevelIsReached) {
  auto* burst = engine::GameObject::Create("UpgradeFullAnim");
  burst->SetActive(false);  // fields first, as a scene builds them
  auto* image = burst->AddComponent<engine::Image>();
  // The image is hidden at first, so a picture seen later can only come from a play.
  image->SetEnabled(false);
  auto* anim = burst->AddComponent<UiAnimation>();
  // As authored: no repeat, so a play is one pass.
  anim->aotoPlay = false;
  anim->loop = 0;
  anim->SetNativeSize = false;
  // The frame files are numbered from 1 to 10, and the order of loading is the order of play.
  for (int k = 1; k <= 10; ++k)
    anim->lSprites.push_back(engine::Resources::Load<engine::UITexture>("Icon/UpgradeFull/Frame" + std::to_string(k)));
  // A frame that fails to load would leave an empty entry and a burst that shows nothing; the last
  // one is checked for that.
  ASSERT_TRUE(anim->lSprites.back()) << "the authored frames";
  garage->upgradeFullAnim = engine::Ref<UiAnimation>(anim);
  // Activated only after the frames and settings are in place, followed by one step so its
  // start-up has run before the first upgrade.
  burst->SetActive(true);
  Step();

  // The vehicle's top level is 5. The first success takes it from 3 to 4 and stays quiet; the
  // second reaches 5 and sets off the burst.
  garage->GetNowCar()->nowLevel(3);
  garage->UpgradeVehicleSuccess();
  EXPECT_FALSE(anim->doPlay) << "level 4 of 5";
  EXPECT_FALSE(image->enabled());
  garage->UpgradeVehicleSuccess();
  EXPECT_EQ(garage->GetNowCar()->nowLevel(), 5);
  EXPECT_TRUE(anim->doPlay);
  EXPECT_TRUE(image->enabled());
  // Three seconds outlast one pass through the ten frames, and without a repeat the play ends by
  // itself and hides the image.
  Advance(3);
  EXPECT_FALSE(anim->doPlay);
  EXPECT_FALSE(image->enabled()) << "hidden once played";
}

}  // namespace menus_test
