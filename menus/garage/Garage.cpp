/*
 * Runs the garage from one index, nowCar, and one view state. Awake builds the show models from
 * the current mode's vehicles, and Start wires the lists, buttons and bus messages. Carousel moves
 * pass through JumpToCar and BuyCarDragEnd, which wrap the index and end in FreashPage, where
 * name, counter, models, lock and upgrade panels are redrawn from the current record. Unlocks and
 * upgrades change the record first and then redraw the same way. View changes pass through
 * ChangeState, and PlayWithoutUnlockCheck settles which vehicle goes to the mode before it opens
 * the mode panel.
 */
#include "menus/garage/Garage.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/IAdvertFacade.h"
#include "core/hub/Main.h"
#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioManager.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "hud/panels/TopBarW.h"
#include "menus/garage/GarageCamera.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "menus/modes/LevelSelect.h"
#include "rewards/DailyBonusControl.h"
#include "rewards/DailyLotteryReward.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetManager.h"
#include "vehicles/looks/PartyBus.h"

namespace {
// Tween id of the lock display. Its shown state is mirrored in isnowPageLock, so the two have to
// change together.
constexpr const char* kCarLock = "CarLock";

void PushWidget(WidgetName id) {
  if (auto* manager = WidgetManager::Instance()) manager->Push(id, true, true, false, false, true);
}
}  // namespace

void Garage::Reflect(engine::TypeInfo& t) {
  t.Field("testInitWidget", &Garage::testInitWidget)
      .Field("nowCar", &Garage::nowCar)
      .Field("busSpace", &Garage::busSpace)
      .Field("carPageSelect", &Garage::carPageSelect)
      .Field("carNameShowText", &Garage::carNameShowText)
      .Field("carIndexProperty", &Garage::carIndexProperty)
      .Field("_UnlockAnimate", &Garage::_UnlockAnimate)
      .Field("unlockPanel", &Garage::unlockPanel)
      .Field("upgradeFullAnim", &Garage::upgradeFullAnim)
      .Field("upgradeFullAnimAddition", &Garage::upgradeFullAnimAddition)
      .Field("upgradePanel", &Garage::upgradePanel)
      .Field("upgradeMaxLevel", &Garage::upgradeMaxLevel)
      .Field("upgradeProperty", &Garage::upgradeProperty)
      .Field("fullSpeedValue", &Garage::fullSpeedValue)
      .Field("speedProperty", &Garage::speedProperty)
      .Field("fullHandleValue", &Garage::fullHandleValue)
      .Field("handleProperty", &Garage::handleProperty)
      .Field("vehicleLevelProperty", &Garage::vehicleLevelProperty)
      .Field("vehicleLevelStarProperty", &Garage::vehicleLevelStarProperty)
      .Field("CarControl", &Garage::CarControl)
      .Field("paintItemControl", &Garage::paintItemControl)
      .Field("wheelControl", &Garage::wheelControl)
      .Field("hideInDetailStateUI", &Garage::hideInDetailStateUI)
      .Field("hideInCustomStateUI", &Garage::hideInCustomStateUI)
      .Field("currentState", &Garage::currentState)
      .Field("onCustomTypeOrder", &Garage::onCustomTypeOrder)
      .Field("garageCamera", &Garage::garageCamera)
      .Field("customItemTweeningDuration", &Garage::customItemTweeningDuration)
      .Field("customTypeConfigs", &Garage::customTypeConfigs)
      .Field("doubleClickMaxInterval", &Garage::doubleClickMaxInterval);
  // These methods are also reached by name: Start passes names to Invoke and AddObserver, and Play
  // passes two to the unlock window. A rename has to change those strings as well. The casts pick
  // the overload that takes a bus notification.
  t.Method("Play", &Garage::Play)
      .Method("PlayWithoutUnlockCheck", &Garage::PlayWithoutUnlockCheck)
      .Method("UnlockSuccessAndPlay", &Garage::UnlockSuccessAndPlay)
      .Method("OnLeft", &Garage::OnLeft)
      .Method("OnRight", &Garage::OnRight)
      .Method("ChangeCarByStepOffset", &Garage::ChangeCarByStepOffset)
      .Method("JumpToNowCar", &Garage::JumpToNowCar)
      .Method("BuyCarDragEnd", &Garage::BuyCarDragEnd)
      .Method("ChangeCarByLevelSelect", &Garage::ChangeCarByLevelSelect)
      .Method("FreashPage", static_cast<void (Garage::*)(const NotificationCenter::Notification&)>(&Garage::FreashPage))
      .Method("Detail", &Garage::Detail)
      .Method("BuyCarClick", &Garage::BuyCarClick)
      .Method("AreaClickDown", &Garage::AreaClickDown)
      .Method("CheckPushDialog", &Garage::CheckPushDialog)
      .Method("TestCheckInitWidget", &Garage::TestCheckInitWidget)
      .Method("PaintClick", &Garage::PaintClick)
      .Method("WheelClick", &Garage::WheelClick)
      .Method("UpgradeClick", &Garage::UpgradeClick)
      .Method("OnCustomClick", &Garage::OnCustomClick)
      .Method("CustomMenu", &Garage::CustomMenu)
      .Method("CustomMenuWithoutUnlockCheck", &Garage::CustomMenuWithoutUnlockCheck)
      .Method("PaintDragEnd", &Garage::PaintDragEnd)
      .Method("WheelDragEnd", &Garage::WheelDragEnd)
      .Method("ChangeColor",
              static_cast<void (Garage::*)(const NotificationCenter::Notification&)>(&Garage::ChangeColor))
      .Method("ChangeWheel",
              static_cast<void (Garage::*)(const NotificationCenter::Notification&)>(&Garage::ChangeWheel))
      .Method("UnlockTempColorAndFreshView", &Garage::UnlockTempColorAndFreshView)
      .Method("UnlockTempWheelAndFreshView", &Garage::UnlockTempWheelAndFreshView);
}

