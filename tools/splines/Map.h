#pragma once
// A road tile of the road map: its difficulty classes, whether it is a corner, and after it was turned the grid
// direction its road leaves by. Grid directions are (x, y) with y along world z.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "tools/splines/MapData.h"

class Map : public engine::Behaviour {
  ENGINE_TYPE(Map, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool easy = false, medium = false, hard = false;
  std::vector<MapData> mapDatas;
  bool is90 = false;
  engine::Vector2 outMapVec{};

  // Turns the tile at random among its table's turns for this entry direction ("RoadMapData/90Road" for corners,
  // "RoadMapData/0Road" otherwise); without a matching row it keeps its rotation and authored exit.
  void ChooseRotateRandom(engine::Vector2 entry);

  void Start() override;

 private:
  void BatchObj();
  void SetVisibal();
  void SetDisVisibal();
  std::vector<engine::Ref<engine::Renderer>> list_;
};
