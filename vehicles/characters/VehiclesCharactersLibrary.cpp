#include "vehicles/characters/VehiclesCharactersLibrary.h"

#include <mutex>

#include "engine/anim/AnimLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderLibrary.h"
#include "vehicles/characters/AnimatorIKControl.h"

void RegisterVehiclesCharactersLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterAnimLibrary();
    engine::RegisterRenderLibrary();
    engine::RegisterType<AnimatorIKControl>();
  });
}
