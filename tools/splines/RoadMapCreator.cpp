/*
 * Builds a road level in two separate passes. CrearWorld generates: it clears the previous layout,
 * calls CreatOne a fixed number of times to grow the chain, then puts the start tile in front and
 * the end tile beyond the last exit. nowVec is the grid cell reached so far and the back of
 * loadmap tells which way the road leaves it, so the next tile depends on both. The result is kept
 * as parallel lists of names, positions and angles, from which CreatLevel rebuilds the tiles
 * without a random draw.
 */
#include "tools/splines/RoadMapCreator.h"

#include "core/city/SceneChanger.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "tools/splines/RoadMapTemplates.h"

using engine::Vector2;
using engine::Vector3;

void RoadMapCreator::Reflect(engine::TypeInfo& t) {
  t.Field("autoCreat", &RoadMapCreator::autoCreat)
      .Field("maps", &RoadMapCreator::maps)
      .Field("easyCount", &RoadMapCreator::easyCount)
      .Field("mediumCount", &RoadMapCreator::mediumCount)
      .Field("hardCount", &RoadMapCreator::hardCount)
      .Field("startMap", &RoadMapCreator::startMap)
      .Field("endMap", &RoadMapCreator::endMap)
      .Field("mapIndex", &RoadMapCreator::mapIndex)
      .Field("nowIndex", &RoadMapCreator::nowIndex)
      .Field("nowVec", &RoadMapCreator::nowVec)
      .Field("roadNumber", &RoadMapCreator::roadNumber)
      .Field("mapsName", &RoadMapCreator::mapsName)
      .Field("mapsPosition", &RoadMapCreator::mapsPosition)
      .Field("mapsAnlge", &RoadMapCreator::mapsAnlge)
      .Field("startMapPosition", &RoadMapCreator::startMapPosition)
      .Field("endMapPosition", &RoadMapCreator::endMapPosition)
      .Field("startMapAngle", &RoadMapCreator::startMapAngle)
      .Field("endMapAngle", &RoadMapCreator::endMapAngle)
      .Field("BestTime", &RoadMapCreator::BestTime)
      .Field("weather", &RoadMapCreator::weather);
  // Several names can lead to one function: CreatMap runs CrearWorld, the generator, not
  // CreatLevel, which replays the stored lists.
  t.Method("CreatLevel", &RoadMapCreator::CreatLevel)
      .Method("LoadLevel", &RoadMapCreator::LoadLevel)
      .Method("加载关卡", &RoadMapCreator::LoadLevel)
      .Method("SaveLevel", &RoadMapCreator::SaveLevel)
      .Method("保存关卡", &RoadMapCreator::SaveLevel)
      .Method("CrearWorld", &RoadMapCreator::CrearWorld)
      .Method("CreatMap", &RoadMapCreator::CrearWorld);
}

void RoadMapCreator::Start() {
  int tiles = 0;
  if (autoCreat) {
    const size_t before = transform()->childCount();
    CreatLevel();
    const size_t made = transform()->childCount() - before;
    // Road tiles are the children added less the two end pieces: 14 new children with both a start
    // and an end template give 12. Fewer than two new children count as none.
    tiles = made >= 2 ? static_cast<int>(made) - (startMap ? 1 : 0) - (endMap ? 1 : 0) : 0;
  }
  if (auto* changer = engine::FindObjectOfType<SceneChanger>()) {
    // A weather outside 0 to 2 makes none of these calls and leaves the changer as it is.
    if (weather == 0) changer->SetNormal();
    if (weather == 1) changer->SetSmallSnow();
    if (weather == 2) changer->SetBigSnow();
  }
  engine::Log::Info("Road map: " + std::to_string(tiles) + " road tiles, weather " + std::to_string(weather));
}

engine::GameObject* RoadMapCreator::MakeTile(const std::shared_ptr<engine::Template>& tile, Vector3 position,
                                             Vector3 eulerAngles) {
  if (!tile) return nullptr;
  engine::GameObject* g = engine::Instantiate(tile, position, engine::Quaternion::Euler(eulerAngles), transform());
  // The instance takes its template's name because CreatOne stores that name and CreatLevel later
  // finds the template by it.
  if (g) g->SetName(tile->name());
  return g;
}

void RoadMapCreator::CreatLevel() {
  for (size_t k = 0; k < mapsName.size(); ++k) {
    // The three lists are matched by index; where positions or angles run short of the names, zero
    // stands in and nothing is read past the end.
    const Vector3 position = k < mapsPosition.size() ? mapsPosition[k] : Vector3::Zero();
    const Vector3 angle = k < mapsAnlge.size() ? mapsAnlge[k] : Vector3::Zero();
    for (const auto& tile : maps)
      if (tile && tile->name() == mapsName[k]) MakeTile(tile, position, angle);
  }
  MakeTile(startMap, startMapPosition, startMapAngle);
  MakeTile(endMap, endMapPosition, endMapAngle);
}

