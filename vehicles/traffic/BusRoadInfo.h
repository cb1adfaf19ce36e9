#pragma once
// The bus's walking paths, on its parking marker: `list` ends inside the bus (boarding), `getOffPointList` starts at
// the door (alighting).
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class BusRoadInfo : public engine::Behaviour {
  ENGINE_TYPE(BusRoadInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("list", &BusRoadInfo::list);
    t.Field("getOffPointList", &BusRoadInfo::getOffPointList);
  }
  std::vector<engine::Ref<engine::Transform>> list;
  std::vector<engine::Ref<engine::Transform>> getOffPointList;
};
