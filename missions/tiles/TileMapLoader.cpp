/*
 * Turns a map string into placed copies of templates, in routines that can pause between tiles.
 * Each build makes its groups with MakeRoot, cuts myLatestMap into records, has ReadRecord check
 * and decode them, places the tiles with Copy and FlagAndParent, and ends in Finish, which merges
 * the static group, scales both groups and sets isMapLoaded. The map string, mapName, refTiles and
 * MapOffset must therefore be set before a build starts. The groups can be destroyed during a
 * pause, so the builds test them again before parenting a copy.
 */
#include "missions/tiles/TileMapLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/batch/MeshCombiner.h"
#include "engine/scene/Resources.h"

void TileMapLoader::Reflect(engine::TypeInfo& t) {
  t.Field("LoadAuto", &TileMapLoader::LoadAuto)
      .Field("StaticBatching", &TileMapLoader::StaticBatching)
      .Field("AddMeshColliders", &TileMapLoader::AddMeshColliders)
      .Field("RemoveLeftovers", &TileMapLoader::RemoveLeftovers)
      .Field("PrepareForLightmapping", &TileMapLoader::PrepareForLightmapping)
      .Field("MapOffset", &TileMapLoader::MapOffset)
      .Field("MapScale", &TileMapLoader::MapScale)
      .Field("refTiles", &TileMapLoader::refTiles)
      .Field("mapName", &TileMapLoader::mapName)
      .Field("isMapLoaded", &TileMapLoader::isMapLoaded)
      .Field("currentOptimizationLevelIndex", &TileMapLoader::currentOptimizationLevelIndex)
      .Field("myLatestMap", &TileMapLoader::myLatestMap)
      .Field("currentMapIndex", &TileMapLoader::currentMapIndex)
      .Field("nowMAP", &TileMapLoader::nowMAP);
}

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Whole numbers and decimals as the map's authoring tool writes them, whatever the machine's locale.
bool ReadWhole(std::string_view text, int& out) {
  text = Trim(text);
  // std::from_chars does not accept a leading plus sign, so one is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number must use up the whole text: "12a" and "4.5" fail here, and so does a value too
  // large for an int.
  return error == std::errc() && end == text.data() + text.size();
}

bool ReadDecimal(std::string_view text, float& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  // std::from_chars also reads "inf" and "nan"; the finite test keeps them out of tile positions.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Gives at least one piece, even for empty text, and "a$b$" gives "a", "b" and "". The pieces are
// views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// The template's own authored turn, which the at-once and spread builds add to the record's.
engine::Vector3 OwnEuler(const std::shared_ptr<engine::Template>& tpl) {
  std::shared_ptr<engine::Template> current = tpl;
  // Walks up the chain of parent templates until one has a rotation; the limit of 16 ends the walk
  // if templates refer to each other in a circle.
  for (int depth = 0; current && depth < 16; ++depth) {
    const nlohmann::json& o = current->root;
    if (o.contains("rotation")) {
      // The nearest template with a "rotation" decides, even if its shape is unusable. Three
      // entries are Euler angles and four a quaternion; an entry that is not a number counts as 0.
      const auto& r = o["rotation"];
      auto at = [&](size_t i) { return r[i].is_number() ? r[i].get<float>() : 0.0f; };
      if (r.is_array() && r.size() == 3) return {at(0), at(1), at(2)};
      if (r.is_array() && r.size() == 4) return engine::Quaternion{at(0), at(1), at(2), at(3)}.EulerAngles();
      return {};
    }
    if (!o.contains("template") || !o["template"].is_string()) return {};
    current = engine::Resources::Load<engine::Template>(o["template"].get<std::string>(), true);
  }
  return {};
}

}  // namespace

