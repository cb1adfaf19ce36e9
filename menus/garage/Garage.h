/*
 * Holds the state that the garage's methods share: the vehicle records, the index of the current
 * one, the current view and two countdowns, next to references to widgets that are set as authored
 * fields. Those references may be empty, and the code tests them before use. The static members
 * let other code reach the garage or leave a request for it before it exists. Methods without a
 * caller here are mostly entry points for buttons, lists and bus messages, bound through Reflect
 * or in Start.
 */
#pragma once
// The garage scene's controller: the current mode's vehicles as show models in a carousel, their names, bars and
// unlock panels, the views of the garage (overview, detail, customisation) and the way into a mode. On entry it
// opens at most one panel by itself: the one the player left a level for, the lottery wheel, or the daily bonus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/CarData.h"
#include "core/data/ItemData.h"
#include "core/hub/NotificationCenter.h"
#include "core/hub/SDKComponent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scroller/Scroller.h"
#include "engine/ui/Text.h"
#include "menus/garage/BuyCarControl.h"
#include "menus/garage/CustomTypeConfig.h"
#include "menus/garage/GarageState.h"
#include "menus/garage/PaintItemControl.h"
#include "menus/garage/PropertyDisplayer.h"
#include "menus/garage/UnlockAnimate.h"
#include "menus/garage/UnlockTypePanel.h"
#include "menus/garage/WheelItemControl.h"
#include "ui/controls/PageSelect.h"
#include "ui/controls/ToggleItem.h"
#include "ui/controls/UiAnimation.h"
#include "ui/widget/WidgetName.h"

class GarageCamera;

