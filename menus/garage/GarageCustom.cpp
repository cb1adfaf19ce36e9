// The garage's customisation: entering and leaving the paint, wheel and upgrade views, trying items on and keeping
// them.
#include "core/data/DataStoreExtensions.h"
#include "core/hub/IAdvertFacade.h"
#include "engine/core/Log.h"
#include "engine/sound/AudioManager.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "menus/garage/Garage.h"
#include "services/ads/WatchAdToUnlockItem.h"

// Gives the position of the first locked item, skipping null entries, or -1 when the list is empty
// or holds nothing locked.
int Garage::GetLockItemIndex(const std::vector<std::shared_ptr<ItemData>>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && !list[i]->isunlock()) return static_cast<int>(i);
  return -1;
}

// Falls back to 0 when there is no vehicle or its paint is not in the list, so the result is never
// negative. It can still be 0 for an empty list, which ListControlJump guards against.
int Garage::GetNowPaintNumber() const {
  auto car = GetNowCar();
  const int i = car ? DataStoreExtensions::GetElementIndex(car->paint_list, car->nowpaint()) : -1;
  return i < 0 ? 0 : i;
}

int Garage::GetNowWheelNumber() const {
  auto car = GetNowCar();
  const int i = car ? DataStoreExtensions::GetElementIndex(car->wheel_list, car->nowwheel()) : -1;
  return i < 0 ? 0 : i;
}

// Opens the paint view on the first locked paint, so the player sees what is left to unlock, and
// on the fitted paint when none is locked. With paints owned, owned, locked the list opens at 2;
// with all three owned and the second one fitted it opens at 1.
void Garage::PaintClick() {
  auto car = GetNowCar();
  int number = car ? GetLockItemIndex(car->paint_list) : -1;
  if (number == -1) number = GetNowPaintNumber();
  OnCustom(GarageState::PaintCustom, paintItemControl.Get(), number);
}

void Garage::WheelClick() {
  auto car = GetNowCar();
  int number = car ? GetLockItemIndex(car->wheel_list) : -1;
  if (number == -1) number = GetNowWheelNumber();
  OnCustom(GarageState::WheelCustom, wheelControl.Get(), number);
}

void Garage::UpgradeClick() { OnCustom(GarageState::UpgradeCustom, nullptr, -1); }

// A request made while customItemTweeningTimeLeft is positive is dropped, not queued, so two view
// changes cannot run into each other. Views without an item list pass null and -1; ListControlJump
// then returns before it uses the number.
void Garage::OnCustom(GarageState targetState, CarItemsControlBase* listControl, int _number) {
  if (customItemTweeningTimeLeft > 0) return;
  ChangeState(targetState);
  MoveAway(hideInCustomStateUI, false);
  customItemTweeningTimeLeft = customItemTweeningDuration;
  ListControlJump(listControl, _number);
}

void Garage::ListControlJump(CarItemsControlBase* listControl, int _number) {
  if (!listControl) return;
  // A vehicle without items of this kind (planes, crane trucks) has nothing to centre.
  if (listControl->targetList().empty()) return;
  listControl->JumpTo(_number);
  if (engine::Scroller* list = listControl->scroller.Get()) {
    list->RefreshActive();
    list->Snap();
  }
}

// Goes to the first view in onCustomTypeOrder that still has something to unlock, so the order of
// that list sets the priority. When no view qualifies, the customisation menu opens instead.
void Garage::OnCustomClick() {
  for (GarageState view : onCustomTypeOrder)
    if (DetectHasLockItemCustomType(view)) {
      InvokeCustomEvent(view);
      return;
    }
  InvokeCustomEvent(GarageState::CustomMenu);
}

// For wheels, paints and boards this looks for a locked item in the vehicle's list; for upgrades
// it is enough that the level is below the maximum. Level 3 of 5 gives true, 5 of 5 gives false.
// Without a vehicle, or for another view, the answer is false.
bool Garage::DetectHasLockItemCustomType(GarageState customType) {
  auto car = GetNowCar();
  bool answer = false;
  if (car) {
    switch (customType) {
      case GarageState::WheelCustom: answer = GetLockItemIndex(car->wheel_list) >= 0; break;
      case GarageState::PaintCustom: answer = GetLockItemIndex(car->paint_list) >= 0; break;
      case GarageState::UpgradeCustom: answer = car->nowLevel() < car->maxLevel(); break;
      case GarageState::BoardCustom: answer = GetLockItemIndex(car->borad_list) >= 0; break;
      default: break;
    }
  }
  if (!answer)
    engine::Log::Error("DetectHasLockItemCustomType //TODO " + std::string(engine::EnumName(customType)),
                       gameObject()->name());
  return answer;
}

