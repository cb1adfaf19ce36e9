#pragma once
// What the road map reads from tile templates without making them: the `Map` fields of a template's root.
#include <vector>

#include "engine/scene/Template.h"
#include "tools/splines/MapData.h"

class RoadMapTemplates {
 public:
  struct Flags {
    bool easy = false, medium = false, hard = false;
  };
  static Flags Difficulty(const engine::Template& tile);
  static std::vector<MapData> TurnTable(const engine::Template& table);
};
