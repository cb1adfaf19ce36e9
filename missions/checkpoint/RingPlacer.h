#pragma once
// What the two ring placers share: the road network to walk, the ring template, the control point the current
// ring stands at, and the walk itself. A walk goes from control point to control point until it has covered the
// stretch's length in straight steps; at a road's end it takes a random continuation and goes on from the point
// after it. A walk that cannot start or go on (no start point in reach, a road end without continuation, no
// progress) reports one error naming the place and leaves no ring.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"

class Ring;

class RingPlacer : public engine::Behaviour {
  ENGINE_TYPE(RingPlacer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::Spline>> roads;
  std::shared_ptr<engine::Template> ringPrefab;
  engine::Ref<Ring> nowRing;
  float creatPointDistance = 100;
  engine::Ref<engine::SplineControlPoint> Target;

  // The first control point closer than StartRadius() to `startPoint` becomes Target.
  void IntTarget(engine::Transform* startPoint);
  void CreatRandomPoints(float distance);
  void GetNextPoint(float distance, void (RingPlacer::*callback)());
  virtual void GetNextPointOver() {}
  engine::SplineControlPoint* GetNextSegment(engine::SplineControlPoint* p);

  void Creat() { CreatRandomPoints(creatPointDistance); }
  void ClearPoints();

 protected:
  virtual float StartRadius() const { return 100; }
  virtual void WalkStarts(engine::SplineControlPoint*) {}
  bool walkFailed_ = false;
};