void Garage::InvokeCustomEvent(GarageState customType) {
  switch (customType) {
    case GarageState::WheelCustom: WheelClick(); break;
    case GarageState::PaintCustom: PaintClick(); break;
    case GarageState::UpgradeCustom: OnCustom(GarageState::UpgradeCustom, nullptr, -1); break;
    case GarageState::CustomMenu: CustomMenu(); break;
    case GarageState::BoardCustom: engine::Log::Error("InvokeCustomEvent //TODO BoardCustom"); break;
    default: break;
  }
}

// The index is checked against the current vehicle's list before use, and one outside it is
// ignored. A valid one is handled as a click on the cell that shows the item.
void Garage::PaintDragEnd(int i) {
  auto car = GetNowCar();
  if (!car || i < 0 || i >= static_cast<int>(car->paint_list.size())) return;
  CheckItemClick(car->paint_list[static_cast<size_t>(i)], paintScroller(), CarItemsView::ItemType::paint);
}

void Garage::WheelDragEnd(int i) {
  auto car = GetNowCar();
  if (!car || i < 0 || i >= static_cast<int>(car->wheel_list.size())) return;
  CheckItemClick(car->wheel_list[static_cast<size_t>(i)], wheelScroller(), CarItemsView::ItemType::wheel);
}

// Finds the visible cell that shows the item and clicks it, so a drag that ends on an item takes
// the same path as a tap.
void Garage::CheckItemClick(const std::shared_ptr<ItemData>& _data, engine::Scroller* scroller,
                            CarItemsView::ItemType targetType) {
  if (!_data || !scroller) return;
  const auto& cells = scroller->activeCellViews();
  // Positions count within the active cells, not within the item list. A cell is accepted only if
  // its item has the same Key, so a cell showing a neighbouring item is never clicked.
  auto at = [&](size_t position) -> CarItemsView* {
    if (cells.size() <= position) return nullptr;
    auto* cell = dynamic_cast<CarItemsView*>(cells[position].Get());
    return cell && cell->_data && cell->_data->Key == _data->Key ? cell : nullptr;
  };
  // The item is looked for at position 3 first and then at 2; if neither cell shows it, no click
  // is made.
  CarItemsView* cell = at(3);
  if (!cell) cell = at(2);
  if (!cell) return;
  cell->type = targetType;
  cell->OnClick();
}

// The item comes from the cell that sent the note; a sender of another type, or none, is ignored.
void Garage::ChangeColor(const NotificationCenter::Notification& note) {
  if (auto* cell = dynamic_cast<CarItemsView*>(note.sender.Get())) ChangeColor(cell->_data);
}

void Garage::ChangeWheel(const NotificationCenter::Notification& note) {
  if (auto* cell = dynamic_cast<CarItemsView*>(note.sender.Get())) ChangeWheel(cell->_data);
}

void Garage::ChangeColor(const std::shared_ptr<ItemData>& targetData) {
  ChangeCustomData(targetData, GarageState::PaintCustom, true);
}

void Garage::ChangeWheel(const std::shared_ptr<ItemData>& targetData) {
  ChangeCustomData(targetData, GarageState::WheelCustom, false);
}

// Binds the shared routine below to either paint or wheel. Both setters capture the vehicle
// itself, so the fitted and the trial item are written to the vehicle that was current when the
// choice was made. The sound and the two message names come from the view's config.
void Garage::ChangeCustomData(const std::shared_ptr<ItemData>& target, GarageState view, bool paint) {
  auto car = GetNowCar();
  if (!car || !target) return;
  const CustomTypeConfig* config = GetCustomConfig(view);
  static const std::string none;
  auto setNow = [car, paint](std::shared_ptr<ItemData> item) { paint ? car->nowpaint(item) : car->nowwheel(item); };
  auto setTemp = [car, paint](std::shared_ptr<ItemData> item) { paint ? car->temppaint(item) : car->tempwheel(item); };
  engine::Log::Info(std::string(paint ? "Paint chosen: " : "Wheel chosen: ") + target->Key +
                    (target->isunlock() ? " (owned)" : " (trial)"));
  ChangeCustomData(this, paint ? car->nowpaint() : car->nowwheel(), setNow, setTemp, target,
                   config ? config->changeDataSoundEffect : none, config ? config->refreshDataMessage : none,
                   config ? config->refreshTempDataMessage : none);
}

// The chosen item always becomes the trial item, and an unlocked one becomes the fitted item too.
// An owned paint therefore ends up as both and sends the refresh message, while a locked one is
// only tried on, leaves the fitted paint alone and sends the temp message. The message is posted
// last, so receivers read the updated vehicle.
void Garage::ChangeCustomData(engine::Component* aSender, const std::shared_ptr<ItemData>& nowData,
                              const std::function<void(std::shared_ptr<ItemData>)>& nowDataSetter,
                              const std::function<void(std::shared_ptr<ItemData>)>& tempDataSetter,
                              const std::shared_ptr<ItemData>& targetData, const std::string& soundEffect,
                              const std::string& refreshMesshage, const std::string& refreshTempMessage) {
  if (!targetData) return;
  // Compared by pointer with the fitted item, so choosing what is already fitted makes no sound.
  if (targetData != nowData && !soundEffect.empty()) engine::AudioManager::PlaySound(soundEffect);
  if (tempDataSetter) tempDataSetter(targetData);
  std::string message = refreshTempMessage;
  if (targetData->isunlock()) {
    if (nowDataSetter) nowDataSetter(targetData);
    message = refreshMesshage;
  }
  NotificationCenter::DefaultCenter()->PostNotification(aSender, message);
}

