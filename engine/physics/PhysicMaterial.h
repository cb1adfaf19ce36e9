#pragma once
// Surface of a collider: how it grips and how it bounces. Two touching surfaces use the average of their values;
// the static friction holds while the surfaces do not slide on each other, the dynamic one once they do.
//
// Loaded by path from ".physicmat.json" files and named on a collider as {"material": {"asset": "path"}}:
//   {"dynamicFriction": 1.1, "staticFriction": 1.3, "bounciness": 0}
// Every key is optional (defaults 0.6, 0.6, 0). Frictions are finite numbers of at least 0, the bounciness a number
// from 0 to 1. A value out of range, of the wrong kind or under an unknown key fails the load with an error naming
// the file and the key; a collider whose material failed to load keeps the default surface.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/object/Asset.h"

namespace engine {

class PhysicMaterial : public Asset {
 public:
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;

  // nullptr and `error` naming `file` and the key on bad input.
  static std::shared_ptr<PhysicMaterial> FromJson(const std::string& text, const std::string& file, std::string& error);
};

// Reads a surface material from its file (the loader the physics library registers).
std::shared_ptr<Asset> LoadPhysicMaterialAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
