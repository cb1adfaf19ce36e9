/*
 * Draws a mesh and a material independently of each other, then applies both to the target
 * components. An empty list keeps its index and leaves that part of the target as it was. The mesh
 * list can be rebuilt from a set of mesh filters.
 */
#include "vehicles/accessories/CargoRandomSkin.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"

void CargoRandomSkin::Reflect(engine::TypeInfo& t) {
  t.Field("targetCargoMeshFilter", &CargoRandomSkin::targetCargoMeshFilter);
  t.Field("targetCargoRenderer", &CargoRandomSkin::targetCargoRenderer);
  t.Field("cargoMeshes", &CargoRandomSkin::cargoMeshes);
  t.Field("cargoMeshFilters", &CargoRandomSkin::cargoMeshFilters);
  t.Field("cargoMaterials", &CargoRandomSkin::cargoMaterials);
  t.Field("meshIndex", &CargoRandomSkin::meshIndex);
  t.Field("materialIndex", &CargoRandomSkin::materialIndex);
  t.Method("RandomCargoSkin", &CargoRandomSkin::RandomCargoSkin);
  t.Method("GetCargoMesh", &CargoRandomSkin::GetCargoMesh);
  t.Method("Reset", &CargoRandomSkin::Reset);
}

void CargoRandomSkin::RandomCargoSkin() {
  // The draw spans a hundred times the count: each entry equally likely.
  if (const int n = static_cast<int>(cargoMeshes.size()); n > 0) meshIndex = engine::Random::Range(0, 100 * n) % n;
  // The count test also guards the modulo against zero. With 3 materials the draw covers 300
  // values, and 200 gives 200 % 3 = 2.
  if (const int m = static_cast<int>(cargoMaterials.size()); m > 0)
    materialIndex = engine::Random::Range(0, 100 * m) % m;
  FreshCargo();
}

// The indices are not range-checked here: code that sets them or shortens a list must keep them at
// zero or above and below the list's size.
void CargoRandomSkin::FreshCargo() {
  if (!cargoMeshes.empty() && targetCargoMeshFilter)
    targetCargoMeshFilter->SetSharedMesh(cargoMeshes[static_cast<size_t>(meshIndex)]);
  if (!cargoMaterials.empty() && targetCargoRenderer)
    targetCargoRenderer->SetSharedMaterial(cargoMaterials[static_cast<size_t>(materialIndex)]);
}

// Empty filter references are skipped, so a mesh's index can differ from its filter's.
void CargoRandomSkin::GetCargoMesh() {
  cargoMeshes.clear();
  for (auto& f : cargoMeshFilters)
    if (f) cargoMeshes.push_back(f->sharedMesh());
}

void CargoRandomSkin::Reset() {
  targetCargoMeshFilter = engine::Ref<engine::MeshFilter>(GetComponent<engine::MeshFilter>());
  targetCargoRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
}
