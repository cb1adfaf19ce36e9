/*
 * Start makes the random draw and applies it; the chosen indices stay in fields, so FreshCargo can
 * apply the same skin again without a new draw.
 */
#pragma once
// Cargo that picks one of its meshes and one of its materials when it first appears.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

class CargoRandomSkin : public engine::Behaviour {
  ENGINE_TYPE(CargoRandomSkin, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::MeshFilter> targetCargoMeshFilter;
  engine::Ref<engine::MeshRenderer> targetCargoRenderer;
  std::vector<std::shared_ptr<engine::Mesh>> cargoMeshes;
  // Read only by GetCargoMesh to fill cargoMeshes; the draw itself does not use it.
  std::vector<engine::Ref<engine::MeshFilter>> cargoMeshFilters;
  std::vector<std::shared_ptr<engine::Material>> cargoMaterials;
  // Start overwrites this with a new draw unless cargoMeshes is empty.
  int meshIndex = 0;
  int materialIndex = 0;

  void RandomCargoSkin();
  void FreshCargo();
  void GetCargoMesh();
  void Reset();
  void Start() override { RandomCargoSkin(); }
};
