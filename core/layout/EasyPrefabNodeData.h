#pragma once
// One placed object of a level layout, stored in pre-order: each record is followed by its whole subtree.
#include <string>
#include <vector>

#include "core/layout/EasyPrefabsStringData.h"
#include "engine/core/Vector3.h"
#include "engine/object/TypeInfo.h"

struct EasyPrefabNodeData {
  ENGINE_RECORD(EasyPrefabNodeData)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("name", &EasyPrefabNodeData::name);
    t.Field("position", &EasyPrefabNodeData::position);
    t.Field("angle", &EasyPrefabNodeData::angle);
    t.Field("scale", &EasyPrefabNodeData::scale);
    t.Field("depth", &EasyPrefabNodeData::depth);
    t.Field("templateObject", &EasyPrefabNodeData::templateObject);
    t.Field("exData", &EasyPrefabNodeData::exData);
    t.Field("isFirsrOfChild", &EasyPrefabNodeData::isFirsrOfChild);
  }

  std::string name;
  engine::Vector3 position;
  engine::Vector3 angle;
  engine::Vector3 scale = engine::Vector3::One();
  // 0 for a direct child of the container.
  int depth = 0;
  // The template's resource path, resolved when the layout is built, so one missing template costs only its own
  // subtree and not the whole stored list.
  std::string templateObject;
  std::vector<EasyPrefabsStringData> exData;
  bool isFirsrOfChild = false;
};
