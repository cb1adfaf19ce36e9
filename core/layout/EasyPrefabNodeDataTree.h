#pragma once
// The layout writer's tree of recorded objects before it is flattened into records.
#include <string>
#include <vector>

#include "core/layout/EasyPrefabsStringData.h"
#include "engine/core/Vector3.h"

struct EasyPrefabNodeDataTree {
  std::string name;
  engine::Vector3 position;
  engine::Vector3 angle;
  engine::Vector3 scale = engine::Vector3::One();
  std::string templateObject;
  std::vector<EasyPrefabsStringData> exData;
  std::vector<EasyPrefabNodeDataTree> list;
};
