#include "menus/MenusLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "menus/Garage.h"
#include "menus/UnlockTypePanel.h"
#include "engine/runtime/Runtime.h"
#include "missions/MissionsLibrary.h"
#include "missions/rule/CarParkGameRule.h"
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
    engine::Runtime::AddStaticReset([] {
      Garage::initWidgets = false;
      Garage::initWidgetType = 0;
    });
  });
}