// ---- creation and start
// ----------------------------------------------------------------------------------------------

void Garage::Awake() {
  garage = this;
  TimeManager::scale(1);
  auto mode = Main::Sington()->GetNowModeData();
  // Without a current mode the list is empty, which is why the carousel methods check for zero
  // vehicles before they divide by the count.
  cars = mode ? mode->Car_list : std::vector<std::shared_ptr<CarData>>{};
  const auto modeCar = mode ? mode->nowCar() : nullptr;
  // The show models read their looks from this garage's records.
  engine::Ref<Garage> self(this);
  // Set before the loop below makes the copies, because a show model may ask for its record as
  // soon as it wakes. Once this garage is gone the lookup yields null instead of reaching a dead
  // object.
  PartyBus::garageCarData = [self](const std::string& id) -> std::shared_ptr<CarData> {
    Garage* g = self.Get();
    return g ? g->GetCarData(id) : nullptr;
  };
  for (size_t i = 0; i < cars.size(); ++i) {
    const auto& car = cars[i];
    if (!car) continue;
    // Show models share templates: the copy is told whose looks it wears before it wakes.
    auto shown = std::make_shared<engine::Template>();
    shown->root = {
        {"template", "ShowBus/" + car->toshow()},
        {"components", nlohmann::json::array({{{"type", "PartyBus"}, {"fields", {{"CarName", car->Key}}}}})}};
    engine::GameObject* copy = engine::Instantiate(shown, busSpace.Get(), false);
    carShows.emplace_back(copy);
    // The carousel opens on the mode's own vehicle, matched by Key. If none matches, nowCar keeps
    // its authored value.
    if (modeCar && car->Key == modeCar->Key) nowCar = static_cast<int>(i);
    if (car->isunlock() && car->unLockItem() && car->unLockItem()->goodCount() > 0) Main::SellUnlockItems(car);
  }
  if (carPageSelect) carPageSelect->SetMaxPage(static_cast<int>(cars.size()));
}

