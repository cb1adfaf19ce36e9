/*
 * Registers the spline types once per process, however many callers ask, and runs the object
 * library's registration before them.
 */
#include "engine/spline/SplineLibrary.h"

#include <mutex>

#include "engine/object/ObjectLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"

namespace engine {

void RegisterSplineLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterObjectLibrary();
    RegisterType<Spline>();
    RegisterType<SplineControlPoint>();
  });
}

}  // namespace engine