void TileMapLoader::loadMapOffset(const engine::Vector3& value) {
  if (MapOffset != value) MapOffset = value;
}
void TileMapLoader::loadMapScale(const engine::Vector3& value) {
  if (MapScale != value) MapScale = value;
}
void TileMapLoader::loadAutoVal(bool value) {
  if (LoadAuto != value) LoadAuto = value;
}
void TileMapLoader::loadStaticBatching(bool value) {
  if (StaticBatching != value) StaticBatching = value;
}
void TileMapLoader::loadAddMeshColliders(bool value) {
  if (AddMeshColliders != value) AddMeshColliders = value;
}
void TileMapLoader::loadRemoveLeftovers(bool value) {
  if (RemoveLeftovers != value) RemoveLeftovers = value;
}
void TileMapLoader::loadPrepareForLightmapping(bool value) {
  if (PrepareForLightmapping != value) PrepareForLightmapping = value;
}

void TileMapLoader::Awake() {
  if (LoadAuto) LoadMap();
}

std::string TileMapLoader::OptimizationLevel() const {
  switch (currentOptimizationLevelIndex) {
    case 1: return "medium";
    case 2: return "high";
    default: return "low";
  }
}

engine::RoutineHandle TileMapLoader::LoadMap() { return StartCoroutine(BuildAtOnce()); }

engine::RoutineHandle TileMapLoader::LoadMapAsync(int frameSkip) {
  // BuildSpread takes a remainder by frameSkip, so a zero must not reach it.
  return StartCoroutine(BuildSpread(std::max(frameSkip, 1)));
}

engine::RoutineHandle TileMapLoader::LoadMapAsyncFromPoint(engine::Vector3 point, int /*objectsPerFrame*/,
                                                           int startAsyncAfterObjNr, std::function<void()> callBack) {
  return StartCoroutine(BuildNearestFirst(point, startAsyncAfterObjNr, std::move(callBack)));
}

TileMapLoader::Groups TileMapLoader::MakeRoot(bool onCraneBoxLayer) {
  engine::GameObject* root = engine::GameObject::Create(mapName);
  engine::GameObject* statics = engine::GameObject::Create("STATIC");
  engine::GameObject* dynamics = engine::GameObject::Create("DYNAMIC");
  if (onCraneBoxLayer)
    for (engine::GameObject* g : {root, statics, dynamics}) g->SetLayer(kCraneBoxLayer);
  statics->transform()->SetParent(root->transform(), true);
  dynamics->transform()->SetParent(root->transform(), true);
  return {root, statics->transform(), dynamics->transform()};
}

// Writes to out only after every check has passed; a failure is logged and leaves out as it was.
bool TileMapLoader::ReadRecord(const std::vector<std::string>& records, size_t index, Tile& out) const {
  const std::string& text = records[index];
  auto skip = [&](const std::string& why) {
    // Where the record starts in the map string; counted only when there is something to report.
    size_t offset = 0;
    // The extra 1 stands for the "$" that Split removed: after records of 20 and 18 characters,
    // the third starts at character 40.
    for (size_t i = 0; i < index; ++i) offset += records[i].size() + 1;
    engine::Log::Error("TileMapLoader \"" + mapName + "\": record " + std::to_string(index) + " at character " +
                           std::to_string(offset) + " (\"" + text + "\") skipped: " + why,
                       name());
    return false;
  };
  const std::vector<std::string_view> fields = Split(text, ':');
  if (fields.size() < 8) return skip("it has " + std::to_string(fields.size()) + " fields, not 8");
  int id = 0;
  float x = 0, y = 0, z = 0;
  int rx = 0, ry = 0, rz = 0;
  if (!ReadWhole(fields[0], id)) return skip("the index is not a whole number");
  if (!ReadDecimal(fields[1], x) || !ReadDecimal(fields[2], y) || !ReadDecimal(fields[3], z))
    return skip("a position is not a decimal number");
  if (!ReadWhole(fields[4], rx) || !ReadWhole(fields[5], ry) || !ReadWhole(fields[6], rz))
    return skip("an angle is not a whole number");
  // The sign is tested first, because a negative id cast to size_t would become a huge index.
  if (id < 0 || static_cast<size_t>(id) >= refTiles.size())
    return skip("index " + std::to_string(id) + " is outside refTiles (" + std::to_string(refTiles.size()) +
                " templates)");
  if (!refTiles[static_cast<size_t>(id)]) return skip("refTiles " + std::to_string(id) + " has no template");
  // With no MapOffset, "3:510:0:520:0:90:0:1" puts a copy of refTiles[3] at (10, 0, 20), turned 90
  // degrees about y, in the static group.
  const engine::Vector3 pos = engine::Vector3(x, y, z) + MapOffset + kMapOrigin;
  // The last field is passed on untrimmed, so "1" with a space beside it counts as dynamic.
  out = Tile(pos, engine::Vector3(static_cast<float>(rx), static_cast<float>(ry), static_cast<float>(rz)), id,
             std::string(fields[7]), refTiles[static_cast<size_t>(id)], 0.0f);
  return true;
}

