/*
 * Registers the road's width and texture settings by name for reflection.
 */
#include "tools/splines/SplineRoadMaker.h"

void SplineRoadMaker::Reflect(engine::TypeInfo& t) {
  t.Field("uvRepeatDirection", &SplineRoadMaker::uvRepeatDirection)
      .Field("roadWidth", &SplineRoadMaker::roadWidth)
      .Field("uvMode", &SplineRoadMaker::uvMode);
}
