#pragma once
// Authoring tool: collects the splines under `root` whose parent's name contains `parentKeyStr`; the search does not
// go below an object that carries a spline.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/spline/Spline.h"

class SplineSelector : public engine::Behaviour {
  ENGINE_TYPE(SplineSelector, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> root;
  std::string parentKeyStr;
  std::vector<engine::Ref<engine::Spline>> childrenSpline;
  std::vector<engine::Ref<engine::Spline>> cloneSplineList;
  engine::SplineInterpolation interpolationType = engine::SplineInterpolation::Linear;

  void SearchChildrenSpline();
  void SearchChildrenSpline(engine::Transform* current, std::vector<engine::Ref<engine::Spline>>& list);
};