void Garage::Start() {
  // isnowPageLock starts false, so the lock display has to start hidden too. The FreashPage call
  // that follows then shows it only if the current vehicle is locked.
  UITween::SetTweenHide(kCarLock);
  FreashPage();
  // Applies the Overview configuration to buttons, panels and camera. If the authored start view
  // is another one, the items hidden for that view are brought back first.
  BuyCarClick();
  auto* bus = NotificationCenter::DefaultCenter();
  bus->AddObserver(this, "ChangeColor");
  bus->AddObserver(this, "ChangeWheel");
  bus->AddObserver(this, "FreashPage");
  engine::Ref<Garage> self(this);
  // Gives back the listener id, or 0 when the list is missing. The handler goes through a Ref, so
  // a drag that ends after the garage is destroyed does nothing.
  auto listen = [&](engine::Scroller* list, void (Garage::*handler)(int)) {
    if (!list) return 0;
    return list->DragEndEvent.AddListener([self, handler](int i) {
      if (Garage* g = self.Get()) (g->*handler)(i);
    });
  };
  carListener_ = listen(buyCarScroller(), &Garage::BuyCarDragEnd);
  paintListener_ = listen(paintScroller(), &Garage::PaintDragEnd);
  wheelListener_ = listen(wheelScroller(), &Garage::WheelDragEnd);
  auto bind = [&](GarageState state, void (Garage::*handler)()) {
    AddCustomButtonEvent(state, [self, handler] {
      if (Garage* g = self.Get()) (g->*handler)();
    });
  };
  bind(GarageState::PaintCustom, &Garage::PaintClick);
  bind(GarageState::WheelCustom, &Garage::WheelClick);
  bind(GarageState::UpgradeCustom, &Garage::UpgradeClick);
  bind(GarageState::Overview, &Garage::BuyCarClick);
  // The vehicle list itself is moved to nowCar a tenth of a second later; until then only the page
  // contents follow the index.
  Invoke("JumpToNowCar", 0.1f);
  CheckPushDialog();
}

void Garage::Update() {
  // Unscaled time keeps both countdowns running while the game's time scale is 0. They run on
  // below zero, so a test has to ask for greater than 0, not for equality.
  const float dt = engine::Time::unscaledDeltaTime();
  customItemTweeningTimeLeft -= dt;
  nextClickTimeLeft -= dt;
}

void Garage::OnDestroy() {
  // If a newer garage has already woken, the static reference and the looks hook belong to it, and
  // clearing them here would leave its show models without records.
  if (garage.Get() != this) return;
  garage = nullptr;
  PartyBus::garageCarData = nullptr;
}

// ---- start-up panel
// --------------------------------------------------------------------------------------------------

void Garage::CheckPushDialog() {
  // The order is a priority, and one branch at most runs. The daily bonus check, which records the
  // day, is not even asked when a requested panel or the lottery comes first.
  if (initWidgets) {
    CheckInitWidget();
  } else if (DailyLotteryReward::IsLotteryAvailable()) {
    if (auto* manager = WidgetManager::Instance())
      manager->Push(WidgetName::None, WidgetName::SpinPrizeWheelPanel, true, false, false, false, true);
  } else if (DailyBonusControl::TodayIsFirstEnterGame()) {
    // The day is recorded even where no top bar can open the daily panel.
    if (TopBarW* bar = TopBarW::Instance()) bar->OnDailyClick();
  }
}

void Garage::CheckInitWidget() {
  // The request is used up before its type is looked at, so a type other than the two below is
  // dropped and does not come back on the next entry.
  initWidgets = false;
  if (initWidgetType == WidgetName::ModesSelectPanel || initWidgetType == WidgetName::LevelSelectPanel)
    PushWidget(initWidgetType);
}

void Garage::TestCheckInitWidget() {
  initWidgets = true;
  initWidgetType = testInitWidget;
  CheckInitWidget();
}

// ---- carousel
// --------------------------------------------------------------------------------------------------------

void Garage::OnLeft() { JumpToCar(nowCar - 1); }
void Garage::OnRight() { JumpToCar(nowCar + 1); }
void Garage::ChangeCarByStepOffset(int indexOffset) { JumpToCar(nowCar + indexOffset); }
void Garage::JumpToNowCar() { JumpToCar(nowCar); }

int Garage::JumpToCar(int target) {
  const int count = static_cast<int>(cars.size());
  if (count == 0) {
    // The 0 returned here is no valid index, since there is no vehicle to point at.
    engine::Log::Error("Garage has no vehicles to show", gameObject()->name());
    return 0;
  }
  // Wraps in both directions. With 5 vehicles, target -1 gives -1 % 5 = -1, then 4, and stays 4;
  // target 5 gives 0. The added count is needed because % keeps the sign of a negative target.
  const int index = ((target % count) + count) % count;
  if (CarControl) CarControl->JumpTo(index);
  // The choice is applied directly and does not wait for the list's drag event, so the jump also
  // works without a CarControl.
  BuyCarDragEnd(index);
  return index;
}

