#pragma once
// The plane mode's flight paths: the splines in `roads` (authored, or gathered from this object's tree by
// "SearchCuevys"), whose objects go off 0.1 s after start while their control points stay usable for the ring
// placer.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/spline/Spline.h"

class SkySplines : public engine::Behaviour {
  ENGINE_TYPE(SkySplines, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<engine::Spline>> roads;
  void Start() override;
  void SetAllRoadNoActive();
  // roads = every spline on this object and its descendants, inactive ones too.
  void SearchCuevys();
};
