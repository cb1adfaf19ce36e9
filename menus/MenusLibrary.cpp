#include "menus/MenusLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "menus/Garage.h"
#include "menus/MiniMapPoint.h"
#include "menus/UnlockTypePanel.h"
#include "missions/MissionsLibrary.h"
#include "vehicles/control/VehiclesControlLibrary.h"

void RegisterMenusLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::Runtime::AddStaticReset([] {
      Garage::garage = nullptr;
      MiniMapPoint::Marks().clear();
    });
    RegisterMissionsLibrary();
    RegisterVehiclesControlLibrary();
    engine::RegisterType<Garage>();
    engine::RegisterType<MiniMapPoint>();
    engine::RegisterType<UnlockTypePanel>();
  });
}
