#include "missions/MissionsLibrary.h"

#include <mutex>

#include "core/city/CoreCityLibrary.h"
#include "core/city/IRunningLevel.h"
#include "engine/object/TypeInfo.h"
#include "missions/CarParkGameRule.h"
#include "missions/InGameMission.h"
#include "vehicles/control/VehiclesControlLibrary.h"

namespace {
// The city's weather follows the running level controller.
class RunningLevel : public IRunningLevel {
 public:
  std::shared_ptr<LevelDataData> CurrentLevelData() const override {
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    return rule ? rule->levelData : nullptr;
  }
};
}  // namespace

void RegisterMissionsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreCityLibrary();
    RegisterVehiclesControlLibrary();
    engine::RegisterType<CarParkGameRule>();
    engine::RegisterType<InGameMission>();
    static const RunningLevel running;
    IRunningLevel::Register(&running);
  });
}
