#pragma once
// One row of a road tile's turn table: the direction the road enters by, and for each candidate turn of the tile
// (degrees about the vertical) the grid direction it then leaves by.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/object/TypeInfo.h"

struct MapData {
  ENGINE_RECORD(MapData)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("inMap", &MapData::inMap);
    t.Field("outRotate", &MapData::outRotate);
    t.Field("outMap", &MapData::outMap);
  }

  engine::Vector2 inMap;
  std::vector<float> outRotate;
  std::vector<engine::Vector2> outMap;
};
