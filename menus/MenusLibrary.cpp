#include "menus/MenusLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "menus/Garage.h"
#include "menus/UnlockTypePanel.h"
#include "engine/runtime/Runtime.h"
#include "missions/MissionsLibrary.h"
#include "missions/rule/CarParkGameRule.h"
#include "ui/widget/UpperLinks.h"
#include "vehicles/control/VehiclesControlLibrary.h"

void RegisterMenusLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::Runtime::AddStaticReset([] {
      Garage::garage = nullptr;
    });
    RegisterMissionsLibrary();
    RegisterVehiclesControlLibrary();
    engine::RegisterType<Garage>();
    engine::RegisterType<UnlockTypePanel>();
    CarParkGameRule::garageArrival = [](int widget) {
      Garage::initWidgets = true;
      Garage::initWidgetType = widget;
    };
    UpperLinks::Get().setUnlockPanel = [](engine::Component* panel, const std::shared_ptr<UnLockItemData>& item,
                                          std::function<void()> success, bool available) {
      if (auto* unlock = dynamic_cast<UnlockTypePanel*>(panel)) unlock->SetUnlockType(item, std::move(success), available);
    };
    engine::Runtime::AddStaticReset([] {
      Garage::initWidgets = false;
      Garage::initWidgetType = 0;
    });
  });
}