void RoadMapCreator::Clear() {
  nowIndex = 0;
  nowVec = Vector2(0, 0);
  // Must come before loadmap is emptied, since the tiles are reached through it.
  for (auto& tile : loadmap)
    if (tile) engine::DestroyImmediate(tile->gameObject());
  mapIndex.clear();
  loadmap.clear();
  mapsName.clear();
  mapsPosition.clear();
  mapsAnlge.clear();
}

void RoadMapCreator::CrearWorld() {
  Clear();
  // CreatOne counts these copies down, so the authored budgets survive for the next run.
  easyCountSave_ = easyCount;
  mediumCountSave_ = mediumCount;
  hardCountSave_ = hardCount;
  // A single negative budget skips the whole chain and leaves just the start and end tiles.
  if (easyCount >= 0 && mediumCount >= 0 && hardCount >= 0)
    for (int i = 0; i < kAttempts; ++i) CreatOne();
  // Has to follow the loop: with the start tile already in loadmap, the first road tile would
  // enter by that tile's exit instead of the fixed (0, 1). Inserting at the front keeps the last
  // road tile, if there is one, at the back.
  if (engine::GameObject* start = MakeTile(startMap, Vector3::Zero(), Vector3::Zero())) {
    if (Map* map = start->GetComponent<Map>()) loadmap.insert(loadmap.begin(), engine::Ref<Map>(map));
    startMapPosition = start->transform()->position();
    startMapAngle = start->transform()->eulerAngles();
  }
  Map* last = loadmap.empty() ? nullptr : loadmap.back().Get();
  // Steps one cell out of the last tile: from cell (0, 1) with exit (1, 0) the end tile lands in
  // cell (1, 1), world (130, 0, 130), turned to 270 degrees.
  if (last) nowVec = nowVec + last->outMapVec;
  const Vector2 exit = last ? last->outMapVec : Vector2(0, 0);
  Vector3 angle = Vector3::Zero();
  if (exit.x == 1) angle = {0, 270, 0};
  if (exit.x == -1) angle = {0, 90, 0};
  if (exit.y == 1) angle = {0, 180, 0};
  if (exit.y == -1) angle = {0, 0, 0};
  if (engine::GameObject* end = MakeTile(endMap, {kTileSize * nowVec.x, 0, kTileSize * nowVec.y}, Vector3::Zero())) {
    end->transform()->SetLocalEulerAngles(angle);
    if (Map* map = end->GetComponent<Map>()) loadmap.emplace_back(map);
    endMapPosition = end->transform()->position();
    endMapAngle = end->transform()->eulerAngles();
  }
  // mapsName leaves out the start and end tiles, so ten road tiles give 130.
  BestTime = static_cast<float>(mapsName.size()) * 13;
}

void RoadMapCreator::CreatOne() {
  if (maps.empty()) return;
  const auto& tile = maps[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(maps.size())))];
  if (!tile) return;
  // Each class the tile has costs one of its budget; a refusal keeps the charges already made.
  const RoadMapTemplates::Flags flags = RoadMapTemplates::Difficulty(*tile);
  // With easy 3 and hard 0 left, a tile flagged as both brings easy down to 2 and is then refused.
  // A tile without flags costs nothing and is placed even when the budgets are spent.
  for (auto [set, budget] : {std::pair{flags.easy, &easyCountSave_}, std::pair{flags.medium, &mediumCountSave_},
                             std::pair{flags.hard, &hardCountSave_}}) {
    if (!set) continue;
    if (*budget <= 0) return;
    --*budget;
  }
  // The first tile, and one that follows a tile without a Map, enters by (0, 1).
  const Vector2 entry = loadmap.empty() || !loadmap.back() ? Vector2(0, 1) : loadmap.back()->outMapVec;
  nowVec = nowVec + entry;
  engine::GameObject* g = MakeTile(tile, {kTileSize * nowVec.x, 0, kTileSize * nowVec.y}, Vector3::Zero());
  if (!g) return;
  Map* map = g->GetComponent<Map>();
  // Must run before the angles are stored below and before the next call reads outMapVec, because
  // it can change both.
  if (map) map->ChooseRotateRandom(entry);
  loadmap.emplace_back(map);
  mapIndex.push_back(nowVec);
  mapsName.push_back(g->name());
  mapsPosition.push_back(g->transform()->position());
  mapsAnlge.push_back(g->transform()->eulerAngles());
  ++nowIndex;
}