// Turns the item being tried on into an owned one. CustomMenu passes the two wrappers below by
// name to the unlock window.
void Garage::UnlockTempDataAndFreshView(bool paint) {
  auto car = GetNowCar();
  if (!car) return;
  auto trial = paint ? car->temppaint() : car->tempwheel();
  if (!trial) return;
  // Has to come before the ChangeColor or ChangeWheel call below: ChangeCustomData fits an item
  // only if it is already unlocked, and would otherwise keep this one as a trial.
  trial->isunlock(true);
  if (CarItemsControlBase* list = paint ? static_cast<CarItemsControlBase*>(paintItemControl.Get())
                                        : static_cast<CarItemsControlBase*>(wheelControl.Get()))
    list->FreshView(false);
  paint ? ChangeColor(trial) : ChangeWheel(trial);
  WatchAdToUnlockItem::CloseInfo();
}

void Garage::UnlockTempColorAndFreshView() { UnlockTempDataAndFreshView(true); }
void Garage::UnlockTempWheelAndFreshView() { UnlockTempDataAndFreshView(false); }

// Leaving the paint or wheel view with a locked item on trial first offers to unlock it, provided
// a rewarded advert is ready. The window gets method names to call back: one leaves without the
// item, the other unlocks it. In all other cases the menu opens directly.
void Garage::CustomMenu() {
  auto car = GetNowCar();
  const bool adReady = IAdvertFacade::RewardAdReady();
  if (car && adReady && currentState == GarageState::PaintCustom && car->temppaint() && !car->temppaint()->isunlock()) {
    InfoWindowsCtrl::AddUnlockInfo(gameObject(), InfoWindowsCtrl::paintCustomExit, "CustomMenuWithoutUnlockCheck", "",
                                   "UnlockTempColorAndFreshView", car->temppaint()->unLockItem());
    return;
  }
  if (car && adReady && currentState == GarageState::WheelCustom && car->tempwheel() && !car->tempwheel()->isunlock()) {
    InfoWindowsCtrl::AddUnlockInfo(gameObject(), InfoWindowsCtrl::wheelCustomExit, "CustomMenuWithoutUnlockCheck", "",
                                   "UnlockTempWheelAndFreshView", car->tempwheel()->unLockItem());
    return;
  }
  CustomMenuWithoutUnlockCheck();
}

// Puts the fitted item back before leaving. Passing it to ChangeColor or ChangeWheel also
// overwrites the trial, since ChangeCustomData sets the trial item in every case. The list then
// jumps back to the fitted item. This has to come before OnCustom, because the tests depend on
// currentState still being the view that is being left.
void Garage::CustomMenuWithoutUnlockCheck() {
  auto car = GetNowCar();
  if (car && currentState == GarageState::PaintCustom && car->temppaint() && !car->temppaint()->isunlock()) {
    ChangeColor(car->nowpaint());
    if (paintItemControl) paintItemControl->JumpTo(GetNowPaintNumber());
    OnCustom(GarageState::CustomMenu, nullptr, -1);
    return;
  }
  if (car && currentState == GarageState::WheelCustom && car->tempwheel() && !car->tempwheel()->isunlock()) {
    ChangeWheel(car->nowwheel());
    if (wheelControl) wheelControl->JumpTo(GetNowWheelNumber());
  }
  OnCustom(GarageState::CustomMenu, nullptr, -1);
}

// Drops a locked trial by writing the fitted item over it, without a message of its own; the
// overload below posts one for paint and wheel together. An unlocked trial is left as it is. The
// list moves only if the fitted item is found in it.
void Garage::CheckCarSurface(CarItemsControlBase* listControl, const std::vector<std::shared_ptr<ItemData>>& list,
                             const std::shared_ptr<ItemData>& owned, const std::shared_ptr<ItemData>& trial,
                             bool paint) {
  // A vehicle without this kind of item has nothing to fall back to.
  if (!trial || !owned || trial->isunlock()) return;
  auto car = GetNowCar();
  paint ? car->temppaint(owned) : car->tempwheel(owned);
  const int index = DataStoreExtensions::GetElementIndex(list, owned);
  if (listControl && index >= 0) listControl->JumpTo(index);
}

void Garage::CheckCarSurface() {
  if (auto car = GetNowCar()) {
    CheckCarSurface(paintItemControl.Get(), car->paint_list, car->nowpaint(), car->temppaint(), true);
    CheckCarSurface(wheelControl.Get(), car->wheel_list, car->nowwheel(), car->tempwheel(), false);
  }
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreashPartyBusSurface");
}
