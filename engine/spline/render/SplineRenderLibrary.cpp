/*
 * Registers the spline line renderer once per process, after the spline and render libraries' own
 * registrations, so one call brings in all three.
 */
#include "engine/spline/render/SplineRenderLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/render/RenderLibrary.h"
#include "engine/spline/SplineLibrary.h"
#include "engine/spline/render/SplineLineRenderer.h"

namespace engine {

void RegisterSplineRenderLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterSplineLibrary();
    RegisterRenderLibrary();
    RegisterType<SplineLineRenderer>();
  });
}

}  // namespace engine
