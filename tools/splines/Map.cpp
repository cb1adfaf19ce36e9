/*
 * Shows, hides and batches the renderers under a map piece, and turns the piece to suit the side
 * it is entered from. Start gathers the renderers that SetVisibal and SetDisVisibal later switch,
 * so those two do nothing useful before it.
 */
#include "tools/splines/Map.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "tools/splines/RoadMapTemplates.h"

void Map::Reflect(engine::TypeInfo& t) {
  t.Field("easy", &Map::easy)
      .Field("medium", &Map::medium)
      .Field("hard", &Map::hard)
      .Field("mapDatas", &Map::mapDatas)
      .Field("is90", &Map::is90)
      .Field("outMapVec", &Map::outMapVec);
  t.Method("BatchObj", &Map::BatchObj).Method("SetVisibal", &Map::SetVisibal).Method("SetDisVisibal", &Map::SetDisVisibal);
}

void Map::Start() {
  list_.clear();
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) list_.emplace_back(r);
  // Invoke finds the method by the name given in Reflect, so the two strings must stay equal.
  Invoke("BatchObj", 0.1f);
}

void Map::BatchObj() { engine::StaticBatchingUtility::Combine(gameObject()); }

void Map::SetVisibal() {
  for (auto& r : list_)
    if (r) r->SetEnabled(true);
}

void Map::SetDisVisibal() {
  for (auto& r : list_)
    if (r) r->SetEnabled(false);
}

void Map::ChooseRotateRandom(engine::Vector2 entry) {
  auto table = engine::Resources::Load<engine::Template>(is90 ? "RoadMapData/90Road" : "RoadMapData/0Road");
  // When the table can't be loaded, the rows already in mapDatas are used.
  if (table) mapDatas = RoadMapTemplates::TurnTable(*table);
  for (const MapData& row : mapDatas) {
    if (row.inMap.x != entry.x || row.inMap.y != entry.y) continue;
    // Exits and angles pair up by index; with 3 exits and 2 angles only the first two pairs count.
    const size_t count = std::min(row.outMap.size(), row.outRotate.size());
    if (count == 0) return;
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)));
    transform()->SetEulerAngles({0, row.outRotate[index], 0});
    outMapVec = row.outMap[index];
    return;
  }
}
