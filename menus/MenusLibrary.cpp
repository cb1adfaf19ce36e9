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
#include "menus/garage/SpeedAndHandleLevel.h"
#include "menus/garage/UnlockAnimate.h"
#include "menus/garage/UnlockTypePanel.h"
#include "menus/garage/WheelItemControl.h"
#include "menus/modes/LevelSelect.h"
#include "missions/MissionsLibrary.h"
#include "missions/rule/CarParkGameRule.h"
#include "rewards/RewardsLibrary.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/widget/UpperLinks.h"
#include "vehicles/control/VehiclesControlLibrary.h"

void RegisterMenusLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterMissionsLibrary();
    RegisterVehiclesControlLibrary();
    RegisterHudPanelsLibrary();
    RegisterRewardsLibrary();
    engine::RegisterScrollerLibrary();
    engine::RegisterType<Garage>();
    engine::RegisterType<GarageW>();
    engine::RegisterType<GarageMain>();
    engine::RegisterType<GarageCamera>();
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
    CarParkGameRule::garageArrival = [](int widget) {
      Garage::initWidgets = true;
      Garage::initWidgetType = static_cast<WidgetName>(widget);
    };
    UpperLinks& links = UpperLinks::Get();
    links.garageExists = [] { return static_cast<bool>(Garage::garage); };
    links.checkCarSurface = [] {
      if (Garage* g = Garage::garage.Get()) g->CheckCarSurface();
    };
    links.setUnlockPanel = [](engine::Component* panel, const std::shared_ptr<UnLockItemData>& item,
                              std::function<void()> success, bool available) {
      if (auto* unlock = dynamic_cast<UnlockTypePanel*>(panel))
        unlock->SetUnlockType(item, std::move(success), available, nullptr);
    };
    // The unlock panel's clicks and successes per payment route go to the analytics facade below.
    UnlockTypePanel::logUnlockEvent = [](bool success, const std::string& itemType, const std::string& route) {
      if (success)
        AnalyticsEvent::LogUnlockItemSuccessEvent(itemType, "", route);
      else
        AnalyticsEvent::LogUnlockItemClickEvent(itemType, "", route);
    };
    engine::Runtime::AddStaticReset([] {
      Garage::garage = nullptr;
      Garage::initWidgets = false;
      Garage::initWidgetType = WidgetName::LevelSelectPanel;
      LevelSelect::_forkliftLevelDatas.clear();
    });
  });
}