class Garage : public SDKComponent {
  ENGINE_TYPE(Garage, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The garage that woke last. OnDestroy clears it only if it still points to the one being
  // destroyed.
  static inline engine::Ref<Garage> garage;
  // A request for a panel on the next entry. Being static, it can be set before a garage exists;
  // CheckPushDialog reads it at the end of Start, and CheckInitWidget clears it.
  static inline bool initWidgets = false;
  static inline WidgetName initWidgetType = WidgetName::LevelSelectPanel;

  WidgetName testInitWidget = WidgetName::LevelSelectPanel;
  // Index into cars. Carousel moves wrap it into range, but the authored start value is not
  // checked, so read the vehicle through GetNowCar.
  int nowCar = 0;
  // Awake copies the mode's list, but the records are shared with it: an unlock or a new level set
  // here is seen there at once.
  std::vector<std::shared_ptr<CarData>> cars;
  std::vector<engine::Ref<engine::GameObject>> carShows;
  engine::Ref<engine::Transform> busSpace;
  engine::Ref<PageSelect> carPageSelect;
  std::vector<engine::Ref<engine::Text>> carNameShowText;
  std::vector<engine::Ref<PropertyDisplayer>> carIndexProperty;
  engine::Ref<UnlockAnimate> _UnlockAnimate;
  engine::Ref<UnlockTypePanel> unlockPanel;
  engine::Ref<UiAnimation> upgradeFullAnim;
  std::vector<engine::Ref<UiAnimation>> upgradeFullAnimAddition;
  engine::Ref<UnlockTypePanel> upgradePanel;
  // Overwritten from the current vehicle's record on each refresh, so the authored value holds
  // only until the first one.
  int upgradeMaxLevel = 5;
  std::vector<engine::Ref<PropertyDisplayer>> upgradeProperty;
  // Full scale of the speed bar. It is the same for all vehicles, so the bars can be compared from
  // one to the next.
  int fullSpeedValue = 70;
  std::vector<engine::Ref<PropertyDisplayer>> speedProperty;
  int fullHandleValue = 60;
  std::vector<engine::Ref<PropertyDisplayer>> handleProperty;
  std::vector<engine::Ref<PropertyDisplayer>> vehicleLevelProperty;
  std::vector<engine::Ref<PropertyDisplayer>> vehicleLevelStarProperty;
  engine::Ref<BuyCarControl> CarControl;
  engine::Ref<PaintItemControl> paintItemControl;
  engine::Ref<WheelItemControl> wheelControl;
  std::vector<engine::Ref<ToggleItem>> hideInDetailStateUI;
  std::vector<engine::Ref<ToggleItem>> hideInCustomStateUI;
  // Written by ChangeState. BuyCarClick still needs the former value to know which items to bring
  // back.
  GarageState currentState = GarageState::Overview;
  std::vector<GarageState> onCustomTypeOrder;
  engine::Ref<GarageCamera> garageCamera;
  float customItemTweeningTimeLeft = 0;
  float customItemTweeningDuration = 0.5f;
  std::vector<CustomTypeConfig> customTypeConfigs;
  // Longest gap in seconds between two taps of a double tap. At 0.5, a tap 0.3 seconds after the
  // first counts as the second, while one after 0.6 opens a new window.
  float doubleClickMaxInterval = 0.5f;
  float nextClickTimeLeft = 0;

  // These three give null when the control or its scroller is missing, and Start then registers no
  // listener for that list.
  engine::Scroller* buyCarScroller() const { return CarControl ? CarControl->scroller.Get() : nullptr; }
  engine::Scroller* paintScroller() const { return paintItemControl ? paintItemControl->scroller.Get() : nullptr; }
  engine::Scroller* wheelScroller() const { return wheelControl ? wheelControl->scroller.Get() : nullptr; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- the way into a mode ----
  void Play();
  void PlayWithoutUnlockCheck();
  void UnlockSuccessAndPlay();

  // ---- carousel ----
  void OnLeft();
  void OnRight();
  void ChangeCarByStepOffset(int indexOffset);
  void JumpToNowCar();
  // Returns the wrapped index that is now current, or 0 when there are no vehicles, so the result
  // alone does not prove that a vehicle exists.
  int JumpToCar(int targetCarIndex);
  void BuyCarDragEnd(int i);
  void ChangeCarByLevelSelect(int index);
  void FreashPage();
  // The form the bus calls. The notification's content is ignored, as a refresh reads all it needs
  // from the current record.
  void FreashPage(const NotificationCenter::Notification&) { FreashPage(); }
  void FreshVehicleInfos();
  std::shared_ptr<CarData> GetNowCar() const;
  std::shared_ptr<CarData> GetCarData(const std::string& id) const;

  // ---- views ----
  void Detail();
  void BuyCarClick();
  void AreaClickDown();
  void OnDoubleClickEvent();
  void ChangeState(GarageState targetState);
  void ToggleUI(bool flag, bool viewDetial, bool customFlag);

  // ---- start-up panel ----
  void CheckPushDialog();
  void CheckInitWidget();
  void TestCheckInitWidget();

  // Adds a listener to the button of the view's first entry. A second call for the same view adds
  // another listener and does not replace the first.
  void AddCustomButtonEvent(GarageState customState, std::function<void()> call);
  void UpgradeVehicleSuccess();
  void UnlockVehicleSuccess();

  // ---- customisation ----
  void PaintClick();
  void WheelClick();
  void UpgradeClick();
  void OnCustomClick();
  void CustomMenu();
  void CustomMenuWithoutUnlockCheck();
  void OnCustom(GarageState targetState, CarItemsControlBase* listControl, int _number);
  void ListControlJump(CarItemsControlBase* listControl, int _number);
  void PaintDragEnd(int i);
  void WheelDragEnd(int i);
  static void CheckItemClick(const std::shared_ptr<ItemData>& _data, engine::Scroller* scroller,
                             CarItemsView::ItemType targetType);
  void ChangeColor(const std::shared_ptr<ItemData>& targetData);
  void ChangeWheel(const std::shared_ptr<ItemData>& targetData);
  // The two notification forms are the ones registered by name for the bus; a direct call with an
  // item picks the overloads above.
  void ChangeColor(const NotificationCenter::Notification& note);
  void ChangeWheel(const NotificationCenter::Notification& note);
  void CheckCarSurface();
  void UnlockTempColorAndFreshView();
  void UnlockTempWheelAndFreshView();
  bool DetectHasLockItemCustomType(GarageState customType);
  void InvokeCustomEvent(GarageState customType);
  static int GetLockItemIndex(const std::vector<std::shared_ptr<ItemData>>& list);
  int GetNowPaintNumber() const;
  int GetNowWheelNumber() const;
  // Null when the view has no entry. The pointer aims into customTypeConfigs and must not be kept
  // across a change of that vector.
  const CustomTypeConfig* GetCustomConfig(GarageState state) const {
    return CustomTypeConfig::GetCustomConfig(customTypeConfigs, state);
  }

  // The change of an owned or trial item: the sound for a different record, the trial always, the owned item when
  // unlocked, then the owned or trial message.
  static void ChangeCustomData(engine::Component* aSender, const std::shared_ptr<ItemData>& nowData,
                               const std::function<void(std::shared_ptr<ItemData>)>& nowDataSetter,
                               const std::function<void(std::shared_ptr<ItemData>)>& tempDataSetter,
                               const std::shared_ptr<ItemData>& targetData, const std::string& soundEffect,
                               const std::string& refreshMesshage, const std::string& refreshTempMessage);

 private:
  // Whether the lock display is currently shown. FreashPage compares it with the vehicle's lock
  // state and starts a tween only on a difference.
  bool isnowPageLock = false;
  std::vector<std::pair<engine::AuthoredEvent<>*, int>> buttonListeners_;
  // Listener ids from Start, one for each list, and 0 where the list was missing.
  int carListener_ = 0, paintListener_ = 0, wheelListener_ = 0;
  void ChangeCustomData(const std::shared_ptr<ItemData>& target, GarageState view, bool paint);
  void CheckCarSurface(CarItemsControlBase* listControl, const std::vector<std::shared_ptr<ItemData>>& list,
                       const std::shared_ptr<ItemData>& owned, const std::shared_ptr<ItemData>& trial, bool paint);
  void UnlockTempDataAndFreshView(bool paint);
  // Passes shown on for the whole group: Detail hides its group with false, and BuyCarClick brings
  // a group back with true.
  void MoveAway(const std::vector<engine::Ref<ToggleItem>>& items, bool shown);
};
