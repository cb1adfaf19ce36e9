#include "vehicles/crane/VehiclesCraneLibrary.h"

#include <mutex>

#include "engine/object/ObjectLibrary.h"
#include "engine/object/TypeInfo.h"
#include "vehicles/crane/CraneControl.h"

void RegisterVehiclesCraneLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterObjectLibrary();
    engine::RegisterType<CraneControl>();
  });
}
