/*
 * Turns JSON text into a surface material. Values go into a fresh object that is returned only
 * when every key has passed; the first bad one gives null and an error, so callers get no
 * half-filled material. Absent keys keep their defaults.
 */
#include "engine/physics/PhysicMaterial.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/object/JsonNumbers.h"

namespace engine {

std::shared_ptr<PhysicMaterial> PhysicMaterial::FromJson(const std::string& text, const std::string& file,
                                                         std::string& error) {
  // The false argument turns off parse exceptions; bad text comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = file + ": not a JSON object";
    return nullptr;
  }
  auto m = std::make_shared<PhysicMaterial>();
  for (auto& [key, value] : j.items()) {
    float* target = key == "dynamicFriction"  ? &m->dynamicFriction
                    : key == "staticFriction" ? &m->staticFriction
                    : key == "bounciness"     ? &m->bounciness
                                              : nullptr;
    if (!target) {
      error = file + ": unknown key \"" + key + "\"";
      return nullptr;
    }
    float f = 0;
    const bool bounce = target == &m->bounciness;
    // 1.5 is accepted as a friction but refused as a bounciness.
    if (!json::ToFloat(value, f) || f < 0 || (bounce && f > 1)) {
      error = file + ": \"" + key + "\" must be a number " + (bounce ? "from 0 to 1" : "of at least 0");
      return nullptr;
    }
    *target = f;
  }
  return m;
}

std::shared_ptr<Asset> LoadPhysicMaterialAsset(const std::filesystem::path& file, std::string& error) {
  // A file that cannot be opened yields empty text, which FromJson reports as not a JSON object.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto m = PhysicMaterial::FromJson(text.str(), file.filename().string(), error);
  // Two stems strip both extensions: "ice.physicmat.json" becomes "ice.physicmat", then "ice".
  if (m) m->SetName(file.stem().stem().string());
  return m;
}

}  // namespace engine
