/*
 * Turns layer names into numbers and back, and feeds the layer settings of a JSON file into a
 * PhysicsWorld. Lookups go through the current runtime's world, while Apply works on the world it
 * is handed, because the PhysicsWorld constructor calls it while that world is still being made.
 * Apply reads "layers" first, since the later sections resolve names through the world it has just
 * named.
 */
#include "engine/physics/PhysicsLayers.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/JsonNumbers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace engine {

int PhysicsLayers::NameToLayer(std::string_view name) {
  return Runtime::TryCurrent() ? PhysicsWorld::Get().LayerNumber(name) : -1;
}

std::string PhysicsLayers::LayerToName(int layer) {
  return Runtime::TryCurrent() ? PhysicsWorld::Get().LayerName(layer) : std::string();
}

namespace {
const char* kWhat = "physics.json: ";

// A layer given by name or number; -1 with an error when it is neither.
int LayerOf(const PhysicsWorld& world, const nlohmann::json& v) {
  // Range-checked before conversion: a plain get<int>() wraps 4294967296 round to layer 0.
  if (int n = -1; v.is_number_integer() && json::ToInt(v, n, 0, 31)) {
    return n;
  } else if (v.is_string()) {
    const int n = world.LayerNumber(v.get<std::string>());
    if (n >= 0) return n;
  }
  Log::Error(std::string(kWhat) + "unknown layer " + v.dump());
  return -1;
}
}  // namespace

bool PhysicsLayers::Apply(PhysicsWorld& world, const std::filesystem::path& file) {
  std::ifstream in(file);
  // Parsing runs with exceptions off, so a malformed file gives a discarded value, the same as a
  // file that did not open, and one check covers both.
  nlohmann::json doc =
      in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (!doc.is_object()) {
    Log::Error(std::string(kWhat) + "cannot be read as a JSON object: " + file.string());
    return false;
  }
  if (auto it = doc.find("layers"); it != doc.end() && it->is_object())
    for (auto& [name, number] : it->items()) {
      int n = -1;
      if (!number.is_number_integer() || !json::ToInt(number, n, 0, 31)) {
        Log::Error(std::string(kWhat) + "layer " + name + " needs a number 0..31, not " + number.dump());
        continue;
      }
      world.SetLayerName(n, name);
    }
  if (auto it = doc.find("only"); it != doc.end() && it->is_object())
    for (auto& [name, meets] : it->items()) {
      const int layer = LayerOf(world, nlohmann::json(name));
      if (layer < 0 || !meets.is_array()) continue;
      // An unknown name in the list is logged and simply keeps nothing. IgnoreLayerCollision
      // writes both directions of a pair, so when two "only" entries disagree about the pair they
      // share, the one read later decides.
      std::vector<bool> keep(32, false);
      for (const auto& m : meets)
        if (int other = LayerOf(world, m); other >= 0) keep[static_cast<size_t>(other)] = true;
      for (int other = 0; other < 32; ++other)
        world.IgnoreLayerCollision(layer, other, !keep[static_cast<size_t>(other)]);
    }
  // Read after "only", so a pair listed here stays apart even where an "only" list let it meet.
  if (auto it = doc.find("ignore"); it != doc.end() && it->is_array())
    for (const auto& pair : *it) {
      if (!pair.is_array() || pair.size() != 2) {
        Log::Error(std::string(kWhat) + "an ignore entry needs two layers, not " + pair.dump());
        continue;
      }
      const int a = LayerOf(world, pair[0]), b = LayerOf(world, pair[1]);
      if (a >= 0 && b >= 0) world.IgnoreLayerCollision(a, b, true);
    }
  return true;
}

}  // namespace engine