void Garage::BuyCarDragEnd(int i) {
  if (cars.empty()) return;
  // The same wrap as in JumpToCar, needed again because the scroller's drag event calls this
  // method directly with its own index.
  nowCar = ((i % static_cast<int>(cars.size())) + static_cast<int>(cars.size())) % static_cast<int>(cars.size());
  if (auto car = GetNowCar())
    engine::Log::Info("Garage vehicle: " + car->Key + " (" + std::to_string(nowCar + 1) + "/" +
                      std::to_string(cars.size()) + ")");
  FreashPage();
  if (paintItemControl) paintItemControl->FreshView(true);
  if (wheelControl) wheelControl->FreshView(true);
  if (_UnlockAnimate) _UnlockAnimate->shake();
}

void Garage::ChangeCarByLevelSelect(int index) {
  // For the vehicle already shown the jump is skipped, but the choice is still stored for the user
  // and the mode below.
  if (index != nowCar) nowCar = JumpToCar(index);
  auto car = GetNowCar();
  if (!car) return;
  Main::Sington()->GetUserData()->nowcar(car->Key);
  if (auto mode = Main::Sington()->GetNowModeData()) mode->nowCar(car);
}

void Garage::FreashPage() {
  auto car = GetNowCar();
  if (carPageSelect) carPageSelect->SetNowPage(nowCar);
  if (car && car->unLockItem())
    for (const auto& text : carNameShowText)
      if (text) text->text = car->unLockItem()->info();
  PropertyDisplayer::SetFullValue(carIndexProperty, static_cast<float>(cars.size()));
  // The counter is one-based: index 2 of 6 vehicles reads 3 of 6.
  PropertyDisplayer::Fill(carIndexProperty, static_cast<float>(nowCar + 1));
  if (CarControl) CarControl->FreshView(false);
  if (paintItemControl) paintItemControl->FreshView(false);
  if (wheelControl) wheelControl->FreshView(false);
  for (size_t i = 0; i < carShows.size(); ++i) ToggleOjectActive(carShows[i].Get(), static_cast<int>(i) == nowCar);
  // From here on a record is needed. Without one the page, counter and lists are already
  // refreshed, while the panels keep their former data.
  if (!car) return;
  engine::Ref<Garage> self(this);
  // The callbacks are handed over anew on each redraw. They carry no vehicle: the success methods
  // ask GetNowCar when they run, so the change goes to whichever vehicle is current at that
  // moment.
  if (unlockPanel)
    unlockPanel->SetUnlockData(
        car,
        [self] {
          if (Garage* g = self.Get()) g->UnlockVehicleSuccess();
        },
        nullptr);
  if (!car->isunlock()) {
    // The tween starts only when the lock state flips, so moving from one locked vehicle to
    // another does not replay it. ResetCamera, in contrast, is posted on each redraw of a locked
    // vehicle.
    if (!isnowPageLock) {
      UITween::ShowTween(kCarLock, true);
      isnowPageLock = true;
    }
    NotificationCenter::DefaultCenter()->PostNotification(this, "ResetCamera");
  } else if (isnowPageLock) {
    UITween::HideTween(kCarLock, true);
    isnowPageLock = false;
  }
  // The flag is true while a further level exists: at level 4 of 5 it is true, at 5 of 5 false.
  if (upgradePanel)
    upgradePanel->SetUnlockType(
        car->upgradeItem(),
        [self] {
          if (Garage* g = self.Get()) g->UpgradeVehicleSuccess();
        },
        car->nowLevel() < car->maxLevel(), nullptr);
  FreshVehicleInfos();
}

