#include "tools/utilities/ToolsUtilitiesLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/spline/SplineLibrary.h"
#include "tools/utilities/ColliderTriggerChecker.h"
#include "tools/utilities/GridSetPosition.h"
#include "tools/utilities/LineItemTrack.h"
#include "tools/utilities/LineMathf.h"
#include "tools/utilities/LineMathfTestDemo.h"
#include "tools/utilities/MaterialMovingOffset.h"
#include "tools/utilities/PrefabItemPreload.h"
#include "tools/utilities/Screenshot.h"
#include "tools/utilities/SetPositionCircles.h"
#include "tools/utilities/TransformCenterPositionTrack.h"
#include "tools/utilities/TransformTrack.h"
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
    engine::RegisterType<ColliderTriggerChecker>();
    engine::RegisterType<GridSetPosition>();
    engine::RegisterType<LineItemTrack>();
    engine::RegisterType<LineMathf>();
    engine::RegisterType<LineMathfTestDemo>();
    engine::RegisterType<MaterialMovingOffset>();
    engine::RegisterType<PrefabItemPreload>();
    engine::RegisterType<Screenshot>();
    engine::RegisterType<SetPositionCircles>();
    engine::RegisterType<TransformCenterPositionTrack>();
    engine::RegisterType<TransformTrack>();
    engine::Runtime::AddStaticReset([] {
      PrefabItemPreload::hasPreload = false;
      Screenshot::instance = {};
    });
  });
}
