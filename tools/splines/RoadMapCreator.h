#pragma once
// Lays out a road level from square tiles of 130 m: a start tile, a chain of road tiles drawn at random under
// per-difficulty budgets (each turned so its road continues from the tile before) and an end tile. "CreatMap"
// generates a layout and stores it as tile names, positions and angles; the running scene rebuilds the stored
// layout on its first frame and sets the weather. Nothing keeps the chain from crossing itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "tools/splines/Map.h"

class RoadMapCreator : public engine::Behaviour {
  ENGINE_TYPE(RoadMapCreator, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  static constexpr float kTileSize = 130;
  static constexpr int kAttempts = 1000;

  bool autoCreat = true;
  std::vector<std::shared_ptr<engine::Template>> maps;
  int easyCount = 0, mediumCount = 0, hardCount = 0;
  std::shared_ptr<engine::Template> startMap, endMap;
  std::vector<engine::Vector2> mapIndex;
  std::vector<engine::Ref<Map>> loadmap;
  int nowIndex = 0;
  engine::Vector2 nowVec{};
  int roadNumber = 10;
  std::vector<std::string> mapsName;
  std::vector<engine::Vector3> mapsPosition;
  std::vector<engine::Vector3> mapsAnlge;
  engine::Vector3 startMapPosition{}, endMapPosition{};
  engine::Vector3 startMapAngle{}, endMapAngle{};
  float BestTime = 0;
  int weather = 0;

  void CreatLevel();
  void LoadLevel() { CreatLevel(); }
  void SaveLevel() {}
  void CrearWorld();

  void Start() override;

 private:
  void Clear();
  void CreatOne();
  engine::GameObject* MakeTile(const std::shared_ptr<engine::Template>& tile, engine::Vector3 position,
                               engine::Vector3 eulerAngles);
  int easyCountSave_ = 0, mediumCountSave_ = 0, hardCountSave_ = 0;
};