engine::GameObject* TileMapLoader::Copy(const Tile& tile, const engine::Vector3& euler, bool onCraneBoxLayer) {
  // The identity rotation is only a starting value; the angles set below replace it.
  engine::GameObject* copy = engine::Instantiate(tile.obj, tile.pos, engine::Quaternion::Identity());
  if (!copy) return nullptr;
  if (onCraneBoxLayer) copy->SetLayer(kCraneBoxLayer);
  copy->SetName(std::to_string(tile.id));
  copy->transform()->SetLocalEulerAngles(euler);
  return copy;
}

// Both groups must still exist, which the builds check after their pauses and before calling this.
void TileMapLoader::FlagAndParent(engine::GameObject* copy, bool isStatic, const Groups& groups) {
  copy->SetStatic(isStatic);
  copy->transform()->SetParent((isStatic ? groups.statics : groups.dynamics).Get(), true);
}

bool TileMapLoader::Finish(const Groups& groups) {
  engine::Transform* statics = groups.statics.Get();
  engine::Transform* dynamics = groups.dynamics.Get();
  // False tells the build that a group is gone; isMapLoaded then stays unchanged.
  if (!statics || !dynamics) return false;
  if (StaticBatching)
    if (auto* combiner = statics->gameObject()->AddComponent<engine::MeshCombiner>())
      combiner->Batch(AddMeshColliders, RemoveLeftovers, false, PrepareForLightmapping, OptimizationLevel());
  // Scaling the groups moves the tiles as well as resizing them: with MapScale.x at 2, a dynamic
  // tile placed at x 10 ends at x 20.
  statics->SetLocalScale(MapScale);
  dynamics->SetLocalScale(MapScale);
  isMapLoaded = true;
  return true;
}

namespace {
// The pieces before the last "$"; what follows it is not a record.
std::vector<std::string> Records(const std::string& map) {
  std::vector<std::string> out;
  auto pieces = Split(map, '$');
  // Split gives at least one piece, so there is one to remove; a map without any "$" yields no
  // records.
  pieces.pop_back();
  out.reserve(pieces.size());
  // Each record is copied, so a build keeps its own data if myLatestMap changes during a pause.
  for (auto p : pieces) out.emplace_back(p);
  return out;
}

bool Lost(const std::string& mapName, const std::string& who) {
  engine::Log::Error("TileMapLoader \"" + mapName + "\": the map's groups were destroyed during the build; it stops",
                     who);
  return true;
}
}  // namespace

