#pragma once
// The physics layers' names and which layers meet, authored in the assets folder's "physics.json":
//
//   { "layers": { "Default": 0, "Water": 4, "Ground": 10, ... },
//     "only":   { "CarMainTrigger": ["NpcCar", "CarTriggerPoint"] },
//     "ignore": [["NpcCar", "Water"]] }
//
// "layers" names layers 0..31; a layer under "only" meets the layers listed and no other (itself neither, unless
// listed); each "ignore" pair does not meet. Everything else meets. The file is applied to the physics world when
// the world is made (on first use); a missing file leaves every layer meeting every other. A bad file, an unknown name
// or a number outside 0..31 is reported with one error naming it, and the rest of the file still applies.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PhysicsWorld;

class PhysicsLayers {
 public:
  // The number of a named layer, or -1 (also without a runtime).
  static int NameToLayer(std::string_view name);
  // The name of a layer number, or "".
  static std::string LayerToName(int layer);

  // Reads the file into a world; false when it could not be read at all.
  static bool Apply(PhysicsWorld& world, const std::filesystem::path& file);
};

}  // namespace engine
