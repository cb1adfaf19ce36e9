#pragma once
// The plane's ring placer: each ring stands at the end of a random stretch along the flight paths, facing along
// the path, with a trail of 3 to 6 small rings leading to it from the previous ring.
#include <memory>

#include "missions/checkpoint/RingPlacer.h"

class RandomCheckPoint : public RingPlacer {
  ENGINE_TYPE(RandomCheckPoint, RingPlacer)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::shared_ptr<engine::Template> smallRingPrefab;
  engine::Ref<engine::SplineControlPoint> previousPoint;

  void GetNextPointOver() override;
  void CreatSmallPoints(engine::SplineControlPoint* start, engine::SplineControlPoint* next, float number);

 protected:
  void WalkStarts(engine::SplineControlPoint* p) override {
    previousPoint = engine::Ref<engine::SplineControlPoint>(p);
  }
};