engine::Routine TileMapLoader::BuildAtOnce() {
  Groups groups = MakeRoot(true);
  // Only this build stores its root in nowMAP; the other two leave the field alone.
  nowMAP = groups.root;
  const std::vector<std::string> records = Records(myLatestMap);
  for (size_t i = 0; i < records.size(); ++i) {
    // Record 0 pauses too, so no tile is made before the first wait; the next pauses come at
    // records 6000 and 12000.
    if (i % kRecordsPerPause == 0) co_await engine::NextFrame{};
    if (!groups.statics || !groups.dynamics) {
      Lost(mapName, name());
      co_return;
    }
    // Tile has no default constructor, so a blank one is made for ReadRecord to fill.
    Tile tile({}, {}, 0, "", nullptr, 0.0f);
    if (!ReadRecord(records, i, tile)) continue;
    // Copy overwrites the template's rotation, so it is added here: an authored turn of 90 degrees
    // and a record's 90 on the same axis make 180.
    if (engine::GameObject* copy = Copy(tile, tile.rot + OwnEuler(tile.obj), true))
      FlagAndParent(copy, tile.isStatic, groups);
  }
  if (!Finish(groups)) {
    Lost(mapName, name());
    co_return;
  }
  co_await engine::NextFrame{};
}

engine::Routine TileMapLoader::BuildSpread(int frameSkip) {
  Groups groups = MakeRoot(false);
  const std::vector<std::string> records = Records(myLatestMap);
  for (size_t j = 0; j < records.size(); ++j) {
    Tile tile({}, {}, 0, "", nullptr, 0.0f);
    if (!ReadRecord(records, j, tile)) continue;
    // Held through a Ref because the copy may be destroyed during the wait that follows; it is
    // tested again before use.
    engine::Ref<engine::GameObject> copy = Copy(tile, tile.rot + OwnEuler(tile.obj), false);
    // The pause follows the record number, not the number of tiles made: a frameSkip of 3 waits at
    // records 0, 3 and 6, and a skipped record never waits.
    if (j % static_cast<size_t>(frameSkip) == 0) co_await engine::NextFrame{};
    if (!groups.statics || !groups.dynamics) {
      Lost(mapName, name());
      co_return;
    }
    if (copy) FlagAndParent(copy.Get(), tile.isStatic, groups);
  }
  if (!Finish(groups)) {
    Lost(mapName, name());
    co_return;
  }
  co_await engine::NextFrame{};
}

engine::Routine TileMapLoader::BuildNearestFirst(engine::Vector3 point, int startAsyncAfterObjNr,
                                                 std::function<void()> callBack) {
  Groups groups = MakeRoot(false);
  const std::vector<std::string> records = Records(myLatestMap);
  std::vector<Tile> tiles;
  tiles.reserve(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    Tile tile({}, {}, 0, "", nullptr, 0.0f);
    if (!ReadRecord(records, i, tile)) continue;
    // Measured to the position before MapScale is applied, so point is compared with unscaled tile
    // positions.
    tile.distanceFromPoint = engine::Vector3::Distance(point, tile.pos);
    tiles.push_back(std::move(tile));
  }
  // The stable sort keeps tiles at equal distances in map order.
  std::stable_sort(tiles.begin(), tiles.end(),
                   [](const Tile& a, const Tile& b) { return a.distanceFromPoint < b.distanceFromPoint; });
  // Tiles 0 to startAsyncAfterObjNr are placed without a pause. A value of 10 leaves 11 uncounted,
  // and the first pause follows tile 32, the 22nd counted one. The sum is 64-bit so that the
  // largest int does not overflow.
  const long long uncounted = static_cast<long long>(startAsyncAfterObjNr) + 1;
  int counted = 0;
  for (size_t k = 0; k < tiles.size(); ++k) {
    if (!groups.statics || !groups.dynamics) {
      Lost(mapName, name());
      co_return;
    }
    const Tile& tile = tiles[k];
    if (engine::GameObject* copy = Copy(tile, tile.rot, false)) FlagAndParent(copy, tile.isStatic, groups);
    if (static_cast<long long>(k) < uncounted) continue;
    if (++counted == kNearestFirstTilesPerFrame) {
      counted = 0;
      co_await engine::NextFrame{};
    }
  }
  if (!Finish(groups)) {
    Lost(mapName, name());
    co_return;
  }
  // Runs only after Finish has succeeded, so a build that lost its groups never calls it.
  if (callBack) callBack();
  co_await engine::NextFrame{};
}
