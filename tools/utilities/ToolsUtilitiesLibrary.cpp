#include "tools/utilities/ToolsUtilitiesLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/spline/SplineLibrary.h"
#include "tools/utilities/MatColorAnim.h"
#include "tools/utilities/SetGroundPosition.h"
#include "tools/utilities/SkySplines.h"
#include "tools/utilities/TransformAdjust.h"
#include "tools/utilities/TransformAdjustRandom.h"

void RegisterToolsUtilitiesLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterSplineLibrary();
    engine::RegisterPhysicsLibrary();
    engine::RegisterType<SetGroundPosition>();
    engine::RegisterType<MatColorAnim>();
    engine::RegisterType<SkySplines>();
    engine::RegisterType<TransformAdjust>();
    engine::RegisterType<TransformAdjustRandom>();
  });
}
