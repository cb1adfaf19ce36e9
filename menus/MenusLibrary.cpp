/*
 * Registers the menu component types with the engine and plugs the menus into hooks that other
 * modules declare. Control runs through it once: the libraries the menus build on register first,
 * then the garage, mode and level types, then the hooks in CarParkGameRule, UpperLinks and
 * UnlockTypePanel are filled, and last a reset for the menus' statics is handed to the runtime.
 * The hooks let code outside the menus reach the garage and the unlock panel through plain
 * functions. Their lambdas capture nothing and look the garage up again on each call, so they hold
 * no pointer that could go stale.
 */
#include "menus/MenusLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/scroller/ScrollerLibrary.h"
#include "hud/panels/HudPanelsLibrary.h"
#include "menus/garage/BuyCarControl.h"
#include "menus/garage/BuyCarItemView.h"
#include "menus/garage/CarButtonDrag.h"
#include "menus/garage/CarItemsView.h"
#include "menus/garage/CarMenuShow.h"
#include "menus/garage/CarPreviewButton.h"
#include "menus/garage/CreateDisplayCar.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageCamera.h"
#include "menus/garage/GarageMain.h"
#include "menus/garage/GarageUnlockCheck.h"
#include "menus/garage/GarageW.h"
#include "menus/garage/ItemBuyButton.h"
#include "menus/garage/ItemListCtrl.h"
#include "menus/garage/PaintItemControl.h"
#include "menus/garage/PropertyDisplayer.h"
#include "menus/garage/SetModeUI.h"
#include "menus/garage/ShowCarCameraInfo.h"
#include "menus/garage/SpeedAndHandleLevel.h"
#include "menus/garage/UnlockAnimate.h"
#include "menus/garage/UnlockTypePanel.h"
#include "menus/garage/WheelItemControl.h"
#include "menus/modes/CareerModeIcon.h"
#include "menus/modes/CareerModePanel.h"
#include "menus/modes/CraneModeIcon.h"
#include "menus/modes/CraneModePanel.h"
#include "menus/modes/CraneMode_Pro.h"
#include "menus/modes/CraneModelShowCameraInfo.h"
#include "menus/modes/CraneModelShowPanel.h"
#include "menus/modes/EndlessMode.h"
#include "menus/modes/HelpCtrl.h"
#include "menus/modes/LevelAndScenePanelControl.h"
#include "menus/modes/LevelCreator.h"
#include "menus/modes/LevelIcon.h"
#include "menus/modes/LevelIconGroup.h"
#include "menus/modes/LevelSelect.h"
#include "menus/modes/LevelSelectRewardTypes.h"
#include "menus/modes/LevelSelectW.h"
#include "menus/modes/MapViewInfo.h"
#include "menus/modes/ModeBuyPop.h"
#include "menus/modes/ModeInformation.h"
#include "menus/modes/ModePanelBase.h"
#include "menus/modes/ModeSelect.h"
#include "menus/modes/ModeSelectCanvas.h"
#include "menus/modes/ModeSelectUISetter.h"
#include "menus/modes/ModeSelect_Career.h"
#include "menus/modes/ModeSelect_FreeRide.h"
#include "menus/modes/ModeSelect_Level.h"
#include "menus/modes/ModeUnlockStateItems.h"
#include "menus/modes/NextLevelIsUnlock.h"
#include "menus/modes/SceneButton.h"
#include "menus/modes/SceneSelect.h"
#include "menus/modes/UnlockAllBuyButton.h"
#include "menus/modes/UnlockAllItems_Cars.h"
#include "menus/modes/UnlockAllItems_CarsAndLevels.h"
#include "menus/modes/UnlockAllItems_Levels.h"
#include "missions/MissionsLibrary.h"
#include "missions/rule/CarParkGameRule.h"
#include "rewards/RewardsLibrary.h"
#include "services/ServicesLibrary.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/widget/UpperLinks.h"
#include "vehicles/control/VehiclesControlLibrary.h"

