/*
 * Registers the spline tool types with the engine's type registry, once per process. The libraries
 * they use are registered first, then the tools themselves, so a new tool type needs its header
 * above and a line in this list.
 */
#include "tools/splines/ToolsSplinesLibrary.h"

#include <mutex>

#include "core/city/CoreCityLibrary.h"
#include "core/util/CoreUtilLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/render/RenderLibrary.h"
#include "engine/spline/SplineLibrary.h"
#include "engine/spline/render/SplineRenderLibrary.h"
#include "tools/splines/GLSplineRenderer.h"
#include "tools/splines/Map.h"
#include "tools/splines/RoadMapCreator.h"
#include "tools/splines/SplineAdapter.h"
#include "tools/splines/SplineAdapterTestDemo.h"
#include "tools/splines/SplineConnector.h"
#include "tools/splines/SplineCustom.h"
#include "tools/splines/SplineFenceMaker.h"
#include "tools/splines/SplineMeshMaker.h"
#include "tools/splines/SplinePlaneMaker.h"
#include "tools/splines/SplineRectangleMaker.h"
#include "tools/splines/SplineRoadMaker.h"
#include "tools/splines/SplineSectionAssetMaker.h"
#include "tools/splines/SplineSegmentManager.h"
#include "tools/splines/SplineSelector.h"

void RegisterToolsSplinesLibrary() {
  static std::once_flag once;
  // Callers on other threads wait until the first call has finished. If the registration throws,
  // the flag stays unset and the next call runs the whole list again.
  std::call_once(once, [] {
    RegisterCoreUtilLibrary();
    RegisterCoreCityLibrary();
    engine::RegisterSplineLibrary();
    engine::RegisterSplineRenderLibrary();
    engine::RegisterRenderLibrary();
    engine::RegisterPhysicsLibrary();
    engine::RegisterType<SplineAdapter>();
    engine::RegisterType<SplineAdapterTestDemo>();
    // Comes before SplineSectionAssetMaker, which derives from it; keep a base ahead of its
    // derived types.
    engine::RegisterType<SplineMeshMaker>();
    engine::RegisterType<SplineRectangleMaker>();
    engine::RegisterType<SplineSectionAssetMaker>();
    engine::RegisterType<SplineFenceMaker>();
    engine::RegisterType<SplinePlaneMaker>();
    engine::RegisterType<SplineRoadMaker>();
    engine::RegisterType<SplineConnector>();
    engine::RegisterType<SplineSegmentManager>();
    engine::RegisterType<SplineSelector>();
    engine::RegisterType<SplineCustom>();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    engine::RegisterType<GLSplineRenderer>();
#pragma GCC diagnostic pop
    engine::RegisterType<Map>();
    engine::RegisterType<RoadMapCreator>();
  });
}
