/*
 * Reads the difficulty flags and turn rows of a tile's Map component straight from the template's
 * JSON, without instantiating it. Difficulty and TurnTable both reach the fields through
 * MapFields; a missing component or field gives false flags or an empty list.
 */
#include "tools/splines/RoadMapTemplates.h"

namespace {

// Stops at the first component of type Map, even if that one has no usable fields. The pointer
// leads into the template's own JSON and must not outlive it.
const nlohmann::json* MapFields(const engine::Template& t) {
  const auto& components = t.root.find("components");
  if (components == t.root.end() || !components->is_array()) return nullptr;
  for (const auto& c : *components)
    if (c.is_object() && c.value("type", "") == "Map") {
      auto f = c.find("fields");
      return f != c.end() && f->is_object() ? &*f : nullptr;
    }
  return nullptr;
}

// The type check comes before get, which throws on a mismatch; a number such as 1 therefore reads
// as false.
bool Flag(const nlohmann::json* fields, const char* name) {
  if (!fields) return false;
  auto it = fields->find(name);
  return it != fields->end() && it->is_boolean() && it->get<bool>();
}

// On failure out is left untouched, so the caller's value stands.
bool ReadVector2(const nlohmann::json& j, engine::Vector2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = engine::Vector2(j[0].get<float>(), j[1].get<float>());
  return true;
}

}  // namespace

RoadMapTemplates::Flags RoadMapTemplates::Difficulty(const engine::Template& tile) {
  const nlohmann::json* f = MapFields(tile);
  return {Flag(f, "easy"), Flag(f, "medium"), Flag(f, "hard")};
}

std::vector<MapData> RoadMapTemplates::TurnTable(const engine::Template& table) {
  std::vector<MapData> rows;
  const nlohmann::json* f = MapFields(table);
  if (!f) return rows;
  auto list = f->find("mapDatas");
  if (list == f->end() || !list->is_array()) return rows;
  for (const auto& r : *list) {
    if (!r.is_object()) continue;
    MapData row;
    if (auto in = r.find("inMap"); in != r.end()) ReadVector2(*in, row.inMap);
    // The two lists are filled independently: an unusable entry is dropped from its own list
    // alone, which moves the later entries there down by one index.
    if (auto rot = r.find("outRotate"); rot != r.end() && rot->is_array())
      for (const auto& a : *rot)
        if (a.is_number()) row.outRotate.push_back(a.get<float>());
    if (auto out = r.find("outMap"); out != r.end() && out->is_array())
      for (const auto& o : *out) {
        engine::Vector2 v;
        if (ReadVector2(o, v)) row.outMap.push_back(v);
      }
    rows.push_back(std::move(row));
  }
  return rows;
}