void RegisterMenusLibrary() {
  static std::once_flag once;
  // A later call returns at once, and a concurrent one waits until the first has finished. If the
  // body throws, the flag stays unset and the next call runs everything again from the top. None
  // of the libraries registered here may call back into this function, since a nested call on the
  // same flag would wait for itself.
  std::call_once(once, [] {
    RegisterMissionsLibrary();
    RegisterVehiclesControlLibrary();
    RegisterHudPanelsLibrary();
    RegisterRewardsLibrary();
    RegisterServicesLibrary();
    engine::RegisterScrollerLibrary();
    // A new menu component needs its own line in this list as well as its include above; nothing
    // here discovers types by itself.
    engine::RegisterType<Garage>();
    engine::RegisterType<GarageW>();
    engine::RegisterType<GarageMain>();
    engine::RegisterType<GarageCamera>();
    engine::RegisterType<ShowCarCameraInfo>();
    engine::RegisterType<GarageUnlockCheck>();
    engine::RegisterType<UnlockTypePanel>();
    engine::RegisterType<UnlockAnimate>();
    engine::RegisterType<PropertyDisplayer>();
    engine::RegisterType<SpeedAndHandleLevel>();
    engine::RegisterType<BuyCarControl>();
    engine::RegisterType<BuyCarItemView>();
    engine::RegisterType<CarItemsView>();
    engine::RegisterType<CarButtonDrag>();
    engine::RegisterType<CarMenuShow>();
    engine::RegisterType<CarPreviewButton>();
    engine::RegisterType<CreateDisplayCar>();
    engine::RegisterType<ItemBuyButton>();
    engine::RegisterType<ItemListCtrl>();
    engine::RegisterType<SetModeUI>();
    engine::RegisterType<PaintItemControl>();
    engine::RegisterType<WheelItemControl>();
    engine::RegisterType<ModeSelect>();
    engine::RegisterType<ModeSelectBaseButton>();
    engine::RegisterType<ModeSelect_Career>();
    engine::RegisterType<ModeSelect_FreeRide>();
    engine::RegisterType<ModeSelect_Level>();
    engine::RegisterType<ModeUnlockStateItems>();
    engine::RegisterType<ModeSelectUISetter>();
    engine::RegisterType<LevelSelect>();
    engine::RegisterType<LevelSelectW>();
    engine::RegisterType<LevelIconGroup>();
    engine::RegisterType<LevelIcon>();
    engine::RegisterType<LevelSelectRewardTypes>();
    engine::RegisterType<UnlockAllItems_Cars>();
    engine::RegisterType<UnlockAllItems_CarsAndLevels>();
    engine::RegisterType<UnlockAllItems_Levels>();
    engine::RegisterType<UnlockAllBuyButton>();
    engine::RegisterType<CareerModeIcon>();
    engine::RegisterType<CareerModePanel>();
    engine::RegisterType<CraneModeIcon>();
    engine::RegisterType<CraneModePanel>();
    engine::RegisterType<CraneModelShowCameraInfo>();
    engine::RegisterType<CraneModelShowPanel>();
    engine::RegisterType<CraneMode_Pro>();
    engine::RegisterType<EndlessMode>();
    engine::RegisterType<ModeBuyPop>();
    engine::RegisterType<ModePanelBase>();
    engine::RegisterType<HelpCtrl>();
    engine::RegisterType<LevelAndScenePanelControl>();
    engine::RegisterType<LevelCreator>();
    engine::RegisterType<MapViewInfo>();
    engine::RegisterType<ModeInformation>();
    engine::RegisterType<ModeSelectCanvas>();
    engine::RegisterType<NextLevelIsUnlock>();
    engine::RegisterType<SceneButton>();
    engine::RegisterType<SceneSelect>();
    // The rule hands the widget over as a plain int, so it needs no menu type. The cast back
    // checks nothing, so the number has to be a value of WidgetName.
    CarParkGameRule::garageArrival = [](int widget) {
      // The request is left in statics, so it can be made before a garage object exists.
      Garage::initWidgets = true;
      Garage::initWidgetType = static_cast<WidgetName>(widget);
    };
    UpperLinks& links = UpperLinks::Get();
    // Tests the ref at the time of the call, so the answer follows the static as it is set and
    // cleared.
    links.garageExists = [] { return static_cast<bool>(Garage::garage); };
    // Returns a copy of the list: a caller may reorder or drop entries without touching the
    // garage's own, but the car records behind the pointers are shared. Without a garage the list
    // is empty.
    links.garageCars = [] {
      Garage* g = Garage::garage.Get();
      return g ? g->cars : std::vector<std::shared_ptr<CarData>>{};
    };
    // Does nothing without a garage, so callers need not ask garageExists first.
    links.checkCarSurface = [] {
      if (Garage* g = Garage::garage.Get()) g->CheckCarSurface();
    };
    // The panel comes as a plain Component, so callers need not know UnlockTypePanel. The cast
    // gives null for a null panel or another kind of component, and the call is then dropped
    // together with its success action. The two hooks below treat the panel in the same way.
    links.setUnlockPanel = [](engine::Component* panel, const std::shared_ptr<UnLockItemData>& item,
                              std::function<void()> success, bool available) {
      if (auto* unlock = dynamic_cast<UnlockTypePanel*>(panel))
        unlock->SetUnlockType(item, std::move(success), available, nullptr);
    };
    links.setUnlockPanelRoutes = [](engine::Component* panel, const std::string& unlockType,
                                    std::function<void()> success, bool available) {
      if (auto* unlock = dynamic_cast<UnlockTypePanel*>(panel)) {
        // This route names the unlock type by a string and has no item to pass along, so the
        // success action goes in through its own setter, before the type is set.
        unlock->SetUnlockSuccessCallback(std::move(success), nullptr);
        unlock->SetUnlockType(unlockType, available);
      }
    };
    // Passes neither an unlock type nor a success action; those come through the two hooks above.
    links.prepareUnlockPanel = [](engine::Component* panel, const std::string& keyword,
                                  std::function<void()> advertClick) {
      if (auto* unlock = dynamic_cast<UnlockTypePanel*>(panel)) {
        unlock->SetUnlockAnalyticsAction(keyword);
        // Replaces the action of an earlier call, so two callers cannot both have theirs run.
        unlock->watchAdClickAdditionAction = std::move(advertClick);
        unlock->UpdatePriceTexts();
      }
    };
    // The unlock panel's clicks and successes per payment route go to the analytics facade below.
    UnlockTypePanel::logUnlockEvent = [](bool success, const std::string& itemType, const std::string& route) {
      // The flag picks exactly one event per call. False means a click on the route, not an unlock
      // that failed.
      if (success)
        AnalyticsEvent::LogUnlockItemSuccessEvent(itemType, "", route);
      else
        AnalyticsEvent::LogUnlockItemClickEvent(itemType, "", route);
    };
    // Puts the menus' statics back to their starting values, since they outlive the objects that
    // set them. A new static that must not carry over a reset needs its own line here. The hooks
    // above are left alone on purpose of the single run: once cleared, they would stay empty,
    // because call_once does not fill them again.
    engine::Runtime::AddStaticReset([] {
      Garage::garage = nullptr;
      Garage::initWidgets = false;
      Garage::initWidgetType = WidgetName::LevelSelectPanel;
      LevelSelect::_forkliftLevelDatas.clear();
      ModeSelect::isFirstShowUp = true;
      ModeInformation::sington = nullptr;
      ModeBuyPop::sington = nullptr;
      LevelAndScenePanelControl::_instance = nullptr;
    });
  });
}