void Garage::FreshVehicleInfos() {
  auto v = GetNowCar();
  if (!v) return;
  upgradeMaxLevel = v->maxLevel();
  PropertyDisplayer::SetFullValue(upgradeProperty, static_cast<float>(v->maxLevel()));
  PropertyDisplayer::Fill(upgradeProperty, static_cast<float>(v->nowLevel()));
  // The target is the figure at upgrade level 5, whatever the vehicle's top level.
  PropertyDisplayer::SetFullValue(speedProperty, static_cast<float>(fullSpeedValue));
  // With a base of 40, a step of 4 and level 2, the bar gets 48 as its present value and 60 as its
  // target, on a full scale of 70. Handling works alike.
  PropertyDisplayer::Fill(speedProperty, v->speed() + v->speedAdd() * v->nowLevel(), v->speed() + v->speedAdd() * 5);
  PropertyDisplayer::SetFullValue(handleProperty, static_cast<float>(fullHandleValue));
  PropertyDisplayer::Fill(handleProperty, v->handl() + v->handlAdd() * v->nowLevel(), v->handl() + v->handlAdd() * 5);
  // The forklift levels are shared out in blocks, one per vehicle.
  const auto& levels = LevelSelect::GetForkLiftLevelDatas(false);
  // The check for an empty garage prevents a division by zero. With 48 levels and 6 vehicles each
  // block has 8 levels, so the vehicle at index 2 gets levels 16 up to but not including 24.
  const int perCar = cars.empty() ? 0 : static_cast<int>(levels.size()) / static_cast<int>(cars.size());
  // Both bounds are capped at the list's size, so the iterators made from them cannot run past its
  // end.
  const size_t first = std::min(levels.size(), static_cast<size_t>(nowCar * perCar));
  const size_t last = std::min(levels.size(), first + static_cast<size_t>(perCar));
  const int stars = LevelSelect::GetTotalStarCount(
      {levels.begin() + static_cast<std::ptrdiff_t>(first), levels.begin() + static_cast<std::ptrdiff_t>(last)});
  // Each level counts for three stars, so a block of 8 has 24 as its full value.
  PropertyDisplayer::SetFullValue(vehicleLevelStarProperty, static_cast<float>(perCar * 3));
  PropertyDisplayer::Fill(vehicleLevelStarProperty, static_cast<float>(stars));
  // The level figures are one-based and cover the whole list: index 2 with blocks of 8 shows 17 of
  // 24.
  PropertyDisplayer::SetFullValue(vehicleLevelProperty, static_cast<float>((nowCar + 1) * perCar));
  PropertyDisplayer::Fill(vehicleLevelProperty, static_cast<float>(nowCar * perCar + 1));
}

std::shared_ptr<CarData> Garage::GetNowCar() const {
  // Guards against an empty garage and an authored index beyond the list. Callers test the result
  // for null before they use it.
  if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) return nullptr;
  return cars[static_cast<size_t>(nowCar)];
}

std::shared_ptr<CarData> Garage::GetCarData(const std::string& id) const {
  return DataStoreExtensions::TryGetCustom(cars, id);
}

// ---- views
// -----------------------------------------------------------------------------------------------------------

void Garage::MoveAway(const std::vector<engine::Ref<ToggleItem>>& items, bool shown) {
  ToggleItem::Toggle(&items, shown, false);
}

// Switches buttons, panels and camera, but leaves the two groups of hidden items alone. Detail and
// BuyCarClick move those themselves, so a new caller has to think of them too.
void Garage::ChangeState(GarageState target) {
  currentState = target;
  engine::Log::Info("Garage view: " + std::string(engine::EnumName(target)));
  WatchAdToUnlockItem::CloseInfo();
  CustomTypeConfig::ChangeToState(customTypeConfigs, target);
  if (garageCamera) garageCamera->TweenTo(target);
}

void Garage::Detail() {
  ChangeState(GarageState::Detail);
  MoveAway(hideInDetailStateUI, false);
}

void Garage::BuyCarClick() {
  // Has to run before ChangeState overwrites currentState, since the view being left decides which
  // group comes back. Coming from Overview nothing was hidden, so nothing is moved.
  if (currentState != GarageState::Overview)
    MoveAway(currentState == GarageState::Detail ? hideInDetailStateUI : hideInCustomStateUI, true);
  WatchAdToUnlockItem::CloseInfo();
  ChangeState(GarageState::Overview);
  FreashPage();
}

void Garage::AreaClickDown() {
  // The window is not renewed by the second tap: a third quick tap is a double tap again.
  if (nextClickTimeLeft > 0)
    OnDoubleClickEvent();
  else
    nextClickTimeLeft = doubleClickMaxInterval;
}

// Switches between Overview and Detail; in a customisation view a double tap has no effect.
void Garage::OnDoubleClickEvent() {
  if (currentState == GarageState::Detail)
    BuyCarClick();
  else if (currentState == GarageState::Overview)
    Detail();
}

// The last two flags choose the groups, and the first says whether the chosen ones are shown.
void Garage::ToggleUI(bool flag, bool viewDetial, bool customFlag) {
  if (viewDetial) MoveAway(hideInDetailStateUI, flag);
  if (customFlag) MoveAway(hideInCustomStateUI, flag);
}

void Garage::AddCustomButtonEvent(GarageState customState, std::function<void()> call) {
  const CustomTypeConfig* config = GetCustomConfig(customState);
  // A missing entry, button or clickable all end up as null here, so the single check below covers
  // the three cases. The garage then runs on without that button.
  ThreeStateButton* button = config ? config->customButton.Get() : nullptr;
  engine::Button* clickable = button ? button->_button.Get() : nullptr;
  if (!clickable) {
    engine::Log::Error("Null Custom Button of " + std::string(engine::EnumName(customState)), gameObject()->name());
    return;
  }
  clickable->onClick.AddListener(std::move(call));
}

// ---- unlock, upgrade and play
// ----------------------------------------------------------------------------------------

void Garage::UnlockVehicleSuccess() {
  auto car = GetNowCar();
  if (!car) return;
  // The record is changed before the redraw, because FreashPage reads isunlock to take the lock
  // display away.
  car->isunlock(true);
  engine::Log::Info("Vehicle unlocked: " + car->Key);
  FreashPage();
  engine::AudioManager::PlaySound("Buy");
  NotificationCenter::DefaultCenter()->PostNotification(this, "PurchaseRewardEvent");
}

void Garage::UpgradeVehicleSuccess() {
  auto car = GetNowCar();
  if (!car) return;
  car->nowLevel(car->nowLevel() + 1);
  engine::Log::Info("Vehicle upgraded: " + car->Key + " level " + std::to_string(car->nowLevel()) + "/" +
                    std::to_string(car->maxLevel()));
  FreashPage();
  engine::AudioManager::PlaySound("upgrade");
  // Compared after the increment, so the animations play on the upgrade that reaches the top: from
  // 4 to 5 of 5, not from 3 to 4.
  if (car->nowLevel() == car->maxLevel()) {
    if (upgradeFullAnim) upgradeFullAnim->PlayOnce(false);
    for (const auto& anim : upgradeFullAnimAddition)
      if (anim) anim->PlayOnce(false);
  }
}

void Garage::Play() {
  auto car = GetNowCar();
  if (!car || car->isunlock()) {
    PlayWithoutUnlockCheck();
    return;
  }
  // A locked vehicle does not end the attempt. The window gets two method names, one that goes on
  // without the unlock and one that unlocks first and then goes on.
  InfoWindowsCtrl::AddUnlockInfo(gameObject(), InfoWindowsCtrl::vehicleUnlockTip, "", "PlayWithoutUnlockCheck",
                                 "UnlockSuccessAndPlay", car->unLockItem());
}

void Garage::UnlockSuccessAndPlay() {
  // The unlock comes first so that the next call finds the vehicle owned and keeps it, instead of
  // moving to another one.
  UnlockVehicleSuccess();
  PlayWithoutUnlockCheck();
}

void Garage::PlayWithoutUnlockCheck() {
  auto car = GetNowCar();
  if (!car) return;
  auto user = Main::Sington()->GetUserData();
  if (car->isunlock()) {
    user->nowcar(car->Key);
  } else {
    // The player's own vehicle may belong to another mode: then this mode's current vehicle if it is owned, else
    // its first owned one. A locked vehicle is never handed to the mode.
    int index = DataStoreExtensions::GetElementIndex(cars, user->nowcar());
    auto mode = Main::Sington()->GetNowModeData();
    // A negative index means no choice yet, so each later step runs only if the earlier ones found
    // nothing. Suppose the first vehicle is locked, the second is owned, the user's vehicle is not
    // in this list and the mode points to the first: the first is refused and the loop picks index
    // 1.
    if (index < 0 && mode && mode->nowCar()) {
      const int modeIndex = DataStoreExtensions::GetElementIndex(cars, mode->nowCar()->Key);
      if (modeIndex >= 0 && cars[static_cast<size_t>(modeIndex)]->isunlock()) index = modeIndex;
    }
    for (size_t i = 0; index < 0 && i < cars.size(); ++i)
      if (cars[i] && cars[i]->isunlock()) index = static_cast<int>(i);
    // With nothing owned to fall back on, the method ends here: the mode keeps its vehicle and no
    // panel opens.
    if (index < 0) return;
    // Moves the carousel as well, so GetNowCar below returns the vehicle just chosen. The user's
    // stored vehicle is not rewritten on this path.
    nowCar = JumpToCar(index);
  }
  if (auto mode = Main::Sington()->GetNowModeData()) mode->nowCar(GetNowCar());
  CheckCarSurface();
  PushWidget(WidgetName::ModesSelectPanel);
}
